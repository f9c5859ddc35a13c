import { describe, expect, test } from 'vitest';
import { smoothstep, tileHash } from './hash';

// The hash worked out in exact integer arithmetic, as a check on the 32-bit shortcuts.
function reference(x: number, y: number, salt: number): number {
  const M = 2n ** 32n;
  const u = (v: bigint): bigint => ((v % M) + M) % M;
  let h = u(BigInt(x + 7) * 374761393n + BigInt(y + 13) * 668265263n + BigInt(salt + 3) * 1274126177n);
  h = u((h ^ (h >> 13n)) * 1274126177n);
  return Number(h ^ (h >> 16n)) / 4294967296;
}

describe('tileHash', () => {
  test.each([
    [0, 0, 0], [59, 71, 0], [12, 34, 5], [-1, -1, 70], [3, 4, 300], [1000, -500, 999],
  ])('(%d, %d, %d) matches the exact arithmetic', (x, y, s) => {
    expect(tileHash(x, y, s)).toBe(reference(x, y, s));
  });

  // Worked out apart from this code, in unbounded integers, from the formula.
  test.each([
    [0, 0, 0, 0.25064107635989785], [59, 71, 0, 0.2732280131895095], [-1, -1, 70, 0.4480953239835799],
    [12, 34, 5, 0.28036419465206563], [3, 4, 300, 0.7418633718043566],
  ])('(%d, %d, %d) is %d', (x, y, s, v) => {
    expect(tileHash(x, y, s)).toBe(v);
  });

  test('salt 0 is the default; values lie in [0, 1) and spread evenly', () => {
    expect(tileHash(5, 6)).toBe(tileHash(5, 6, 0));
    const buckets = new Array(10).fill(0);
    for (let y = 0; y < 72; y++) for (let x = 0; x < 60; x++) buckets[Math.floor(tileHash(x, y, 3) * 10)]++;
    for (const b of buckets) expect(b).toBeGreaterThan(350);
    expect(tileHash(5, 6, 1)).not.toBe(tileHash(5, 6, 2));
  });
});

describe('smoothstep', () => {
  test.each([
    [0, 1, -1, 0], [0, 1, 0.5, 0.5], [0, 1, 2, 1], [0, 1, 0.25, 0.15625],
    [1, 0, 0, 1], [1, 0, 1, 0], [1, 0, 0.75, 0.15625], [0.05, 0, 0.06, 0],
  ])('smoothstep(%d, %d, %d) = %d, also for a falling edge', (a, b, x, r) => {
    expect(smoothstep(a, b, x)).toBeCloseTo(r, 12);
  });
});
