import { beforeEach, describe, expect, test } from 'vitest';
import { ARCTIC, FOREST, HILL, MOUNTAIN, TERRAIN, type UnitKey } from '../rules/index';
import { idx } from '../world/index';
import { testWorld } from './fixture';
import { STEP_MV, maxMoves, stepCost } from './movecost';
import { G } from './state';
import { addUnit } from './units';

beforeEach(() => {
  testWorld(`
    ~~~~~~~
    ~.%%^n~
    ~%%-E.~
    ~.C.U~~
    ~~~~~~~`);
});

type P = [number, number];

describe('stepCost', () => {
  test.each<[string, P, P, P[], number]>([
    ['onto the ocean', [1, 1], [0, 1], [], 3],
    ['onto a lake, even from a road', [2, 2], [3, 2], [[2, 2]], 3],
    ['plains', [1, 1], [1, 2], [], 3],
    ['mountain', [3, 1], [4, 1], [], 9],
    ['hills', [4, 1], [5, 1], [], 6],
    ['mixed forest', [5, 2], [4, 2], [], 6],
    ['rain forest', [3, 3], [4, 3], [], 9],
    ['road to road', [3, 3], [4, 3], [[3, 3], [4, 3]], 1],
    ['road to road, diagonal', [3, 3], [4, 2], [[3, 3], [4, 2]], 1],
    ['a road only where the step starts', [3, 3], [4, 3], [[3, 3]], 9],
    ['a road only where the step ends', [3, 3], [4, 3], [[4, 3]], 9],
    ['road into a colony', [1, 3], [2, 3], [[1, 3]], 1],
    ['out of a colony onto a road, diagonal', [2, 3], [1, 2], [[1, 2]], 1],
    ['out of a colony onto a road', [2, 3], [3, 3], [[3, 3]], 1],
    ['out of a colony onto open land', [2, 3], [3, 3], [], 3],
    ['river to river', [2, 1], [3, 1], [], 1],
    ['river to river, north–south', [2, 1], [2, 2], [], 1],
    ['river to river, diagonal', [1, 2], [2, 1], [], 3],
    ['river onto plains', [1, 2], [1, 1], [], 3],
    ['river onto the mountain', [3, 1], [4, 1], [], 9],
  ])('%s', (_name, [fx, fy], [tx, ty], roads, want) => {
    for (const [x, y] of roads) G.map.road[idx(x, y)] = 1;
    const u = addUnit(0, 'colonist', fx, fy);
    expect(stepCost(u, idx(fx, fy), idx(tx, ty))).toBe(want);
  });
});

test('every land terrain\'s moves fit the step bits the route search keeps per tile', () => {
  for (const t of [...TERRAIN, ...FOREST, HILL, MOUNTAIN, ARCTIC]) {
    expect(t.mv).toBeGreaterThanOrEqual(1);
    expect(t.mv).toBeLessThanOrEqual(STEP_MV);
  }
});

describe('maxMoves', () => {
  test.each<[UnitKey, number, boolean, number]>([
    ['colonist', 1, false, 3],
    ['scout', 1, false, 12],
    ['dragoon', 0, true, 12],
    ['wagon', 0, true, 6],
    ['merchantman', 1, false, 15],
    ['merchantman', 0, false, 18],
    ['merchantman', 1, true, 18],
    ['merchantman', 0, true, 21],
    ['privateer', 2, true, 27],
    ['caravel', 0, false, 15],
  ])('%s of nation %s, navigator father %s: %s thirds', (type, n, father, want) => {
    if (father) G.nations[n]!.fathers = ['tessaro'];
    expect(maxMoves(addUnit(n, type, 1, 1))).toBe(want);
  });
});
