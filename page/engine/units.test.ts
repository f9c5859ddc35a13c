import { beforeEach, describe, expect, test } from 'vitest';
import type { UnitKey } from '../rules/index';
import { H, W, makeRng } from '../world/index';
import { testWorld } from './fixture';
import { newGame } from './newgame';
import { placeUnit, unboard } from './placing';
import { G, bind, onMap, unitsAt } from './state';
import type { Unit } from './types';
import { addUnit, board, cargoUnits, holdFree, holdsUsed, removeUnit } from './units';

beforeEach(() => {
  testWorld('~..');
});

describe('addUnit', () => {
  test('the next id, a full turn of moves, a free colonist without orders', () => {
    const next = G.next;
    const u = addUnit(2, 'scout', 1, 0);
    expect(u).toStrictEqual({ id: next, n: 2, t: 'scout', x: 1, y: 0, mv: 12, prof: 'free', ord: null });
    expect(G.next).toBe(next + 1);
    expect(G.units[u.id]).toBe(u);
    expect(unitsAt(1, 0)).toEqual([u]);
  });

  test('extra fields override the defaults; undefined ones are not stored', () => {
    const u = addUnit(0, 'colonist', 1, 0, { prof: 'farmer', mv: 0, tools: undefined });
    expect([u.prof, u.mv, 'tools' in u]).toEqual(['farmer', 0, false]);
  });

  test('a type with holds starts empty, whatever extra says', () => {
    const ship = addUnit(0, 'galleon', 0, 0, { hold: [{ g: 1, q: 5 }] });
    expect(ship.hold).toEqual([]);
    expect(holdFree(ship)).toBe(6);
    expect('hold' in addUnit(0, 'colonist', 1, 0)).toBe(false);
  });

  test.each([
    ['aboard', { in: 1 }],
    ['in Europe', { eu: 'dock' as const }],
  ])('a unit made %s is on no tile', (_, extra) => {
    addUnit(0, 'colonist', 1, 0, extra);
    expect(unitsAt(1, 0)).toEqual([]);
  });
});

describe('board and room', () => {
  test('a treasure needs six free slots, anything else one', () => {
    const galleon = addUnit(0, 'galleon', 0, 0);
    const caravel = addUnit(0, 'caravel', 0, 0);
    const treasure = addUnit(0, 'treasure', 1, 0, { val: 5000 });
    expect(board(treasure, caravel)).toBe(false);
    expect(unitsAt(1, 0)).toEqual([treasure]);
    expect(board(treasure, galleon)).toBe(true);
    expect([holdsUsed(galleon), holdFree(galleon)]).toEqual([6, 0]);
    expect(board(addUnit(0, 'colonist', 1, 0), galleon)).toBe(false);
  });

  test('boarding takes the carrier’s place, clears orders, keeps moves', () => {
    const ship = addUnit(0, 'caravel', 0, 0, { hold: [] });
    ship.hold!.push({ g: 3, q: 100 });
    const u = addUnit(0, 'soldier', 1, 0, { ord: 'fort', mv: 2 });
    expect(board(u, ship)).toBe(true);
    expect(u).toMatchObject({ in: ship.id, x: 0, y: 0, ord: null, path: null, mv: 2 });
    expect(cargoUnits(ship)).toEqual([u]);
    expect([holdsUsed(ship), holdFree(ship)]).toEqual([2, 0]);
    expect(unitsAt(0, 0)).toEqual([ship]);
  });
});

describe('removeUnit', () => {
  test('a carrier goes down with its passengers; the old records are marked dead', () => {
    const ship = addUnit(0, 'merchantman', 0, 0);
    const a = addUnit(0, 'pioneer', 1, 0);
    board(a, ship);
    removeUnit(ship);
    expect([G.units[ship.id], G.units[a.id], ship.dead, a.dead]).toEqual([undefined, undefined, 1, 1]);
    expect(unitsAt(0, 0)).toEqual([]);
  });

  test('a passenger leaves its carrier’s list', () => {
    const ship = addUnit(0, 'merchantman', 0, 0);
    const [a, b] = [addUnit(0, 'pioneer', 1, 0), addUnit(0, 'soldier', 1, 0)];
    board(a, ship);
    board(b, ship);
    removeUnit(a);
    expect(ship.pax).toEqual([b.id]);
    expect(cargoUnits(ship)).toEqual([b]);
  });

  test('a list entry of a unit already gone takes no room', () => {
    const ship = addUnit(0, 'caravel', 0, 0, { pax: [9999] });
    expect([cargoUnits(ship), holdFree(ship)]).toEqual([[], 2]);
  });
});

describe('carriers and passengers after long random play', () => {
  // What the records say about who rides where, and what the tile lists say.
  function faults(): string[] {
    const out: string[] = [];
    for (const u of Object.values(G.units)) {
      const carrier = u.in ? G.units[u.in] : undefined;
      if (u.in && !carrier?.pax?.includes(u.id)) out.push(`${u.id} aboard ${u.in}, which does not carry it`);
      if (carrier && (carrier.x !== u.x || carrier.y !== u.y)) out.push(`${u.id} not where its carrier ${u.in} is`);
      for (const id of u.pax ?? []) {
        if (G.units[id] && G.units[id]!.in !== u.id) out.push(`${u.id} lists ${id}, which is not aboard`);
      }
      if (new Set(u.pax ?? []).size !== (u.pax ?? []).length) out.push(`${u.id} lists a passenger twice`);
      if (holdFree(u) < 0) out.push(`${u.id} carries more than it holds`);
      if (unitsAt(u.x, u.y).includes(u) !== onMap(u)) out.push(`${u.id} filed wrongly`);
    }
    return out;
  }

  test.each([1, 2, 3, 4, 5, 6])('game %i: every rider is carried by a ship that lists it', (seed) => {
    newGame({ seed });
    const r = makeRng({ s: seed * 7919 });
    const held: Unit[] = Object.values(G.units);
    const types: UnitKey[] = ['colonist', 'soldier', 'treasure', 'wagon', 'caravel', 'galleon', 'merchantman'];
    for (let op = 0; op < 500; op++) {
      const a = r.pick(held)!;
      const b = r.pick(held)!;
      const [x, y] = [r.int(0, W - 1), r.int(0, H - 1)];
      const k = r();
      if (k < 0.2) held.push(addUnit(r.int(0, 3), r.pick(types)!, x, y, r() < 0.1 ? { eu: 'dock' } : {}));
      else if (k < 0.55) board(a, b);
      else if (k < 0.7) unboard(a, x, y);
      else if (k < 0.85) placeUnit(a, x, y);
      else removeUnit(a);
      expect(faults()).toEqual([]);
    }
    // The tile lists kept along the way are those a fresh bind builds from the records.
    const lists = Array.from({ length: W * H }, (_, i) => unitsAt(i % W, Math.floor(i / W)).map((u) => u.id));
    bind(JSON.parse(JSON.stringify(G)));
    expect(Array.from({ length: W * H }, (_, i) => unitsAt(i % W, Math.floor(i / W)).map((u) => u.id))).toEqual(lists);
  });
});
