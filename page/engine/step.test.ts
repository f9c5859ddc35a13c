import { beforeEach, describe, expect, test } from 'vitest';
import { idx } from '../world/index';
import { stateForDraw, testWorld } from './fixture';
import { G, colAt, unitsAt, vilAt } from './state';
import { moveUnit, tryStep, type StepResult } from './step';
import { addUnit, board, removeUnit } from './units';
import type { Unit } from './types';

// Row 0: ocean with a sea lane at x 5. Row 1: our colony at (1, 1), a mountain at (4, 1),
// a hill at (5, 1), a French colony at (8, 1). Row 2: an Inca village at (5, 2).
// Row 3: a lake at (1, 3) beside the sea.
beforeEach(() => {
  testWorld(`~~~~~=~~~~
             ~C..^n..X~
             ~....V...~
             ~-.......~
             ~~~~~~~~~~`);
});

const at = (n: number, t: Unit['t'], x: number, y: number, extra: Partial<Unit> = {}): Unit => addUnit(n, t, x, y, extra);
const aboard = (ship: Unit, t: Unit['t'] = 'colonist'): Unit => {
  const p = at(ship.n, t, ship.x, ship.y);
  expect(board(p, ship)).toBe(true);
  return p;
};
const war = (a: number, b: number): void => {
  G.nations[a]!.rel[b] = -1;
  G.nations[b]!.rel[a] = -1;
};

describe('tryStep', () => {
  test.each<[string, () => [Unit, number, number, { force?: boolean }?], (u: Unit) => Partial<StepResult>, Partial<Unit>?]>([
    ['no moves left', () => [at(0, 'soldier', 2, 2, { mv: 0 }), 3, 2], () => ({ ok: false, kind: 'moves' })],
    ['off the map', () => [at(0, 'caravel', 0, 0), -1, 0], () => ({ ok: false, kind: 'edge' })],
    ['a ship puts in at its own colony', () => [at(0, 'merchantman', 0, 1), 1, 1],
      () => ({ ok: true, kind: 'port', c: colAt(idx(1, 1))! }), { x: 1, y: 1, mv: 12 }],
    ['a ship with a passenger touches land', () => {
      const s = at(0, 'merchantman', 0, 2);
      aboard(s);
      return [s, 1, 2];
    }, () => ({ ok: false, kind: 'landfall', x: 1, y: 2 }), { x: 0, y: 2 }],
    ['an empty ship touches land', () => [at(0, 'merchantman', 0, 2), 1, 2], () => ({ ok: false, kind: 'land' })],
    ['a ship with a passenger cannot sail into a lake', () => {
      const s = at(0, 'merchantman', 0, 4);
      aboard(s);
      return [s, 1, 3];
    }, () => ({ ok: false, kind: 'land' })],
    ['a ship at a French colony', () => [at(0, 'merchantman', 9, 1), 8, 1], () => ({ ok: false, kind: 'tradecolony', c: colAt(idx(8, 1))! })],
    ['a merchantman meets a French ship', () => {
      at(1, 'merchantman', 9, 2);
      return [at(0, 'merchantman', 9, 1), 9, 2];
    }, () => ({ ok: false, kind: 'blocked', n: 1 })],
    ['a frigate does not attack a nation at peace', () => {
      at(1, 'merchantman', 9, 2);
      return [at(0, 'frigate', 9, 1), 9, 2];
    }, () => ({ ok: false, kind: 'blocked', n: 1 })],
    ['a privateer attacks anyone at sea', () => {
      at(1, 'merchantman', 9, 2);
      return [at(0, 'privateer', 9, 1), 9, 2];
    }, () => ({ ok: true, kind: 'combat', an: 0, dn: 1, dt: 'merchantman' })],
    ['a ship sails onto the sea lane', () => [at(0, 'caravel', 4, 0), 5, 0], () => ({ ok: true, kind: 'move', lane: true }), { x: 5, mv: 9 }],
    ['a ship sails the open sea', () => [at(0, 'caravel', 5, 0), 6, 0], () => ({ ok: true, kind: 'move', lane: false })],
    ['a colonist boards its ship', () => {
      at(0, 'caravel', 0, 2);
      return [at(0, 'colonist', 1, 2), 0, 2];
    }, () => ({ ok: true, kind: 'board', s: unitsAt(0, 2)[0]! }), { mv: 0, x: 0, y: 2 }],
    ['a full ship takes nobody', () => {
      const s = at(0, 'caravel', 0, 2);
      s.hold!.push({ g: 1, q: 100 }, { g: 2, q: 100 });
      return [at(0, 'colonist', 1, 2), 0, 2];
    }, () => ({ ok: false, kind: 'water' }), { x: 1, mv: 3 }],
    ['a treasure needs six free slots', () => {
      at(0, 'merchantman', 0, 2);
      return [at(0, 'treasure', 1, 2, { val: 100 }), 0, 2];
    }, () => ({ ok: false, kind: 'water' })],
    ['a galleon takes a treasure', () => {
      at(0, 'galleon', 0, 2);
      return [at(0, 'treasure', 1, 2, { val: 100 }), 0, 2];
    }, () => ({ ok: true, kind: 'board' })],
    ['nobody boards a foreign ship', () => {
      at(1, 'galleon', 0, 2);
      return [at(0, 'colonist', 1, 2), 0, 2];
    }, () => ({ ok: false, kind: 'water' })],
    ['a colonist at a village', () => [at(0, 'colonist', 4, 2), 5, 2], () => ({ ok: false, kind: 'village', v: vilAt(idx(5, 2))! }), { x: 4 }],
    ['a soldier at a colony of a nation at peace', () => [at(0, 'soldier', 7, 1), 8, 1],
      () => ({ ok: false, kind: 'foreigncolony', c: colAt(idx(8, 1))! })],
    ['a soldier storms it when told that it means war', () => [at(0, 'soldier', 7, 1), 8, 1, { force: true }],
      () => ({ ok: true, kind: 'combat', an: 0, dn: 1, dt: 'colonist' })],
    ['a soldier attacks a colony at war', () => {
      war(0, 1);
      return [at(0, 'soldier', 7, 1), 8, 1];
    }, () => ({ ok: true, kind: 'combat' })],
    ['a French soldier blocks the way', () => {
      at(1, 'soldier', 7, 2);
      return [at(0, 'soldier', 6, 2), 7, 2];
    }, () => ({ ok: false, kind: 'blocked', n: 1 }), { x: 6, mv: 3 }],
    ['a colonist cannot attack, even when told to', () => {
      at(1, 'soldier', 7, 2);
      return [at(0, 'colonist', 6, 2), 7, 2, { force: true }];
    }, () => ({ ok: false, kind: 'blocked', n: 1 })],
    ['a soldier attacks a hostile unit', () => {
      war(0, 1);
      at(1, 'colonist', 7, 2);
      return [at(0, 'soldier', 6, 2), 7, 2];
    }, () => ({ ok: true, kind: 'combat', dt: 'colonist' })],
    ['full moves carry a unit into the mountains', () => [at(0, 'colonist', 3, 1), 4, 1], () => ({ ok: true, kind: 'move' }), { x: 4, mv: 0 }],
    ['a plain step', () => [at(0, 'dragoon', 2, 2), 3, 2], () => ({ ok: true, kind: 'move' }), { x: 3, mv: 9 }],
    ['a unit aboard steps ashore', () => {
      const s = at(0, 'caravel', 0, 2);
      return [aboard(s, 'soldier'), 1, 2];
    }, () => ({ ok: true, kind: 'move' }), { x: 1, y: 2, in: 0 }],
  ])('%s', (_what, make, want, after = {}) => {
    const [u, x, y, o] = make();
    const r = tryStep(u, x, y, o);
    expect(r).toMatchObject(want(u));
    expect(u).toMatchObject(after);
  });

  test('a slow unit short of moves makes the step by chance, and otherwise loses its moves', () => {
    G.rng.s = stateForDraw(0.7, 1);
    const late = at(0, 'colonist', 2, 2, { mv: 2 });
    expect(tryStep(late, 3, 2)).toEqual({ ok: false, kind: 'slow' });
    expect(late).toMatchObject({ x: 2, y: 2, mv: 0 });
    G.rng.s = stateForDraw(0.6, 0.66);
    const lucky = at(0, 'colonist', 2, 2, { mv: 2 });
    expect(tryStep(lucky, 3, 2)).toMatchObject({ ok: true, kind: 'move' });
    expect(lucky).toMatchObject({ x: 3, y: 2, mv: 0 });
  });

  test('with two of three thirds left a step of a whole move succeeds two times in three', () => {
    G.rng.s = 12345;
    let made = 0;
    const N = 3000;
    for (let k = 0; k < N; k++) {
      const u = at(0, 'colonist', 2, 3, { mv: 2 });
      if (tryStep(u, 3, 3).ok) made++;
      expect(u.mv).toBe(0);
      removeUnit(u);
    }
    expect(made / N).toBeGreaterThan(0.64);
    expect(made / N).toBeLessThan(0.69);
  });

  test('a ruin is explored by a European unit, never by warriors', () => {
    G.map.ruin[idx(3, 2)] = 1;
    G.map.ruin[idx(3, 3)] = 1;
    const brave = at(4, 'brave', 2, 3);
    expect(tryStep(brave, 3, 3)).toEqual({ ok: true, kind: 'move' });
    expect(G.map.ruin[idx(3, 3)]).toBe(1);
    const r = tryStep(at(0, 'scout', 2, 2, { prof: 'scout' }), 3, 2);
    expect(r).toMatchObject({ ok: true, kind: 'ruin' });
    expect(G.map.ruin[idx(3, 2)]).toBeUndefined();
    expect(G.news.at(-1)).toMatchObject({ kind: 'event', text: (r as { e: string }).e, pic: 'ruin', x: 3, y: 2 });
  });
});

describe('moveUnit', () => {
  test('a ship carries its passengers, its watch ends and the move is traced', () => {
    const ship = at(0, 'caravel', 0, 2, { ord: 'sentry' });
    const p = aboard(ship);
    const seen: [number, number, number][] = [];
    G.trace = (u, ox, oy) => void seen.push([u.id, ox, oy]);
    moveUnit(ship, 0, 3, 3);
    delete G.trace;
    expect(ship).toMatchObject({ x: 0, y: 3, mv: 9, ord: null });
    expect(p).toMatchObject({ x: 0, y: 3, in: ship.id });
    expect(seen).toEqual([[ship.id, 0, 2]]);
    expect(unitsAt(0, 3)).toEqual([ship]);
  });

  test('a fortified unit leaves its post; moves never go below 0; other orders stay', () => {
    const u = at(0, 'soldier', 2, 2, { ord: 'fort', mv: 1 });
    moveUnit(u, 3, 2, 3);
    expect(u).toMatchObject({ mv: 0, ord: null });
    const g = at(0, 'soldier', 2, 2, { ord: 'goto' });
    moveUnit(g, 3, 2, 1);
    expect(g.ord).toBe('goto');
  });
});

describe('meeting others', () => {
  test('a tribe is met once, with its aims in the news', () => {
    tryStep(at(0, 'scout', 2, 2), 3, 2);
    expect(G.nations[0]!.tribe[0]!.met).toBe(1);
    const meet = G.news.filter((e) => e.kind === 'meet');
    expect(meet).toEqual([{ kind: 'meet', text: 'Wir sind den Inka begegnet. Sie wollen vor allem handeln.', x: 5, y: 2, tribe: 0, now: 1 }]);
    tryStep(at(0, 'scout', 3, 3), 4, 3);
    expect(G.news.filter((e) => e.kind === 'meet')).toHaveLength(1);
  });

  test('a village three tiles away is not met', () => {
    tryStep(at(0, 'scout', 1, 2), 2, 2);
    expect(G.nations[0]!.tribe[0]!.met).toBe(0);
  });

  test.each([
    [0, 1, 'Wir sind den Franzosen begegnet.'],
    [0, 2, 'Wir sind den Spaniern begegnet.'],
    [0, 3, 'Wir sind den Niederländern begegnet.'],
    [1, 0, 'Wir sind den Engländern begegnet.'],
  ])('the human %i meeting nation %i reads "%s"', (human, other, text) => {
    G.human = human;
    at(other, 'colonist', 4, 3);
    tryStep(at(human, 'soldier', 2, 3), 3, 3);
    expect(G.nations[human]!.met[other]).toBe(1);
    expect(G.nations[other]!.met[human]).toBe(1);
    expect(G.news.filter((e) => e.kind === 'meet' && e.text.startsWith('Wir sind den ') && !e.text.includes('Inka'))
      .map((e) => e.text)).toEqual([text]);
  });

  test('a foreign colony is met by its owner, not by the units beside it', () => {
    tryStep(at(0, 'merchantman', 7, 0), 8, 0);
    expect(G.nations[0]!.met[1]).toBe(1);
  });

  test('the crown and tribes meet no one', () => {
    at(1, 'colonist', 4, 3);
    const before = JSON.stringify(G.nations);
    expect(tryStep(at(12, 'regular', 2, 3), 3, 3)).toEqual({ ok: true, kind: 'move' });
    expect(tryStep(at(4, 'brave', 2, 2), 3, 2)).toEqual({ ok: true, kind: 'move' });
    expect(JSON.stringify(G.nations)).toBe(before);
    expect(G.news).toEqual([]);
  });
});
