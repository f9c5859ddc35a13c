import { beforeEach, describe, expect, test } from 'vitest';
import { rebel, stateForDraw, testWorld } from './fixture';
import { JI } from '../rules/index';
import { colonyTurn } from './colonyturn';
import { crownOf, declare } from './independence';
import { blockaders, harbourDefence, kingsWar, landingTarget } from './kingswar';
import { nCols, nUnits } from './queries';
import { G, bind, unitsAt } from './state';
import { libCap } from './colony';
import { addUnit, removeUnit } from './units';
import type { Colony, Unit } from './types';

// A harbour on sea lanes with a hill and a mountain behind it, and an inland colony.
const WORLD = `~~~~~~~~~~
               ~=.n......
               ~=C.......
               ~=.^......
               ~.........
               ~.....C...
               ~.........`;

const crown = crownOf(0);
const nat = () => G.nations[0]!;
let port: Colony;
let inland: Colony;

const people = (c: Colony, k: number): void => {
  c.p = Array.from({ length: k }, () => ({ prof: 'free' as const, job: null, tile: null }));
};
const kingUnits = (): Unit[] => nUnits(crown);
const land = (): Unit[] => kingUnits().filter((u) => u.t !== 'manowar');

beforeEach(() => {
  testWorld(WORLD);
  [port, inland] = nCols(0) as [Colony, Colony];
  people(port, 4);
  people(inland, 2);
  G.turn = 11;
  nat().rev = rebel(10);
});

describe('landings', () => {
  test.each([
    // difficulty, wave, regiments at home (inf, cav, art), landed by type
    [2, 0, [12, 6, 6], { regular: 3, cavalry: 3, artillery: 2 }],
    [3, 0, [12, 6, 6], { regular: 3, cavalry: 3, artillery: 3 }],
    [2, 1, [12, 6, 6], { regular: 2, cavalry: 2, artillery: 2 }],
    [4, 2, [12, 6, 6], { regular: 3, cavalry: 2, artillery: 2 }],
    [2, 1, [2, 1, 0], { regular: 2, cavalry: 1 }],
    [2, 0, [0, 8, 0], { cavalry: 8 }],
    [2, 1, [1, 0, 9], { regular: 1, artillery: 5 }],
  ] as const)('level %i, wave %i, army %j lands %j', (L, wave, [inf, cav, art], want) => {
    G.diff = L;
    nat().rev!.wave = wave;
    nat().king = { inf, cav, art, ships: 4, next: 0 };
    kingsWar(0);
    const got: Record<string, number> = {};
    for (const u of land()) got[u.t] = (got[u.t] ?? 0) + 1;
    expect(got).toEqual(want);
    const total = Object.values(want).reduce((a, b) => a + b, 0);
    const k = nat().king;
    expect(k.inf + k.cav + k.art).toBe(inf + cav + art - total);
    expect(nat().rev!.wave).toBe(wave + 1);
    expect(G.news.find((e) => e.kind === 'bad')).toMatchObject({ text: 'Königstruppen landen bei Jamestown!', x: 2, y: 2, now: 1 });
  });

  test('the first three regiments go infantry, cavalry, artillery, tile by tile', () => {
    kingsWar(0);
    expect(land().slice(0, 4).map((u) => [u.t, u.x, u.y])).toEqual([
      ['regular', 3, 3], ['cavalry', 3, 1], ['artillery', 3, 3], ['regular', 3, 1],
    ]);
  });

  test('from level 2 only the two strongest tiles are used, below every free land tile', () => {
    kingsWar(0);
    expect(new Set(land().map((u) => `${u.x},${u.y}`))).toEqual(new Set(['3,3', '3,1']));
    testWorld(WORLD);
    [port] = nCols(0) as [Colony];
    people(port, 4);
    nat().rev = rebel(10);
    G.turn = 11;
    G.diff = 1;
    kingsWar(0);
    expect(new Set(land().map((u) => `${u.x},${u.y}`))).toEqual(new Set(['2,1', '3,1', '3,2', '3,3', '2,3']));
  });

  test('landed troops have no moves and do not march this turn; a man-of-war comes along', () => {
    kingsWar(0);
    expect(land().every((u) => u.mv === 0 && u.ord === null)).toBe(true);
    expect(new Set(land().map((u) => u.x))).toEqual(new Set([3]));
    const ships = kingUnits().filter((u) => u.t === 'manowar');
    expect(ships).toHaveLength(1);
    expect(ships[0]!.x).toBe(1);
  });

  test.each([
    ['on the second turn after the declaration', () => { G.turn = 12; }],
    ['without a ship at home', () => { nat().king.ships = 0; }],
    ['without regiments at home', () => { nat().king = { ...nat().king, inf: 0, cav: 0, art: 0 }; addUnit(crown, 'regular', 8, 6); }],
  ])('no landing %s', (_, setup) => {
    setup();
    const before = kingUnits().length;
    kingsWar(0);
    expect(kingUnits().length).toBe(before);
    expect(nat().rev?.wave ?? 0).toBe(0);
  });

  test('on the fifth turn after the declaration the next wave comes', () => {
    G.turn = 15;
    nat().rev!.wave = 1;
    kingsWar(0);
    expect(nat().rev!.wave).toBe(2);
  });

  test('the target: most colonists for the least defence; the easy levels add chance', () => {
    testWorld(`~~~~~~~~~~
               ~.C....C.~
               ~........~
               ~~~~~~~~~~`);
    const [a, b] = nCols(0) as [Colony, Colony];
    people(a, 6);
    people(b, 4);
    addUnit(0, 'soldier', a.x, a.y);
    // a: 18 / (2 × 1.5 + 3) = 3; b: 12 / 3 = 4.
    expect(harbourDefence(a)).toBe(3);
    b.b.fort = 1;
    addUnit(0, 'artillery', b.x, b.y);
    // b: 12 / (5 × 2 + 3) < 1.
    G.diff = 3;
    expect(landingTarget(0)).toBe(a);
    G.diff = 0;
    const picks = new Set<Colony | null>();
    for (let s = 0; s < 100; s++) {
      G.rng.s = s;
      picks.add(landingTarget(0));
    }
    expect(picks).toEqual(new Set([a, b]));
  });
});

describe('blockade and time', () => {
  test.each([
    [0, 0],
    [1, 0.7],
    [3, 2.1],
    [4, 2.1],
  ])('%i warships on sea lanes: will and blockade −%s', (ships, worn) => {
    G.turn = 12;
    for (let k = 0; k < ships; k++) addUnit(0, 'frigate', 1, 1 + (k % 3));
    // A merchantman on a lane and a frigate on open ocean do not blockade.
    addUnit(0, 'merchantman', 1, 2);
    addUnit(0, 'frigate', 0, 6);
    expect(blockaders(0)).toBe(ships);
    kingsWar(0);
    expect(nat().rev!.block).toBeCloseTo(worn, 9);
    expect(nat().rev!.will).toBeCloseTo(100 - worn - (0.35 + 0.04 * 2), 9);
  });

  test('time alone without colonies: −0.35, and the rebellion is crushed', () => {
    G.colonies = [];
    const rev = nat().rev!;
    kingsWar(0);
    expect(rev.will).toBeCloseTo(99.65, 9);
    expect(nat().rev).toBeNull();
  });
});

describe('a war as declared', () => {
  test('the blockade counts from 0 on the first turn, so its ending can be reached', () => {
    nat().rev = null;
    G.turn = 30;
    port.lib = libCap(port);
    inland.lib = libCap(inland);
    addUnit(0, 'frigate', 1, 2);
    expect(declare(0)).toBe(true);
    G.turn = 32;
    kingsWar(0);
    expect(nat().rev!.block).toBeCloseTo(0.7, 9);
  });

  test('the turn\'s bells are kept in the record: a saved and loaded game recognises the same', () => {
    G.turn = 12;
    port.p = people4Statesmen();
    nat().rev!.rec = 250;
    colonyTurn(port);
    const bells = nat().tb!.b;
    expect(bells).toBeGreaterThan(10);
    const saved = JSON.stringify(G);
    kingsWar(0);
    const ally = nat().rev!.ally;
    bind(JSON.parse(saved));
    kingsWar(0);
    expect(nat().rev!.ally).toEqual(ally);
    expect(ally).toHaveLength(1);
  });
});

function people4Statesmen(): Colony['p'] {
  return Array.from({ length: 4 }, () => ({ prof: 'statesman' as const, job: JI.statesman, tile: null }));
}

describe('recognition', () => {
  beforeEach(() => {
    G.turn = 12;
    G.nations[1]!.rel[0] = 10;
    G.nations[2]!.rel[0] = 30;
    G.nations[3]!.rel[0] = 30;
  });

  test('the bells of the turn reach 260: the best relation recognises, troops and a frigate come', () => {
    nat().tb = { t: 11, b: 260 };
    kingsWar(0);
    const rev = nat().rev!;
    expect([rev.ally, nat().ally, rev.rec]).toEqual([[2], [2], 0]);
    expect(rev.will).toBeCloseTo(100 - 12 - 0.43, 9);
    expect(unitsAt(port.x, port.y).map((u) => u.t)).toEqual(['continental', 'continental', 'artillery', 'frigate']);
    expect(G.news.find((e) => e.kind === 'good')).toMatchObject({
      now: 1, text: 'Spanien erkennt uns an und schickt Truppen nach Jamestown. Der Kriegswille des Königs sinkt.',
    });
    expect(nat().tb!.b).toBe(0);
  });

  test('the second needs 600; no frigate; an enemy or a rebel does not recognise', () => {
    nat().rev!.ally = [2];
    G.nations[3]!.rev = rebel(5);
    G.nations[1]!.rel[0] = -5;
    nat().rel[1] = -5;
    nat().tb = { t: 11, b: 599 };
    kingsWar(0);
    expect(nat().rev!.rec).toBe(599);
    G.nations[3]!.rev = null;
    nat().tb = { t: 12, b: 1 };
    kingsWar(0);
    expect(nat().rev!.ally).toEqual([2, 3]);
    expect(unitsAt(port.x, port.y).map((u) => u.t)).toEqual(['continental', 'continental', 'artillery']);
  });

  test('with the father of favour the bells count 1.25 times', () => {
    nat().fathers = ['dorrabee'];
    nat().tb = { t: 11, b: 208 };
    kingsWar(0);
    expect(nat().rev!.ally).toEqual([2]);
  });

  test('without a harbour: no troops, and the text names no colony', () => {
    G.colonies = G.colonies.filter((c) => c !== port);
    nat().tb = { t: 11, b: 300 };
    kingsWar(0);
    expect(G.news.find((e) => e.kind === 'good')!.text).toBe('Spanien erkennt uns an und schickt Truppen. Der Kriegswille des Königs sinkt.');
  });
});

describe('the king\'s troops and ships', () => {
  beforeEach(() => {
    G.turn = 12;
  });

  test('the only king\'s unit in a colony he holds stays there fortified', () => {
    inland.n = crown;
    inland.held = 0;
    const u = addUnit(crown, 'regular', inland.x, inland.y, { mv: 0 });
    kingsWar(0);
    expect([u.x, u.y, u.ord, u.mv]).toEqual([inland.x, inland.y, 'fort', 3]);
  });

  test('a unit marches on the nearest colony; next to a hopeless assault it may dig in', () => {
    const u = addUnit(crown, 'regular', 8, 3, { mv: 0 });
    kingsWar(0);
    expect([u.x, u.y, u.mv]).toEqual([7, 4, 0]);
    removeUnit(u);
    // A fortress of fervent rebels with artillery dug in next door: below a 0.3 chance.
    const scene = (seed: number): Unit => {
      testWorld(WORLD);
      const c = nCols(0)[0]!;
      people(c, 4);
      c.b.fort = 3;
      c.lib = libCap(c);
      nat().rev = rebel(10);
      G.turn = 12;
      addUnit(0, 'artillery', c.x, c.y, { ord: 'fort' });
      const v = addUnit(crown, 'regular', 3, 2, { mv: 0 });
      G.rng.s = seed;
      return v;
    };
    let dug = 0;
    for (let s = 0; s < 100; s++) {
      const v = scene(s * 13);
      kingsWar(0);
      if (v.ord === 'fort' && v.x === 3 && v.y === 2) dug++;
    }
    expect(dug).toBeGreaterThan(45);
    expect(dug).toBeLessThan(75);
    const bold = scene(1);
    G.diff = 1;
    kingsWar(0);
    expect(bold.ord).toBeNull();
  });

  test('a ship attacks the first neighbouring rebel ship in direction order', () => {
    addUnit(crown, 'manowar', 1, 3);
    const south = addUnit(0, 'caravel', 1, 4);
    addUnit(0, 'caravel', 1, 2);
    kingsWar(0);
    const fights = G.news.filter((e) => e.fight);
    expect(fights).toHaveLength(1);
    expect(fights[0]).toMatchObject({ x: 1, y: 2 });
    expect(G.units[south.id]).toBe(south);
  });

  test('crushed inside the attack on the last harbour: no removed unit moves again', () => {
    G.colonies = G.colonies.filter((c) => c !== inland);
    const first = addUnit(crown, 'regular', 3, 2);
    const second = addUnit(crown, 'cavalry', 7, 6);
    G.rng.s = stateForDraw(0, 0.2);
    kingsWar(0);
    expect(port.n).toBe(0);
    expect(nat().rev).toBeNull();
    expect(G.over).toEqual({ n: 0, win: 0, how: 'Alle Hafenstädte sind in der Hand des Königs.' });
    expect([first.dead, second.dead]).toEqual([1, 1]);
    expect([second.x, second.y]).toEqual([7, 6]);
    expect(unitsAt(7, 6)).toEqual([]);
    expect(kingUnits()).toEqual([]);
  });

  test('freedom at the end of the turn when the will is spent', () => {
    nat().rev!.will = 0.3;
    kingsWar(0);
    expect(nat().free).toBe(12);
  });
});
