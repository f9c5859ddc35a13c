import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { advanceConstruction, buildCost, canBuild, defaultQueue, rush, rushCost } from './construction';
import { testWorld } from './fixture';
import { G, unitsAt } from './state';
import type { Colony } from './types';

const { tools } = GI;
let c: Colony;

// C by the open sea; X (nation 1) on the shore of a lake only.
const DRAWING = `
  ~~~~~~~~~
  ~.C.....~
  ~.......~
  ~...-X..~
  ~.......~
  ~~~~~~~~~`;

beforeEach(() => {
  testWorld(DRAWING);
  c = G.colonies[0]!;
});

const people = (col: Colony, n: number): void => {
  col.p = Array.from({ length: n }, () => ({ prof: 'free', job: null, tile: null }));
};

describe('what may be built', () => {
  test.each([
    // item, colonists, buildings, fathers, colony, reason
    ['artillery', 1, {}, [], 0, 'braucht Waffenkammer'],
    ['artillery', 1, { armory: 1 }, [], 0, null],
    ['caravel', 1, { docks: 2 }, [], 0, 'braucht Werft'],
    ['frigate', 8, { docks: 3 }, [], 0, null],
    ['wagon', 1, {}, [], 0, null],
    ['manowar', 8, { docks: 3 }, [], 0, 'geht nicht'],
    ['soldier', 8, {}, [], 0, 'geht nicht'],
    ['castle', 8, {}, [], 0, 'geht nicht'],
    ['hall', 1, {}, [], 0, 'fertig ausgebaut'],
    ['school', 3, {}, [], 0, 'ab 4 Einwohnern'],
    ['school', 4, {}, [], 0, null],
    ['fort', 2, {}, [], 0, 'ab 3 Einwohnern'],
    ['docks', 1, {}, [], 0, null],
    ['docks', 1, {}, [], 1, null],
    ['docks', 4, { docks: 1 }, [], 1, 'nur am Meer'],
    ['docks', 4, { docks: 1 }, [], 0, null],
    ['cloth', 8, { cloth: 2 }, [], 0, 'braucht Bervo Lindquell'],
    ['cloth', 8, { cloth: 2 }, ['lindquell'], 0, null],
    ['cloth', 7, { cloth: 2 }, [], 0, 'ab 8 Einwohnern'],
    ['coats', 6, { coats: 2 }, [], 0, 'braucht Bervo Lindquell'],
    ['smith', 8, { smith: 2 }, [], 0, null],
    ['armory', 8, { armory: 2 }, [], 0, null],
    ['carpenter', 3, {}, [], 0, null],
    ['carpenter', 3, { carpenter: 2 }, [], 0, 'fertig ausgebaut'],
  ] as [string, number, Record<string, number>, ('lindquell')[], number, string | null][])(
    '%s with %i colonists: %s', (item, n, b, fathers, which, reason) => {
      const col = G.colonies[which]!;
      people(col, n);
      Object.assign(col.b, b);
      G.nations[col.n]!.fathers.push(...fathers);
      expect(canBuild(col, item)).toBe(reason);
    },
  );

  test('docks need water beside the colony', () => {
    testWorld(`
      .....
      ..C..
      .....`);
    people(G.colonies[0]!, 1);
    expect(canBuild(G.colonies[0]!, 'docks')).toBe('nur am Wasser');
  });
});

describe('costs by pace', () => {
  test.each([
    // pace, item, built, hammers, tools, name
    [1, 'smith', 1, 64, 20, 'Große Schmiede'],
    [0.7, 'smith', 1, 45, 15, 'Große Schmiede'],
    [0.45, 'smith', 1, 29, 10, 'Große Schmiede'],
    [1, 'frigate', 0, 512, 200, 'Fregatte'],
    [0.7, 'frigate', 0, 358, 140, 'Fregatte'],
    [1, 'hall', 1, 0, 0, 'Rathaus'],
    [1, 'fort', 3, 0, 0, 'Befestigung'],
    [0.45, 'press', 0, 23, 10, 'Druckerei'],
  ])('pace %f: %s from level %i costs %i hammers and %i tools', (pace, item, built, h, t, n) => {
    G.pace = pace;
    c.b[item] = built;
    expect(buildCost(c, item)).toEqual({ h, t, n });
  });
});

describe('rushing', () => {
  test('a palisade with 20 hammers gathered costs 44 × 13 gold', () => {
    c.q = ['fort'];
    c.ham = 20;
    expect(rushCost(c)).toBe(572);
  });

  test('missing tools cost their price and 3 more', () => {
    c.q = ['smith'];
    c.b.smith = 1;
    c.ham = 64;
    c.s[tools] = 5;
    G.nations[0]!.price[tools] = 4;
    expect(rushCost(c)).toBe(15 * 7);
    c.s[tools] = 30;
    expect(rushCost(c)).toBe(0);
  });

  test('an empty queue costs nothing and cannot be rushed', () => {
    expect(rushCost(c)).toBe(0);
    expect(rush(c)).toBe(false);
  });

  test('paying fills hammers and tools, and the item is finished next turn', () => {
    people(c, 4);
    c.q = ['smith', 'docks'];
    c.ham = 10;
    c.s[tools] = 5;
    const cost = rushCost(c);
    expect(rush(c)).toBe(true);
    expect(G.nations[0]!.gold).toBe(1000 - cost);
    expect(c.ham).toBe(64);
    expect(c.s[tools]).toBe(20);
    advanceConstruction(c);
    expect(c.b.smith).toBe(2);
    expect(c.q).toEqual(['docks']);
    expect(c.ham).toBe(0);
    expect(c.s[tools]).toBe(0);
  });

  test('too little gold refuses and changes nothing', () => {
    c.q = ['fort'];
    G.nations[0]!.gold = 100;
    expect(rush(c)).toBe(false);
    expect(c.ham).toBe(0);
    expect(G.nations[0]!.gold).toBe(100);
  });
});

describe('the queue', () => {
  test('the human starts with docks by the sea, others with nothing', () => {
    people(c, 1);
    people(G.colonies[1]!, 1);
    expect(defaultQueue(c)).toEqual(['docks']);
    c.auto = 1;
    expect(defaultQueue(c)).toEqual([]);
    expect(defaultQueue(G.colonies[1]!)).toEqual([]);
  });

  test('an item waiting for colonists goes to the back: [school, docks] becomes [docks, school]', () => {
    people(c, 3);
    c.q = ['school', 'docks'];
    advanceConstruction(c);
    expect(c.q).toEqual(['docks', 'school']);
  });

  test('a lone item waiting for colonists stays and waits', () => {
    people(c, 3);
    c.q = ['school'];
    c.ham = 500;
    advanceConstruction(c);
    expect(c.q).toEqual(['school']);
    expect(c.ham).toBe(500);
  });

  test('an item that needs a building or a father goes to the back as well', () => {
    people(c, 8);
    c.b.cloth = 2;
    c.q = ['artillery', 'cloth', 'wagon'];
    advanceConstruction(c);
    expect(c.q).toEqual(['cloth', 'wagon', 'artillery']);
    advanceConstruction(c);
    expect(c.q).toEqual(['wagon', 'artillery', 'cloth']);
  });

  test('a complete family is dropped without a word', () => {
    c.q = ['hall', 'docks'];
    advanceConstruction(c);
    expect(c.q).toEqual(['docks']);
    expect(G.news).toEqual([]);
  });

  test('hammers carry over; a unit is built with full moves and the empty queue is told', () => {
    people(c, 1);
    c.q = ['wagon'];
    c.ham = 50;
    advanceConstruction(c);
    expect(c.ham).toBe(10);
    expect(c.q).toEqual([]);
    const wagon = unitsAt(2, 1).find((u) => u.t === 'wagon')!;
    expect(wagon).toMatchObject({ n: 0, mv: 6 });
    expect(G.news.map((e) => e.text)).toEqual(['Jamestown: „Planwagen“ ist fertig. Die Bauliste ist leer.']);
    c.q = ['docks'];
    c.ham = 60;
    advanceConstruction(c);
    expect(c.b.docks).toBe(1);
    expect(G.news[1]!.text).toBe('Jamestown: „Hafen“ ist fertig. Die Bauliste ist leer.');
  });

  test('the missing tools are told once per item, not every turn', () => {
    people(c, 4);
    c.q = ['smith', 'press'];
    c.ham = 200;
    c.s[tools] = 4.5;
    for (let t = 0; t < 3; t++) advanceConstruction(c);
    expect(G.news.map((e) => e.text)).toEqual(['Jamestown: Für „Große Schmiede“ fehlen 16 Werkzeuge.']);
    c.s[tools] = 20;
    advanceConstruction(c);
    expect(c.b.smith).toBe(2);
    c.s[tools] = 0;
    advanceConstruction(c);
    advanceConstruction(c);
    expect(G.news.map((e) => e.text)).toEqual([
      'Jamestown: Für „Große Schmiede“ fehlen 16 Werkzeuge.',
      'Jamestown: „Große Schmiede“ ist fertig.',
      'Jamestown: Für „Druckerei“ fehlen 20 Werkzeuge.',
    ]);
  });

  test('a computer colony builds silently', () => {
    const x = G.colonies[1]!;
    x.q = ['wagon'];
    x.ham = 40;
    advanceConstruction(x);
    expect(x.q).toEqual([]);
    expect(G.news).toEqual([]);
  });
});
