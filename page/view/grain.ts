// The paper grain laid over every chunk: a 256 × 256 tileable speckle of light and
// dark fibres. Pure: fills a pixel list.
import { makeNoise } from '../world/index';

export const GRAIN_SIZE = 256;

export function paintGrain(): Uint8ClampedArray {
  const V = makeNoise(3);
  const S = GRAIN_SIZE;
  const out = new Uint8ClampedArray(S * S * 4);
  for (let gy = 0; gy < S; gy++) {
    for (let gx = 0; gx < S; gx++) {
      const a = gx / S;
      const c = gy / S;
      // Blending four shifted copies makes the noise repeat seamlessly every 256 pixels.
      const N = (s: number): number =>
        (V(s * gx, s * gy, 2) * (1 - a) + V(s * (gx - S), s * gy, 2) * a) * (1 - c) +
        (V(s * gx, s * (gy - S), 2) * (1 - a) + V(s * (gx - S), s * (gy - S), 2) * a) * c;
      const y = (N(0.5) - 0.5) * 60 + (N(0.09) - 0.5) * 60;
      const o = (gy * S + gx) * 4;
      const grey = y > 0 ? 255 : 40;
      out[o] = out[o + 1] = out[o + 2] = grey;
      out[o + 3] = Math.abs(y) * 0.9;
    }
  }
  return out;
}
