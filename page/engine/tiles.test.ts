import { beforeEach, describe, expect, test } from 'vitest';
import { JI, type FatherId, type ProfId, type ResKey } from '../rules/index';
import { idx } from '../world/index';
import { testWorld } from './fixture';
import { G } from './state';
import {
  centerYield, coastal, isLand, isSea, reveal, shore, sight, terr, tileYield,
} from './tiles';
import { addUnit } from './units';

// Row 0: ocean, sea lane, lake; row 1: the land kinds; row 2: the open and forest types.
const DRAWING = `
  ~=-~~~~~~~~~~~~~
  ~.n^#sgEMT~~~~~~
  ~twepgsmu~~~~~~~
  ~TWEPGSMU~~~~~~~
  ~~~~~~~~~~~~~~~~`;

const tile = (x: number, y: number): number => idx(x, y);
const PLAINS = tile(1, 1);
const HILLS = tile(2, 1);
const MOUNTAINS = tile(3, 1);
const ARCTIC = tile(4, 1);
const SAVANNAH = tile(5, 1);
const GRASSLAND = tile(6, 1);
const MIXED_FOREST = tile(7, 1);
const OCEAN = tile(0, 0);
const SEALANE = tile(1, 0);
const LAKE = tile(2, 0);

interface Ground {
  res?: ResKey;
  plow?: 1;
  road?: 1;
  riv?: 1;
}

function ground(i: number, g: Ground): void {
  G.map.res[i] = g.res ?? null;
  G.map.plow[i] = g.plow ?? 0;
  G.map.road[i] = g.road ?? 0;
  G.map.riv[i] = g.riv ?? 0;
}

beforeEach(() => {
  testWorld(DRAWING);
});

describe('terr', () => {
  test.each([
    ['ocean', OCEAN, 'Meer'],
    ['sea lane', SEALANE, 'Seeweg nach Europa'],
    ['lake', LAKE, 'See'],
    ['plains', PLAINS, 'Ebene'],
    ['hills', HILLS, 'Hügel'],
    ['mountains', MOUNTAINS, 'Gebirge'],
    ['arctic', ARCTIC, 'Arktis'],
    ['mixed forest', MIXED_FOREST, 'Mischwald'],
    ['tundra', tile(1, 2), 'Tundra'],
    ['swamp', tile(8, 2), 'Sumpf'],
    ['conifer tundra forest', tile(1, 3), 'Nadelwald der Tundra'],
    ['rain forest', tile(8, 3), 'Regenwald'],
  ])('%s', (_, i, name) => {
    expect(terr(i).n).toBe(name);
  });

  test('water comes before climate and relief, arctic before relief, relief before forest', () => {
    G.map.t[LAKE] = 8;
    G.map.k[ARCTIC] = 2;
    G.map.f[HILLS] = 1;
    expect([terr(LAKE).n, terr(ARCTIC).n, terr(HILLS).n]).toEqual(['See', 'Arktis', 'Hügel']);
  });

  test('lakes are sea, land is not', () => {
    expect([isSea(LAKE), isSea(OCEAN), isSea(PLAINS), isLand(PLAINS), isLand(LAKE)]).toEqual([true, true, false, true, false]);
  });
});

describe('tileYield', () => {
  // [case, tile, job, profession, ground, expected]
  test.each<[string, number, keyof typeof JI, ProfId, Ground, number]>([
    ['fisherman on the ocean', OCEAN, 'fish', 'free', {}, 3],
    ['fisherman on a lake', LAKE, 'fish', 'free', {}, 3],
    ['fisherman on a sea lane', SEALANE, 'fish', 'free', {}, 3],
    ['fisherman on a fishing ground', OCEAN, 'fish', 'free', { res: 'fish' }, 8],
    ['expert fisherman on a fishing ground', OCEAN, 'fish', 'fish', { res: 'fish' }, 16],
    ['fishing on land', PLAINS, 'fish', 'fish', {}, 0],
    ['farming on water', OCEAN, 'farmer', 'farmer', {}, 0],
    ['a building job', PLAINS, 'carpenter', 'carpenter', {}, 0],
    ['sugar on grassland with a sugar resource', GRASSLAND, 'sugar', 'free', { res: 'sugar' }, 0],
    ['wheat on plains', PLAINS, 'farmer', 'free', { res: 'wheat' }, 8],
    ['wheat on ploughed plains', PLAINS, 'farmer', 'free', { res: 'wheat', plow: 1 }, 9],
    ['wheat on ploughed plains by a river', PLAINS, 'farmer', 'free', { res: 'wheat', plow: 1, riv: 1 }, 10],
    ['wheat, ploughed, river, expert farmer', PLAINS, 'farmer', 'farmer', { res: 'wheat', plow: 1, riv: 1 }, 12],
    ['a food resource where the ground gives no food', MOUNTAINS, 'farmer', 'free', { res: 'wheat' }, 4],
    ['a road does not help a crop', PLAINS, 'farmer', 'free', { road: 1 }, 4],
    ['expert lumberjack, mixed forest, road and river', MIXED_FOREST, 'lumber', 'lumber', { road: 1, riv: 1 }, 12],
    ['ploughing does not help lumber', MIXED_FOREST, 'lumber', 'free', { plow: 1 }, 3],
    ['trapper by a river', MIXED_FOREST, 'trapper', 'free', { riv: 1 }, 4],
    ['a river does not help ore', HILLS, 'ore', 'free', { riv: 1 }, 4],
    ['free colonist mining ore on hills', HILLS, 'ore', 'free', {}, 4],
    ['ore on hills with a road', HILLS, 'ore', 'free', { road: 1 }, 5],
    ['silver resource on hills without silver', HILLS, 'silver', 'free', { res: 'silver' }, 0],
    ['silver on mountains with a vein, by an expert', MOUNTAINS, 'silver', 'silver', { res: 'silver' }, 14],
    ['a resource for another job', HILLS, 'ore', 'free', { res: 'timber' }, 4],
    ['a convert adds one', SAVANNAH, 'sugar', 'convert', {}, 4],
    ['a convert fishing', OCEAN, 'fish', 'convert', {}, 4],
    ['an expert of another job is no expert here', SAVANNAH, 'sugar', 'tobacco', {}, 3],
    ['arctic yields nothing, ploughed or not', ARCTIC, 'farmer', 'farmer', { plow: 1, road: 1, riv: 1 }, 0],
  ])('%s', (_, i, job, prof, g, expected) => {
    ground(i, g);
    expect(tileYield(i, JI[job], prof, 0)).toBe(expected);
  });

  test.each([
    ['lifts the value', 3, 2, 5],
    ['lowers it', 3, -2, 1],
    ['never below 0', 1, -2, 0],
  ])('the colony bonus %s', (_, base, bonus, expected) => {
    G.map.t[PLAINS] = base === 1 ? 1 : 5; // desert gives food 1, savannah 3
    expect(tileYield(PLAINS, JI.farmer, 'free', 0, bonus)).toBe(expected);
  });

  test('a bonus cannot make something of nothing', () => {
    expect(tileYield(GRASSLAND, JI.sugar, 'free', 0, 2)).toBe(0);
  });

  test.each<[string, number, FatherId[], number]>([
    ['plain trapper', 0, [], 3],
    // That father is an explorer too: his path's synergy adds 4 %.
    ['with the father who doubles furs', 0, ['oskridge'], 6 * 1.04],
    ['France', 1, [], 4.5],
    ['France with that father', 1, ['oskridge'], 9 * 1.04],
    ['a tribe', 4, [], 3],
  ])('furs: %s', (_, n, fathers, expected) => {
    if (n < 4) G.nations[n]!.fathers = fathers;
    expect(tileYield(MIXED_FOREST, JI.trapper, 'free', n)).toBeCloseTo(expected, 10);
  });

  test.each<[string, number, FatherId[], number]>([
    ['two explorers at the long pace', 1, ['tessaro', 'quelmont'], 4 * 1.08],
    ['two explorers at the medium pace', 0.7, ['tessaro', 'quelmont'], 4 * 1.06],
    ['fathers of other paths do not count', 1, ['lindquell', 'pirezda'], 4],
  ])('exploration synergy: %s', (_, pace, fathers, expected) => {
    G.pace = pace;
    G.nations[0]!.fathers = fathers;
    expect(tileYield(PLAINS, JI.farmer, 'free', 0)).toBeCloseTo(expected, 10);
  });
});

describe('centerYield', () => {
  test.each<[string, number, Ground, { food: number; good: string | null; v: number }]>([
    ['arctic', ARCTIC, {}, { food: 3, good: null, v: 0 }],
    ['savannah: sugar is the first of equal maxima', SAVANNAH, {}, { food: 4, good: 'sugar', v: 3 }],
    ['plains by a river', PLAINS, { riv: 1 }, { food: 6, good: 'cotton', v: 3 }],
    ['ploughing, roads and resources do not count', PLAINS, { plow: 1, road: 1, res: 'wheat' }, { food: 5, good: 'cotton', v: 2 }],
    ['hills', HILLS, {}, { food: 3, good: 'ore', v: 4 }],
    ['mountains: ore, never silver', MOUNTAINS, { res: 'silver' }, { food: 3, good: 'ore', v: 4 }],
    ['mixed forest: furs before lumber', MIXED_FOREST, {}, { food: 3, good: 'furs', v: 3 }],
  ])('%s', (_, i, g, expected) => {
    ground(i, g);
    expect(centerYield(i)).toEqual(expected);
  });
});

describe('shore and coastal', () => {
  test('a lake makes a shore but not a coast', () => {
    testWorld(`
      ~~~~~~
      ~....~
      ~.-..~
      ~....~
      ~....~
      ~~~~~~`);
    expect([shore(3, 3), coastal(3, 3)]).toEqual([true, false]);
    expect([shore(1, 2), coastal(1, 2)]).toEqual([true, true]);
    expect([shore(3, 4), coastal(3, 4)]).toEqual([true, true]);
  });

  test('the map edge is no water', () => {
    testWorld(`
      ...
      ...
      ...`);
    expect([shore(0, 0), shore(1, 1), coastal(2, 2)]).toEqual([false, false, true]);
  });
});

describe('sight and reveal', () => {
  const seenCount = (n: number): number => G.nations[n]!.seen.reduce((a, b) => a + b, 0);

  test.each<[string, 'colonist' | 'scout', FatherId[], number]>([
    ['a colonist', 'colonist', [], 1],
    ['a scout', 'scout', [], 2],
    ['a colonist with the far-sighted father', 'colonist', ['argallez'], 2],
    ['a scout with the far-sighted father', 'scout', ['argallez'], 3],
  ])('%s', (_, type, fathers, r) => {
    G.nations[0]!.fathers = fathers;
    const u = addUnit(0, type, 20, 20);
    expect(sight(u)).toBe(r);
    reveal(0, u.x, u.y, sight(u));
    expect(seenCount(0)).toBe((2 * r + 1) ** 2);
  });

  test('the square is cut at the map edge and seen stays seen', () => {
    reveal(1, 0, 0, 3);
    expect(seenCount(1)).toBe(16);
    reveal(1, 59, 71, 1);
    expect(seenCount(1)).toBe(20);
    expect(G.nations[1]!.seen[idx(59, 71)]).toBe(1);
  });

  test('tribes and crowns explore nothing', () => {
    const before = JSON.stringify(G.nations);
    reveal(4, 10, 10, 3);
    reveal(12, 10, 10, 3);
    reveal(-1, 10, 10, 3);
    expect(JSON.stringify(G.nations)).toBe(before);
  });
});
