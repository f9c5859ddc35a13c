// renderSound: one variant of one effect into stereo samples, the same on every thread
// for the same key and rate. Pure code: it runs unchanged in Node, the worker and the page.
import { EffectBuffer, r, seedEffects } from './effectbuffer';
import { SOUNDS } from './sounds';

export interface Rendered {
  key: string;
  L: Float32Array<ArrayBuffer>;
  R: Float32Array<ArrayBuffer>;
  sr: number;
}

/** The highest sample rate an effect is rendered at. */
export const MAX_RATE = 48000;

/** The key of a variant: the id followed by the variant number. */
export const soundKey = (id: string, variant: number): string => id + variant;

/** The generator's start for a key: a small hash, so every variant has its own draws. */
export function keySeed(key: string): number {
  let h = 7;
  for (let i = 0; i < key.length; i++) h = (31 * h + key.charCodeAt(i)) % 99991;
  return 1000 + h;
}

/** Renders a variant, soft-limited to a peak of 0.95·tanh(1.5) and faded at its end; nothing for an unknown id. */
export function renderSound(id: string, variant: number, rate: number): Rendered | undefined {
  const sound = SOUNDS[id];
  if (!sound) return undefined;
  const key = soundKey(id, variant);
  seedEffects(keySeed(key));
  for (let i = 0; i < 5; i++) r();
  const sr = Math.min(rate, MAX_RATE);
  const b = new EffectBuffer(sr, sound.dur);
  sound.recipe(b);
  const { L, R, n } = b;
  let peak = 0.000001;
  for (let i = 0; i < n; i++) peak = Math.max(peak, Math.abs(L[i]!), Math.abs(R[i]!));
  const drive = 1.5 / peak;
  const fade = Math.min(n, Math.floor(0.05 * sr));
  const fadeFrom = n - fade;
  for (let i = 0; i < n; i++) {
    const g = i < fadeFrom ? 0.95 : (0.95 * (n - 1 - i)) / fade;
    L[i] = Math.tanh(L[i]! * drive) * g;
    R[i] = Math.tanh(R[i]! * drive) * g;
  }
  return { key, L, R, sr };
}
