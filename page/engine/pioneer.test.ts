import { beforeEach, describe, expect, test } from 'vitest';
import type { FatherId, ProfId } from '../rules/index';
import { idx } from '../world/index';
import { testWorld } from './fixture';
import { canPlow, canRoad, pioneerStep, workGain, workLeft, workTotal, workTown } from './pioneer';
import { G } from './state';
import { addUnit } from './units';
import type { Order, Unit } from './types';

// Row 1: plains, a forest, a colony, a second colony; row 2: a ploughed-to-be plain; a village further east.
const LAND = `
~~~~~~~~~~~
~.EC.X..V.~
~.E.C.....~
~~~~~~~~~~~
`;

beforeEach(() => {
  testWorld(LAND);
});

function pioneer(x: number, y: number, ord: Order, prof: ProfId = 'free', tools = 100, n = 0): Unit {
  return addUnit(n, 'pioneer', x, y, { prof, tools, ord });
}

/** Turns until the order is done, at most 20. */
function turnsOf(u: Unit): number {
  for (let t = 1; t <= 20; t++) {
    pioneerStep(u);
    if (u.ord === null) return t;
  }
  return Infinity;
}

describe('how long the work takes', () => {
  test.each<[number, ProfId, FatherId[], string, Order, number]>([
    [1, 'free', [], 'open land', 'plow', 5],
    [1, 'free', [], 'forest', 'plow', 7],
    [1, 'free', [], 'open land', 'road', 3],
    [1, 'pioneer', [], 'open land', 'plow', 3],
    [1, 'pioneer', [], 'forest', 'plow', 4],
    [1, 'pioneer', [], 'open land', 'road', 2],
    [0.45, 'free', [], 'open land', 'plow', 3],
    [0.45, 'pioneer', [], 'open land', 'plow', 2],
    [0.7, 'free', [], 'forest', 'plow', 5],
    [0.7, 'free', [], 'open land', 'road', 3],
    [1, 'free', ['quelmont'], 'open land', 'plow', 3],
    [1, 'pioneer', ['quelmont'], 'forest', 'plow', 2],
  ])('at pace %f a %s with %j on %s: %s takes %i turns', (pace, prof, fathers, ground, order, turns) => {
    testWorld(LAND, { pace });
    G.nations[0]!.fathers = fathers;
    const u = pioneer(ground === 'forest' ? 2 : 1, 1, order, prof);
    expect(workTotal(u)).toBe(turns);
    expect(workLeft(u)).toBe(turns);
    expect(turnsOf(u)).toBe(turns);
    expect(u.tools).toBe(80);
  });

  test('work done counts only on its own tile and task', () => {
    const u = pioneer(1, 2, 'plow');
    pioneerStep(u);
    pioneerStep(u);
    expect(u).toMatchObject({ wk: `plow${idx(1, 2)}`, w: 2, mv: 0 });
    expect(workLeft(u)).toBe(3);
    expect(workLeft(u, 'road')).toBe(3);
    u.ord = 'road';
    pioneerStep(u);
    expect(u).toMatchObject({ wk: `road${idx(1, 2)}`, w: 1 });
    u.ord = 'plow';
    pioneerStep(u);
    expect(u.w).toBe(1);
    u.x = 2;
    u.y = 2;
    pioneerStep(u);
    expect(u).toMatchObject({ wk: `plow${idx(2, 2)}`, w: 1 });
  });

  test('an order given again on the same tile resumes the work', () => {
    const u = pioneer(1, 2, 'plow');
    pioneerStep(u);
    pioneerStep(u);
    u.ord = 'sentry';
    pioneerStep(u);
    u.ord = 'plow';
    expect(turnsOf(u)).toBe(3);
  });
});

describe('finished work', () => {
  test.each<[string, number, number, Order, string, () => number]>([
    ['a road', 1, 2, 'road', 'road', () => G.map.road[idx(1, 2)]!],
    ['ploughed land', 1, 2, 'plow', 'plow', () => G.map.plow[idx(1, 2)]!],
    ['a cleared forest', 2, 2, 'plow', 'clear', () => 1 - G.map.f[idx(2, 2)]!],
  ])('%s is recorded for the player and costs 20 tools', (_, x, y, order, k, flag) => {
    const u = pioneer(x, y, order, 'pioneer');
    turnsOf(u);
    expect(flag()).toBe(1);
    expect(u).toMatchObject({ ord: null, wk: null, w: 0, tools: 80, t: 'pioneer' });
    expect(G.done?.[0]).toMatchObject({ u: u.id, x, y, k });
  });

  test('a computer nation\'s work is not recorded', () => {
    turnsOf(pioneer(1, 2, 'road', 'pioneer', 100, 1));
    expect(G.map.road[idx(1, 2)]).toBe(1);
    expect(G.done ?? []).toEqual([]);
  });

  test('the last 20 tools make the pioneer a colonist, and the player hears of it', () => {
    const u = pioneer(1, 2, 'road', 'pioneer', 20);
    turnsOf(u);
    expect(u).toMatchObject({ t: 'colonist', prof: 'pioneer', tools: 0 });
    expect(G.news).toEqual([{ kind: 'unit', text: 'Pioniere haben ihr Werkzeug verbraucht.', x: 1, y: 2, u: u.id }]);
  });

  test.each<[string, number, number, Order, number]>([
    ['ploughing a ploughed plain', 1, 2, 'plow', 100],
    ['a road where one runs', 1, 2, 'road', 100],
    ['ploughing hills', 1, 1, 'plow', 100],
    ['work with 19 tools', 1, 2, 'plow', 19],
  ])('%s drops the order and spends nothing', (_, x, y, order, tools) => {
    G.map.plow[idx(1, 2)] = 1;
    G.map.road[idx(1, 2)] = order === 'road' ? 1 : 0;
    G.map.k[idx(1, 1)] = 1;
    const u = pioneer(x, y, order, 'free', tools);
    u.mv = 3;
    pioneerStep(u);
    expect(u).toMatchObject({ ord: null, tools, mv: 3 });
  });

  test('felled wood goes to the neighbouring colony with the least lumber, up to its store', () => {
    const [a, b] = G.colonies;
    a!.s[5] = 30;
    b!.s[5] = 10;
    const u = pioneer(2, 1, 'plow', 'pioneer');
    // b (4, 2) is not next to (2, 1); a (3, 1) is.
    turnsOf(u);
    expect(a!.s[5]).toBe(90);
    expect(G.done?.[0]).toMatchObject({ k: 'clear', lum: 60, col: a!.name });
    G.done = [];
    const v = pioneer(2, 2, 'plow');
    a!.s[5] = 95;
    b!.s[5] = 100;
    turnsOf(v);
    expect(a!.s[5]).toBe(100);
    expect(b!.s[5]).toBe(100);
    expect(G.done?.[0]).toMatchObject({ lum: 5, col: a!.name });
  });

  test('a full store takes no wood, and the record still names the colony', () => {
    G.colonies[0]!.s[5] = 120;
    turnsOf(pioneer(2, 1, 'plow'));
    expect(G.colonies[0]!.s[5]).toBe(120);
    expect(G.done?.[0]).toMatchObject({ lum: 0, col: G.colonies[0]!.name });
  });

  test('without a colony beside it the wood is lost, and villages within 2 are angered', () => {
    testWorld('~E.V.....~\n~........~\n~......E.~');
    const near = pioneer(1, 0, 'plow', 'pioneer');
    turnsOf(near);
    expect(G.done?.[0]).toEqual({ u: near.id, x: 1, y: 0, k: 'clear' });
    expect(G.nations[0]!.tribe[0]!.anger).toBeGreaterThan(0);
    const once = G.nations[0]!.tribe[0]!.anger;
    turnsOf(pioneer(7, 2, 'plow', 'pioneer'));
    // The second forest lies 4 from the village.
    expect(G.nations[0]!.tribe[0]!.anger).toBe(once);
  });
});

describe('tiles and places', () => {
  test.each<[string, number, number, boolean, boolean]>([
    ['open plains', 1, 2, true, true],
    ['forest', 2, 1, true, true],
    ['water', 0, 0, false, false],
  ])('%s: plough %s, road %s', (_, x, y, plow, road) => {
    expect(canPlow(idx(x, y))).toBe(plow);
    expect(canRoad(idx(x, y))).toBe(road);
  });

  test('arctic and hills are never ploughed; ploughed forest still can be cleared', () => {
    const i = idx(2, 1);
    G.map.plow[i] = 1;
    expect(canPlow(i)).toBe(true);
    G.map.t[idx(1, 2)] = 8;
    expect(canPlow(idx(1, 2))).toBe(false);
    G.map.k[idx(4, 1)] = 1;
    expect(canPlow(idx(4, 1))).toBe(false);
    expect(canRoad(idx(4, 1))).toBe(true);
  });

  test.each<[string, number, number, Order, [number, number][]]>([
    ['plains ploughed', 1, 2, 'plow', [[0, 1], [3, 1], [9, 1]]],
    ['plains with a road', 1, 2, 'road', [[6, 1]]],
    ['mixed forest with a road', 2, 1, 'road', [[4, 1], [5, 2]]],
    ['forest ploughed', 2, 1, 'plow', []],
    ['water', 0, 0, 'plow', []],
  ])('%s gains %j', (_, x, y, order, gain) => {
    expect(workGain(idx(x, y), order)).toEqual(gain);
  });

  test('a food resource promises food even where the ground gives none', () => {
    const i = idx(1, 2);
    G.map.t[i] = 8;
    expect(workGain(i, 'plow')).toEqual([]);
    G.map.res[i] = 'oasis';
    expect(workGain(i, 'plow')).toEqual([[0, 1]]);
  });

  test('the work town is the first own colony next to the unit', () => {
    expect(workTown(pioneer(4, 1, 'plow'))).toBe(G.colonies[0]);
    expect(workTown(pioneer(1, 2, 'plow'))).toBeNull();
    expect(workTown(pioneer(4, 1, 'plow', 'free', 100, 1))).toBe(G.colonies[1]);
  });
});
