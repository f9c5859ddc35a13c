// What the page does at load, in order; its last step exposes the modules as window.SV.
import * as A from './ai/index';
import * as C from './engine/index';
import * as D from './rules/index';
import * as art from './art/index';
import * as S from './sound/index';
import * as U from './ui/index';
import * as R from './view/index';
import { bootPage } from './controller/index';

bootPage();

const SV = { C, A, D, R, U, S, art };

declare global {
  interface Window {
    SV: typeof SV;
  }
}

window.SV = SV;
