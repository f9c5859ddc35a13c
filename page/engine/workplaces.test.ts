import { beforeEach, describe, expect, test } from 'vitest';
import { JI, type FatherId, type ProfId } from '../rules/index';
import { testWorld } from './fixture';
import { G } from './state';
import { addUnit } from './units';
import { indoorOut, slotsOf, tileFree, tilesOf } from './workplaces';
import type { Colony } from './types';

// Colony C at (2, 1) with a village to its south-west; colony X of nation 1 two tiles east.
const DRAWING = `
  ~~~~~~~
  ~.C.X.~
  ~V....~
  ~~~~~~~`;
let c: Colony;
let x: Colony;

beforeEach(() => {
  testWorld(DRAWING);
  [c, x] = G.colonies as [Colony, Colony];
});

describe('what one worker makes in a building', () => {
  test.each([
    // worker, job, level, bonus, out, in
    ['free colonist in a workshop', 'free', 'weaver', 1, 0, 3, 3],
    ['expert in a workshop', 'weaver', 'weaver', 1, 0, 6, 6],
    ['criminal in a workshop', 'criminal', 'weaver', 1, 0, 1, 1],
    ['convert in a workshop', 'convert', 'weaver', 1, 0, 1, 1],
    ['servant in a workshop', 'servant', 'weaver', 1, 0, 2, 2],
    ['free colonist in a shop', 'free', 'weaver', 2, 0, 6, 6],
    ['criminal in a shop', 'criminal', 'weaver', 2, 0, 2, 2],
    ['servant in a shop', 'servant', 'weaver', 2, 0, 4, 4],
    ['expert in a factory', 'weaver', 'weaver', 3, 0, 18, 12],
    ['free colonist in a factory', 'free', 'weaver', 3, 0, 9, 6],
    ['free colonist with bonus +2', 'free', 'weaver', 1, 2, 5, 5],
    ['expert with bonus +1', 'weaver', 'weaver', 1, 1, 8, 8],
    ['criminal with bonus −2', 'criminal', 'weaver', 1, -2, 0, 0],
    ['expert of another trade', 'smith', 'weaver', 1, 0, 3, 3],
    ['statesman in the town hall', 'free', 'statesman', 1, 0, 3, 0],
    ['criminal in the town hall', 'criminal', 'statesman', 1, 0, 1, 0],
    ['an elder statesman', 'statesman', 'statesman', 1, 0, 6, 0],
    ['teacher', 'farmer', 'teacher', 1, 0, 0, 0],
    ['field job', 'free', 'farmer', 1, 0, 0, 0],
  ] as [string, ProfId, keyof typeof JI, number, number, number, number][])(
    '%s', (_w, prof, job, level, bonus, out, inn) => {
      const family = { weaver: 'cloth', statesman: 'hall', teacher: 'school', farmer: 'cloth' }[job as string]!;
      c.b[family] = level;
      expect(indoorOut(c, JI[job], prof, bonus)).toEqual({ out, in: inn });
    },
  );

  test('nothing without the building', () => {
    expect(indoorOut(c, JI.gunsmith, 'gunsmith', 0)).toEqual({ out: 0, in: 0 });
  });

  test.each([
    ['statesman', 'brennemore', 3 * 1.1],
    ['preacher', 'lamberdeen', 4.5],
  ] as ['statesman' | 'preacher', FatherId, number][])('a %s works better with %s', (job, father, out) => {
    c.b.church = 1;
    G.nations[0]!.fathers.push(father);
    expect(indoorOut(c, JI[job], 'free', 0).out).toBeCloseTo(out);
  });
});

test.each([
  ['hall', 1, 3],
  ['school', 1, 1],
  ['school', 2, 2],
  ['school', 0, 0],
  ['docks', 1, 0],
] as const)('%s at level %i has %i places', (family, level, n) => {
  c.b[family] = level;
  expect(slotsOf(c, family)).toBe(n);
});

describe('which tiles may be worked', () => {
  test('the tiles around, in order from north, clipped to the map', () => {
    expect(tilesOf(c).map((t) => t.k)).toEqual([0, 1, 2, 3, 4, 5, 6, 7]);
    testWorld('C.');
    expect(tilesOf(G.colonies[0]!)).toEqual([{ k: 2, x: 1, y: 0 }, { k: 3, x: 1, y: 1 }, { k: 4, x: 0, y: 1 }]);
  });

  test('a village or a colony on the tile is never worked', () => {
    expect(tileFree(c, 5)).toBe(false); // the village
    expect(tileFree(x, 6)).toBe(true);
    expect(tileFree(c, 4)).toBe(true);
  });

  test('colonies two tiles apart share the tiles between them', () => {
    x.p.push({ prof: 'free', job: 0, tile: 6 });
    expect(tileFree(c, 2)).toBe(false);
    expect(tileFree(x, 6)).toBe(false);
    expect(tileFree(x, 6, x.p[0])).toBe(true);
    x.p[0]!.tile = 5;
    expect(tileFree(c, 2)).toBe(true);
    expect(tileFree(c, 3)).toBe(false);
  });

  test.each([
    ['our own soldier', 0, 'soldier', false, true],
    ['a colonist of a nation at war', 1, 'colonist', true, true],
    ['a soldier of a nation at peace', 1, 'soldier', false, true],
    ['a soldier of a nation at war', 1, 'soldier', true, false],
    ['a brave of a tribe at war', 4, 'brave', true, false],
  ] as [string, number, 'soldier', boolean, boolean][])('%s on the tile: free %s', (_w, n, type, war, free) => {
    if (war && n < 4) G.nations[0]!.rel[n] = -1;
    if (war && n < 4) G.nations[n]!.rel[0] = -1;
    if (war && n >= 4) G.nations[0]!.tribe[n - 4]!.war = 1;
    addUnit(n, type, 2, 2);
    expect(tileFree(c, 4)).toBe(free);
  });
});
