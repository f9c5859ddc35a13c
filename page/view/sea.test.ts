import { describe, expect, test } from 'vitest';
import { idx } from '../engine/index';
import { testWorld } from '../engine/fixture';
import { bilinear, waterDistance } from './sea';

describe('water distance', () => {
  const g = testWorld('.', { at: { x: 10, y: 10 } });
  const d = waterDistance(g.map);

  test.each([
    [10, 10, 0], [11, 10, 1], [11, 11, 1.4], [12, 10, 2], [12, 11, 2.4], [12, 12, 2.8], [13, 12, 3.8],
  ])('tile (%d, %d) lies %d tiles from land', (x, y, v) => {
    expect(d[idx(x, y)]).toBeCloseTo(v, 5);
  });

  test('the bilinear look-up blends between tile values and clamps at the map edge', () => {
    expect(bilinear(d, 10.5, 10)).toBeCloseTo(0.5, 5);
    expect(bilinear(d, 10.5, 10.5)).toBeCloseTo((0 + 1 + 1 + 1.4) / 4, 5);
    expect(bilinear(d, -3, -3)).toBe(d[0]);
  });
});
