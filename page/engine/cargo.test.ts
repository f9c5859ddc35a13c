import { beforeEach, describe, expect, test } from 'vitest';
import { GI, type UnitKey } from '../rules/index';
import { idx } from '../world/index';
import { loadGood, unloadGood } from './cargo';
import { testWorld } from './fixture';
import { placeUnit, unboard } from './placing';
import { G, unitsAt } from './state';
import type { Lot, Unit } from './types';
import { addUnit, board, cargoUnits, holdFree, holdsUsed, removeUnit } from './units';

const { sugar, furs, tools } = GI;

beforeEach(() => {
  testWorld(`
    ~~~~~~~~
    ~~.....~
    ~~.....~
    ~~~~~~~~`, { at: { x: 20, y: 20 } });
});

const ship = (t: UnitKey = 'merchantman', hold: Lot[] = []): Unit => {
  const s = addUnit(0, t, 21, 21);
  s.hold = hold.map((l) => ({ ...l }));
  return s;
};
const lots = (u: Unit) => (u.hold ?? []).map((l) => [l.g, l.q]);

describe('loading goods', () => {
  test.each<[string, Lot[], number, number, number, number[][]]>([
    ['into an empty hold', [], sugar, 150, 150, [[sugar, 100], [sugar, 50]]],
    ['tops up the open lot, then opens a new one', [{ g: sugar, q: 100 }, { g: sugar, q: 50 }], sugar, 60, 60,
      [[sugar, 100], [sugar, 100], [sugar, 10]]],
    ['no more than the slots hold', [], sugar, 500, 400, [[sugar, 100], [sugar, 100], [sugar, 100], [sugar, 100]]],
    ['other goods take slots', [{ g: furs, q: 5 }, { g: furs, q: 5 }], sugar, 300, 200,
      [[furs, 5], [furs, 5], [sugar, 100], [sugar, 100]]],
    ['open lots topped up in list order before new ones', [{ g: sugar, q: 30 }, { g: furs, q: 100 }, { g: sugar, q: 90 }],
      sugar, 100, 100, [[sugar, 100], [furs, 100], [sugar, 100], [sugar, 20]]],
    ['a full hold still tops up', [{ g: sugar, q: 40 }, { g: furs, q: 1 }, { g: furs, q: 1 }, { g: furs, q: 1 }],
      sugar, 100, 60, [[sugar, 100], [furs, 1], [furs, 1], [furs, 1]]],
    ['nothing for a non-positive amount', [{ g: sugar, q: 40 }], sugar, -5, 0, [[sugar, 40]]],
    ['nothing of a good that does not exist', [], 21, 50, 0, []],
    ['as much as fits, asked as an endless amount', [{ g: sugar, q: 30 }], sugar, Infinity, 370,
      [[sugar, 100], [sugar, 100], [sugar, 100], [sugar, 100]]],
  ])('%s', (_name, hold, g, q, loaded, after) => {
    const s = ship('merchantman', hold);
    expect(loadGood(s, g, q)).toBe(loaded);
    expect(lots(s)).toEqual(after);
  });

  test('passengers take slots', () => {
    const s = ship();
    expect(board(addUnit(0, 'colonist', 22, 21), s)).toBe(true);
    expect(loadGood(s, tools, 400)).toBe(300);
    expect(holdFree(s)).toBe(0);
  });

  test('a unit without holds carries nothing', () => {
    const u = addUnit(0, 'colonist', 22, 21);
    expect(u.hold).toBeUndefined();
    expect(loadGood(u, sugar, 10)).toBe(0);
    expect(holdFree(u)).toBe(0);
  });
});

describe('unloading goods', () => {
  test.each<[string, Lot[], number, number, number, number[][]]>([
    ['empties lots in list order', [{ g: sugar, q: 100 }, { g: sugar, q: 50 }], sugar, 120, 120, [[sugar, 30]]],
    ['no more than is aboard', [{ g: sugar, q: 100 }, { g: furs, q: 50 }, { g: sugar, q: 5 }], sugar, 300, 105,
      [[furs, 50]]],
    ['leaves other goods alone', [{ g: furs, q: 50 }], sugar, 10, 0, [[furs, 50]]],
    ['a part of the first lot', [{ g: sugar, q: 70 }, { g: sugar, q: 70 }], sugar, 20, 20, [[sugar, 50], [sugar, 70]]],
    ['all of it, asked as an endless amount', [{ g: sugar, q: 100 }, { g: furs, q: 50 }, { g: sugar, q: 5 }], sugar,
      Infinity, 105, [[furs, 50]]],
    ['nothing for a non-positive amount', [{ g: sugar, q: 40 }], sugar, 0, 0, [[sugar, 40]]],
  ])('%s', (_name, hold, g, q, taken, after) => {
    const s = ship('merchantman', hold);
    const list = s.hold;
    expect(unloadGood(s, g, q)).toBe(taken);
    expect(lots(s)).toEqual(after);
    expect(s.hold).toBe(list);
  });
});

describe('boarding', () => {
  test.each<[string, UnitKey, UnitKey, number, boolean]>([
    ['a colonist onto an empty caravel', 'colonist', 'caravel', 0, true],
    ['a colonist onto a full caravel', 'colonist', 'caravel', 2, false],
    ['a colonist into the last slot', 'colonist', 'merchantman', 3, true],
    ['a treasure onto an empty galleon', 'treasure', 'galleon', 0, true],
    ['a treasure onto a galleon with one lot', 'treasure', 'galleon', 1, false],
    ['a treasure onto an empty merchantman', 'treasure', 'merchantman', 0, false],
  ])('%s', (_name, who, carrier, lotsAboard, ok) => {
    const s = ship(carrier, Array.from({ length: lotsAboard }, () => ({ g: furs, q: 10 })));
    const u = addUnit(0, who, 22, 21);
    expect(board(u, s)).toBe(ok);
    expect(unitsAt(22, 21).includes(u)).toBe(!ok);
    expect(s.pax ?? []).toEqual(ok ? [u.id] : []);
  });

  test('a passenger leaves its tile list, takes the ship\'s place and keeps its moves', () => {
    const s = ship();
    const u = addUnit(0, 'soldier', 22, 22, { ord: 'fort', mv: 2 });
    u.path = { g: 5, p: [5] };
    expect(board(u, s)).toBe(true);
    expect(unitsAt(22, 22)).toEqual([]);
    expect(unitsAt(21, 21)).toEqual([s]);
    expect(u).toMatchObject({ in: s.id, x: 21, y: 21, ord: null, path: null, mv: 2 });
  });

  test('a treasure counts six slots; passengers that no longer exist count none', () => {
    const s = ship('galleon');
    const t = addUnit(0, 'treasure', 22, 21, { val: 5000 });
    board(t, s);
    expect(holdsUsed(s)).toBe(6);
    expect(cargoUnits(s)).toEqual([t]);
    s.pax!.push(9999);
    expect(cargoUnits(s)).toEqual([t]);
    expect(holdFree(s)).toBe(0);
  });

  test('landing puts the passenger back on a tile list and explores around it', () => {
    const s = ship();
    const u = addUnit(0, 'scout', 22, 21, { mv: 7 });
    board(u, s);
    unboard(u, 24, 22);
    expect(s.pax).toEqual([]);
    expect(u).toMatchObject({ in: 0, x: 24, y: 22, mv: 7 });
    expect(unitsAt(24, 22)).toEqual([u]);
    const seen = G.nations[0]!.seen;
    expect(seen[idx(26, 20)]).toBe(1);
    expect(seen[idx(27, 22)]).toBe(0);
  });

  test('placing from Europe clears the place there and files the unit', () => {
    const u = addUnit(1, 'merchantman', 0, 0, { eu: 'port' });
    expect(unitsAt(0, 0)).toEqual([]);
    placeUnit(u, 23, 21);
    expect(u.eu).toBe(0);
    expect(unitsAt(23, 21)).toEqual([u]);
    expect(G.nations[1]!.seen[idx(24, 22)]).toBe(1);
    expect(G.nations[1]!.seen[idx(25, 22)]).toBe(0);
    expect(G.nations[0]!.seen[idx(24, 22)]).toBe(0);
  });

  test.each([
    ['from Europe', { eu: 'port' as const }],
    ['from another tile', {}],
  ])('a ship placed %s takes its passengers\' places along', (_name, extra) => {
    const s = addUnit(0, 'galleon', 21, 21, extra);
    const riders = [addUnit(0, 'colonist', 22, 21), addUnit(0, 'soldier', 22, 22)];
    for (const u of riders) expect(board(u, s)).toBe(true);
    placeUnit(s, 25, 22);
    for (const u of riders) expect(u).toMatchObject({ in: s.id, x: 25, y: 22 });
    expect(unitsAt(25, 22)).toEqual([s]);
  });

  test('placing moves a unit from one tile list to the other', () => {
    const a = addUnit(0, 'colonist', 22, 21);
    const b = addUnit(0, 'colonist', 22, 21);
    placeUnit(a, 24, 21);
    expect(unitsAt(22, 21)).toEqual([b]);
    expect(unitsAt(24, 21)).toEqual([a]);
  });

  test('a passenger placed elsewhere no longer rides with, nor dies with, its carrier', () => {
    const s = ship();
    const u = addUnit(0, 'colonist', 22, 21);
    board(u, s);
    placeUnit(u, 24, 21);
    expect(s.pax).toEqual([]);
    removeUnit(s);
    expect(G.units[u.id]).toBe(u);
    expect(unitsAt(24, 21)).toEqual([u]);
  });

  test('changing ships gives up the slot on the first one', () => {
    const a = ship('caravel');
    const b = ship('caravel');
    const u = addUnit(0, 'colonist', 22, 21);
    board(u, a);
    expect(board(u, b)).toBe(true);
    expect(a.pax).toEqual([]);
    expect(b.pax).toEqual([u.id]);
    removeUnit(a);
    expect(G.units[u.id]).toBe(u);
  });

  test('a ship cannot board itself, nor a passenger board twice', () => {
    const s = ship('galleon');
    expect(board(s, s)).toBe(false);
    const u = addUnit(0, 'colonist', 22, 21);
    board(u, s);
    expect(board(u, s)).toBe(false);
    expect(s.pax).toEqual([u.id]);
    expect(holdsUsed(s)).toBe(1);
  });

  // Each boarding here would leave a unit aboard something that is gone or that it
  // carries itself, off every tile for good.
  test.each<[string, (s: Unit, u: Unit) => void]>([
    ['onto a removed ship', (s) => removeUnit(s)],
    ['by a removed unit', (_s, u) => removeUnit(u)],
    ['onto a ship that is itself aboard another', (s) => {
      board(s, ship('galleon'));
    }],
    ['onto a ship that the unit carries', (s, u) => {
      board(s, u);
    }],
  ])('no boarding %s', (_name, before) => {
    const s = ship('caravel');
    const u = ship('galleon');
    before(s, u);
    const pax = [...(s.pax ?? [])];
    expect(board(u, s)).toBe(false);
    expect(s.pax ?? []).toEqual(pax);
    expect(u.in ?? 0).not.toBe(s.id);
  });

  test('removing a carrier takes its passengers\' own cargo along', () => {
    const s = ship('galleon');
    const inner = ship('caravel');
    const rider = addUnit(0, 'colonist', 22, 21);
    expect(board(rider, inner)).toBe(true);
    expect(board(inner, s)).toBe(true);
    removeUnit(s);
    expect([G.units[inner.id], G.units[rider.id], inner.dead, rider.dead]).toEqual([undefined, undefined, 1, 1]);
  });

  test('removing a ship removes its passengers from the game', () => {
    const s = ship();
    const a = addUnit(0, 'colonist', 22, 21);
    const b = addUnit(0, 'soldier', 22, 21);
    board(a, s);
    board(b, s);
    removeUnit(s);
    for (const u of [s, a, b]) {
      expect(G.units[u.id]).toBeUndefined();
      expect(u.dead).toBe(1);
    }
    expect(unitsAt(21, 21)).toEqual([]);
  });

  test('a removed unit\'s record stays off the map', () => {
    const u = addUnit(0, 'colonist', 22, 21);
    removeUnit(u);
    placeUnit(u, 23, 21);
    unboard(u, 24, 21);
    expect(unitsAt(23, 21)).toEqual([]);
    expect(unitsAt(24, 21)).toEqual([]);
  });

  test('placing off the map does nothing', () => {
    const u = addUnit(0, 'colonist', 22, 21);
    placeUnit(u, 60, 21);
    expect(u).toMatchObject({ x: 22, y: 21 });
    expect(unitsAt(22, 21)).toEqual([u]);
  });

  test('removing a passenger frees its slot', () => {
    const s = ship('caravel');
    const a = addUnit(0, 'colonist', 22, 21);
    board(a, s);
    board(addUnit(0, 'colonist', 22, 21), s);
    removeUnit(a);
    expect(holdFree(s)).toBe(1);
    expect(s.pax).not.toContain(a.id);
  });
});
