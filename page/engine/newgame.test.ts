import { describe, expect, test, vi } from 'vitest';
import { GI, TRAIN, TRIBES } from '../rules/index';
import { dist, idx, makeRng, type Rng } from '../world/index';
import { checkGame } from './check';
import { newGame } from './newgame';
import { G, unitsAt, vilAt } from './state';
import type { Setup } from './types';

// The recruit pool's draw, restated here so the order of draws is checked from outside.
function emigrant(r: Rng): string {
  const x = r();
  if (x < 0.22) return 'criminal';
  if (x < 0.5) return 'servant';
  if (x < 0.72) return 'free';
  return Object.keys(TRAIN)[Math.floor(r() * Object.keys(TRAIN).length)]!;
}

describe('one setup, one game', () => {
  test.each<[string, Setup]>([
    ['a seed only', { seed: 5 }],
    ['every choice', { seed: -77, type: 'islands', mass: 1, temp: 2, wet: 0, human: 3, diff: 4, len: 1, name: 'Statthalter', paths: [4, null, 0], slot: 1 }],
  ])('%s: two games are identical and survive JSON unchanged', (_, setup) => {
    const a = newGame(setup);
    const b = newGame(setup);
    expect(b).toStrictEqual(a);
    expect(JSON.parse(JSON.stringify(b))).toStrictEqual(b);
    expect(checkGame(b)).toBeNull();
  });

  test('another seed gives another game', () => {
    const a = JSON.stringify(newGame({ seed: 1 }).villages);
    expect(JSON.stringify(newGame({ seed: 2 }).villages)).not.toBe(a);
  });

  test.each([
    ['with the platform\'s crypto', false],
    ['without a global crypto (Node 18)', true],
  ])('without a seed the game draws one below 2³¹, %s', (_name, noCrypto) => {
    if (noCrypto) vi.stubGlobal('crypto', undefined);
    try {
      const g = newGame();
      expect(Number.isInteger(g.seed) && g.seed >= 0 && g.seed < 2 ** 31).toBe(true);
      expect(G).toBe(g);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('the order of draws', () => {
  test.each<[string, Setup]>([
    ['paths drawn', { seed: 11 }],
    ['paths given, path 0 included', { seed: 11, paths: [0, 0, 4, 0] }],
  ])('start shuffle, then each nation’s path and pool, then the tribes: %s', (_, setup) => {
    const g = newGame(setup);
    const r = makeRng({ s: (g.seed ^ 0x5bd1e995) | 0 });
    const order = r.shuffle([0, 1, 2, 3]);
    const paths: number[] = [];
    const pools: string[][] = [];
    for (let n = 0; n < 4; n++) {
      paths.push(setup.paths?.[n] ?? r.int(0, 4));
      pools.push([emigrant(r), emigrant(r), emigrant(r)]);
    }
    const tribes = r.shuffle([0, 1, 2, 3, 4, 5, 6, 7]);
    expect(g.nations.map((n) => n.start)).toEqual(order.map((o) => g.map.starts[o]));
    expect(g.nations.map((n) => n.path)).toEqual(paths);
    expect(g.nations.map((n) => n.pool)).toEqual(pools);
    expect(g.villages[0]!.tribe).toBe(tribes[0]);
    expect(g.villages[0]!.cap).toBe(1);
  });
});

describe('setup choices', () => {
  test.each([0, 1, 2, 3])('a slot puts the human’s ship on that start place, human %i', (human) => {
    for (const slot of [0, 1, 2, 3]) {
      for (const seed of [1, 2, 3]) {
        const g = newGame({ seed, human, slot });
        const s = g.map.starts[slot]!;
        expect(g.nations[human]!.start).toEqual(s);
        expect(unitsAt(s.x, s.y).map((u) => [u.n, u.t])).toEqual([[human, 'merchantman']]);
        expect(new Set(g.nations.map((n) => n.start.y)).size).toBe(4);
      }
    }
  });

  test.each<[string, Setup, { mass: number; temp: number; wet: number; human: number; diff: number; pace: number }]>([
    ['nothing given', {}, { mass: 2, temp: 0, wet: 0, human: 0, diff: 2, pace: 1 }],
    ['the first choice of each, 0', { mass: 0, temp: 0, wet: 0, human: 0, diff: 0, len: 0 }, { mass: 0, temp: -1, wet: -1, human: 0, diff: 0, pace: 0.45 }],
    ['the last choice of each', { mass: 2, temp: 2, wet: 2, human: 3, diff: 4, len: 2 }, { mass: 2, temp: 1, wet: 1, human: 3, diff: 4, pace: 1 }],
    ['out of range: the defaults', { mass: 3, temp: -1, wet: 1.5, human: 4, diff: 5, len: 3 }, { mass: 2, temp: 0, wet: 0, human: 0, diff: 2, pace: 1 }],
  ])('%s', (_, setup, expected) => {
    const g = newGame({ seed: 21, ...setup });
    const { mass, temp, wet } = g.map;
    expect({ mass, temp, wet, human: g.human, diff: g.diff, pace: g.pace }).toEqual(expected);
  });

  test.each([
    [undefined, 'Vizekönig'],
    ['', 'Vizekönig'],
    ['Gouverneurin', 'Gouverneurin'],
  ])('the title %j becomes "%s"', (name, title) => {
    expect(newGame({ seed: 1, name }).name).toBe(title);
  });

  test('human −1 leaves every seat to the computer players, a start slot then does nothing', () => {
    const g = newGame({ seed: 6, human: -1, slot: 2 });
    expect(g.human).toBe(-1);
    expect(checkGame(g)).toBeNull();
    expect(g.nations.map((n) => n.start)).toEqual(newGame({ seed: 6, human: -1 }).nations.map((n) => n.start));
  });

  test('the land type is passed on, an unknown one is a continent', () => {
    expect(newGame({ seed: 4, type: 'fjord' }).map.type).toBe('fjord');
    expect(newGame({ seed: 4, type: 'moon' as never }).map.type).toBe('continent');
  });
});

describe('the record as a game begins', () => {
  test('the game, its nations and its id sequence start where a new game starts', () => {
    const g = newGame({ seed: 8, human: 2, diff: 1, len: 1 });
    const { map: _map, nations, units, villages, tribes: _tribes, ...head } = g;
    expect(head).toStrictEqual({
      v: 1, seed: 8, rng: head.rng, year: 1492, season: 0, turn: 0, human: 2, diff: 1, pace: 0.7,
      colonies: [], next: villages.length + 13, news: [], over: null, name: 'Vizekönig',
    });
    expect(Object.keys(g)).not.toContain('shown');
    for (const nation of nations) {
      const { price: _p, seen: _s, pool, path, start: _st, ...rest } = nation;
      expect(rest).toStrictEqual({
        i: rest.i, gold: 1000, tax: 0, fathers: [], bells: 0, crosses: 0, pending: null, boycott: {},
        traffic: Array(21).fill(0), sold: Array(21).fill(0), rel: [0, 0, 0, 0], met: [0, 0, 0, 0],
        tribe: Array.from({ length: 8 }, () => ({ met: 0, anger: 0, treaty: 0, ally: 0, war: 0 })),
        king: { inf: 12, cav: 6, art: 6, ships: 4, next: 24 }, rev: null, free: 0, artCost: 500, recruitN: 0, quest: null,
      });
      expect(pool).toHaveLength(3);
      expect(Number.isInteger(path) && path >= 0 && path <= 4).toBe(true);
    }
    expect(nations.map((n) => n.i)).toEqual([0, 1, 2, 3]);
    // Villages and units share one sequence: the villages first, then each nation's ship, pioneer and soldier.
    expect(villages.map((v) => v.id)).toEqual(villages.map((_, k) => k + 1));
    expect(Object.keys(units).map(Number)).toEqual(Array.from({ length: 12 }, (_, k) => villages.length + 1 + k));
    expect(Object.values(units).map((u) => u.n)).toEqual([0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3]);
    for (const v of villages) expect(v).toMatchObject({ arms: 0, horses: 0, mission: null, taught: 0, visited: 0 });
  });
});

describe('what each nation starts with', () => {
  test.each([1, 2, 3])('seed %i: a merchantman carrying a pioneer and a veteran, and the square around seen', (seed) => {
    const g = newGame({ seed });
    for (const nation of g.nations) {
      const { x, y } = nation.start;
      const units = Object.values(g.units).filter((u) => u.n === nation.i);
      const [ship, pioneer, soldier] = units;
      expect(units.map((u) => u.t)).toEqual(['merchantman', 'pioneer', 'soldier']);
      // A full turn's moves, as every later turn gives: English ships sail one step further.
      expect(ship).toMatchObject({ x, y, mv: nation.i === 0 ? 18 : 15, hold: [], pax: [pioneer!.id, soldier!.id] });
      expect([pioneer!.mv, soldier!.mv]).toEqual([3, 3]);
      expect(pioneer).toMatchObject({ x, y, in: ship!.id, prof: 'pioneer', tools: 100 });
      expect(soldier).toMatchObject({ x, y, in: ship!.id, prof: 'soldier' });
      expect(unitsAt(x, y)).toEqual([ship]);
      const seen = nation.seen.flatMap((s, i) => (s ? [i] : []));
      // The start lies on the east edge, so the 7 × 7 square keeps its four western columns.
      expect(seen).toHaveLength(28);
      expect(seen.every((i) => dist({ x: i % 60, y: Math.floor(i / 60) }, { x, y }) <= 3)).toBe(true);
      expect(nation).toMatchObject({ gold: 1000, artCost: 500, king: { inf: 12, cav: 6, art: 6, ships: 4, next: 24 } });
      expect(nation.price).toEqual([2, 5, 4, 4, 5, 2, 4, 20, 4, 4, 3, 12, 12, 12, 12, 12, 21, 30, 2, 2, 3]);
    }
  });
});

describe('tribes and villages', () => {
  const WANTED = ['trade', 'tools', 'cloth', 'rum', 'muskets', 'horses', 'cigars', 'coats', 'jewelry', 'robes', 'chocolate']
    .map((g) => GI[g as keyof typeof GI]);
  const SKILLS = ['farmer', 'scout', 'sugar', 'tobacco', 'cotton', 'trapper', 'ore', 'silver', 'cocoa', 'indigo', 'fish'];

  test.each([
    [1, 'continent'],
    [2, 'two'],
    [3, 'islands'],
    [4, 'fjord'],
  ] as const)('seed %i on %s: villages where the rules allow them', (seed, type) => {
    const g = newGame({ seed, type });
    const m = g.map;
    for (const [k, tribe] of TRIBES.entries()) {
      const own = g.villages.filter((v) => v.tribe === k);
      expect(own.length).toBeGreaterThan(0);
      expect(own.length).toBeLessThanOrEqual(tribe.nv);
      expect(own.map((v) => v.cap)).toEqual(own.map((_, j) => (j === 0 ? 1 : 0)));
      expect(own.map((v) => [v.pop, v.max])).toEqual(own.map((v) => Array(2).fill(3 + 2 * tribe.tech + 3 * v.cap)));
      const home = g.tribes[k]!.home!;
      expect(m.w[idx(home.x, home.y)]).toBe(0);
    }
    for (const v of g.villages) {
      const i = idx(v.x, v.y);
      expect([m.w[i], m.t[i] === 8, m.k[i] === 2]).toEqual([0, false, false]);
      expect(vilAt(i)).toBe(v);
      expect(SKILLS).toContain(v.skill);
      expect(new Set(v.want).size).toBe(3);
      for (const w of v.want) expect(WANTED).toContain(w);
      expect(v.grow >= 0 && v.grow <= 20).toBe(true);
      for (const o of g.villages) if (o !== v) expect(dist(o, v)).toBeGreaterThan(2);
      for (const b of m.starts) expect(Math.abs(v.x - m.coast[b.y]!) <= 2 && Math.abs(v.y - b.y) <= 2).toBe(false);
    }
  });
});
