// The height field of a map attempt: noise shaped by polar and western sinks, an east
// coast (or island scatter), a middle bulge, the strait of "two" and the inlets of "fjord".
import type { LandTypeId } from '../rules/index';
import { clamp, H, W } from './grid';
import type { Noise } from './noise';

const COAST_BASE = 8.2;
/** How fast the land sinks far west of the coast, by land mass index. */
const FAR_SINK = [0.012, 0.003, 0];

export function heightField(
  h: Float32Array,
  A: Noise,
  B: Noise,
  C: Noise,
  phase: number,
  type: LandTypeId,
  mass: number,
): void {
  const fjord = type === 'fjord';
  const farSink = FAR_SINK[mass] ?? 0;
  // The polar sink depends on the column and the half of the map only.
  const polar = new Float64Array(2 * W);
  for (let half = 0; half < 2; half++) {
    for (let x = 0; x < W; x++) polar[half * W + x] = 2.5 + B(0.11 * x + (half ? 60 : 0), 7, 4) * 9;
  }
  for (let y = 0; y < H; y++) {
    const lat = y / H;
    const half = y < H / 2 ? 0 : 1;
    const d = Math.min(y, H - 1 - y);
    const q = 2 + C(5, 0.1 * y, 4) * 11;
    const c =
      COAST_BASE +
      Math.sin(lat * 6 + phase) * 1.2 +
      (B(3, 0.12 * y, 3) - 0.5) * (fjord ? 11 : 8) +
      (C(9, 0.34 * y, 2) - 0.5) * (fjord ? 7 : 4.5);
    for (let x = 0; x < W; x++) {
      const e = W - 1 - x;
      let v = A(0.075 * x, 0.075 * y, 5) + (B(0.28 * x, 0.28 * y, 2) - 0.5) * 0.22;
      const p = polar[half * W + x]!;
      if (d < p) v -= (p - d) * 0.16;
      if (x < q) v -= (q - x) * 0.14;
      if (type === 'islands') {
        if (e < 8) v -= (8 - e) * 0.09;
        v = v * 0.55 + B(0.19 * x, 0.19 * y, 3) * 0.6;
      } else {
        const near = Math.max(0, 1 - Math.abs(e - c) / 9);
        v += (C(0.31 * x + 17, 0.31 * y, 3) - 0.5) * (fjord ? 0.78 : 0.62) * near;
        v += clamp((e - c) * 0.13, -1.2, 0.3);
        v -= Math.max(0, e - 16) * farSink;
        v += (1 - Math.abs(x - 30) / 30) * 0.12;
        if (type === 'two') {
          const band = 0.5 + (C(1, 0.06 * x, 2) - 0.5) * 0.12;
          v -= clamp(0.16 - Math.abs(lat - band), 0, 0.16) * 5.2;
        }
        if (fjord) {
          const a = Math.abs(B(0.11 * x, 0.16 * y, 3) - 0.5);
          if (a < 0.07) v -= (0.07 - a) * 13;
          const b = Math.abs(C(0.2 * x + 3, 0.13 * y, 2) - 0.5);
          if (b < 0.03 && e < 26) v -= (0.03 - b) * 14;
        }
      }
      h[y * W + x] = v;
    }
  }
}
