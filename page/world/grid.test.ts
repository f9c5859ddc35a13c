import { describe, expect, test } from 'vitest';
import { clamp, DIRS, dist, H, idx, inb, W } from './grid';

describe('grid', () => {
  test('size and tile index', () => {
    expect([W, H]).toEqual([60, 72]);
    expect(idx(0, 0)).toBe(0);
    expect(idx(59, 0)).toBe(59);
    expect(idx(0, 1)).toBe(60);
    expect(idx(59, 71)).toBe(4319);
  });

  test.each([
    [0, 0, true], [59, 71, true], [-1, 0, false], [0, -1, false], [60, 5, false], [5, 72, false],
  ])('inb(%i, %i) is %s', (x, y, inside) => expect(inb(x, y)).toBe(inside));

  test.each([
    [{ x: 0, y: 0 }, { x: 3, y: 1 }, 3],
    [{ x: 5, y: 5 }, { x: 4, y: 9 }, 4],
    [{ x: 2, y: 2 }, { x: 2, y: 2 }, 0],
  ])('dist %o to %o is %i', (a, b, d) => expect(dist(a, b)).toBe(d));

  test('eight directions clockwise from north, frozen', () => {
    expect(DIRS.map((d) => d.join())).toEqual(['0,-1', '1,-1', '1,0', '1,1', '0,1', '-1,1', '-1,0', '-1,-1']);
    expect(Object.isFrozen(DIRS)).toBe(true);
    expect(Object.isFrozen(DIRS[0])).toBe(true);
  });

  test.each([[-1, 0, 5, 0], [7, 0, 5, 5], [3, 0, 5, 3], [0, 0, 0, 0]])('clamp(%d, %d, %d) = %d', (v, lo, hi, r) =>
    expect(clamp(v, lo, hi)).toBe(r),
  );
});
