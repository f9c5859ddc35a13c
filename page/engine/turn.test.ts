import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { addColony } from './colonies';
import { rebel, testWorld } from './fixture';
import { year } from './queries';
import { G, onMap } from './state';
import { addVillage } from './tribes';
import { advance, endOfTurn, followGoal, runOrders, startTurn, type TurnStep } from './turn';
import { addUnit } from './units';
import { newGame } from './newgame';

// Sea with a lane column on the west, an island in the middle.
function world(pace = 1): void {
  testWorld(`
    =~~~~~~~~~~~
    =~~~~~~~~~~~
    =~~......~~~
    =~~......~~~
    =~~......~~~
    =~~~~~~~~~~~
    =~~~~~~~~~~~`, { pace });
}

beforeEach(() => world());

describe('startTurn', () => {
  test('a ship with one repair turn left has no moves in it, is announced, and sails the turn after', () => {
    const ship = addUnit(0, 'merchantman', 5, 0, { rep: 1, dmg: 1, mv: 0 });
    startTurn(0);
    expect(ship.mv).toBe(0);
    expect(ship.rep).toBeUndefined();
    expect(ship.dmg).toBeUndefined();
    expect(G.news).toContainEqual(expect.objectContaining({ kind: 'ship', text: 'Handelsschiff ist repariert.', x: 5, y: 0, u: ship.id }));
    startTurn(0);
    // An English ship sails one step further.
    expect(ship.mv).toBe(18);
  });

  test('a longer repair keeps the ship idle without news', () => {
    const ship = addUnit(1, 'merchantman', 5, 0, { rep: 3 });
    G.human = 1;
    startTurn(1);
    expect([ship.mv, ship.rep]).toEqual([0, 2]);
    expect(G.news.filter((e) => e.kind === 'ship')).toEqual([]);
  });

  test.each([
    ['sugar', 'sugar', [], -20],
    ['sugar with the father who helps prices recover', 'sugar', ['kettelbor'], -40],
    ['tools', 'tools', [], 5],
    ['food', 'food', [], -1.25],
  ] as const)('%s drifts by %f a turn', (_, good, fathers, drift) => {
    G.nations[0]!.fathers.push(...fathers);
    startTurn(0);
    expect(G.nations[0]!.traffic[GI[good]]).toBeCloseTo(drift, 9);
  });

  test('a boycott ends in its end turn', () => {
    G.turn = 10;
    G.nations[0]!.boycott = { [GI.rum]: 10, [GI.cloth]: 11 };
    startTurn(0);
    expect(G.nations[0]!.boycott).toEqual({ [GI.cloth]: 11 });
  });

  test('colonies produce, ships come home, crosses bring an emigrant, pioneers work', () => {
    const c = testWorld(`
      =~~~~~~~
      =~~C..~~
      =~~...~~
      =~~~~~~~`).colonies[0]!;
    c.p = [{ prof: 'free', job: 0, tile: 2 }];
    const ship = addUnit(0, 'caravel', 0, 0, { eu: 'from', eta: 1, ret: { x: 0, y: 1 } });
    const pioneer = addUnit(0, 'pioneer', 4, 2, { prof: 'pioneer', tools: 40, ord: 'road' });
    G.nations[0]!.crosses = 50;
    startTurn(0);
    expect(c.s[GI.food]).toBeGreaterThan(0);
    expect([ship.eu, ship.x, ship.y]).toEqual([0, 0, 1]);
    expect(Object.values(G.units).filter((u) => u.eu === 'dock')).toHaveLength(1);
    expect(G.news.some((e) => e.text.startsWith('Ein Auswanderer wartet in '))).toBe(true);
    expect(pioneer.w).toBe(2);
    expect(pioneer.mv).toBe(0);
  });

  test('the king\'s order lapses after its last turn', () => {
    G.turn = 41;
    G.nations[0]!.quest = { k: 'colony', n: 1, t: '', gold: 600, done: 0, until: 40 };
    startTurn(0);
    expect(G.nations[0]!.quest).toBeNull();
    expect(G.news.map((e) => e.text)).toContain('Die Frist für den Auftrag des Königs ist abgelaufen.');
  });
});

describe('advance', () => {
  test.each([
    [1, 107, '1600 Frühling'],
    [1, 108, '1600 Herbst'],
    [1, 109, '1601 Frühling'],
    [0.7, 6, '1502'],
    [0.45, 0, '1494'],
  ])('at pace %f after turn %i the date is %s', (pace, turn, date) => {
    world(pace);
    G.turn = turn;
    advance();
    expect(G.turn).toBe(turn + 1);
    expect(year()).toBe(date);
  });

  test.each([
    [0.45, 274],
    [0.7, 426],
  ])('at pace %f the colonial age ends in turn %i', (pace, last) => {
    world(pace);
    G.turn = last - 2;
    advance();
    expect(G.over).toBeNull();
    advance();
    expect(G.year).toBe(1850);
    expect(G.over).toEqual({ n: 0, win: 0, how: 'Das Jahr 1850 ist erreicht. Die Zeit der Kolonien ist vorbei.' });
  });

  test('the long game goes on past 1850', () => {
    G.turn = 1000;
    advance();
    expect(G.year).toBeGreaterThan(1850);
    expect(G.over).toBeNull();
  });

  test('an ended game keeps its end', () => {
    world(0.45);
    G.over = { n: 2, win: 1, how: 'frei' };
    G.turn = 400;
    advance();
    expect(G.over).toEqual({ n: 2, win: 1, how: 'frei' });
  });

  test('the tribes act and the king fights his rebels', () => {
    const v = addVillage(0, 5, 3, true);
    v.grow = 24;
    v.pop = 1;
    v.max = 2;
    const c = addColony(1, 8, 3, 'Québec');
    c.p = [{ prof: 'free', job: 0, tile: 0 }];
    G.nations[1]!.rev = rebel(0);
    const will = (G.nations[1]!.rev as { will: number }).will;
    advance();
    expect(v.pop).toBe(2);
    expect((G.nations[1]!.rev as { will: number }).will).toBeLessThan(will);
  });
});

describe('followGoal', () => {
  test('a ship bound for Europe sails from the first sea lane it stands on', () => {
    const ship = addUnit(0, 'merchantman', 0, 4, { ord: 'goto', goal: { x: 0, y: 0, eu: 1 } });
    expect(followGoal(ship)).toBe('europe');
    expect([ship.eu, ship.ord, ship.goal]).toEqual(['to', null, undefined]);
  });

  test('a ship bound for Europe whose walk ends on a lane short of its goal sails from there the next turn', () => {
    testWorld(`
      =~~~
      =..~
      =..~
      =..~
      =..~
      =..~
      =..~
      =~~~`);
    const ship = addUnit(0, 'merchantman', 1, 0, { ord: 'goto', goal: { x: 0, y: 7, eu: 1 } });
    expect(followGoal(ship)).toBe('wait');
    expect([ship.x, ship.y, ship.ord, onMap(ship)]).toEqual([0, 5, 'goto', true]);
    startTurn(0);
    expect(followGoal(ship)).toBe('europe');
    expect([ship.eu, ship.ret]).toEqual(['to', { x: 0, y: 5 }]);
    expect(ship.goal).toBeUndefined();
  });

  test('arriving ends the order', () => {
    const u = addUnit(0, 'dragoon', 3, 2, { ord: 'goto', goal: { x: 5, y: 2 } });
    expect(followGoal(u)).toBe('there');
    expect([u.x, u.y, u.ord, u.goal]).toEqual([5, 2, null, undefined]);
  });

  test('a walk cut short by the moves keeps the order', () => {
    const u = addUnit(0, 'soldier', 3, 2, { ord: 'goto', goal: { x: 8, y: 4 } });
    expect(followGoal(u)).toBe('wait');
    expect([u.ord, u.goal]).toEqual(['goto', { x: 8, y: 4 }]);
  });

  test.each([
    ['no way there', () => ({ x: 11, y: 6 }), 'nopath'],
    ['a foreign unit on the goal next to it', () => { addUnit(1, 'soldier', 4, 2); return { x: 4, y: 2 }; }, 'blocked'],
    ['a hostile unit in the way', () => {
      G.nations[0]!.rel[1] = -1;
      G.nations[1]!.rel[0] = -1;
      addUnit(1, 'soldier', 4, 2);
      return { x: 4, y: 2 };
    }, 'blocked'],
  ])('%s ends the order', (_, set, result) => {
    const goal = set();
    const u = addUnit(0, 'soldier', 3, 2, { ord: 'goto', goal });
    expect(followGoal(u)).toBe(result);
    expect([u.ord, u.goal, u.x]).toEqual([null, undefined, 3]);
    expect(G.news.some((e) => e.fight !== undefined)).toBe(false);
  });
});

describe('runOrders', () => {
  test('follows each goto of the nation; units aboard, idle or foreign are left alone', () => {
    const a = addUnit(0, 'dragoon', 3, 2, { ord: 'goto', goal: { x: 5, y: 2 } });
    const idle = addUnit(0, 'soldier', 3, 3);
    const b = addUnit(0, 'dragoon', 3, 4, { ord: 'goto', goal: { x: 6, y: 4 } });
    const ship = addUnit(0, 'merchantman', 2, 1);
    const aboard = addUnit(0, 'soldier', 2, 1, { in: ship.id, ord: 'goto', goal: { x: 2, y: 0 } });
    ship.pax = [aboard.id];
    const foreign = addUnit(1, 'soldier', 8, 2, { ord: 'goto', goal: { x: 3, y: 3 } });
    runOrders(0);
    expect([a.x, b.x, idle.x, aboard.in, foreign.x]).toEqual([5, 6, 3, ship.id, 8]);
    expect([a.ord, b.ord, aboard.ord, foreign.ord]).toEqual([null, null, 'goto', 'goto']);
  });
});

describe('endOfTurn', () => {
  test('the player\'s orders, the computer nations, the calendar, the new turn and the orders again', () => {
    const steps: TurnStep[] = [];
    const turn = G.turn;
    const u = addUnit(0, 'soldier', 3, 2, { mv: 3, ord: 'goto', goal: { x: 6, y: 2 } });
    const other = addUnit(2, 'soldier', 3, 4, { mv: 0 });
    endOfTurn({ at: (s) => steps.push(s) });
    expect(steps).toEqual(['orders', 'computers', 'advance', 'start', 'after']);
    expect(G.turn).toBe(turn + 1);
    // One step before the turn ends, one after the new turn began.
    expect(u.x).toBe(5);
    // A computer nation's turn began: its soldier has its moves again.
    expect(other.mv).toBe(3);
  });

  test('the computer players take their turns in their own place', () => {
    let called = 0;
    const other = addUnit(2, 'soldier', 3, 4, { mv: 0 });
    endOfTurn({ computers: () => called++ });
    expect(called).toBe(1);
    expect(other.mv).toBe(0);
  });
});

describe('a game played on', () => {
  test('the same seed gives the same game after 60 turns', () => {
    const play = (): string => {
      const g = newGame({ seed: 7 });
      for (let t = 0; t < 60; t++) {
        g.news = [];
        endOfTurn();
      }
      return JSON.stringify(g);
    };
    const first = play();
    expect(JSON.parse(first).turn).toBe(60);
    expect(play()).toBe(first);
  });
});
