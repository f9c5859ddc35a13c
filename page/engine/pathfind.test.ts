import { describe, expect, test } from 'vitest';
import { UNITS, type UnitKey } from '../rules/index';
import { DIRS, W, idx, inb, makeRng, type Rng } from '../world/index';
import { testWorld } from './fixture';
import { newGame } from './newgame';
import { stepCost } from './movecost';
import { findPath, routeStep } from './pathfind';
import { G, colAt, unitsAt, vilAt } from './state';
import type { Unit } from './types';
import { addUnit } from './units';

type P = [number, number];
const tiles = (...ps: P[]) => ps.map(([x, y]) => idx(x, y));

describe('findPath on small maps', () => {
  test('already there is an empty route; off the map is none', () => {
    testWorld('~...~');
    const u = addUnit(0, 'colonist', 2, 0);
    expect(findPath(u, 2, 0)).toEqual([]);
    expect(findPath(u, -1, 0)).toBeNull();
    expect(findPath(u, 2, 72)).toBeNull();
  });

  test('straight routes win among equals, and a route leads along the cheapest ground', () => {
    testWorld(`
      ~~~~~~~~
      ~......~
      ~......~
      ~......~
      ~~~~~~~~`);
    const u = addUnit(0, 'colonist', 1, 2);
    expect(findPath(u, 5, 2)).toEqual(tiles([2, 2], [3, 2], [4, 2], [5, 2]));
    expect(findPath(u, 3, 0)).toEqual(tiles([2, 1], [3, 0]));
    // A road on the row above is worth the two diagonals.
    for (let x = 1; x <= 6; x++) G.map.road[idx(x, 1)] = 1;
    expect(findPath(u, 6, 2)).toEqual(tiles([2, 1], [3, 1], [4, 1], [5, 1], [6, 2]));
  });

  test('the target is exempt from a foreign unit, but a route never passes through one', () => {
    testWorld(`
      ~~~~~~~
      ~.....~
      ~~~~~~~`);
    const u = addUnit(0, 'soldier', 1, 1);
    addUnit(1, 'soldier', 3, 1);
    expect(findPath(u, 3, 1)).toEqual(tiles([2, 1], [3, 1]));
    expect(findPath(u, 5, 1)).toBeNull();
  });

  test('own units do not block, nor do foreign units standing behind an own one', () => {
    testWorld(`
      ~~~~~~~
      ~.....~
      ~~~~~~~`);
    const u = addUnit(1, 'soldier', 1, 1);
    addUnit(1, 'colonist', 3, 1);
    addUnit(2, 'soldier', 3, 1);
    expect(findPath(u, 5, 1)).toEqual(tiles([2, 1], [3, 1], [4, 1], [5, 1]));
  });

  test('a land route may end on water to board there, but never crosses it', () => {
    testWorld(`
      ~~~~~~~
      ~..~..~
      ~~~~~~~`);
    const u = addUnit(0, 'colonist', 1, 1);
    expect(findPath(u, 3, 1)).toEqual(tiles([2, 1], [3, 1]));
    expect(findPath(u, 4, 1)).toBeNull();
    expect(findPath(u, 3, 2)).toEqual(tiles([2, 1], [3, 2]));
  });

  test('land units walk through own colonies, not foreign ones or villages', () => {
    testWorld(`
      ~~~~~~~
      ~..C..~
      ~..X..~
      ~..V..~
      ~~~~~~~`);
    const own = addUnit(0, 'colonist', 1, 1);
    expect(findPath(own, 5, 1)).toEqual(tiles([2, 1], [3, 1], [4, 1], [5, 1]));
    // Row 2 is blocked by the foreign colony, row 3 by the village: only row 1 is open.
    expect(findPath(own, 5, 3)).toEqual(tiles([2, 1], [3, 1], [4, 2], [5, 3]));
    const foreign = addUnit(1, 'colonist', 1, 2);
    expect(findPath(foreign, 5, 2)).toEqual(tiles([2, 2], [3, 2], [4, 2], [5, 2]));
    expect(findPath(foreign, 5, 1)).not.toContain(idx(3, 1));
    // As the target, a foreign colony or a village may be walked onto.
    expect(findPath(own, 3, 3)).toEqual(tiles([2, 2], [3, 3]));
    const second = addUnit(0, 'colonist', 1, 2);
    expect(findPath(second, 3, 2)).toEqual(tiles([2, 2], [3, 2]));
  });

  test('ships sail through own colonies, not through foreign ones', () => {
    testWorld(`
      .......
      ~~~C~~~
      .......
      ~~~X~~~
      .......`);
    const s = addUnit(0, 'caravel', 0, 1);
    expect(findPath(s, 6, 1)).toEqual(tiles([1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1]));
    const t = addUnit(0, 'caravel', 0, 3);
    expect(findPath(t, 6, 3)).toBeNull();
    // A foreign colony is a target a ship may sail onto, and so is open land.
    expect(findPath(t, 3, 3)).toEqual(tiles([1, 3], [2, 3], [3, 3]));
    expect(findPath(t, 1, 4)).toEqual(tiles([1, 4]));
    const foe = addUnit(1, 'caravel', 0, 1);
    expect(findPath(foe, 6, 1)).toBeNull();
  });

  test('ships never sail into a lake, not even as the target', () => {
    testWorld(`
      ........
      .~~-~~~.
      ........`);
    const s = addUnit(0, 'merchantman', 1, 1);
    expect(findPath(s, 2, 1)).toEqual(tiles([2, 1]));
    expect(findPath(s, 3, 1)).toBeNull();
    expect(findPath(s, 6, 1)).toBeNull();
  });

  test('ships shun sea lanes a little among equals', () => {
    testWorld(`
      ......
      ~====~
      ~~~~~~
      ......`);
    const s = addUnit(0, 'caravel', 0, 1);
    expect(findPath(s, 5, 1)).toEqual(tiles([1, 2], [2, 2], [3, 2], [4, 2], [5, 1]));
  });

  test('rough ground is capped for slow units, who go over it where others go around', () => {
    testWorld(`
      ~~~~~~
      ~.^^.~
      ~.EE.~
      ~~~~~~`);
    const slow = addUnit(0, 'colonist', 1, 1);
    expect(findPath(slow, 4, 1)).toEqual(tiles([2, 1], [3, 1], [4, 1]));
    const fast = addUnit(0, 'dragoon', 1, 1);
    expect(findPath(fast, 4, 1)).toEqual(tiles([2, 2], [3, 2], [4, 1]));
  });

  test('no route between islands, and none past the node limit', () => {
    testWorld(`
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~...~........................~
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~`);
    const u = addUnit(0, 'colonist', 1, 1);
    expect(findPath(u, 6, 1)).toBeNull();
    const v = addUnit(0, 'colonist', 5, 1);
    expect(findPath(v, 28, 1)).toHaveLength(23);
    expect(findPath(v, 28, 1, { limit: 10 })).toBeNull();
    expect(findPath(v, 28, 1, { limit: 24 })).toHaveLength(23);
    expect(findPath(v, 28, 1, { limit: 23 })).toBeNull();
  });

  test('searches one after another do not see each other\'s marks', () => {
    testWorld(`
      ~~~~~~~
      ~.....~
      ~.^^^.~
      ~.....~
      ~~~~~~~`);
    const u = addUnit(0, 'dragoon', 1, 1);
    const first = findPath(u, 5, 3);
    const w = addUnit(0, 'scout', 5, 1);
    findPath(w, 1, 3);
    expect(findPath(u, 5, 3)).toEqual(first);
    addUnit(1, 'soldier', 3, 3);
    const around = findPath(u, 5, 3);
    expect(around).not.toContain(idx(3, 3));
    checkRoute(u, idx(5, 3), around);
  });
});

describe('routeStep', () => {
  // Every step of a small world with roads, rivers, a colony, a sea lane and a lake.
  test.each<[UnitKey, boolean]>([['colonist', false], ['wagon', false], ['dragoon', false], ['caravel', true]])(
    'a %s pays what the rules of a step say',
    (type, ship) => {
      testWorld(`
        ~~~~~~~~
        ~.%%^nE~
        ~%%-C.U~
        ~==~...~
        ~~~~~~~~`);
      for (const [x, y] of [[4, 1], [5, 2], [6, 3], [4, 3]] as const) G.map.road[idx(x, y)] = 1;
      const u = addUnit(0, type, 1, 1);
      const cap = UNITS[type].mv * 3 + 1;
      let diagonals = 0;
      for (let y = 0; y < 5; y++) {
        for (let x = 0; x < 8; x++) {
          DIRS.forEach(([dx, dy], d) => {
            if (!inb(x + dx, y + dy)) return;
            const from = idx(x, y);
            const to = idx(x + dx, y + dy);
            const diag = d % 2 === 1;
            const base = ship ? (G.map.w[to] === 2 ? 3.05 : 3) : Math.min(stepCost(u, from, to), cap);
            expect(routeStep(u, from, to)).toBe(diag ? base + 0.01 : base);
            if (diag) diagonals++;
          });
        }
      }
      expect(diagonals).toBeGreaterThan(50);
    },
  );
});

// The oracle: the same rules of passage, and Dijkstra over the search's own step prices.
function mayEnter(u: Unit, t: number, target: number): boolean {
  const w = G.map.w[t] ?? 0;
  const ship = UNITS[u.t].sea === 1;
  if (ship && w === 3) return false;
  if (t === target) return true;
  if (ship ? w === 0 && colAt(t)?.n !== u.n : w > 0) return false;
  const c = colAt(t);
  if (c && c.n !== u.n) return false;
  if (!ship && vilAt(t)) return false;
  const first = unitsAt(t % W, Math.floor(t / W))[0];
  return !first || first.n === u.n;
}

function neighbours(t: number): number[] {
  const x = t % W;
  const y = Math.floor(t / W);
  const out: number[] = [];
  for (let dy = -1; dy <= 1; dy++) {
    for (let dx = -1; dx <= 1; dx++) {
      const nx = x + dx;
      const ny = y + dy;
      if ((dx || dy) && nx >= 0 && nx < W && ny >= 0 && ny < 72) out.push(idx(nx, ny));
    }
  }
  return out;
}

function cheapest(u: Unit, target: number): number {
  const best = new Map<number, number>([[idx(u.x, u.y), 0]]);
  const done = new Set<number>();
  const open: [number, number][] = [[0, idx(u.x, u.y)]];
  while (open.length) {
    // A plain sorted queue: slow, but obviously right.
    open.sort((a, b) => b[0] - a[0]);
    const [cc, cur] = open.pop()!;
    if (done.has(cur)) continue;
    if (cur === target) return cc;
    done.add(cur);
    for (const n of neighbours(cur)) {
      if (done.has(n) || !mayEnter(u, n, target)) continue;
      const c = cc + routeStep(u, cur, n);
      if (c < (best.get(n) ?? Infinity)) {
        best.set(n, c);
        open.push([c, n]);
      }
    }
  }
  return Infinity;
}

function checkRoute(u: Unit, target: number, route: number[] | null): void {
  const want = cheapest(u, target);
  if (route === null) {
    expect(want).toBe(Infinity);
    return;
  }
  expect(route.at(-1) ?? idx(u.x, u.y)).toBe(target);
  let from = idx(u.x, u.y);
  let sum = 0;
  for (const t of route) {
    expect(neighbours(from)).toContain(t);
    expect(mayEnter(u, t, target)).toBe(true);
    sum += routeStep(u, from, t);
    from = t;
  }
  expect(sum).toBeCloseTo(want, 3);
}

const LAND: UnitKey[] = ['colonist', 'dragoon', 'scout', 'wagon'];
const SEA: UnitKey[] = ['caravel', 'merchantman'];

function randomDrawing(r: Rng): string {
  const chars = '~~~~....^nEEU%%-=CXV';
  const rows: string[] = [];
  for (let y = 0; y < 12; y++) {
    let row = '';
    for (let x = 0; x < 16; x++) row += chars[r.int(0, chars.length - 1)];
    rows.push(row);
  }
  return rows.join('\n');
}

function randomQuery(r: Rng, xs: number, ys: number): void {
  for (let k = 0; k < 20; k++) {
    const x = r.int(0, xs - 1);
    const y = r.int(0, ys - 1);
    const i = idx(x, y);
    const sea = (G.map.w[i] ?? 0) > 0;
    if (G.map.w[i] === 3) continue;
    const u = addUnit(r.int(0, 1), r.pick(sea ? SEA : LAND)!, x, y);
    // Ships mostly sail for water, so that their routes get long.
    let target = idx(r.int(0, xs - 1), r.int(0, ys - 1));
    for (let k = 0; sea && k < 10 && !G.map.w[target]; k++) target = idx(r.int(0, xs - 1), r.int(0, ys - 1));
    checkRoute(u, target, findPath(u, target % W, Math.floor(target / W), { limit: 1e6 }));
    return;
  }
}

describe('every route is a chain of passable neighbours at the least cost', () => {
  test.each(Array.from({ length: 40 }, (_, s) => s + 1))('small random world %s', (seed) => {
    const r = makeRng({ s: seed * 7919 });
    testWorld(randomDrawing(r));
    for (let i = 0; i < 200; i++) G.map.road[idx(r.int(0, 15), r.int(0, 11))] = 1;
    for (let i = 0; i < 12; i++) addUnit(r.int(0, 5), 'soldier', r.int(0, 15), r.int(0, 11));
    for (let q = 0; q < 15; q++) randomQuery(r, 16, 12);
  });

  test.each([3, 11])('generated game %s', (seed) => {
    newGame({ seed });
    const r = makeRng({ s: seed });
    for (let q = 0; q < 25; q++) randomQuery(r, W, 72);
  });
});
