import { describe, expect, test } from 'vitest';
import { climate, climateType, relief } from './climate';
import { makeDraft } from './draft';
import { idx } from './grid';
import type { Noise } from './noise';

describe('climateType', () => {
  test.each([
    [0.8, 0.1, 0], [0.8, 0.9, 0],
    [0.5, 0.39, 3], [0.5, 0.4, 2], [0.5, 0.55, 4], [0.5, 0.65, 2], [0.5, 0.68, 6],
    [0.3, 0.3, 1], [0.3, 0.4, 3], [0.3, 0.5, 2], [0.3, 0.6, 4], [0.3, 0.66, 5],
    [0.1, 0.35, 1], [0.1, 0.36, 5], [0.1, 0.6, 4], [0.1, 0.7, 5], [0.1, 0.72, 7],
    [0.74, 0.45, 2], [0.45, 0.45, 3], [0.22, 0.8, 7], [-0.1, 0.5, 5],
  ])('latitude %d, wetness %d → type %i', (lat, wet, t) => expect(climateType(lat, wet)).toBe(t));
});

describe('relief', () => {
  test.each([
    // Bumps off the ridges: a hill, or a mountain where it is also rough.
    [0.86, 0.6, 0.75, 1], [0.86, 0.51, 0.82, 2], [0.86, 0.5, 0.82, 1], [0.5, 0.9, 0.81, 1],
    // Bumps of 0.74 or on a ridge count for nothing; ridges and rough ground decide.
    [0.86, 0.6, 0.74, 0], [0.87, 0.53, 0.9, 1], [0.87, 0.52, 0.9, 0],
    [0.93, 0.45, 0.9, 2], [0.93, 0.44, 0.1, 0], [0.925, 0.6, 0.1, 1], [0.925, 0.5, 0.1, 0],
    [0.5, 0.71, 0.1, 1], [0.5, 0.7, 0.1, 0],
  ])('ridge %d, rough %d, bumps %d → %i', (ridge, rough, bumps, k) => expect(relief(ridge, rough, bumps)).toBe(k));
});

describe('climate', () => {
  const flat = (v: number): Noise => () => v;
  /** Land in column 10 on the given rows; B = 0.5 puts every row at its plain latitude on a ridge crest. */
  function run(rows: number[], temp: number, wet: number, a: number, c: number) {
    const d = makeDraft();
    for (const y of rows) d.land[idx(10, y)] = 1;
    climate(d, flat(a), flat(0.5), flat(c), temp, wet);
    return rows.map((y) => [d.t[idx(10, y)], d.k[idx(10, y)], d.f[idx(10, y)]]);
  }

  test.each([-1, 0, 1])('polar ice is decided before the temperature shift %i, and carries no relief or forest', (temp) => {
    // Row 2 lies at 34/36 of the way to the pole, row 3 at 33/36: only row 2 is arctic,
    // however cold the setting; row 3 stays tundra and can carry a mountain.
    const [r2, r3, r36] = run([2, 3, 36], temp, 0, 0.9, 0.6);
    expect(r2).toEqual([8, 0, 0]);
    expect(r3).toEqual([0, 2, 0]);
    expect(r36![0]).not.toBe(8);
  });

  test.each([
    [0.452, 1, 0], [0.47, 1, 1], [0.47, 0, 0], [0.5, 0, 1], [0.5, -1, 0], [0.53, -1, 1],
  ])('wetness %d with setting %i: forest %i (the setting counts 0.045, not its wetness step)', (c, wet, forest) => {
    const [[t, k, f]] = run([36], 0, wet, 0.3, c) as [number[]];
    expect([k, f]).toEqual([0, forest]);
    expect(t).toBe(climateType(0, c + wet * 0.075));
  });

  test('water is left alone', () => {
    const d = makeDraft();
    climate(d, flat(0.9), flat(0.5), flat(0.9), 1, 1);
    expect([d.t, d.k, d.f].every((a) => a.every((v) => v === 0))).toBe(true);
  });
});

