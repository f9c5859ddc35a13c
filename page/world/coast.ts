// The east coast of a map attempt: the easternmost land per row, the sea lanes to
// Europe, the four start places on the sea edge, and the start coasts made settleable.
import type { Draft } from './draft';
import { N } from './draft';
import { H, W } from './grid';
import type { Rng } from './random';

/** Latitude bands of the four start places, north to south. */
export const START_BANDS: readonly (readonly [number, number])[] = Object.freeze(
  [[0.12, 0.25], [0.34, 0.46], [0.55, 0.67], [0.76, 0.89]].map((b) => Object.freeze(b as [number, number])),
);

/** Rows of a start band: from ⌊H × low⌋ to the last row at most H × high. */
export function bandRows(band: readonly [number, number]): number[] {
  const rows: number[] = [];
  for (let y = Math.floor(H * band[0]); y <= H * band[1]; y++) rows.push(y);
  return rows;
}

export function coastRows(d: Draft): void {
  for (let y = 0; y < H; y++) {
    let c = -1;
    for (let x = W - 1; x >= 0 && c < 0; x--) if (d.land[y * W + x]) c = x;
    d.coast[y] = c;
  }
}

/** The map's west and east edges, and open ocean well off the coast, lead to Europe. */
export function seaLanes(d: Draft): void {
  for (let i = 0; i < N; i++) {
    if (d.w[i] !== 1) continue;
    const x = i % W;
    const c = d.coast[(i - x) / W]!;
    if (x >= W - 3 || x <= 0 || (c >= 0 && x >= c + 6 && x >= W - 9)) d.w[i] = 2;
  }
}

/** One start per band on a random row whose land comes near the east edge; false when a band has none. */
export function startPlaces(d: Draft, rng: Rng): boolean {
  for (const band of START_BANDS) {
    const y = rng.shuffle(bandRows(band)).find((r) => d.coast[r]! >= W - 11);
    if (y === undefined) return false;
    d.starts.push({ x: W - 1, y });
  }
  return true;
}

/** Around each start the coast gets no polar land and few mountains, so a colony can stand there. */
export function settleableStartCoasts(d: Draft): void {
  for (const s of d.starts) {
    for (let y = Math.max(1, s.y - 5); y <= s.y + 5 && y < H - 1; y++) {
      const c = d.coast[y]!;
      if (c < 0) continue;
      for (let x = Math.max(0, c - 4); x <= c; x++) {
        const i = y * W + x;
        if (!d.land[i]) continue;
        if (d.t[i] === 8 || d.t[i] === 0) d.t[i] = 2;
        if (d.k[i] === 2) {
          if (x > c - 2 || (x + y) % 3 !== 0) {
            d.k[i] = 0;
            d.f[i] = (7 * x + 3 * y) % 5 < 3 ? 1 : 0;
          }
        } else if (d.k[i] === 1 && x === c && y % 2 === 1) {
          d.k[i] = 0;
        }
      }
    }
  }
}
