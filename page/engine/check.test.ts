import { beforeEach, describe, expect, test } from 'vitest';
import { testWorld } from './fixture';
import { checkGame } from './check';
import { serializeGame } from './save';
import { G, bind, colAt, unitsAt } from './state';
import { addUnit, board } from './units';
import { loadGood } from './cargo';
import type { Game } from './types';

type Rec = Record<string, any>; // eslint-disable-line @typescript-eslint/no-explicit-any

let text = '';
let ship = 0;
let pax = 0;

beforeEach(() => {
  testWorld(`~~~~~~
             ~.C.V~
             ~~~~~~`);
  const s = addUnit(0, 'merchantman', 0, 1);
  loadGood(s, 2, 40);
  const p = addUnit(0, 'soldier', 0, 1, { prof: 'soldier' });
  board(p, s);
  G.colonies[0]!.s[0] = 12.3456;
  ship = s.id;
  pax = p.id;
  text = serializeGame(G);
});

/** The saved game with one change made to its record. */
function changed(f: (g: Rec) => void): Rec {
  const g = JSON.parse(text) as Rec;
  f(g);
  return g;
}

describe('checking a saved game before it is bound', () => {
  test('a sound save passes and binds', () => {
    expect(checkGame(JSON.parse(text))).toBeNull();
    expect(bind(JSON.parse(text))).not.toBe(false);
  });

  test.each<[string, (g: Rec) => void]>([
    ['another format number', (g) => (g.v = 2)],
    ['no format number', (g) => delete g.v],
  ])('%s still binds: loading goes by the fields alone', (_, f) => {
    expect(checkGame(changed(f))).toBeNull();
  });

  test('a game without a human seat (human −1) binds', () => {
    expect(bind(changed((g) => (g.human = -1)))).not.toBe(false);
    expect(G.human).toBe(-1);
  });

  test.each<[string, (g: Rec) => void]>([
    ['no nations', (g) => delete g.nations],
    ['three nations', (g) => g.nations.pop()],
    ['nation numbers out of order', (g) => ([g.nations[0].i, g.nations[1].i] = [1, 0])],
    ['a short per-tile list', (g) => g.map.t.pop()],
    ['a terrain type out of range', (g) => (g.map.t[5] = 9)],
    ['an unknown resource', (g) => (g.map.res[5] = 'gold')],
    ['a map of the wrong width', (g) => (g.map.W = 61)],
    ['three start places', (g) => g.map.starts.pop()],
    ['a short coast list', (g) => g.map.coast.pop()],
    ['a short goods list of a nation', (g) => g.nations[1].price.pop()],
    ['a short colony store', (g) => g.colonies[0].s.pop()],
    ['a short seen list', (g) => g.nations[0].seen.pop()],
    ['five relations', (g) => g.nations[0].rel.push(0)],
    ['seven tribe standings', (g) => g.nations[0].tribe.pop()],
    ['a passenger of a missing carrier', (g) => delete g.units[ship]],
    ['a carrier that does not list its passenger', (g) => (g.units[ship].pax = [])],
    ['a carrier listing a unit not aboard', (g) => delete g.units[pax].in],
    ['duplicate ids', (g) => (g.villages[0].id = g.colonies[0].id)],
    ['a unit key other than its id', (g) => ((g.units[999] = g.units[pax]), delete g.units[pax], (g.next = 1000))],
    ['an id at the next free one', (g) => (g.next = g.colonies[0].id)],
    ['an id of 0', (g) => (g.villages[0].id = 0)],
    ['nation 20', (g) => (g.units[ship].n = 20)],
    ['tribe 8', (g) => (g.villages[0].tribe = 8)],
    ['an unknown unit type', (g) => (g.units[ship].t = 'airship')],
    ['an unknown profession', (g) => (g.units[pax].prof = 'wizard')],
    ['an unknown job', (g) => (g.colonies[0].p = [{ prof: 'free', job: 99, tile: null }])],
    ['an unknown good in a hold', (g) => (g.units[ship].hold[0].g = 21)],
    ['an unknown building', (g) => (g.colonies[0].b.castle = 1)],
    ['a building level past the last', (g) => (g.colonies[0].b.fort = 4)],
    ['a map unit off the map', (g) => ((g.units[ship].x = 60), g.units[ship].x)],
    ['a colony at sea', (g) => (g.colonies[0].y = 0)],
    ['human 4', (g) => (g.human = 4)],
    ['human −2', (g) => (g.human = -2)],
    ['null for a number', (g) => (g.nations[0].gold = null)],
    ['a string for a number', (g) => (g.colonies[0].ham = '5')],
    ['an infinite number', (g) => (g.nations[0].bells = Infinity)],
    ['a colony name that is not a string', (g) => (g.colonies[0].name = 7)],
    ['a pending father of no name', (g) => (g.nations[0].pending = 'nobody')],
    ['more lots and passengers than holds', (g) => (g.units[ship].hold = Array.from({ length: 4 }, () => ({ g: 1, q: 1 })))],
  ])('refuses %s', (_what, f) => {
    const before = G;
    const g = changed(f);
    expect(checkGame(g)).toMatch(/^(Der Spielstand ist beschädigt|Das ist kein Spielstand)/);
    expect(bind(g)).toBe(false);
    expect(G).toBe(before);
  });

  test('a refused record leaves the bound game and its tile indexes as they were', () => {
    const before: Game = G;
    const c = G.colonies[0]!;
    const onTile = unitsAt(c.x, c.y).map((u) => u.id);
    expect(bind(changed((g) => (g.units[pax].n = 20)))).toBe(false);
    expect(serializeGame(G)).toBe(serializeGame(before));
    expect(colAt(c.y * 60 + c.x)).toBe(c);
    expect(unitsAt(c.x, c.y).map((u) => u.id)).toEqual(onTile);
  });
});
