// Hashed two-dimensional value noise with octaves; the same seed gives the same
// field everywhere. Pure: no DOM, no clock, no allocation per sample.

export type Noise = (x: number, y: number, octaves?: number) => number;

const LACUNARITY = 2.03;

export function makeNoise(seed: number): Noise {
  const seedTerm = Math.imul(seed, 1274126177);
  const lattice = (i: number, j: number): number => {
    let a = (Math.imul(i, 374761393) + Math.imul(j, 668265263) + seedTerm) | 0;
    a = Math.imul(a ^ (a >>> 13), 1274126177);
    return ((a ^ (a >>> 16)) >>> 0) / 4294967296;
  };
  const octave = (x: number, y: number): number => {
    const i = Math.floor(x);
    const j = Math.floor(y);
    const fx = x - i;
    const fy = y - j;
    const u = fx * fx * (3 - 2 * fx);
    const v = fy * fy * (3 - 2 * fy);
    const c00 = lattice(i, j);
    const c10 = lattice(i + 1, j);
    const c01 = lattice(i, j + 1);
    const c11 = lattice(i + 1, j + 1);
    return c00 + (c10 - c00) * u + (c01 - c00) * v + (c00 - c10 - c01 + c11) * u * v;
  };
  return (x, y, octaves = 4) => {
    let sum = 0;
    let amplitude = 1;
    let total = 0;
    for (let o = 0; o < octaves; o++) {
      sum += octave(x, y) * amplitude;
      total += amplitude;
      amplitude *= 0.5;
      x *= LACUNARITY;
      y *= LACUNARITY;
    }
    return sum / total;
  };
}
