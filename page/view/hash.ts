// The tile hash that gives every tile its own fixed jitter, and the smoothstep the
// terrain formulas share. Pure: no DOM, no clock.

/** A number in [0, 1) fixed by the tile and the salt; the same everywhere, every time. */
export function tileHash(x: number, y: number, salt = 0): number {
  let h = (Math.imul(x + 7, 374761393) + Math.imul(y + 13, 668265263) + Math.imul(salt + 3, 1274126177)) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
}

/** Hermite step from a to b; falls from 1 to 0 when a > b. */
export function smoothstep(a: number, b: number, x: number): number {
  let t = (x - a) / (b - a);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return t * t * (3 - 2 * t);
}
