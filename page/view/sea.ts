// The open water: each tile's distance from land and the painted sea picture that
// deepens from turquoise shallows to dark blue. Pure: fills pixel lists.
import { DIRS, H, W, inb, idx, makeNoise } from '../world/index';
import type { TerrainMap } from './maprecord';

/** Distance from land in tiles (0 on land; orthogonal step 1, diagonal 1.4). */
export function waterDistance(map: TerrainMap): Float32Array {
  const d = new Float32Array(W * H);
  const queue: number[] = [];
  for (let i = 0; i < W * H; i++) {
    if (map.w[i] === 0) queue.push(i);
    else d[i] = 99;
  }
  for (let q = 0; q < queue.length; q++) {
    const i = queue[q]!;
    const x = i % W;
    const y = (i - x) / W;
    const base = d[i]!;
    for (const [dx, dy] of DIRS) {
      const nx = x + dx;
      const ny = y + dy;
      if (!inb(nx, ny)) continue;
      const j = idx(nx, ny);
      const v = base + (dx && dy ? 1.4 : 1);
      if (v < d[j]!) {
        d[j] = v;
        queue.push(j);
      }
    }
  }
  return d;
}

/** Bilinear look-up in a per-tile table at a fractional tile point, clamped to the map. */
export function bilinear(table: ArrayLike<number>, x: number, y: number): number {
  const x0 = Math.min(W - 1, Math.max(0, Math.floor(x)));
  const x1 = Math.min(W - 1, x0 + 1);
  const fx = Math.min(1, Math.max(0, x - x0));
  const y0 = Math.min(H - 1, Math.max(0, Math.floor(y)));
  const y1 = Math.min(H - 1, y0 + 1);
  const fy = Math.min(1, Math.max(0, y - y0));
  const a = table[y0 * W + x0]! * (1 - fx) + table[y0 * W + x1]! * fx;
  const b = table[y1 * W + x0]! * (1 - fx) + table[y1 * W + x1]! * fx;
  return a * (1 - fy) + b * fy;
}

const SHALLOW = [150, 192, 183];
const MID = [78, 141, 153];
const DEEP = [38, 92, 118];

/** The sea at 8 pixels per tile as RGBA bytes, W·8 × H·8. */
export function paintSea(map: TerrainMap, dist: Float32Array): Uint8ClampedArray {
  const pw = W * 8;
  const ph = H * 8;
  const out = new Uint8ClampedArray(pw * ph * 4);
  const swell = makeNoise(map.seed + 77);
  const grain = makeNoise(map.seed + 5);
  for (let py = 0; py < ph; py++) {
    for (let px = 0; px < pw; px++) {
      const c = bilinear(dist, px / 8 - 0.5, py / 8 - 0.5) + (swell(0.035 * px, 0.035 * py, 4) - 0.5) * 2.2;
      const m = Math.min(1, Math.max(0, (c - 0.2) / 1.7));
      const d = Math.min(1, Math.max(0, (c - 1.6) / 5));
      const g = (grain(0.11 * px, 0.16 * py, 3) - 0.5) * 16;
      const o = (py * pw + px) * 4;
      for (let ch = 0; ch < 3; ch++) {
        out[o + ch] = (SHALLOW[ch]! * (1 - m) + MID[ch]! * m) * (1 - d) + DEEP[ch]! * d + g;
      }
      out[o + 3] = 255;
    }
  }
  return out;
}
