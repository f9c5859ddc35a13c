// Climate, relief and forest of the land tiles: zones by latitude and wetness, ridges
// and rough ground for hills and mountains, forest where it is wet enough.
import { H, W } from './grid';
import type { Draft } from './draft';
import type { Noise } from './noise';

/** What one step of the temperature or wetness setting shifts. */
export const CLIMATE_SHIFT = Object.freeze({ lat: 0.07, wet: 0.075, forest: 0.045 });

export const ARCTIC_TYPE = 8;

/** Climate type from latitude (0 equator, 1 pole, after the temperature shift) and wetness. */
export function climateType(lat: number, wet: number): number {
  if (lat > 0.74) return 0;
  if (lat > 0.45) return wet < 0.4 ? 3 : wet < 0.5 ? 2 : wet < 0.6 ? 4 : wet < 0.68 ? 2 : 6;
  if (lat > 0.22) return wet < 0.36 ? 1 : wet < 0.46 ? 3 : wet < 0.56 ? 2 : wet < 0.66 ? 4 : 5;
  return wet < 0.36 ? 1 : wet < 0.52 ? 5 : wet < 0.62 ? 4 : wet < 0.72 ? 5 : 7;
}

/** Relief 0 flat, 1 hill, 2 mountain: scattered bumps off the ridges, else ridges and rough ground. */
export function relief(ridge: number, rough: number, bumps: number): number {
  if (ridge <= 0.86 && bumps > 0.74) return bumps > 0.81 && rough > 0.5 ? 2 : 1;
  if (ridge > 0.925 && rough > 0.44) return 2;
  return (ridge > 0.86 && rough > 0.52) || rough > 0.7 ? 1 : 0;
}

export function climate(d: Draft, A: Noise, B: Noise, C: Noise, tempShift: number, wetShift: number): void {
  const wetAdd = wetShift * CLIMATE_SHIFT.wet;
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = y * W + x;
      if (!d.land[i]) continue;
      const rawLat = Math.abs(y - 36) / 36 + (B(0.1 * x, 0.1 * y, 3) - 0.5) * 0.28;
      const lat = rawLat - tempShift * CLIMATE_SHIFT.lat;
      const wet = C(0.09 * x + 40, 0.09 * y, 4) + wetAdd;
      // The polar ice is decided before the temperature shift: it never melts.
      if (rawLat > 0.93) {
        d.t[i] = ARCTIC_TYPE;
        continue;
      }
      d.t[i] = climateType(lat, wet);
      const ridge = 1 - Math.abs(B(0.07 * x + 9, 0.05 * y + 5, 4) - 0.5) * 2;
      const rough = A(0.23 * x + 70, 0.23 * y, 3);
      const bumps = C(0.55 * x + 31, 0.55 * y + 77, 2);
      d.k[i] = relief(ridge, rough, bumps);
      if (d.k[i] === 0) {
        // Forest follows the land's own wetness; the setting adds its own smaller step.
        const growth = C(0.17 * x + 8, 0.17 * y + 90, 3) + (wet - wetAdd - 0.5) * 0.35 + wetShift * CLIMATE_SHIFT.forest;
        d.f[i] = growth > 0.49 ? 1 : 0;
      }
    }
  }
}
