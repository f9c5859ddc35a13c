// The working arrays of one map attempt: typed arrays of one entry per tile, turned
// into the plain lists of the map record only when the attempt succeeds.
import type { ResKey } from '../rules/index';
import { DIRS, H, W, type Point } from './grid';

export const N = W * H;

// The eight neighbour offsets in their fixed order as flat arrays, for the hot loops.
export const DX = Int8Array.from(DIRS, (d) => d[0]);
export const DY = Int8Array.from(DIRS, (d) => d[1]);
/** Index offset of each neighbour, valid for tiles off the outer ring. */
export const STEP = Int16Array.from(DIRS, (d) => d[1] * W + d[0]);

export interface Draft {
  /** Height per tile, kept at 32-bit precision so every machine compares the same values. */
  h: Float32Array;
  /** 1 for land. */
  land: Uint8Array;
  /** Water kind: 0 land, 1 ocean, 2 sea lane, 3 lake. */
  w: Uint8Array;
  /** Climate type 0 to 8 (8 arctic). */
  t: Uint8Array;
  /** Relief: 0 flat, 1 hill, 2 mountain. */
  k: Uint8Array;
  f: Uint8Array;
  /** River direction: 0 none, 1 north, 2 east, 3 south, 4 west. */
  riv: Uint8Array;
  /** Orthogonal steps to the nearest water. */
  dist: Int16Array;
  /** Per row, the x of the easternmost land, or −1. */
  coast: Int16Array;
  res: (ResKey | null)[];
  ruin: Record<string, number>;
  starts: Point[];
}

export function makeDraft(): Draft {
  return {
    h: new Float32Array(N),
    land: new Uint8Array(N),
    w: new Uint8Array(N),
    t: new Uint8Array(N),
    k: new Uint8Array(N),
    f: new Uint8Array(N),
    riv: new Uint8Array(N),
    dist: new Int16Array(N),
    coast: new Int16Array(H),
    res: new Array<ResKey | null>(N).fill(null),
    ruin: {},
    starts: [],
  };
}
