// Special resources and ruins: fishing grounds off the coasts, a resource on about one
// land tile in six by relief, forest and climate, and ruins scattered inland.
import type { ResKey } from '../rules/index';
import { ARCTIC_TYPE } from './climate';
import type { Draft } from './draft';
import { N, STEP } from './draft';
import { H, W } from './grid';
import type { Rng } from './random';

/** A resource by climate type: a fixed key, or a chance on one of the two draws. */
type Pick = ResKey | { readonly draw: 0 | 1; readonly p: number; readonly yes: ResKey; readonly no: ResKey };

const FOREST_RES: readonly Pick[] = Object.freeze([
  'beaver', 'oasis', 'beaver', 'game', 'timber',
  Object.freeze({ draw: 0, p: 0.5, yes: 'cocoa', no: 'timber' } as const),
  'minerals',
  Object.freeze({ draw: 1, p: 0.6, yes: 'cocoa', no: 'minerals' } as const),
]);

const OPEN_RES: readonly Pick[] = Object.freeze([
  'minerals', 'oasis', 'wheat',
  Object.freeze({ draw: 0, p: 0.7, yes: 'cotton', no: 'indigo' } as const),
  'tobacco',
  Object.freeze({ draw: 1, p: 0.65, yes: 'sugar', no: 'indigo' } as const),
  'minerals', 'minerals',
]);

function coastal(d: Draft, i: number): boolean {
  for (let k = 0; k < 8; k++) if (d.land[i + STEP[k]!]) return true;
  return false;
}

/** Every tile off the outer ring, row by row; the two chance draws of forest and open land are always made. */
export function resources(d: Draft, rng: Rng): void {
  for (let y = 1; y <= H - 2; y++) {
    for (let x = 1; x <= W - 2; x++) {
      const i = y * W + x;
      const w = d.w[i];
      if (w === 1 || w === 3) {
        if (coastal(d, i) && rng() < 0.15) d.res[i] = 'fish';
        continue;
      }
      if (w !== 0 || d.t[i] === ARCTIC_TYPE || rng() > 0.16) continue;
      if (d.k[i] === 2) d.res[i] = rng() < 0.55 ? 'silver' : 'ore';
      else if (d.k[i] === 1) d.res[i] = 'ore';
      else {
        const first = rng();
        const second = rng();
        const pick = (d.f[i] ? FOREST_RES : OPEN_RES)[d.t[i]!]!;
        d.res[i] = typeof pick === 'string' ? pick : (pick.draw ? second : first) < pick.p ? pick.yes : pick.no;
      }
    }
  }
}

export function ruins(d: Draft, rng: Rng): void {
  for (let i = 0; i < N; i++) {
    if (d.land[i] && d.k[i] === 0 && d.t[i] !== ARCTIC_TYPE && d.dist[i]! >= 2 && rng() < 0.033) d.ruin[i] = 1;
  }
}
