import { describe, expect, test } from 'vitest';
import { makeNoise } from './noise';

// The lattice hash written out once more from its definition, to check the noise against.
function lattice(seed: number, i: number, j: number): number {
  let a = (Math.imul(i, 374761393) + Math.imul(j, 668265263) + Math.imul(seed, 1274126177)) | 0;
  a = Math.imul(a ^ (a >>> 13), 1274126177);
  return ((a ^ (a >>> 16)) >>> 0) / 4294967296;
}

describe('makeNoise', () => {
  test('seed 0 at the origin is exactly 0', () => {
    expect(makeNoise(0)(0, 0)).toBe(0);
  });

  test.each([1, 7, 11, 23, -5, 123456789])('at the origin, seed %i equals the corner hash for any octaves', (seed) => {
    const n = makeNoise(seed);
    for (const oct of [1, 2, 4, 5]) expect(n(0, 0, oct)).toBeCloseTo(lattice(seed, 0, 0), 15);
  });

  test('one octave interpolates the four corners with the smooth fade', () => {
    const n = makeNoise(99);
    const [x, y] = [3.25, -1.75];
    const u = 0.25 * 0.25 * (3 - 0.5);
    const v = 0.25 * 0.25 * (3 - 0.5);
    const c00 = lattice(99, 3, -2);
    const c10 = lattice(99, 4, -2);
    const c01 = lattice(99, 3, -1);
    const c11 = lattice(99, 4, -1);
    const expected = c00 + (c10 - c00) * u + (c01 - c00) * v + (c00 - c10 - c01 + c11) * u * v;
    expect(n(x, y, 1)).toBeCloseTo(expected, 15);
  });

  test('octaves use lacunarity 2.03 and halve the amplitude', () => {
    const n = makeNoise(5);
    const [x, y] = [1.3, 2.7];
    const expected = (n(x, y, 1) + 0.5 * n(x * 2.03, y * 2.03, 1) + 0.25 * n(x * 2.03 * 2.03, y * 2.03 * 2.03, 1)) / 1.75;
    expect(n(x, y, 3)).toBeCloseTo(expected, 14);
  });

  test('defaults to four octaves, stays in [0, 1) and is continuous across 0', () => {
    const n = makeNoise(3);
    expect(n(0.4, 0.9)).toBe(n(0.4, 0.9, 4));
    for (let x = -5; x < 5; x += 0.37) {
      for (let y = -5; y < 5; y += 0.41) {
        const v = n(x, y);
        expect(v).toBeGreaterThanOrEqual(0);
        expect(v).toBeLessThan(1);
      }
    }
    const eps = 1e-9;
    expect(Math.abs(n(-eps, 0.5, 1) - n(eps, 0.5, 1))).toBeLessThan(1e-6);
    expect(Math.abs(n(0.5, -eps, 1) - n(0.5, eps, 1))).toBeLessThan(1e-6);
  });

  test('a noise re-created from its seed gives the same field', () => {
    const a = makeNoise(77);
    const b = makeNoise(77);
    const c = makeNoise(78);
    expect(a(12.5, 3.25, 5)).toBe(b(12.5, 3.25, 5));
    expect(a(12.5, 3.25, 5)).not.toBe(c(12.5, 3.25, 5));
  });
});
