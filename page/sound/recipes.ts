// The recipes that several ships share: a ship under sail and a sea battle. Pure code.
import { EffectBuffer, r, u } from './effectbuffer';
import { splash, volley } from './ensembles';
import { creak, hiss, wood } from './toolkit';

/** A ship under sail: bow wave, wind in the canvas, creaking timbers and lines. */
export function sailRecipe(b: EffectBuffer, w: number, c = 1): void {
  splash(b, 0, 1.25, 0.5 + 0.25 * w);
  hiss(b, 0, 1.5, 0.55, 420 - 130 * w, 700 - 230 * w, 0.5);
  creak(b, 0.12, 0.7, 0.5, 52 - 20 * w, -0.3);
  creak(b, 0.75, 0.5, 0.3, 40 - 14 * w, 0.35);
  for (let i = 0; i < 2 * c; i++) hiss(b, 0.15 + 0.19 * i, 0.13, 0.45, 750, 300, 0.7, 0.25, (x) => Math.sin(Math.PI * x));
}

/** A broadside of g guns of size s spread over d seconds, and splinters. */
export function seaBattleRecipe(b: EffectBuffer, g: number, s: number, d: number): void {
  creak(b, 0, 0.35, 0.3, 34);
  volley(b, 0.12, g, d, 1.1, s);
  splash(b, 0.35 + 0.7 * d, 1.1, 0.35, 0.4);
  for (let i = 0; i < 4; i++) wood(b, 0.5 + r() * d, 0.5, u(180, 420), u(-0.5, 0.7));
}
