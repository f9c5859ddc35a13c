// What the page does at load, in order; its last step exposes the modules as window.SV.
import * as C from './engine/index';
import * as D from './rules/index';
import * as art from './art/index';
import * as S from './sound/index';
import * as R from './view/index';

const SV = { C, D, R, S, art };

declare global {
  interface Window {
    SV: typeof SV;
  }
}

window.SV = SV;
