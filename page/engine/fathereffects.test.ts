// Every founding father's lasting effect, seen where its rule lives: the same small world
// once without the father and once with him.
import { beforeEach, describe, expect, test } from 'vitest';
import { GI, JI, type FatherId } from '../rules/index';
import { attack } from './attack';
import { bestDefender, combat, type VirtualDefender } from './combat';
import { sol } from './colony';
import { colonyTurn } from './colonyturn';
import { canBuild } from './construction';
import { crossTime, drawEmigrant } from './crossing';
import { taxAnswer } from './crown';
import { peacePrice } from './diplomacy';
import { stateForDraw, testWorld } from './fixture';
import { foundColony } from './founding';
import { lootValue } from './capture';
import { angerTribe } from './actions';
import { marketTurn } from './market';
import { maxMoves } from './movecost';
import { workRate } from './pioneer';
import { produce } from './production';
import { nCols } from './queries';
import { exploreRuin } from './ruins';
import { G } from './state';
import { idx } from '../world/index';
import { sight, tileYield } from './tiles';
import { crownShare } from './treasure';
import { tribesTurn } from './tribeturn';
import { addUnit } from './units';
import { mission } from './visits';
import { indoorOut } from './workplaces';
import type { Colonist, Colony } from './types';

// A colony of England at (2, 1), a village of tribe 0 at (5, 1), forest at (2, 2).
const WORLD = `~~~~~~~~~
               ~.C..V..~
               ~.E.....~
               ~.......~
               ~~~~~~~~~`;

const people = (k: number, o: Partial<Colonist> = {}): Colonist[] =>
  Array.from({ length: k }, () => ({ prof: 'free' as const, job: null, tile: null, ...o }));
let c: Colony;

beforeEach(() => {
  testWorld(WORLD);
  c = nCols(0)[0]!;
  c.p = people(1);
  c.s[GI.food] = 100;
});

const war = (): void => {
  G.nations[0]!.rel[1] = -1;
  G.nations[1]!.rel[0] = -1;
};

// Each row: the father, the nation that gets him, what is measured, and the result
// without and with him.
const ROWS: [FatherId, number, () => unknown, unknown, unknown][] = [
  ['lindquell', 0, () => { c.p = people(12); c.b.rum = 2; return canBuild(c, 'rum'); }, 'braucht Bervo Lindquell', null],
  ['eschvey', 0, () => { G.turn = 5; taxAnswer(0, { up: 1, g: GI.sugar }, false); return G.nations[0]!.boycott[GI.sugar]; }, 9999, 15],
  ['vrelling', 0, () => { foundColony(addUnit(0, 'colonist', 4, 2)); return G.nations[0]!.tribe[0]!.anger; }, 8, 2],
  ['hamvik', 0, () => { c.b.market = 1; c.s[GI.sugar] = 150; colonyTurn(c); return G.nations[0]!.sold[GI.sugar]! > 0; }, false, true],
  ['kettelbor', 0, () => { marketTurn(0); return G.nations[0]!.traffic[GI.sugar]; }, -20, -40],
  ['tessaro', 1, () => [maxMoves(addUnit(1, 'caravel', 0, 1)), crossTime(1)], [12, 2], [15, 1]],
  ['quelmont', 0, () => workRate(addUnit(0, 'pioneer', 2, 1)), 1, 2],
  ['argallez', 0, () => {
    const u = addUnit(0, 'colonist', 3, 2);
    G.map.ruin[idx(3, 3)] = 1;
    G.rng.s = stateForDraw(0, 0.05);
    exploreRuin(u, idx(3, 3));
    return [sight(addUnit(0, 'soldier', 3, 2)), u.dead ?? 0];
  }, [1, 1], [2, 0]],
  ['oskridge', 0, () => tileYield(idx(2, 2), JI.trapper, 'free', 0), 3, 6.24],
  ['bovanne', 0, () => { c.p = people(3); colonyTurn(c); return c.b.fort ?? 0; }, 0, 1],
  ['pirezda', 0, () => {
    G.nations[0]!.tax = 10;
    G.rng.s = 7;
    const loot = lootValue(G.villages[0]!, 0);
    return [crownShare(addUnit(0, 'treasure', 2, 1, { val: 1000 }), false), loot];
  }, [50, 11550], [10, 17320]],
  ['kelvaste', 0, () => {
    // Forty won fights of a green soldier: a veteran after each one only with the father.
    war();
    let promoted = 0;
    for (let k = 0; k < 40; k++) {
      const u = addUnit(0, 'soldier', 3, 3);
      addUnit(1, 'colonist', 4, 3);
      G.rng.s = stateForDraw(0, 0.01);
      const f = attack(u, 4, 3);
      if ('win' in f && f.win && u.prof === 'soldier') promoted++;
    }
    return promoted;
  }, 0, 40],
  ['quorridge', 0, () => {
    c.s[GI.muskets] = 50;
    const def = bestDefender(c.x, c.y, addUnit(1, 'soldier', 3, 1)) as VirtualDefender;
    return [def.t, def.armed];
  }, ['colonist', false], ['soldier', true]],
  ['marsquey', 0, () => {
    war();
    const r = combat(addUnit(0, 'privateer', 1, 3), addUnit(1, 'merchantman', 1, 4));
    return r.A.some(([label]) => label === 'Colwin Marsquey');
  }, false, true],
  ['brennemore', 0, () => indoorOut(c, JI.statesman, 'statesman', 0).out, 6, 6.6000000000000005],
  ['mirqua', 0, () => { angerTribe(0, 0, 10); return G.nations[0]!.tribe[0]!.anger; }, 10, 5],
  ['wirrendal', 0, () => {
    G.nations[0]!.tax = 20;
    c.p = people(1, { prof: 'statesman', job: JI.statesman });
    return produce(c).bells;
  }, 7, 7.840000000000001],
  ['munquez', 0, () => sol(c), 0, 0.05],
  ['dorrabee', 0, () => { war(); return peacePrice(0, 1) > 0; }, true, false],
  ['tolvenhurst', 0, () => {
    const drawn = Array.from({ length: 300 }, () => drawEmigrant(0));
    return drawn.some((p) => p === 'criminal' || p === 'servant');
  }, true, false],
  ['lamberdeen', 0, () => { c.b.church = 1; return indoorOut(c, JI.preacher, 'preacher', 0).out; }, 6, 9],
  ['cavodier', 0, () => {
    const v = G.villages[0]!;
    v.mission = { n: 1, ex: 0 };
    G.rng.s = stateForDraw(0.4, 0.6);
    return mission(addUnit(0, 'missionary', 4, 1), v) === 'Unser Missionar wurde als Ketzer vertrieben.';
  }, true, false],
];

describe('lasting effects, without and with the father', () => {
  test.each(ROWS)('%s', (id, n, probe, without, withFather) => {
    expect(probe()).toEqual(without);
    testWorld(WORLD);
    c = nCols(0)[0]!;
    c.p = people(1);
    c.s[GI.food] = 100;
    G.nations[n]!.fathers = [id];
    expect(probe()).toEqual(withFather);
  });
});

describe('converts from the missions', () => {
  // Many tribal turns with our mission beside the colony: how many converts come, and as whom.
  function converts(fathers: FatherId[]): { count: number; free: number } {
    testWorld(WORLD);
    G.nations[0]!.fathers = fathers;
    const v = G.villages[0]!;
    v.mission = { n: 0, ex: 1 };
    G.nations[0]!.tribe[0]!.met = 1;
    let count = 0;
    let free = 0;
    for (let t = 0; t < 400; t++) {
      v.pop = 8;
      const before = new Set(Object.keys(G.units));
      tribesTurn();
      for (const [key, u] of Object.entries(G.units)) {
        if (before.has(key) || u.n !== 0) continue;
        count++;
        if (u.prof === 'free') free++;
      }
    }
    return { count, free };
  }

  test('almavinde: twice as many converts', () => {
    const plain = converts([]);
    const twice = converts(['almavinde']);
    expect(plain.count).toBeGreaterThan(3);
    expect(twice.count).toBeGreaterThan(plain.count * 1.4);
    expect(plain.free).toBe(0);
  });

  test('vantollo: converts arrive as free colonists', () => {
    const r = converts(['vantollo']);
    expect(r.count).toBeGreaterThan(3);
    expect(r.free).toBe(r.count);
  });
});
