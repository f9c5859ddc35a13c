import { beforeEach, describe, expect, test } from 'vitest';
import { GI, NATIONS } from '../rules/index';
import { idx } from '../world/index';
import { testWorld } from './fixture';
import { abandonColony, canFound, colonyName, foundColony } from './founding';
import { G, colAt, unitsAt } from './state';
import { addUnit } from './units';
import type { Unit } from './types';

// Row 1: plains by the sea, a village at (5, 1), hills, mountains, arctic; row 3: inland plains.
const DRAWING = `
  ~~~~~~~~~~~~
  ~...V.n^#..~
  ~..........~
  ~..........~
  ~~~~~~~~~~~~`;

beforeEach(() => {
  testWorld(DRAWING);
});

const settler = (x: number, y: number, n = 0, extra: Partial<Unit> = {}): Unit => addUnit(n, 'colonist', x, y, extra);

describe('where a colony may stand', () => {
  test.each([
    ['plains', 2, 2, true],
    ['next to a village', 4, 2, true],
    ['on a village', 4, 1, false],
    ['hills', 6, 1, true],
    ['mountains', 7, 1, false],
    ['arctic', 8, 1, false],
    ['the sea', 0, 0, false],
    ['off the map', -1, 0, false],
  ])('%s: %s', (_what, x, y, ok) => {
    expect(canFound(x, y, 0)).toBe(ok);
  });

  test('two colonies are never neighbours, two tiles apart they may be', () => {
    expect(foundColony(settler(2, 2))).not.toBeNull();
    for (const [x, y] of [[1, 1], [2, 1], [3, 3], [3, 2], [2, 3]]) expect(canFound(x!, y!, 0)).toBe(false);
    expect(canFound(4, 2, 0)).toBe(true);
    expect(canFound(2, 2, 0)).toBe(false);
  });
});

describe('names', () => {
  test('colonies take the list in order; the fourth English colony is Boston', () => {
    const names = [1, 3, 5, 7].map((x) => foundColony(settler(x, 3))!.name);
    expect(names).toEqual(['Jamestown', 'Plymouth', 'Roanoke', 'Boston']);
  });

  test('a colony lost to another nation still holds its name; a given name is kept', () => {
    G.colonies.push({ ...blank(), n: 1, n0: 0, name: 'Jamestown' });
    expect(colonyName(0)).toBe('Plymouth');
    expect(foundColony(settler(2, 2), '  Neu Salem ')!.name).toBe('Neu Salem');
  });

  test('once all 16 names are taken the next is called Jamestown 17', () => {
    for (const name of NATIONS[0]!.col) G.colonies.push({ ...blank(), name });
    expect(colonyName(0)).toBe('Jamestown 17');
    expect(colonyName(1)).toBe('Québec');
  });
});

function blank(): (typeof G.colonies)[number] {
  return {
    id: 999, n: 0, n0: 0, name: '', x: 0, y: 0, p: [], s: new Array(21).fill(0), b: {}, q: [], ham: 0, lib: 0,
    auto: 0, born: 0, sellOn: {},
  };
}

describe('founding', () => {
  test('the founder becomes the first colonist at work, the tile gets a road, the land around is seen', () => {
    const u = settler(2, 2, 0, { prof: 'farmer' });
    const c = foundColony(u)!;
    expect(c).toMatchObject({ n: 0, n0: 0, x: 2, y: 2, auto: 0, born: 0, ham: 0, lib: 0 });
    expect(c.b).toEqual({ hall: 1, carpenter: 1, smith: 1, rum: 1, cigars: 1, cloth: 1, coats: 1 });
    expect(c.p).toHaveLength(1);
    expect(c.p[0]!.prof).toBe('farmer');
    expect(c.p[0]!.job).not.toBeNull();
    expect(G.units[u.id]).toBeUndefined();
    expect(colAt(idx(2, 2))).toBe(c);
    expect(G.map.road[idx(2, 2)]).toBe(1);
    expect(G.nations[0]!.seen[idx(4, 4)]).toBe(1);
  });

  test('the human starts building docks by the water; a computer colony starts with nothing', () => {
    expect(foundColony(settler(1, 1))!.q).toEqual(['docks']);
    const inland = testWorld(`
      ......
      ......
      ......`);
    expect(foundColony(addUnit(0, 'colonist', 2, 1))!.q).toEqual([]);
    expect(inland.colonies).toHaveLength(1);
    testWorld(DRAWING);
    const cpu = foundColony(settler(1, 1, 1))!;
    expect(cpu.q).toEqual([]);
    expect(cpu.auto).toBe(1);
  });

  test.each([
    ['England', 0, [], 8],
    ['England with the father who soothes the tribes', 0, ['vrelling'], 2],
    ['France', 1, [], 4],
  ] as [string, number, ('vrelling')[], number][])('%s angers a village within two tiles by %f', (_w, n, fathers, anger) => {
    G.nations[n]!.fathers.push(...fathers);
    foundColony(settler(2, 2, n));
    expect(G.nations[n]!.tribe[0]!.anger).toBeCloseTo(anger);
  });

  test('a village three tiles away is not angered', () => {
    foundColony(settler(1, 3));
    expect(G.nations[0]!.tribe[0]!.anger).toBe(0);
  });

  test.each([
    ['a unit aboard a ship', { in: 77 }, 'colonist'],
    ['a ship', {}, 'caravel'],
    ['a unit of the crown', { n: 12 }, 'regular'],
  ] as [string, Partial<Unit>, 'colonist'][])('%s founds nothing', (_w, extra, type) => {
    const u = addUnit(extra.n ?? 0, type, 2, 2, extra);
    expect(foundColony(u)).toBeNull();
    expect(G.colonies).toHaveLength(0);
  });
});

describe('abandoning', () => {
  test('a colony with a palisade is kept', () => {
    const c = foundColony(settler(2, 2))!;
    c.b.fort = 1;
    expect(abandonColony(c)).toBe('Eine Kolonie mit Palisade kann nicht aufgegeben werden.');
    expect(G.colonies).toContain(c);
  });

  test('colonists walk out, ships put to sea with their passengers, transports forget it', () => {
    const c = foundColony(settler(1, 1, 0, { prof: 'farmer' }))!;
    c.p.push({ prof: 'criminal', job: null, tile: null });
    c.s[GI.sugar] = 50;
    const ship = addUnit(0, 'caravel', 1, 1);
    const aboard = addUnit(0, 'colonist', 1, 1, { in: ship.id });
    ship.pax = [aboard.id];
    const wagon = addUnit(0, 'wagon', 3, 3) as Unit & { to?: number };
    wagon.to = c.id;
    expect(abandonColony(c)).toBeNull();
    expect(G.colonies).toHaveLength(0);
    expect(colAt(idx(1, 1))).toBeNull();
    const out = unitsAt(1, 1);
    expect(out.map((u) => [u.t, u.prof, u.mv])).toEqual([['colonist', 'farmer', 0], ['colonist', 'criminal', 0]]);
    // North first: (1, 0) is the first ocean tile around.
    expect([ship.x, ship.y]).toEqual([1, 0]);
    expect(unitsAt(1, 0)).toContain(ship);
    expect([aboard.x, aboard.y]).toEqual([1, 0]);
    expect(wagon.to).toBeUndefined();
    expect(canFound(1, 1, 0)).toBe(true);
  });

  test('a ship in a colony by a lake only is lost with it', () => {
    testWorld(`
      .....
      .-...
      .....`);
    const c = foundColony(addUnit(0, 'colonist', 2, 1))!;
    const ship = addUnit(0, 'caravel', 2, 1);
    abandonColony(c);
    expect(G.units[ship.id]).toBeUndefined();
  });
});
