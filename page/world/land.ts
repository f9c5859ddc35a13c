// The land mask of a map attempt: the height threshold, the land bridge of "two",
// smoothing, and keeping the one main land mass (or dropping the smallest islands).
import type { LandTypeId } from '../rules/index';
import type { Draft } from './draft';
import { N, STEP } from './draft';
import { clamp, H, W } from './grid';
import type { Rng } from './random';
import { labelRegions } from './regions';

/** Land where the height lies above the share of tiles the mass asks for, away from the edges. */
export function landMask(d: Draft, type: LandTypeId, target: number): void {
  const sorted = d.h.slice().sort();
  const threshold = sorted[Math.floor(N * (1 - target * (type === 'islands' ? 0.72 : 1)))]!;
  for (let i = 0; i < N; i++) {
    const x = i % W;
    const y = (i - x) / W;
    d.land[i] = d.h[i]! > threshold && x > 2 && x < W - 5 && y > 0 && y < H - 1 ? 1 : 0;
  }
}

/** A wandering causeway three tiles wide across the strait between north and south. */
export function landBridge(d: Draft, rng: Rng): void {
  let bx = rng.int(Math.floor(0.3 * W), Math.floor(0.5 * W));
  let top = 35;
  let bottom = 36;
  while (top > 4 && !d.land[top * W + bx]) top--;
  while (bottom < H - 5 && !d.land[bottom * W + bx]) bottom++;
  for (let y = top; y <= bottom; y++) {
    bx = clamp(bx + rng.int(-1, 1), 6, W - 16);
    d.land[y * W + bx - 1] = 1;
    d.land[y * W + bx] = 1;
    d.land[y * W + bx + 1] = 1;
  }
}

/** Two passes in place: lone land sinks, enclosed water fills (fjords keep their water). */
export function smoothLand(d: Draft, type: LandTypeId): void {
  const fill = type !== 'fjord';
  for (let pass = 0; pass < 2; pass++) {
    for (let y = 1; y < H - 1; y++) {
      for (let x = 1; x < W - 1; x++) {
        const i = y * W + x;
        let n = 0;
        for (let k = 0; k < 8; k++) n += d.land[i + STEP[k]!]!;
        if (d.land[i] && n <= 1) d.land[i] = 0;
        else if (!d.land[i] && n >= 7 && fill) d.land[i] = 1;
      }
    }
  }
}

/**
 * Keeps only the largest land mass, or on "islands" drops islands under four tiles.
 * False when the largest mass is too small for the land the setup asks for.
 */
export function keepLand(d: Draft, type: LandTypeId, target: number): boolean {
  const { id, size } = labelRegions((i) => d.land[i] === 1);
  if (type === 'islands') {
    for (let i = 0; i < N; i++) if (d.land[i] && size[id[i]!]! < 4) d.land[i] = 0;
    return true;
  }
  let main = -1;
  for (let r = 0; r < size.length; r++) if (main < 0 || size[r]! > size[main]!) main = r;
  if (main < 0 || size[main]! < N * target * 0.62) return false;
  for (let i = 0; i < N; i++) if (d.land[i] && id[i] !== main) d.land[i] = 0;
  return true;
}

/** Water joined to the eastern sea is ocean, every other water is a lake. */
export function waterKinds(d: Draft): void {
  const { id } = labelRegions((i) => d.land[i] === 0);
  const ocean = id[36 * W + W - 1];
  for (let i = 0; i < N; i++) d.w[i] = d.land[i] ? 0 : id[i] === ocean ? 1 : 3;
}
