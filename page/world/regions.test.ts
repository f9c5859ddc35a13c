import { describe, expect, test } from 'vitest';
import { idx, W } from './grid';
import { labelRegions } from './regions';

const tiles = (...pts: [number, number][]) => new Set(pts.map(([x, y]) => idx(x, y)));

describe('labelRegions', () => {
  test('diagonal neighbours join; numbers follow the first tile in index order', () => {
    // Region 0 starts at (5,1); region 1 at (1,2) although most of it lies later.
    const set = tiles([5, 1], [6, 2], [7, 3], [1, 2], [1, 3], [2, 4], [3, 4], [20, 0]);
    const { id, size } = labelRegions((i) => set.has(i));
    expect(id[idx(5, 1)]).toBe(1);
    expect(id[idx(20, 0)]).toBe(0);
    expect(id[idx(6, 2)]).toBe(1);
    expect(id[idx(7, 3)]).toBe(1);
    expect([id[idx(1, 2)], id[idx(1, 3)], id[idx(2, 4)], id[idx(3, 4)]]).toEqual([2, 2, 2, 2]);
    expect(size).toEqual([1, 3, 4]);
  });

  test('tiles outside the predicate are −1, in a signed 16-bit list of every tile', () => {
    const { id, size } = labelRegions((i) => i === 0);
    expect(id).toBeInstanceOf(Int16Array);
    expect(id).toHaveLength(4320);
    expect(id[0]).toBe(0);
    expect(id[1]).toBe(-1);
    expect(size).toEqual([1]);
  });

  test('regions do not wrap around the east and west edges', () => {
    const set = tiles([W - 1, 10], [0, 11]);
    expect(labelRegions((i) => set.has(i)).size).toEqual([1, 1]);
  });

  test('the whole map is one region', () => {
    const { id, size } = labelRegions(() => true);
    expect(size).toEqual([4320]);
    expect(id.every((v) => v === 0)).toBe(true);
  });
});
