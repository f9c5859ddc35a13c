import { describe, expect, test } from 'vitest';
import { H, W, idx, makeRng } from '../world/index';
import { addColony } from './colonies';
import { checkGame } from './check';
import { testWorld } from './fixture';
import { newGame } from './newgame';
import { placeUnit, unboard } from './placing';
import { G, R, bind, colAt, fileUnit, unitsAt, vilAt } from './state';
import type { Game } from './types';
import { addUnit, board, removeUnit } from './units';

// Everything the indexes answer, tile by tile.
function answers(): { units: number[][]; col: (number | null)[]; vil: (number | null)[] } {
  const units: number[][] = [];
  const col: (number | null)[] = [];
  const vil: (number | null)[] = [];
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      units.push(unitsAt(x, y).map((u) => u.id));
      col.push(colAt(idx(x, y))?.id ?? null);
      vil.push(vilAt(idx(x, y))?.id ?? null);
    }
  }
  return { units, col, vil };
}

const save = (g: Game): string => JSON.stringify(g);

describe('save and load', () => {
  test('a JSON round trip gives the same record and the same index answers', () => {
    const g = newGame({ seed: 7 });
    const start = g.nations[0]!.start;
    // A unit that walks onto a tile where a younger one stands: the tile list keeps id order.
    const old = addUnit(0, 'colonist', 31, 30);
    const young = addUnit(0, 'colonist', 30, 30);
    old.x = 30;
    fileUnit(old);
    const ship = addUnit(1, 'caravel', start.x, start.y);
    const dock = addUnit(0, 'colonist', 0, 0, { eu: 'dock' });
    const land = addUnit(1, 'soldier', 31, 30);
    board(land, ship);
    addColony(0, 20, 20, 'Jamestown');
    const before = answers();
    expect(before.units[idx(30, 30)]).toEqual([old.id, young.id]);

    const text = save(g);
    expect(bind(JSON.parse(text))).not.toBe(false);
    expect(G).not.toBe(g);
    expect(G).toStrictEqual(JSON.parse(text));
    expect(answers()).toEqual(before);

    const listed = new Set(answers().units.flat());
    expect(listed.has(dock.id)).toBe(false);
    expect(listed.has(land.id)).toBe(false);
    for (const u of Object.values(G.units)) expect(listed.has(u.id)).toBe(!u.in && !u.eu);
  });

  test('the generator goes on with the draws it would have made', () => {
    newGame({ seed: 3 });
    R();
    const text = save(G);
    const expected = [R(), R(), R.int(0, 99)];
    bind(JSON.parse(text));
    expect([R(), R(), R.int(0, 99)]).toEqual(expected);
  });
});

describe('a record that cannot be bound', () => {
  const sound = (): Game => JSON.parse(save(testWorld('C.V'))) as Game;
  const broken: [string, (g: Game) => unknown][] = [
    ['nothing', () => null],
    ['a list', () => []],
    ['no map', (g) => ({ ...g, map: undefined })],
    ['a short tile list', (g) => ({ ...g, map: { ...g.map, w: g.map.w.slice(1) } })],
    ['three nations', (g) => ({ ...g, nations: g.nations.slice(1) })],
    ['a human nation out of range', (g) => ({ ...g, human: 4 })],
    ['no generator', (g) => ({ ...g, rng: {} })],
    ['a unit off the map', (g) => ({ ...g, units: { 90: { id: 90, n: 0, t: 'colonist', x: 60, y: 5 } }, next: 91 })],
    ['a unit of an unknown type', (g) => ({ ...g, units: { 90: { id: 90, n: 0, t: 'dragon', x: 5, y: 5 } }, next: 91 })],
    ['a unit typed by an inherited name', (g) => ({ ...g, units: { 90: { id: 90, n: 0, t: 'toString', x: 5, y: 5 } }, next: 91 })],
    ['a unit filed under another id', (g) => ({ ...g, units: { 91: { id: 90, n: 0, t: 'colonist', x: 5, y: 5 } }, next: 92 })],
    ['an id not below the next free one', (g) => ({ ...g, next: 1 })],
    ['two settlements on one tile', (g) => ({ ...g, villages: [{ ...g.villages[0]!, x: 0, y: 0 }] })],
    ['a colony without its store', (g) => ({ ...g, colonies: [{ ...g.colonies[0]!, s: [] }] })],
  ];

  test.each(broken)('%s is refused and the bound game stays', (_, spoil) => {
    const bad = spoil(sound());
    const g = testWorld('C.V');
    const before = answers();
    expect(typeof checkGame(bad)).toBe('string');
    expect(bind(bad)).toBe(false);
    expect(G).toBe(g);
    expect(answers()).toEqual(before);
  });

  test('the reason is German and says what is wrong', () => {
    expect(checkGame({ ...sound(), nations: [] })).toBe('Der Spielstand ist beschädigt: Nationen.');
    expect(checkGame(sound())).toBeNull();
  });
});

describe('tile lists', () => {
  test('adding, boarding, moving and removing keep them current', () => {
    testWorld('~..');
    const ship = addUnit(0, 'merchantman', 0, 0);
    const a = addUnit(0, 'soldier', 1, 0);
    const b = addUnit(0, 'colonist', 1, 0);
    expect(unitsAt(1, 0)).toEqual([a, b]);
    expect(board(a, ship)).toBe(true);
    expect(unitsAt(1, 0)).toEqual([b]);
    expect(unitsAt(0, 0)).toEqual([ship]);
    b.x = 2;
    fileUnit(b);
    expect([unitsAt(1, 0), unitsAt(2, 0)]).toEqual([[], [b]]);
    b.eu = 'dock';
    fileUnit(b);
    expect(unitsAt(2, 0)).toEqual([]);
    removeUnit(ship);
    expect(unitsAt(0, 0)).toEqual([]);
    expect(G.units[a.id]).toBeUndefined();
  });

  test('after many random adds, moves, boardings, landings and removals they answer as a fresh bind does', () => {
    testWorld('.');
    const r = makeRng({ s: 99 });
    // A crowded corner, so tiles often hold several units.
    const spot = (): [number, number] => [r.int(0, 2), r.int(0, 2)];
    for (let step = 0; step < 2000; step++) {
      const all = Object.values(G.units);
      const u = all[r.int(0, all.length - 1)];
      const kind = all.length < 16 ? 0 : r.int(0, 5);
      if (kind === 0 || !u) addUnit(r.int(0, 3), r() < 0.3 ? 'caravel' : 'colonist', ...spot());
      else if (kind === 1) placeUnit(u, ...spot());
      else if (kind === 2) {
        const ship = all.find((v) => v.t === 'caravel' && v !== u && !v.in);
        if (ship && u.t !== 'caravel') board(u, ship);
      } else if (kind === 3 && u.in) unboard(u, ...spot());
      else if (kind === 4) removeUnit(u);
      else {
        u.eu = u.eu ? 0 : 'dock';
        fileUnit(u);
      }
      if (step % 100 === 99) {
        const live = answers();
        expect(live.units.flat().length).toBeGreaterThan(3);
        bind(JSON.parse(save(G)));
        expect(answers(), `after step ${step}`).toEqual(live);
      }
    }
  });

  test.each([
    [-1, 0],
    [0, -1],
    [W, 0],
    [0, H],
  ])('off the map at (%i, %i) there is nobody', (x, y) => {
    testWorld('.');
    expect(unitsAt(x, y)).toEqual([]);
  });

  test('a colony and a village are found by tile index', () => {
    const g = testWorld('.C.V');
    expect(colAt(idx(1, 0))).toBe(g.colonies[0]);
    expect(vilAt(idx(3, 0))).toBe(g.villages[0]);
    expect([colAt(idx(3, 0)), vilAt(idx(1, 0)), colAt(idx(0, 0))]).toEqual([null, null, null]);
  });
});
