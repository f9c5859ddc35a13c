// What the page does at load, in order; its last step exposes the modules as window.SV.
import * as C from './engine/index';
import * as D from './rules/index';

const SV = { C, D };

declare global {
  interface Window {
    SV: typeof SV;
  }
}

window.SV = SV;
