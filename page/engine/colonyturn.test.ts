import { beforeEach, describe, expect, test } from 'vitest';
import { GI, JI, type ProfId } from '../rules/index';
import { libCap, sol } from './colony';
import { colonyTurn } from './colonyturn';
import { rebel, testWorld } from './fixture';
import { G } from './state';
import type { Colonist, Colony } from './types';

const { food, sugar, lumber, furs, tools, cloth } = GI;
let c: Colony;

// Plains around the colony: the centre gives 5 food and 2 cotton.
beforeEach(() => {
  testWorld(`
    ~~~~~
    ~...~
    ~.C.~
    ~...~
    ~~~~~`);
  c = G.colonies[0]!;
});

const idle = (prof: ProfId = 'free'): Colonist => ({ prof, job: null, tile: null });
const texts = (): string[] => G.news.map((e) => e.text);

describe('the nation and the rebels', () => {
  test('bells and crosses go to the nation; England gets a third more crosses', () => {
    c.p = [idle()];
    colonyTurn(c);
    expect(G.nations[0]).toMatchObject({ bells: 1, crosses: 4 / 3 });
    const x = { ...structuredClone(c), n: 1, id: 77 };
    colonyTurn(x);
    expect(G.nations[1]).toMatchObject({ bells: 1, crosses: 1 });
  });

  test.each([
    // pace, colonists, statesmen, rebel points before, after
    [1, 1, 0, 0, 0.5 - 0.14],
    [1, 4, 0, 0, 0],
    [1, 3, 0, 0, 0.5 - 0.42],
    [0.7, 1, 1, 0, (0.5 * 4 - 0.14) / 0.7],
    [1, 1, 1, 53, 54],
  ])('pace %f, %i colonists, %i statesmen: %f rebel points become %f', (pace, n, statesmen, before, after) => {
    G.pace = pace;
    c.p = Array.from({ length: n }, (_, k) => (k < statesmen ? { prof: 'free', job: JI.statesman, tile: null } : idle()));
    c.lib = before;
    colonyTurn(c);
    expect(c.lib).toBeCloseTo(Math.min(after, libCap(c)));
  });

  test('crossing half and all of the colony is told once each', () => {
    c.p = [{ prof: 'statesman', job: JI.statesman, tile: null }];
    c.lib = 0.5 * libCap(c) - 1;
    colonyTurn(c);
    expect(sol(c)).toBeGreaterThanOrEqual(0.5);
    colonyTurn(c);
    c.lib = libCap(c) - 0.5;
    colonyTurn(c);
    expect(texts().filter((t) => t.includes('Freiheitsbewegung'))).toEqual([
      'Jamestown: 50 % stehen hinter der Freiheitsbewegung, alle arbeiten besser.',
      'Jamestown: 100 % stehen hinter der Freiheitsbewegung, alle arbeiten besser.',
    ]);
  });
});

describe('food, growth and starvation', () => {
  test('enough food grows a new free colonist, placed by the governor', () => {
    c.auto = 1;
    c.p = [idle()];
    c.s[food] = 197;
    colonyTurn(c);
    expect(c.p).toHaveLength(2);
    expect(c.p[1]!.prof).toBe('free');
    expect(c.p.every((p) => p.job !== null)).toBe(true);
    expect(c.s[food]).toBe(0);
    expect(texts()).toEqual(['Jamestown: Ein neuer Siedler ist herangewachsen.']);
  });

  test.each([
    [1, 200],
    [0.7, 140],
    [0.45, 90],
  ])('at pace %f a colonist needs %i food', (pace, need) => {
    G.pace = pace;
    c.p = [idle()];
    c.s[food] = need - 3;
    colonyTurn(c);
    expect(c.p).toHaveLength(2);
    c.s[food] = need - 4;
    c.p = [idle()];
    colonyTurn(c);
    expect(c.p).toHaveLength(1);
  });

  test('a colony of 32 never grows; its food keeps rising', () => {
    c.p = Array.from({ length: 32 }, () => ({ prof: 'farmer' as ProfId, job: JI.farmer, tile: 0 }));
    c.s[food] = 500;
    colonyTurn(c);
    expect(c.p).toHaveLength(32);
    // 32 loyalists work 2 worse each: an expert farmer on plains makes 4 instead of 6.
    expect(c.s[food]).toBe(500 + 5 + 32 * 4 - 64);
  });

  test('a colony without food loses its last colonist', () => {
    c.p = [{ prof: 'farmer', job: JI.farmer, tile: 0 }, idle('servant'), idle('criminal'), idle(), idle(), idle(), idle('fish')];
    c.s[food] = 2;
    colonyTurn(c);
    expect(c.p.map((p) => p.prof)).toEqual(['farmer', 'servant', 'criminal', 'free', 'free', 'free']);
    expect(c.s[food]).toBe(0);
    expect(texts()).toEqual(['Jamestown: Ein Siedler ist verhungert.']);
  });

  test('the last colonist never starves', () => {
    c.p = [idle()];
    c.s[food] = -10;
    colonyTurn(c);
    expect(c.p).toHaveLength(1);
    expect(c.s[food]).toBe(0);
    expect(texts()).toEqual([]);
  });

  test('the warning comes when food lasts fewer than 3 turns', () => {
    c.p = [idle(), idle(), idle(), idle()];
    c.s[food] = 10;
    colonyTurn(c);
    expect(texts()).toEqual(['Jamestown: Die Nahrung reicht keine 3 Runden mehr.']);
    G.news = [];
    c.s[food] = 100;
    colonyTurn(c);
    expect(texts()).toEqual([]);
  });

  test('a governed colony short of food is placed afresh', () => {
    c.auto = 1;
    c.p = [idle(), idle(), idle(), idle()];
    c.s[food] = 10;
    colonyTurn(c);
    expect(c.p.filter((p) => p.job === JI.farmer).length).toBeGreaterThan(0);
  });
});

describe('teaching', () => {
  const school = (level: number, teacher: ProfId, pupils: ProfId[]): void => {
    c.b.school = level;
    c.p = [{ prof: teacher, job: JI.teacher, tile: null }, ...pupils.map((p) => idle(p))];
    c.s[food] = 100;
  };

  test.each([
    // school level, teacher, skill level, pupils, turns, first pupil after
    [1, 'farmer', ['servant', 'free'], 4, ['servant', 'farmer']],
    [1, 'farmer', ['criminal', 'servant'], 4, ['criminal', 'free']],
    [1, 'farmer', ['criminal'], 4, ['servant']],
    [2, 'smith', ['free'], 6, ['smith']],
    [3, 'statesman', ['free'], 8, ['statesman']],
  ] as [number, ProfId, ProfId[], number, ProfId[]][])(
    'school %i, a %s teacher teaches %s in %i turns', (level, teacher, pupils, turns, after) => {
      school(level, teacher, pupils);
      for (let t = 1; t < turns; t++) colonyTurn(c);
      expect(c.p.slice(1).map((p) => p.prof)).toEqual(pupils);
      colonyTurn(c);
      expect(c.p.slice(1).map((p) => p.prof)).toEqual(after);
      expect(c.p[0]!.tt).toBe(0);
      expect(texts().at(-1)).toMatch(/^Jamestown: Ausbildung beendet – /);
    },
  );

  test('a teacher of a level-3 trade in a school of level 2 teaches nobody', () => {
    school(2, 'statesman', ['free']);
    for (let t = 0; t < 20; t++) colonyTurn(c);
    expect(c.p[1]!.prof).toBe('free');
    expect(c.p[0]!.tt ?? 0).toBe(0);
  });

  test.each([
    // the turn, food in store, the pupil afterwards
    ['the governor sends the teacher to the fields after a birth', 199, 'farmer'],
    ['the teacher starves', -10, 'free'],
  ])('a course one turn from its end, when %s (%i food): the pupil is %s', (_w, stored, after) => {
    c.auto = 1;
    c.b.school = 1;
    c.p = [idle(), { prof: 'farmer', job: JI.teacher, tile: null, tt: 3 }];
    c.s[food] = stored;
    colonyTurn(c);
    expect(c.p[1]?.job ?? null).not.toBe(JI.teacher);
    expect(c.p[0]!.prof).toBe(after);
  });

  test('at pace 0.45 the shortest course is 2 turns', () => {
    G.pace = 0.45;
    school(1, 'farmer', ['free']);
    colonyTurn(c);
    colonyTurn(c);
    expect(c.p[1]!.prof).toBe('farmer');
    expect(texts()).toContain('Jamestown: Ausbildung beendet – Meisterbauer.');
  });
});

describe('store limit, market and spoilage', () => {
  test('food above the limit stays; other goods are cut to it', () => {
    c.p = [idle()];
    c.s[food] = 150;
    c.s[sugar] = 180;
    colonyTurn(c);
    expect(c.s[food]).toBe(153);
    expect(c.s[sugar]).toBe(100);
    expect(texts()).toEqual(['Jamestown: Das Lager ist voll, Zucker verdirbt.']);
  });

  test.each([
    [GI.tools, 'Werkzeuge verderben'],
    [GI.furs, 'Pelze verderben'],
    [GI.ore, 'Erz verdirbt'],
  ])('spoilage of good %i reads "%s"', (g, words) => {
    c.p = [idle()];
    c.s[g] = 180;
    colonyTurn(c);
    expect(texts()).toEqual([`Jamestown: Das Lager ist voll, ${words}.`]);
  });

  test('spoilage is told only every fourth turn and only for more than 2 lost', () => {
    c.p = [idle()];
    c.s[sugar] = 180;
    G.turn = 1;
    colonyTurn(c);
    expect(c.s[sugar]).toBe(100);
    G.turn = 4;
    c.s[sugar] = 102;
    colonyTurn(c);
    expect(texts()).toEqual([]);
  });

  test.each([
    // market level, father, at war with the crown, sells
    [0, false, false, false],
    [1, false, false, false],
    [1, true, false, true],
    [2, false, false, true],
    [2, false, true, false],
    [2, true, true, true],
  ])('market %i, trade father %s, war with the crown %s: sells %s', (level, hamvik, war, sells) => {
    c.p = [idle()];
    c.b.market = level;
    c.b.store = 1;
    if (hamvik) G.nations[0]!.fathers.push('hamvik');
    if (war) G.nations[0]!.rev = rebel(1);
    c.s[sugar] = 150;
    colonyTurn(c);
    expect(c.s[sugar]).toBe(sells ? 50 : 150);
    expect(G.nations[0]!.gold > 1000).toBe(sells);
    // A colony's market presses the price half as hard: 100 sugar count 100, not 200.
    expect(G.nations[0]!.traffic[sugar]).toBe(sells ? 100 : 0);
  });

  test('the market keeps what the colony needs unless told otherwise, never food', () => {
    c.p = [idle()];
    c.b.market = 2;
    for (const g of [food, lumber, tools, furs, cloth]) c.s[g] = 90;
    c.sellOn[furs] = 0;
    c.sellOn[tools] = 1;
    colonyTurn(c);
    expect(c.s[food]).toBe(93);
    expect(c.s[lumber]).toBe(90);
    expect(c.s[furs]).toBe(90);
    expect(c.s[tools]).toBe(25);
    expect(c.s[cloth]).toBe(25);
  });

  test('a boycotted good stays', () => {
    c.p = [idle()];
    c.b.market = 2;
    c.s[cloth] = 90;
    G.nations[0]!.boycott[cloth] = 9999;
    colonyTurn(c);
    expect(c.s[cloth]).toBe(90);
  });
});

test('the palisade father fortifies a colony of three', () => {
  G.nations[0]!.fathers.push('bovanne');
  c.p = [idle(), idle()];
  c.s[food] = 100;
  colonyTurn(c);
  expect(c.b.fort ?? 0).toBe(0);
  c.p.push(idle());
  colonyTurn(c);
  expect(c.b.fort).toBe(1);
});

test('hammers gather and build, and each worker\'s output is kept for display', () => {
  c.p = [{ prof: 'carpenter', job: JI.carpenter, tile: null }, { prof: 'free', job: JI.lumber, tile: 0 }];
  c.s[lumber] = 6;
  c.q = [];
  colonyTurn(c);
  expect(c.ham).toBe(6);
  expect(c.p.map((p) => p.y)).toEqual([6, 0]);
});
