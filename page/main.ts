// What the page does at load, in order; its last step exposes the modules as window.SV.
import * as C from './engine/index';
import * as D from './rules/index';
import * as art from './art/index';
import * as S from './sound/index';
import * as R from './view/index';

const SV = { C, D, R, S, art };

// The map draws only while a game is bound; the shaders compile shortly after load,
// off the first frame, so the first map does not wait for them.
R.startLoop();
setTimeout(R.warm, 30);
// The ambience and the place of map sounds follow the map view's camera.
S.useCamera(R.cam);

declare global {
  interface Window {
    SV: typeof SV;
  }
}

window.SV = SV;
