import { beforeEach, describe, expect, test } from 'vitest';
import { W, idx } from '../world/index';
import { stateForDraw, testWorld } from './fixture';
import { G } from './state';
import { addUnit } from './units';
import { walkTo } from './walk';
import type { Unit } from './types';

const ARAWAK = 2;

// A corridor of plains one tile wide, and a second island to the south that no land unit reaches.
beforeEach(() => {
  testWorld(`
    ~~~~~~~~~~~~
    ~..........~
    ~~~~~~~~~~~~
    ~~~~~~~~~~~~
    ~..~~~~~~~~~
    ~~~~~~~~~~~~`);
});

/** Every step a unit makes, as pairs of tiles. */
function steps(): [number, number][] {
  const out: [number, number][] = [];
  G.trace = (u, ox, oy) => out.push([idx(ox, oy), idx(u.x, u.y)]);
  return out;
}

const far = ([a, b]: [number, number]): number =>
  Math.max(Math.abs((a % W) - (b % W)), Math.abs(Math.floor(a / W) - Math.floor(b / W)));

describe('walkTo', () => {
  test.each([
    ['a dragoon three tiles off arrives', 'dragoon', 4, 'there', 4],
    ['a dragoon six tiles off runs out of moves', 'dragoon', 7, 'wait', 5],
    ['a soldier makes one step a turn', 'soldier', 4, 'wait', 2],
  ])('%s', (_, type, x, result, at) => {
    const u = addUnit(0, type as 'dragoon', 1, 1);
    expect(walkTo(u, x, 1)).toBe(result);
    expect([u.x, u.y]).toEqual([at, 1]);
  });

  test('"there" at once when standing on the target', () => {
    expect(walkTo(addUnit(0, 'soldier', 3, 1), 3, 1)).toBe('there');
  });

  test('"nopath" to another island, and no route is cached', () => {
    const u = addUnit(0, 'soldier', 1, 1);
    expect(walkTo(u, 2, 4)).toBe('nopath');
    expect(u.path ?? null).toBeNull();
    expect([u.x, u.y]).toEqual([1, 1]);
  });

  test('"blocked" next to a target held by a nation not at war', () => {
    addUnit(1, 'soldier', 5, 1);
    const u = addUnit(0, 'soldier', 4, 1);
    expect(walkTo(u, 5, 1, true)).toBe('blocked');
    expect(u.mv).toBe(3);
  });

  test('an aggressive walk attacks a hostile unit next to it with a single third left, at full strength', () => {
    G.nations[0]!.tribe[ARAWAK]!.war = 1;
    const brave = addUnit(ARAWAK + 4, 'brave', 4, 1);
    brave.mv = 1;
    addUnit(0, 'soldier', 5, 1);
    const r = walkTo(brave, 5, 1, true);
    expect(typeof r === 'object' && r.kind).toBe('combat');
    if (typeof r === 'object' && r.kind === 'combat') {
      expect(r.r.A.map(([label]) => label)).not.toContain('Erschöpfung');
    }
  });

  test('a walk that is not aggressive stops short of a hostile unit instead of fighting', () => {
    const u = addUnit(0, 'dragoon', 1, 1);
    const out = steps();
    walkTo(u, 8, 1);
    // The route is cached; next turn a warrior at war with us stands on it.
    G.nations[0]!.tribe[ARAWAK]!.war = 1;
    addUnit(ARAWAK + 4, 'brave', 6, 1);
    u.mv = 12;
    expect(walkTo(u, 8, 1)).toBe('blocked');
    expect([u.x, u.y]).toEqual([5, 1]);
    expect(G.news.some((e) => e.fight !== undefined)).toBe(false);
    expect(out.every((s) => far(s) === 1)).toBe(true);
  });

  test('after a fight in which the attacker stays, the walk goes on one tile at a time', () => {
    const u = addUnit(0, 'dragoon', 1, 1);
    walkTo(u, 10, 1);
    expect([u.x, u.y]).toEqual([5, 1]);
    // Next turn a warrior at war with us stands on the cached route; the dragoon wins in place.
    G.nations[0]!.tribe[ARAWAK]!.war = 1;
    const brave = addUnit(ARAWAK + 4, 'brave', 6, 1);
    u.mv = 12;
    G.rng.s = stateForDraw(0, 0.01);
    const r = walkTo(u, 10, 1, true);
    expect(r).toMatchObject({ kind: 'combat', win: true });
    expect(brave.dead).toBe(1);
    expect([u.x, u.y, u.mv]).toEqual([5, 1, 9]);
    const out = steps();
    expect(walkTo(u, 10, 1, true)).toBe('wait');
    expect(out.map(([a, b]) => [a % W, b % W])).toEqual([[5, 6], [6, 7], [7, 8]]);
  });

  test("one crown's troops on the way of another's are no enemy: the walk is blocked, nobody fights", () => {
    const u = addUnit(12, 'regular', 1, 1);
    const other = addUnit(13, 'regular', 3, 1);
    u.mv = 9;
    u.path = { g: idx(6, 1), p: [idx(2, 1), idx(3, 1), idx(4, 1), idx(5, 1), idx(6, 1)] };
    expect(walkTo(u, 6, 1, true)).toMatchObject({ ok: false, kind: 'blocked', n: 13 });
    expect([u.x, u.y]).toEqual([2, 1]);
    expect(other.dead).toBeUndefined();
    expect(G.news.some((e) => e.fight !== undefined)).toBe(false);
  });

  test('a cached route that no longer starts next to the unit is planned anew', () => {
    const u: Unit = addUnit(0, 'dragoon', 1, 1);
    u.path = { g: idx(8, 1), p: [idx(5, 1), idx(6, 1), idx(7, 1), idx(8, 1)] };
    const out = steps();
    expect(walkTo(u, 8, 1)).toBe('wait');
    expect(out.map((s) => far(s))).toEqual([1, 1, 1, 1]);
    expect([u.x, u.y]).toEqual([5, 1]);
  });
});
