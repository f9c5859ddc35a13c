import { beforeEach, describe, expect, test } from 'vitest';
import { GI, GOODS } from '../rules/index';
import { libCap } from './colony';
import { applyEvent, randomEvent, type EventId } from './events';
import { rebel, testWorld } from './fixture';
import { nCols, nUnits } from './queries';
import { G } from './state';
import { addUnit } from './units';
import type { Colony } from './types';

let c: Colony;

beforeEach(() => {
  testWorld(`~~~~~
             ~.C.~
             ~~~~~`);
  c = nCols(0)[0]!;
  c.p = Array.from({ length: 4 }, () => ({ prof: 'free' as const, job: null, tile: null }));
});

describe('each event', () => {
  test('harvest: 60 food', () => {
    c.s[GI.food] = 5;
    expect(applyEvent(0, 'harvest')).toEqual({ text: 'Eine reiche Ernte in Jamestown: 60 Nahrung zusätzlich.', x: c.x, y: c.y });
    expect(c.s[GI.food]).toBe(65);
  });

  test.each([
    [{ food: 40, furs: 40 }, 'food', 12],
    [{ food: 20, cloth: 50 }, 'cloth', 15],
    [{ sugar: 33 }, null, 0],
  ] as const)('fire in store %j burns 30 %% of the largest stock, only when at least 10', (store, good, amount) => {
    for (const [g, q] of Object.entries(store)) c.s[GI[g as keyof typeof GI]] = q;
    const out = applyEvent(0, 'fire');
    if (good === null) {
      expect(out).toBeNull();
      expect(c.s[GI.sugar]).toBe(33);
      return;
    }
    expect(out?.text).toBe(`Ein Feuer im Lager von Jamestown vernichtet ${amount} ${GOODS[GI[good]]!.n}.`);
    expect(c.s[GI[good]]).toBe(store[good as keyof typeof store]! - amount);
  });

  test('fashion: a price rises by 3, at most to its ceiling; none at the ceiling', () => {
    const nation = G.nations[0]!;
    const out = applyEvent(0, 'fashion')!;
    const g = GOODS.findIndex((x) => out.text.startsWith(`${x.n} ist`));
    expect(nation.price[g]).toBe(Math.min(GOODS[g]!.e[2], GOODS[g]!.e[0] + 3));
    expect(out.text).toBe(`${GOODS[g]!.n} ist in Europa in Mode. Der Preis steigt auf ${nation.price[g]}.`);
    nation.price = GOODS.map((x) => x.e[2] - 1);
    const near = applyEvent(0, 'fashion')!;
    const h = GOODS.findIndex((x) => near.text.startsWith(`${x.n} ist`));
    expect(nation.price[h]).toBe(GOODS[h]!.e[2]);
    nation.price = GOODS.map((x) => x.e[2]);
    expect(applyEvent(0, 'fashion')).toBeNull();
  });

  test('volunteer: an expert waits on the quay', () => {
    const out = applyEvent(0, 'volunteer')!;
    const u = nUnits(0).at(-1)!;
    expect(u.eu).toBe('dock');
    expect(['farmer', 'carpenter', 'fish', 'lumber', 'preacher', 'smith']).toContain(u.prof);
    expect(out.text).toMatch(/^In London wartet ein Freiwilliger: .+\.$/);
    expect(out.eu).toBe(1);
  });

  test('speech: +12 liberty in a colony of more than 3; none in smaller ones', () => {
    c.lib = 0;
    expect(applyEvent(0, 'speech')?.text).toBe('Eine mitreißende Rede in Jamestown stärkt die Freiheitsbewegung.');
    expect(c.lib).toBe(12);
    c.lib = libCap(c) - 2;
    applyEvent(0, 'speech');
    expect(c.lib).toBe(libCap(c));
    c.p.pop();
    expect(applyEvent(0, 'speech')).toBeNull();
  });

  test('storm: only a ship on the map with moves left is held', () => {
    const idle = addUnit(0, 'caravel', 0, 1, { mv: 0 });
    const away = addUnit(0, 'galleon', 0, 0, { eu: 'port' });
    expect(applyEvent(0, 'storm')).toBeNull();
    const ship = addUnit(0, 'merchantman', 4, 1);
    expect(applyEvent(0, 'storm')).toEqual({ text: 'Ein Sturm hält unser Schiff fest (Handelsschiff).', x: 4, y: 1 });
    expect([ship.mv, idle.mv, away.mv]).toEqual([0, 0, 18]);
  });

  test('without a colony or a ship, the events that need one find nothing and spend no chance', () => {
    G.colonies = [];
    const seed = G.rng.s;
    for (const id of ['harvest', 'fire', 'speech', 'storm'] as EventId[]) expect(applyEvent(0, id)).toBeNull();
    expect(G.rng.s).toBe(seed);
  });
});

describe('randomEvent', () => {
  // A world in which every event finds something to act on, reset after each turn.
  function turns(k: number): number {
    const ship = addUnit(0, 'merchantman', 4, 1);
    let events = 0;
    for (let t = 0; t < k; t++) {
      ship.mv = 18;
      c.s[GI.food] = 100;
      G.nations[0]!.price = GOODS.map((x) => x.e[0]);
      G.news = [];
      if (randomEvent(0)) events++;
    }
    return events;
  }

  test('about 0.078 events a turn at pace 0.45, 0.035 at pace 1, with a news entry each', () => {
    G.turn = 8;
    G.pace = 0.45;
    const short = turns(20000) / 20000;
    expect(short).toBeGreaterThan(0.07);
    expect(short).toBeLessThan(0.086);
    G.pace = 1;
    const long = turns(20000) / 20000;
    expect(long).toBeGreaterThan(0.03);
    expect(long).toBeLessThan(0.04);
    for (let s = 0; ; s++) {
      G.rng.s = s;
      G.news = [];
      const out = randomEvent(0);
      if (!out) continue;
      expect(G.news).toEqual([expect.objectContaining({ kind: 'event', text: out.text })]);
      break;
    }
  });

  test.each([
    ['before turn 8', () => { G.turn = 7; }],
    ['at war with the king', () => { G.turn = 50; G.nations[0]!.rev = rebel(40); }],
  ])('none %s', (_, setup) => {
    setup();
    G.pace = 0.45;
    expect(turns(500)).toBe(0);
  });
});
