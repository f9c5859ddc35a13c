// The ground colours of the land: a colour per tile by climate, forest and relief,
// bled a few tiles out to sea, then painted at 8 pixels per tile with wobbly blends
// and grain. A changed tile repaints only its 7 × 7 neighbourhood. Pure: pixel lists.
import { DIRS, H, W, clamp, inb, idx, makeNoise } from '../world/index';
import type { TerrainMap } from './maprecord';

type RGB = readonly [number, number, number];

/** Open-land colours by climate type (8 arctic). */
export const LAND_COLOURS: readonly RGB[] = Object.freeze([
  [154, 160, 142], [222, 197, 148], [172, 170, 106], [164, 174, 104], [116, 152, 80],
  [184, 170, 98], [110, 138, 94], [86, 118, 76], [236, 240, 240],
].map((c) => Object.freeze(c) as RGB));

/** Forest colours by climate type (no arctic forest). */
export const FOREST_COLOURS: readonly RGB[] = Object.freeze([
  [128, 150, 122], [186, 172, 112], [128, 156, 84], [116, 148, 76], [104, 140, 88],
  [102, 148, 74], [108, 138, 86], [80, 126, 70],
].map((c) => Object.freeze(c) as RGB));

const MOUNTAIN: RGB = [168, 156, 138];
const HILL: RGB = [138, 146, 92];

/** RGB per tile (3 floats each), NaN where a water tile got no colour from the bleed. */
export function tileColours(map: TerrainMap): Float32Array {
  const col = new Float32Array(W * H * 3).fill(NaN);
  for (let i = 0; i < W * H; i++) {
    if (map.w[i] !== 0) continue;
    const t = map.t[i]!;
    let c: RGB = map.f[i] && t < 8 ? FOREST_COLOURS[t]! : LAND_COLOURS[t] ?? LAND_COLOURS[2]!;
    if (map.k[i] === 2) c = MOUNTAIN;
    else if (map.k[i] === 1) {
      const l = LAND_COLOURS[t] ?? LAND_COLOURS[2]!;
      c = [(l[0] + HILL[0]) / 2, (l[1] + HILL[1]) / 2, (l[2] + HILL[2]) / 2];
    }
    col.set(c, i * 3);
  }
  // Three passes bleed the ground colour about three tiles out under the coast clip:
  // the first from land only, the later ones also from water coloured before.
  for (let pass = 0; pass < 3; pass++) {
    for (let i = 0; i < W * H; i++) {
      if (map.w[i] === 0 || !Number.isNaN(col[i * 3]!)) continue;
      const x = i % W;
      const y = (i - x) / W;
      let r = 0;
      let g = 0;
      let b = 0;
      let n = 0;
      for (const [dx, dy] of DIRS) {
        if (!inb(x + dx, y + dy)) continue;
        const j = idx(x + dx, y + dy);
        if (Number.isNaN(col[j * 3]!) || (pass === 0 && map.w[j] !== 0)) continue;
        r += col[j * 3]!;
        g += col[j * 3 + 1]!;
        b += col[j * 3 + 2]!;
        n++;
      }
      if (n) col.set([r / n, g / n, b / n], i * 3);
    }
  }
  return col;
}

/** Paints the land colours into an RGBA image of W·8 × H·8: the whole image, or the
 *  pixels of the 7 × 7 tiles around (x, y). */
export function paintLandColours(map: TerrainMap, col: Float32Array, out: Uint8ClampedArray, x?: number, y?: number): void {
  const V = makeNoise(map.seed + 31);
  const pw = W * 8;
  const whole = x === undefined || y === undefined;
  const x0 = whole ? 0 : clamp(x - 3, 0, W - 1) * 8;
  const x1 = whole ? pw : (clamp(x + 3, 0, W - 1) + 1) * 8;
  const y0 = whole ? 0 : clamp(y - 3, 0, H - 1) * 8;
  const y1 = whole ? H * 8 : (clamp(y + 3, 0, H - 1) + 1) * 8;
  for (let py = y0; py < y1; py++) {
    for (let px = x0; px < x1; px++) {
      const bx = px / 8 - 0.5 + (V(0.07 * px, 0.07 * py, 2) - 0.5) * 1.1;
      const by = py / 8 - 0.5 + (V(0.07 * px + 50, 0.07 * py, 2) - 0.5) * 1.1;
      const gx = Math.floor(bx);
      const gy = Math.floor(by);
      const fx = bx - gx;
      const fy = by - gy;
      let r = 0;
      let g = 0;
      let b = 0;
      let wt = 0;
      for (let k = 0; k < 4; k++) {
        const tx = clamp(gx + (k & 1), 0, W - 1);
        const ty = clamp(gy + (k >> 1), 0, H - 1);
        const ci = (ty * W + tx) * 3;
        if (Number.isNaN(col[ci]!)) continue;
        const w = (k & 1 ? fx : 1 - fx) * (k >> 1 ? fy : 1 - fy);
        r += col[ci]! * w;
        g += col[ci + 1]! * w;
        b += col[ci + 2]! * w;
        wt += w;
      }
      const o = (py * pw + px) * 4;
      if (wt > 0) {
        const gr = (V(0.19 * px, 0.19 * py, 3) - 0.5) * 30;
        out[o] = r / wt + gr;
        out[o + 1] = g / wt + gr;
        out[o + 2] = b / wt + 0.8 * gr;
      } else {
        out[o] = out[o + 1] = out[o + 2] = 0;
      }
      out[o + 3] = 255;
    }
  }
}
