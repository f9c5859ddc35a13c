// What the shaded ground reads from the map, as plain texel lists: the terrain masks,
// the signed distance to the coast and the gradient-noise image. Pure: no DOM.
import { H, W } from '../world/index';
import { FIELD_H, FIELD_W } from './coast';
import type { TerrainMap } from './maprecord';

/** Two W × H RGBA masks: A = desert, wetland, forest, mountain; B = hill, arctic, tundra. */
export function terrainMasks(map: TerrainMap): { a: Uint8Array; b: Uint8Array } {
  const a = new Uint8Array(W * H * 4);
  const b = new Uint8Array(W * H * 4);
  for (let i = 0; i < W * H; i++) {
    if (map.w[i] !== 0) continue;
    const t = map.t[i]!;
    const k = map.k[i]!;
    const o = i * 4;
    if (t === 1 && k === 0) a[o] = 255;
    if ((t === 6 || t === 7) && k === 0) a[o + 1] = 255;
    if (map.f[i]) a[o + 2] = 255;
    if (k === 2) a[o + 3] = 255;
    if (k === 1) b[o] = 255;
    if (t === 8) b[o + 1] = 255;
    if (t === 0) b[o + 2] = 255;
  }
  return { a, b };
}

export const SD_W = W * 8;
export const SD_H = H * 8;

// Two-pass chamfer distance: each marked pixel gets its distance to the nearest unmarked one.
function chamfer(inside: Uint8Array): Float32Array {
  const d = new Float32Array(SD_W * SD_H);
  for (let i = 0; i < d.length; i++) d[i] = inside[i] ? 1e9 : 0;
  const D = Math.SQRT2;
  const at = (x: number, y: number): number =>
    x < 0 || y < 0 || x >= SD_W || y >= SD_H ? 1e9 : d[y * SD_W + x]!;
  for (let y = 0; y < SD_H; y++) {
    for (let x = 0; x < SD_W; x++) {
      const i = y * SD_W + x;
      if (!d[i]) continue;
      d[i] = Math.min(d[i]!, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + D, at(x + 1, y - 1) + D);
    }
  }
  for (let y = SD_H - 1; y >= 0; y--) {
    for (let x = SD_W - 1; x >= 0; x--) {
      const i = y * SD_W + x;
      if (!d[i]) continue;
      d[i] = Math.min(d[i]!, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + D, at(x - 1, y + 1) + D);
    }
  }
  return d;
}

/** Signed distance to the drawn coast in tiles at 8 pixels per tile, positive on land. */
export function signedDistance(field: Float32Array): Float32Array {
  const land = new Uint8Array(SD_W * SD_H);
  const sea = new Uint8Array(SD_W * SD_H);
  for (let py = 0; py < SD_H; py++) {
    for (let px = 0; px < SD_W; px++) {
      const u = ((px + 0.5) / 8) * 4;
      const v = ((py + 0.5) / 8) * 4;
      const cu = Math.min(FIELD_W - 2, Math.max(0, Math.floor(u)));
      const cv = Math.min(FIELD_H - 2, Math.max(0, Math.floor(v)));
      const fu = u - cu;
      const fv = v - cv;
      const f = (a: number, b: number): number => field[(cv + b) * FIELD_W + cu + a]!;
      const m = (f(0, 0) * (1 - fu) + f(1, 0) * fu) * (1 - fv) + (f(0, 1) * (1 - fu) + f(1, 1) * fu) * fv;
      const i = py * SD_W + px;
      if (m > 0.5) land[i] = 1;
      else sea[i] = 1;
    }
  }
  const toSea = chamfer(land);
  const toLand = chamfer(sea);
  let sd = new Float32Array(SD_W * SD_H);
  for (let i = 0; i < sd.length; i++) sd[i] = land[i] ? (toSea[i]! - 0.5) / 8 : (0.5 - toLand[i]!) / 8;
  for (let pass = 0; pass < 2; pass++) {
    const s = sd.slice();
    for (let y = 1; y < SD_H - 1; y++) {
      for (let x = 1; x < SD_W - 1; x++) {
        const i = y * SD_W + x;
        s[i] =
          (4 * sd[i]! +
            2 * (sd[i - 1]! + sd[i + 1]! + sd[i - SD_W]! + sd[i + SD_W]!) +
            sd[i - SD_W - 1]! + sd[i - SD_W + 1]! + sd[i + SD_W - 1]! + sd[i + SD_W + 1]!) / 16;
      }
    }
    sd = s;
  }
  return sd;
}

export const NOISE_SIZE = 1024;

/** 1024 × 1024 gradient noise repeating every 64 cells (16 texels per cell). */
export function gradientNoise(): Float32Array {
  let state = 9241;
  const next = (): number => {
    state = (state * 48271) % 2147483647;
    return (state / 2147483647) * 2 - 1;
  };
  const grad = new Float32Array(8192);
  for (let i = 0; i < 4096; i++) {
    grad[2 * i] = next();
    grad[2 * i + 1] = next();
  }
  const fade = (t: number): number => t * t * t * (t * (6 * t - 15) + 10);
  const corner = (cx: number, cy: number, dx: number, dy: number): number => {
    const g = (((cy + 64) % 64) * 64 + ((cx + 64) % 64)) * 2;
    return grad[g]! * dx + grad[g + 1]! * dy;
  };
  const out = new Float32Array(NOISE_SIZE * NOISE_SIZE);
  for (let r = 0; r < NOISE_SIZE; r++) {
    const y = (r + 0.5) / 16;
    const cy = Math.floor(y);
    const fy = y - cy;
    for (let c = 0; c < NOISE_SIZE; c++) {
      const x = (c + 0.5) / 16;
      const cx = Math.floor(x);
      const fx = x - cx;
      const c00 = corner(cx, cy, fx, fy);
      const c10 = corner(cx + 1, cy, fx - 1, fy);
      const c01 = corner(cx, cy + 1, fx, fy - 1);
      const c11 = corner(cx + 1, cy + 1, fx - 1, fy - 1);
      const u = fade(fx);
      const a = c00 + (c10 - c00) * u;
      const b = c01 + (c11 - c01) * u;
      out[r * NOISE_SIZE + c] = a + (b - a) * fade(fy);
    }
  }
  return out;
}
