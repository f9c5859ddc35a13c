import { beforeEach, describe, expect, test } from 'vitest';
import { TRAIN, type FatherId, type ProfId } from '../rules/index';
import { makeRng } from '../world/index';
import {
  crossImmigration, crossNeed, drawEmigrant, immigrate, landingTile, recruit, recruitCost, sailEurope, sailHome,
  shipsArrive,
} from './crossing';
import { docked } from './europe';
import { stateForDraw, rebel, testWorld } from './fixture';
import { maxMoves } from './movecost';
import { G, unitsAt } from './state';
import { addUnit, board } from './units';
import type { Unit } from './types';

// A strip of sea lane off a little island; the ship starts on the lane at (10, 5).
const SEA = `
~~~~~~~~~~~
~~~~~~~~~~~
~~~~...~~~~
~~~~...~~~~
~~~~~~~~~~~
~~~~~~~~~~~
=====~=====
`;

beforeEach(() => {
  testWorld('.');
});

describe('the recruit pool', () => {
  test.each<[number, number, FatherId[], string]>([
    [0, 0.2, [], 'criminal'],
    [0.23, 0.49, [], 'servant'],
    [0.51, 0.71, [], 'free'],
    [0, 0.2, ['tolvenhurst'], 'free'],
    [0.23, 0.49, ['tolvenhurst'], 'free'],
  ])('a first draw in [%f, %f) with fathers %j brings a %s', (lo, hi, fathers, prof) => {
    G.nations[0]!.fathers = fathers;
    G.rng.s = stateForDraw(lo, hi);
    expect(drawEmigrant(0)).toBe(prof);
  });

  test.each<[FatherId[]]>([[[]], [['tolvenhurst']]])('above 0.72 an expert is drawn evenly from the training list (%j)', (fathers) => {
    G.nations[0]!.fathers = fathers;
    const s = stateForDraw(0.73, 1);
    const r = makeRng({ s });
    r();
    const expected = Object.keys(TRAIN)[Math.floor(r() * 20)];
    G.rng.s = s;
    expect(drawEmigrant(0)).toBe(expected);
    expect(G.rng.s).toBe(r.state.s);
  });

  test.each<[FatherId[], number, number, number, number]>([
    [[], 0.22, 0.28, 0.22, 0.28],
    [['tolvenhurst'], 0, 0, 0.72, 0.28],
  ])('over 10,000 draws with %j: criminal %f, servant %f, free %f, expert %f', (fathers, crim, serv, free, expert) => {
    G.nations[0]!.fathers = fathers;
    G.rng.s = 12345;
    const count: Record<string, number> = { criminal: 0, servant: 0, free: 0, expert: 0 };
    for (let k = 0; k < 10000; k++) {
      const p = drawEmigrant(0);
      count[p in count ? p : 'expert']!++;
    }
    expect(count.criminal! / 10000).toBeCloseTo(crim, 1);
    expect(count.servant! / 10000).toBeCloseTo(serv, 1);
    expect(count.free! / 10000).toBeCloseTo(free, 1);
    expect(count.expert! / 10000).toBeCloseTo(expert, 1);
    expect(Math.abs(count.expert! / 10000 - expert)).toBeLessThan(0.02);
  });
});

describe('crosses and recruiting', () => {
  test.each([
    [1, 8, 105],
    [0.7, 8 * 0.7 ** 1.35, 88],
    [0.45, 2.7222, 80],
  ])('at pace %f a first emigrant needs %f crosses and costs %i with half of them', (pace, need, cost) => {
    testWorld('.', { pace });
    expect(crossNeed(0)).toBeCloseTo(need, 3);
    G.nations[0]!.crosses = crossNeed(0) / 2;
    expect(recruitCost(0)).toBe(cost);
  });

  test('the need grows with emigrants and colonists; the price never falls below 80', () => {
    testWorld('~C~X~');
    G.colonies[0]!.p = Array.from({ length: 4 }, () => ({ prof: 'free' as ProfId, job: null, tile: null }));
    G.colonies[1]!.p = [{ prof: 'free', job: null, tile: null }];
    G.nations[0]!.recruitN = 2;
    expect(crossNeed(0)).toBeCloseTo(8 + 3 + 1.4, 9);
    G.nations[0]!.crosses = 1000;
    expect(recruitCost(0)).toBe(80);
  });

  test('immigrate sends the slot to the docks, refills it and counts the emigrant', () => {
    const nation = G.nations[0]!;
    nation.pool = ['free', 'scout', 'farmer'];
    G.rng.s = stateForDraw(0.23, 0.49);
    const u = immigrate(0, 1)!;
    expect(u).toMatchObject({ t: 'scout', prof: 'scout', eu: 'dock', mv: 0, ord: null });
    expect(nation.pool).toEqual(['free', 'servant', 'farmer']);
    expect(nation.recruitN).toBe(1);
    expect(immigrate(0, 3)).toBeNull();
    expect(immigrate(0, -1)).toBeNull();
  });

  test('recruiting pays the price, spends the crosses and brings the slot', () => {
    const nation = G.nations[0]!;
    nation.pool = ['free', 'free', 'fish'];
    nation.crosses = 4;
    const cost = recruitCost(0);
    const u = recruit(0, 2)!;
    expect(u.prof).toBe('fish');
    expect(nation.gold).toBe(1000 - cost);
    expect(nation.crosses).toBe(0);
  });

  test.each<[string, () => void]>([
    ['at war with the crown', () => { G.nations[0]!.rev = rebel(); }],
    ['short of gold', () => { G.nations[0]!.gold = recruitCost(0) - 1; }],
  ])('recruiting %s changes nothing', (_, set) => {
    set();
    const nation = G.nations[0]!;
    const before = JSON.stringify({ nation, units: G.units, rng: G.rng });
    expect(recruit(0, 0)).toBeNull();
    expect(JSON.stringify({ nation, units: G.units, rng: G.rng })).toBe(before);
  });
});

describe('immigration by crosses', () => {
  test('a computer nation gets a random slot and the crosses are spent', () => {
    testWorld('.', { human: 1 });
    const nation = G.nations[0]!;
    nation.fathers = ['tolvenhurst'];
    nation.pool = ['farmer', 'fish', 'scout'];
    nation.crosses = 10;
    G.rng.s = stateForDraw(0.4, 0.6);
    const u = crossImmigration(0)!;
    expect(u.prof).toBe('fish');
    expect(nation.crosses).toBeCloseTo(2, 9);
    expect(G.news).toEqual([]);
  });

  test('the human hears who waits in the home port', () => {
    const nation = G.nations[0]!;
    nation.pool = ['farmer', 'fish', 'scout'];
    nation.crosses = 8;
    G.rng.s = stateForDraw(0.7, 1);
    expect(crossImmigration(0)!.prof).toBe('scout');
    expect(G.news).toEqual([{ kind: 'europe', text: 'Ein Auswanderer wartet in London: Erfahrener Kundschafter.', x: null, y: null, eu: 1 }]);
    expect(nation.crosses).toBe(0);
  });

  test('the human with the choosing father is asked, and nobody comes until a slot is chosen', () => {
    const nation = G.nations[0]!;
    nation.fathers = ['tolvenhurst'];
    nation.crosses = 9;
    expect(crossImmigration(0)).toBeNull();
    expect(docked(0)).toEqual([]);
    expect(G.news).toEqual([
      { kind: 'europe', text: 'Ein Auswanderer ist bereit. Wähle, wer kommt.', x: null, y: null, ask: 'immigrant', now: 1, eu: 1 },
    ]);
    expect(nation.crosses).toBe(1);
    immigrate(0, 0);
    expect(docked(0)).toHaveLength(1);
  });

  test.each<[string, () => void]>([
    ['at war with the crown', () => { G.nations[0]!.rev = rebel(); }],
    ['short of crosses', () => { G.nations[0]!.crosses = 7.9; }],
  ])('%s nobody comes and the crosses are kept', (_, set) => {
    G.nations[0]!.crosses = 20;
    set();
    const crosses = G.nations[0]!.crosses;
    expect(crossImmigration(0)).toBeNull();
    expect(G.nations[0]!.crosses).toBe(crosses);
    expect(docked(0)).toEqual([]);
  });
});

describe('the crossing', () => {
  // A treasure fills a galleon, so the settler crosses beside it in a merchantman.
  function convoy(): { ship: Unit; galleon: Unit; settler: Unit } {
    testWorld(SEA);
    const ship = addUnit(0, 'merchantman', 10, 6);
    const galleon = addUnit(0, 'galleon', 11, 6);
    const settler = addUnit(0, 'colonist', 10, 6);
    expect(board(settler, ship)).toBe(true);
    expect(board(addUnit(0, 'treasure', 11, 6, { val: 5000 }), galleon)).toBe(true);
    ship.mv = 0;
    return { ship, galleon, settler };
  }

  test.each<[FatherId[], number]>([[[], 2], [['tessaro'], 1]])('with fathers %j the way there and back takes %i turns each', (fathers, turns) => {
    const { ship, galleon, settler } = convoy();
    G.nations[0]!.fathers = fathers;
    G.nations[0]!.tax = 10;
    G.news = [];
    expect(sailEurope(ship)).toBe(true);
    expect(sailEurope(galleon)).toBe(true);
    expect(ship).toMatchObject({ eu: 'to', eta: turns, ret: { x: 10, y: 6 }, path: null });
    expect(unitsAt(10, 6)).toEqual([]);
    expect(settler.in).toBe(ship.id);
    expect(settler.eu).toBeFalsy();
    for (let t = turns - 1; t > 0; t--) {
      shipsArrive(0);
      expect(ship).toMatchObject({ eu: 'to', eta: t });
    }
    shipsArrive(0);
    expect(ship.eu).toBe('port');
    expect(ship.pax).toEqual([]);
    expect(galleon.pax).toEqual([]);
    expect(settler.eu).toBe('dock');
    expect(settler.in).toBeFalsy();
    expect(docked(0)).toEqual([settler]);
    expect(G.nations[0]!.gold).toBe(1000 + 4500);
    expect(G.news.map((e) => e.text)).toEqual([
      'Handelsschiff ist in London eingelaufen.',
      'Ein Schatz im Wert von 5.000 Gold wurde verkauft. 4.500 Gold gehen in deine Kasse.',
      'Galeone ist in London eingelaufen.',
    ]);
    expect(G.news[0]).toMatchObject({ kind: 'europe', eu: 1 });

    expect(sailHome(ship)).toBe(true);
    expect(ship).toMatchObject({ eu: 'from', eta: turns });
    for (let t = turns - 1; t > 0; t--) {
      shipsArrive(0);
      expect(ship).toMatchObject({ eu: 'from', eta: t });
    }
    G.news = [];
    shipsArrive(0);
    expect(ship).toMatchObject({ eu: 0, x: 10, y: 6, mv: maxMoves(ship) });
    expect(unitsAt(10, 6)).toEqual([ship]);
    expect(G.news).toEqual([{ kind: 'ship', text: 'Handelsschiff ist zurück in der Solvanei.', x: 10, y: 6, u: ship.id }]);
  });

  test('a foreign ship on the return place sends the ship to the first free water in compass order, passengers along', () => {
    testWorld(SEA);
    const ship = addUnit(0, 'caravel', 10, 2);
    const rider = addUnit(0, 'soldier', 10, 2);
    board(rider, ship);
    sailEurope(ship);
    ship.eu = 'from';
    ship.eta = 1;
    addUnit(1, 'frigate', 10, 2);
    // North of it is a foreign ship too; north-east is the first free water.
    addUnit(2, 'frigate', 10, 1);
    shipsArrive(0);
    expect(ship).toMatchObject({ x: 11, y: 1, eu: 0 });
    expect(rider).toMatchObject({ x: 11, y: 1, in: ship.id });
    expect(unitsAt(11, 1)).toEqual([ship]);
  });

  test.each([
    ['lakes and land are passed over', '.-.\n.~~\n...', { x: 2, y: 1 }],
    ['without free water it is the place itself', '...\n.~.\n...', { x: 1, y: 1 }],
  ])('%s', (_, drawing, want) => {
    testWorld(drawing);
    const ship = addUnit(0, 'caravel', 0, 0, { eu: 'from', ret: { x: 1, y: 1 } });
    addUnit(1, 'caravel', 1, 1);
    expect(landingTile(ship)).toEqual(want);
  });

  test('a ship without a return place comes back at the start', () => {
    const ship = addUnit(0, 'caravel', 0, 0, { eu: 'from', eta: 1 });
    shipsArrive(0);
    expect(ship).toMatchObject({ x: G.nations[0]!.start.x, y: G.nations[0]!.start.y, eu: 0 });
  });

  test('automatic ships come and go without news, keeping their order', () => {
    testWorld(SEA);
    const ship = addUnit(0, 'caravel', 10, 6, { ord: 'auto' });
    sailEurope(ship);
    shipsArrive(0);
    shipsArrive(0);
    sailHome(ship);
    expect(ship.ord).toBe('auto');
    shipsArrive(0);
    shipsArrive(0);
    expect(ship.eu).toBe(0);
    expect(G.news).toEqual([]);
  });

  test('sailing home clears a plain order, and a ship under repair stays in port', () => {
    const ship = addUnit(0, 'caravel', 0, 0, { eu: 'port', ord: 'sentry', rep: 3 });
    expect(sailHome(ship)).toBe(false);
    expect(ship.eu).toBe('port');
    ship.rep = 0;
    expect(sailHome(ship)).toBe(true);
    expect(ship.ord).toBeNull();
  });

  test.each<[string, Partial<Unit>]>([
    ['a land unit', { t: 'colonist' }],
    ['a ship aboard nothing but already crossing', { eu: 'to' }],
  ])('%s cannot sail to Europe', (_, extra) => {
    testWorld(SEA);
    const u = addUnit(0, 'caravel', 10, 6, extra);
    expect(sailEurope(u)).toBe(false);
  });

  test('only a ship in port can sail home', () => {
    testWorld(SEA);
    const ship = addUnit(0, 'caravel', 10, 6);
    expect(sailHome(ship)).toBe(false);
    expect(ship.eu).toBeFalsy();
  });
});
