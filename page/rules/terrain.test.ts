import { describe, expect, test } from 'vitest';
import { ARCTIC, FOREST, HILL, LAKE, MOUNTAIN, OCEAN, RES, SEALANE, TERRAIN } from './terrain';
import { DIFFICULTY, LANDMASS, LANDTYPES, LENGTHS, TEMPS, WETS } from './setup';

const JOB_NAMES = ['food', 'sugar', 'tobacco', 'cotton', 'furs', 'lumber', 'ore', 'silver', 'cocoa', 'indigo'];
const yieldsOf = (y: readonly number[]) =>
  Object.fromEntries(y.flatMap((v, i) => (v ? [[JOB_NAMES[i], v]] : [])));

describe('terrain records', () => {
  test('eight open-land and eight forest types, each with ten yields', () => {
    expect(TERRAIN).toHaveLength(8);
    expect(FOREST).toHaveLength(8);
    for (const r of [...TERRAIN, ...FOREST, HILL, MOUNTAIN, ARCTIC]) expect(r.y).toHaveLength(10);
  });

  test('arctic yields nothing to any land job', () => {
    expect(ARCTIC.y.every((v) => v === 0)).toBe(true);
    expect([ARCTIC.n, ARCTIC.mv, ARCTIC.def]).toEqual(['Arktis', 2, 0]);
  });

  test.each([
    ['hills', HILL, { food: 1, ore: 4 }, 2, 100],
    ['mountains', MOUNTAIN, { ore: 4, silver: 1 }, 3, 150],
  ])('%s yield only what they should', (_name, r, yields, mv, def) => {
    expect(yieldsOf(r.y)).toEqual(yields);
    expect([r.mv, r.def]).toEqual([mv, def]);
  });

  test.each([
    [1, 'Buschland', 1, 50],
    [6, 'Auwald', 3, 50],
    [7, 'Regenwald', 3, 75],
    [0, 'Nadelwald der Tundra', 2, 50],
  ])('forest of type %i is %s, costs %i moves, defends %i', (t, n, mv, def) => {
    expect([FOREST[t]!.n, FOREST[t]!.mv, FOREST[t]!.def]).toEqual([n, mv, def]);
  });

  test('marsh and swamp are the slow open lands', () => {
    expect(TERRAIN.map((r) => r.mv)).toEqual([1, 1, 1, 1, 1, 1, 2, 2]);
    expect(TERRAIN.map((r) => r.def)).toEqual([0, 0, 0, 0, 0, 0, 25, 25]);
  });

  test.each([
    ['Meer', OCEAN],
    ['Seeweg nach Europa', SEALANE],
    ['See', LAKE],
  ])('water %s has fishing 3 and no yield vector', (n, r) => {
    expect(r).toEqual({ n, mv: 1, def: 0, fish: 3 });
    expect('y' in r).toBe(false);
  });
});

describe('resources', () => {
  test('keys in table order, bonuses on valid positions', () => {
    expect(Object.keys(RES)).toEqual([
      'oasis', 'wheat', 'cotton', 'tobacco', 'sugar', 'minerals', 'fish',
      'beaver', 'game', 'timber', 'silver', 'ore', 'cocoa', 'indigo',
    ]);
    expect(RES.fish).toEqual({ n: 'Fischgrund', g: 10, v: 5 });
    expect(RES.sugar.v).toBe(7);
    expect(RES.oasis).toEqual({ n: 'Oase', g: 0, v: 3 });
    for (const r of Object.values(RES)) expect(r.g).toBeGreaterThanOrEqual(0);
  });

  test.each([
    ['cotton', 3], ['tobacco', 2], ['sugar', 1], ['minerals', 6], ['beaver', 4], ['game', 4],
    ['timber', 5], ['silver', 7], ['ore', 6], ['cocoa', 8], ['indigo', 9], ['wheat', 0],
  ] as const)('%s adds to yield position %i', (key, g) => expect(RES[key].g).toBe(g));
});

describe('setup choices', () => {
  test('sizes and stored values', () => {
    expect(DIFFICULTY.map((d) => d.n)).toEqual(['Entdecker', 'Siedler', 'Eroberer', 'Gouverneur', 'Vizekönig']);
    expect(LENGTHS.map((l) => l.f)).toEqual([0.45, 0.7, 1]);
    expect(LANDTYPES.map((l) => l.id)).toEqual(['continent', 'two', 'fjord', 'islands']);
    expect(LANDMASS.map((l) => l.f)).toEqual([0.34, 0.44, 0.54]);
    expect(TEMPS.map((t) => t.n)).toEqual(['Kühl', 'Gemäßigt', 'Warm']);
    expect(WETS.map((t) => t.n)).toEqual(['Trocken', 'Normal', 'Feucht']);
  });

  test.each([
    ['TERRAIN', TERRAIN], ['FOREST', FOREST], ['RES', RES], ['LANDTYPES', LANDTYPES],
    ['LENGTHS', LENGTHS], ['DIFFICULTY', DIFFICULTY], ['HILL', HILL], ['OCEAN', OCEAN],
  ] as const)('%s is frozen all the way down', (_name, table) => {
    const open: unknown[] = [];
    const walk = (v: unknown): void => {
      if (v === null || typeof v !== 'object') return;
      if (!Object.isFrozen(v)) open.push(v);
      Object.values(v).forEach(walk);
    };
    walk(table);
    expect(open).toEqual([]);
  });
});
