import { describe, expect, test } from 'vitest';
import { houseCount, wallLevel } from './colony';

describe('houses by population', () => {
  test.each([
    [0, 3],
    [1, 3],
    [2, 4],
    [4, 5],
    [5, 6],
    [8, 7],
    [13, 10],
    [14, 11],
    [40, 11],
  ])('%i colonists show %i houses', (pop, houses) => {
    expect(houseCount(pop)).toBe(houses);
  });
});

describe('wall by fort level', () => {
  test.each([
    [{}, 0],
    [{ fort: 0 }, 0],
    [{ fort: 1 }, 1],
    [{ fort: 2 }, 2],
    [{ fort: 3 }, 2],
  ])('buildings %j give wall level %i', (b, level) => {
    expect(wallLevel({ id: 1, p: [], b })).toBe(level);
  });
});
