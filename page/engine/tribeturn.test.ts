import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { addColony } from './colonies';
import { makeRng } from '../world/index';
import { stateForDraw, testWorld } from './fixture';
import { G } from './state';
import { tribesTurn } from './tribeturn';
import { addVillage } from './tribes';
import { addUnit } from './units';
import type { TribeStanding, Unit, Village } from './types';

const ARAWAK = 2; // goal peace, tech 1
const SIOUX = 6; // goal land

// A wide island: villages on the west, room for colonies on the east.
function island(): void {
  testWorld(`
    ~~~~~~~~~~~~~~~~~~~~~~~~
    ~......................~
    ~......................~
    ~......................~
    ~......................~
    ~......................~
    ~......................~
    ~......................~
    ~~~~~~~~~~~~~~~~~~~~~~~~`);
}

const standing = (n: number, tribe: number): TribeStanding => G.nations[n]!.tribe[tribe]!;
const texts = (): string[] => G.news.map((e) => e.text);
const tribeUnits = (tribe: number): Unit[] => Object.values(G.units).filter((u) => u.n === tribe + 4);

function turns(k: number): void {
  for (let i = 0; i < k; i++) {
    G.turn++;
    tribesTurn();
  }
}

let v: Village;
beforeEach(() => {
  island();
  v = addVillage(ARAWAK, 3, 4, true);
  v.grow = 0;
});

describe('war and peace', () => {
  test('at anger 34 a war ends on its 16th turn', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, war: 1, warAge: 0, anger: 34 });
    turns(15);
    expect(standing(0, ARAWAK).war).toBe(1);
    expect(standing(0, ARAWAK).warAge).toBe(15);
    turns(1);
    expect(standing(0, ARAWAK).war).toBe(0);
    expect(texts()).toContain('Die Arawak wollen wieder Frieden.');
  });

  test('a war begun without an age counts from 0 and ends in time', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, war: 1, anger: 20 });
    turns(16);
    expect(standing(0, ARAWAK).war).toBe(0);
  });

  test('an angry tribe digs up the hatchet: treaty and alliance end', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, anger: 90, treaty: 1, ally: 1 });
    // Anger 90 − 0.5 stays above 82; the first draw of the turn decides the war.
    G.rng.s = stateForDraw(0, 0.04);
    turns(1);
    expect(standing(0, ARAWAK)).toMatchObject({ war: 1, warAge: 0, treaty: 0, ally: 0 });
    const e = G.news.find((n) => n.text === 'Die Arawak graben das Kriegsbeil gegen uns aus!');
    expect(e).toMatchObject({ kind: 'bad', x: 3, y: 4, now: 1 });
  });

  test('settlers close by press on the tribe; calming goes on elsewhere', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, anger: 10 });
    Object.assign(standing(1, ARAWAK), { met: 1, anger: 10 });
    const c = addColony(0, 5, 4, 'Jamestown');
    c.p = [{ prof: 'free', job: 0, tile: 0 }, { prof: 'free', job: 0, tile: 1 }, { prof: 'free', job: 0, tile: 2 }, { prof: 'free', job: 0, tile: 3 }];
    turns(1);
    // (4 − 2) × 0.035 × √4 = 0.14, raised by 0.6 for a peaceful tribe.
    expect(standing(0, ARAWAK).anger).toBeCloseTo(10 - 0.22 + 0.14 * 0.6, 9);
    expect(standing(1, ARAWAK).anger).toBeCloseTo(10 - 0.22, 9);
  });

  test('a joint war lapses after its last turn', () => {
    standing(1, ARAWAK).met = 1;
    standing(1, ARAWAK).joint = { n: 0, until: 5 };
    G.turn = 4;
    turns(1);
    expect(standing(1, ARAWAK).joint).toEqual({ n: 0, until: 5 });
    turns(1);
    expect(standing(1, ARAWAK).joint).toBeNull();
  });
});

describe('treaty deliveries', () => {
  test('every 6th turn the nearest colony receives 25 of a village good', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, treaty: 1 });
    const far = addColony(0, 20, 4, 'Fern');
    const near = addColony(0, 12, 4, 'Nah');
    G.turn = 4;
    turns(1);
    expect(near.s.reduce((a, b) => a + b, 0)).toBe(0);
    turns(1);
    expect(G.turn).toBe(6);
    expect(near.s.reduce((a, b) => a + b, 0)).toBe(25);
    expect(far.s.reduce((a, b) => a + b, 0)).toBe(0);
    const e = G.news.find((n) => n.kind === 'trade');
    expect(e?.text).toMatch(/^Die Arawak liefern 25 .+ nach Nah\.$/);
  });

  test('without a colony nothing is delivered and nothing breaks', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, treaty: 1 });
    G.turn = 5;
    expect(() => turns(1)).not.toThrow();
    expect(G.news.filter((n) => n.kind === 'trade')).toEqual([]);
  });

  test('a village without goods of its own delivers furs', () => {
    testWorld(`
      ~~~~~~~~~~~~~~
      ~###.........~
      ~#.#.........~
      ~###.........~
      ~~~~~~~~~~~~~~`);
    addVillage(ARAWAK, 2, 2, true);
    Object.assign(standing(0, ARAWAK), { met: 1, treaty: 1 });
    const c = addColony(0, 10, 2, 'Nah');
    G.turn = 5;
    turns(1);
    expect(c.s[GI.furs]).toBe(25);
  });
});

describe('converts', () => {
  test('come to the mission nation\'s nearest colony; a village keeps at least one inhabitant', () => {
    Object.assign(standing(0, ARAWAK), { met: 1 });
    G.nations[0]!.fathers.push('almavinde');
    const c = addColony(0, 10, 4, 'Nah');
    v.mission = { n: 0, ex: 1 };
    v.pop = 1.5;
    v.max = 1.5;
    let lowest = v.pop;
    for (let i = 0; i < 400; i++) {
      turns(1);
      lowest = Math.min(lowest, v.pop);
    }
    const converts = Object.values(G.units).filter((u) => u.prof === 'convert');
    expect(converts.length).toBeGreaterThan(0);
    expect(lowest).toBe(1);
    for (const u of converts) expect([u.x, u.y, u.t, u.n]).toEqual([c.x, c.y, 'colonist', 0]);
    expect(G.news.filter((n) => n.text === 'Nah: Ein Bekehrter schließt sich uns an.').length).toBe(converts.length);
  });

  test.each([
    ['no colony', () => {}],
    ['a colony 12 tiles away', () => addColony(0, 15, 4, 'Fern')],
    ['a war', () => { addColony(0, 10, 4, 'Nah'); Object.assign(standing(0, ARAWAK), { war: 1, warAge: 0 }); }],
  ])('none with %s: the village keeps its people', (_, set) => {
    Object.assign(standing(0, ARAWAK), { met: 1 });
    G.nations[0]!.fathers.push('almavinde');
    set();
    v.mission = { n: 0, ex: 1 };
    v.pop = 5;
    v.max = 5;
    const war = standing(0, ARAWAK).war;
    for (let i = 0; i < 100; i++) {
      // Raids calm the tribe; this war is kept from ending.
      standing(0, ARAWAK).warAge = 0;
      turns(1);
      expect(standing(0, ARAWAK).war).toBe(war);
    }
    expect(v.pop).toBe(5);
    expect(Object.values(G.units).filter((u) => u.prof === 'convert')).toEqual([]);
  });

  test('with the father who frees converts they come as free colonists', () => {
    Object.assign(standing(0, ARAWAK), { met: 1 });
    G.nations[0]!.fathers.push('almavinde', 'vantollo');
    addColony(0, 10, 4, 'Nah');
    v.mission = { n: 0, ex: 1 };
    v.pop = 9;
    v.max = 9;
    turns(200);
    const people = Object.values(G.units).filter((u) => u.n === 0);
    expect(people.length).toBeGreaterThan(0);
    expect(people.every((u) => u.prof === 'free')).toBe(true);
  });
});

describe('villages', () => {
  test('grow back one inhabitant every 25 turns, up to their size', () => {
    v.pop = 7;
    v.max = 8;
    turns(24);
    expect(v.pop).toBe(7);
    turns(1);
    expect(v.pop).toBe(8);
    turns(50);
    expect(v.pop).toBe(8);
  });

  test('a land tribe at full size founds a village three tiles out', () => {
    island();
    const home = addVillage(SIOUX, 6, 4, true);
    home.grow = 24;
    home.pop = home.max;
    G.rng.s = stateForDraw(0, 0.15);
    turns(1);
    const made = G.villages.filter((w) => w.tribe === SIOUX && w !== home);
    expect(made).toHaveLength(1);
    const w = made[0]!;
    expect(Math.max(Math.abs(w.x - 6), Math.abs(w.y - 4))).toBe(3);
    expect([Math.abs(w.x - 6) % 3, Math.abs(w.y - 4) % 3]).toEqual([0, 0]);
    expect(w.cap).toBe(0);
  });

  test('a new village goes to the one fit tile among the eight three steps out', () => {
    // Of the tiles three steps from the Sioux village at (4, 4) only (7, 1) will do: the
    // others are sea, mountains, arctic, beside another village, or held by a unit.
    testWorld(`
      ~~~~~~~~~~
      ~^~~~~~.~~
      ~.......~~
      ~.......~~
      ~#..V....~
      ~.......V~
      ~........~
      ~~...~.#~~
      ~~~~~~~~~~`);
    const [home, other] = G.villages;
    Object.assign(home!, { tribe: SIOUX, grow: 24, pop: home!.max });
    Object.assign(other!, { tribe: 7, grow: 0 });
    addUnit(1, 'soldier', 4, 7);
    G.rng.s = stateForDraw(0, 0.15);
    turns(1);
    const made = G.villages.filter((w) => w !== home && w !== other);
    expect(made.map((w) => [w.x, w.y, w.tribe, w.cap])).toEqual([[7, 1, SIOUX, 0]]);
  });

  test.each([
    [9, 3],
    [2, 1],
    [5, 2],
  ])('a village of %i raises at most %i warriors', (pop, most) => {
    v.pop = pop;
    v.max = pop;
    turns(300);
    const homes = tribeUnits(ARAWAK).filter((u) => u.home === v.id);
    expect(homes.length).toBe(most);
  });

  test('horses and muskets make mounted warriors; a musket stock is used up', () => {
    v.horses = 1;
    v.arms = 1;
    v.pop = 3;
    v.max = 3;
    turns(100);
    const [u] = tribeUnits(ARAWAK);
    expect(u?.t).toBe('mountedwarrior');
    expect(v.arms).toBe(0);
    expect(v.horses).toBe(1);
  });
});

describe('a choice with nothing to choose from spends no draw', () => {
  // One village alone on a rock in the sea: no tile around it to settle or to roam to.
  const rock = (): Village => {
    testWorld(`
      ~~~
      ~V~
      ~~~`);
    return G.villages[0]!;
  };
  const after = (s: number, draws: number): number => {
    const r = makeRng({ s });
    for (let k = 0; k < draws; k++) r();
    return r.state.s;
  };

  test('a land tribe at full size with no fit tile founds nothing: growth and warrior draws only', () => {
    const home = rock();
    Object.assign(home, { tribe: SIOUX, grow: 24, pop: home.max });
    const s = stateForDraw(0, 0.15);
    G.rng.s = s;
    turns(1);
    expect(G.villages).toEqual([home]);
    expect(G.rng.s).toBe(after(s, 2));
  });

  test('a warrior with no free tile around it stays, after the one draw to roam', () => {
    const home = rock();
    Object.assign(home, { grow: 0, pop: 3, max: 3 });
    const u = addUnit(4, 'brave', 1, 1, { home: home.id });
    const s = stateForDraw(0, 0.5);
    G.rng.s = s;
    turns(1);
    expect([u.x, u.y]).toEqual([1, 1]);
    expect(G.rng.s).toBe(after(s, 1));
  });
});

describe('warriors', () => {
  test('a homeless warrior takes the first village as home and rests', () => {
    const u = addUnit(ARAWAK + 4, 'brave', 8, 4, { home: 9999, mv: 0 });
    turns(1);
    expect(u.home).toBe(v.id);
    expect([u.x, u.y]).toEqual([8, 4]);
  });

  test('roam within three tiles of home, never onto a village', () => {
    const u = addUnit(ARAWAK + 4, 'brave', 3, 5, { home: v.id });
    for (let i = 0; i < 100; i++) {
      turns(1);
      expect(Math.max(Math.abs(u.x - 3), Math.abs(u.y - 4))).toBeLessThanOrEqual(3);
    }
  });

  test('march on a colony of a nation at war and attack it', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, war: 1, warAge: 0, anger: 95 });
    addColony(0, 9, 4, 'Jamestown').p = [{ prof: 'free', job: 0, tile: 0 }];
    addUnit(ARAWAK + 4, 'brave', 4, 4, { home: v.id });
    turns(6);
    expect(G.news.some((e) => e.fight !== undefined)).toBe(true);
  });

  test('leave alone a colony beyond nine tiles', () => {
    Object.assign(standing(0, ARAWAK), { met: 1, war: 1, warAge: 0, anger: 95 });
    addColony(0, 16, 4, 'Fern');
    const u = addUnit(ARAWAK + 4, 'brave', 4, 4, { home: v.id });
    turns(10);
    expect(Math.abs(u.x - 3)).toBeLessThanOrEqual(3);
    expect(G.news.some((e) => e.fight !== undefined)).toBe(false);
  });
});
