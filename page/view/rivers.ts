// River lines for the shaded ground: one smooth line per river through jittered tile
// centres, meeting at shared midpoints, running on 1.15 tiles into the water at the
// mouth and widening downstream. Pure but for riverPath, which needs Path2D.
import { H, W, inb, idx } from '../world/index';
import { tileHash } from './hash';
import type { TerrainMap } from './maprecord';

/** Flow steps by river direction 1 north, 2 east, 3 south, 4 west. */
export const RIVER_DIRS: readonly (readonly [number, number])[] = Object.freeze([
  [0, 0], [0, -1], [1, 0], [0, 1], [-1, 0],
].map((d) => Object.freeze(d as [number, number])));

/** One piece of river line: from → to, curved through ctrl when given. */
export interface RiverPiece {
  from: [number, number];
  ctrl: [number, number] | null;
  to: [number, number];
}

export interface RiverPath {
  pieces: RiverPiece[];
  width: number;
}

const jitter = (x: number, y: number): [number, number] => [
  x + 0.5 + (tileHash(x, y, 70) - 0.5) * 0.46,
  y + 0.5 + (tileHash(x, y, 71) - 0.5) * 0.46,
];

const mid = (a: [number, number], b: [number, number]): [number, number] => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];

export function buildRiverPaths(map: TerrainMap): RiverPath[] {
  // Order: how many river tiles lie upstream along the longest run, so rivers widen.
  const order = new Uint8Array(W * H);
  for (let i = 0; i < W * H; i++) {
    if (!map.riv[i]) continue;
    let x = i % W;
    let y = (i - x) / W;
    for (let n = 1; n <= 40 && inb(x, y) && map.riv[idx(x, y)]; n++) {
      const j = idx(x, y);
      if (order[j]! < n) order[j] = n;
      const d = RIVER_DIRS[map.riv[j]!]!;
      x += d[0];
      y += d[1];
    }
  }
  const out: RiverPath[] = [];
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const r = map.riv[idx(x, y)]!;
      if (!r) continue;
      const [dx, dy] = RIVER_DIRS[r]!;
      if (!inb(x + dx, y + dy)) continue;
      const d = jitter(x, y);
      const end: [number, number] =
        map.w[idx(x + dx, y + dy)] !== 0 ? [x + 0.5 + 1.15 * dx, y + 0.5 + 1.15 * dy] : mid(d, jitter(x + dx, y + dy));
      const pieces: RiverPiece[] = [];
      for (let k = 1; k <= 4; k++) {
        const [ux, uy] = RIVER_DIRS[k]!;
        const sx = x - ux;
        const sy = y - uy;
        if (inb(sx, sy) && map.riv[idx(sx, sy)] === k) pieces.push({ from: mid(d, jitter(sx, sy)), ctrl: d, to: end });
      }
      if (!pieces.length) pieces.push({ from: d, ctrl: null, to: end });
      out.push({ pieces, width: 0.62 + Math.min(0.6, 0.07 * order[idx(x, y)]!) });
    }
  }
  return out;
}

/** A river's pieces as a path in tile units. */
export function riverPath(r: RiverPath): Path2D {
  const p = new Path2D();
  for (const s of r.pieces) {
    p.moveTo(s.from[0], s.from[1]);
    if (s.ctrl) p.quadraticCurveTo(s.ctrl[0], s.ctrl[1], s.to[0], s.to[1]);
    else p.lineTo(s.to[0], s.to[1]);
  }
  return p;
}
