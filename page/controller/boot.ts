// What the page does when it loads, in order: the skeleton and the hooks, the input,
// the sound at the first gesture, button clicks, the frame loop, the font, the start
// screen, and the shaders shortly after.
import { sfx, start as startSound, useCamera } from '../sound/index';
import { hooks, shell } from '../ui/index';
import { cam, resize, startLoop, view, warm } from '../view/index';
import { startAutoEnd, stampActivity } from './autoend';
import { installHooks } from './hooks';
import { installKeys } from './keys';
import { installLook } from './looking';
import { installPointer } from './pointer';
import { storedTempo } from './settings';

const SHADER_WARM_MS = 30;

export function bootPage(): void {
  shell();
  installHooks();
  view.per = storedTempo();
  useCamera(cam);
  installPointer();
  installKeys();
  installLook();
  // Listened to before any other handler: the sound needs a gesture, the automatic end a stamp.
  for (const kind of ['pointerdown', 'keydown'] as const) {
    window.addEventListener(kind, () => {
      startSound();
      stampActivity();
    }, { capture: true });
  }
  window.addEventListener('wheel', stampActivity, { capture: true, passive: true });
  document.addEventListener('click', (e) => {
    const b = e.target instanceof Element ? e.target.closest('button') : null;
    if (b && !(b as HTMLButtonElement).disabled) sfx('klick');
  }, { capture: true });
  document.addEventListener('contextmenu', (e) => e.preventDefault());
  window.addEventListener('resize', resize);
  startLoop();
  startAutoEnd();
  void document.fonts?.load('16px Fell').catch(() => undefined);
  hooks.start?.();
  setTimeout(warm, SHADER_WARM_MS);
}
