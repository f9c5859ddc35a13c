import { describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { idx } from '../engine/index';
import { FOREST_COLOURS, LAND_COLOURS, paintLandColours, tileColours } from './land';

const rgb = (c: Float32Array, x: number, y: number): number[] => [...c.slice(idx(x, y) * 3, idx(x, y) * 3 + 3)];

describe('land colours', () => {
  // Plains, grassland forest, a hill on prairie, a mountain, in a row.
  const g = testWorld('eGn^', { at: { x: 10, y: 10 } });
  g.map.t[idx(12, 10)] = 3;
  const c = tileColours(g.map);

  test.each([
    ['open plains', 10, [...LAND_COLOURS[2]!]],
    ['grassland forest', 11, [...FOREST_COLOURS[4]!]],
    ['a hill: half its terrain, half hill green', 12, [(164 + 138) / 2, (174 + 146) / 2, (104 + 92) / 2]],
    ['a mountain, whatever the terrain', 13, [168, 156, 138]],
  ])('%s', (_, x, expected) => {
    expect(rgb(c, x, 10)).toEqual(expected);
  });

  test('the ground colour bleeds out to sea in three passes', () => {
    // Against the index order (up and left) one ring per pass: three rings, not four.
    expect(rgb(c, 7, 7)).not.toContain(NaN);
    expect(Number.isNaN(c[idx(6, 6) * 3])).toBe(true);
    // Along the index order a pass carries on from tiles it has just coloured.
    expect(rgb(c, 20, 10)).not.toContain(NaN);
    // The first ring takes the mean of its land neighbours only.
    const below = rgb(c, 10, 11);
    expect(below[0]).toBeCloseTo((LAND_COLOURS[2]![0] + FOREST_COLOURS[4]![0]) / 2, 4);
  });

  test('a repaint of one tile touches only the 7 × 7 tiles around it', () => {
    const whole = new Uint8ClampedArray(60 * 8 * 72 * 8 * 4);
    paintLandColours(g.map, c, whole);
    const part = new Uint8ClampedArray(whole.length);
    paintLandColours(g.map, c, part, 30, 30);
    const px = (a: Uint8ClampedArray, x: number, y: number): number[] => [...a.slice((y * 480 + x) * 4, (y * 480 + x) * 4 + 4)];
    expect(px(part, 27 * 8, 27 * 8)).toEqual(px(whole, 27 * 8, 27 * 8));
    expect(px(part, 33 * 8 + 7, 33 * 8 + 7)).toEqual(px(whole, 33 * 8 + 7, 33 * 8 + 7));
    expect(px(part, 26 * 8 + 7, 30 * 8)).toEqual([0, 0, 0, 0]);
    expect(px(part, 34 * 8, 30 * 8)).toEqual([0, 0, 0, 0]);
  });
});
