import { beforeEach, describe, expect, test } from 'vitest';
import { GI, type ProfId, type UnitKey } from '../rules/index';
import { canUnlearn, joinColony, leaveColony, libCap, sol, solMod, storeCap } from './colony';
import { testWorld } from './fixture';
import { G, unitsAt } from './state';
import { addUnit } from './units';
import type { Colony } from './types';

let c: Colony;

beforeEach(() => {
  testWorld(`
    ~~~~~
    ~.C.~
    ~~~~~`);
  c = G.colonies[0]!;
});

const people = (n: number, prof: ProfId = 'free'): void => {
  c.p = Array.from({ length: n }, () => ({ prof, job: null, tile: null }));
};

describe('rebel share and production bonus', () => {
  test.each([
    // colonists, share, bonus
    [1, 0, 0],
    [1, 0.5, 1],
    [4, 0.99, 1],
    [4, 1, 2],
    [10, 0, -1],
    [16, 0, -2],
    [20, 0.25, -1],
    [20, 0.2, -2],
    [20, 0.5, 0],
    [18, 0.5, 1],
  ])('%i colonists at share %f give bonus %i', (n, share, bonus) => {
    people(n);
    c.lib = share * libCap(c);
    expect(sol(c)).toBeCloseTo(share);
    expect(solMod(c)).toBe(bonus);
  });

  test('the share is capped at 1 and the liberty father adds 5 points', () => {
    people(2);
    c.lib = 10 * libCap(c);
    expect(sol(c)).toBe(1);
    c.lib = 0;
    G.nations[0]!.fathers.push('munquez');
    expect(sol(c)).toBeCloseTo(0.05);
  });
});

test.each([
  [0, 100],
  [1, 200],
  [2, 300],
  [3, 400],
])('a warehouse of level %i keeps %i of each good', (level, cap) => {
  c.b.store = level;
  expect(storeCap(c)).toBe(cap);
});

describe('joining', () => {
  test.each([
    // type, profession, tools, muskets, horses, tools in store
    ['colonist', 'farmer', 0, 0, 0, 0],
    ['soldier', 'soldier', 0, 50, 0, 0],
    ['dragoon', 'free', 0, 50, 50, 0],
    ['continental', 'free', 0, 50, 0, 0],
    ['contcav', 'free', 0, 50, 50, 0],
    ['scout', 'scout', 0, 0, 50, 0],
    ['pioneer', 'pioneer', 60, 0, 0, 60],
    ['missionary', 'missionary', 0, 0, 0, 0],
  ] as [UnitKey, ProfId, number, number, number, number][])(
    'a %s brings its equipment into the store', (type, prof, tools, muskets, horses, stored) => {
      const u = addUnit(0, type, 2, 1, { prof, tools });
      const entry = joinColony(u, c);
      expect(entry).toEqual({ prof, job: null, tile: null });
      expect(c.p).toHaveLength(1);
      expect(c.s[GI.muskets]).toBe(muskets);
      expect(c.s[GI.horses]).toBe(horses);
      expect(c.s[GI.tools]).toBe(stored);
      expect(G.units[u.id]).toBeUndefined();
      expect(unitsAt(2, 1)).toHaveLength(0);
    },
  );

  test('anything but a person cannot join', () => {
    const art = addUnit(0, 'artillery', 2, 1);
    expect(joinColony(art, c)).toBeNull();
    expect(c.p).toHaveLength(0);
    expect(G.units[art.id]).toBe(art);
  });
});

test.each([
  ['free', false],
  ['servant', false],
  ['criminal', false],
  ['convert', false],
  ['farmer', true],
  ['statesman', true],
  ['soldier', true],
  ['pioneer', true],
] as [ProfId, boolean][])('%s may unlearn its trade: %s', (prof, yes) => {
  expect(canUnlearn(prof)).toBe(yes);
});

describe('leaving', () => {
  test('the colonist leaves as a unit of the given type with no moves', () => {
    c.p = [
      { prof: 'farmer', job: 0, tile: 0 },
      { prof: 'fish', job: null, tile: null },
    ];
    const u = leaveColony(c, 1, 'soldier')!;
    expect(u).toMatchObject({ t: 'soldier', prof: 'fish', x: 2, y: 1, mv: 0, n: 0 });
    expect(c.p).toEqual([{ prof: 'farmer', job: 0, tile: 0 }]);
    expect(unitsAt(2, 1)).toContain(u);
  });

  test.each([
    ['the last colonist', 1, 0, 'colonist'],
    ['an index out of range', 2, 2, 'colonist'],
    ['a type that is no person', 2, 0, 'frigate'],
  ] as [string, number, number, UnitKey][])('%s stays', (_what, n, index, type) => {
    people(n);
    expect(leaveColony(c, index, type)).toBeNull();
    expect(c.p).toHaveLength(n);
  });
});
