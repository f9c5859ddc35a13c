import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { FOREVER, bestSeller, boycottFine, crownAid, kingTurn, liftBoycott, nationPeople, taxAnswer } from './crown';
import { rebel, testWorld } from './fixture';
import { buy, marketTurn, sell } from './market';
import { nCols, nUnits } from './queries';
import { G } from './state';
import { addUnit } from './units';
import type { Colony } from './types';

const nat = (n = 0) => G.nations[n]!;
let a: Colony;
let b: Colony;

beforeEach(() => {
  testWorld(`~~~~~~~~
             ~.C..C.~
             ~......~
             ~~~~~~~~`);
  [a, b] = nCols(0) as [Colony, Colony];
  a.p = [{ prof: 'free', job: null, tile: null }];
  b.p = [{ prof: 'free', job: null, tile: null }];
});

/** Runs the king's action once from each of many generator states; returns what each did. */
function kingRuns(n: number, setup: () => void, runs = 400) {
  const out: { tax: number; inf: number; ships: number; asked: number; quest: boolean; boycott: boolean; next: number }[] = [];
  for (let s = 0; s < runs; s++) {
    const nation = nat(n);
    nation.king = { inf: 12, cav: 6, art: 6, ships: 4, next: 1 };
    nation.tax = 0;
    nation.boycott = {};
    nation.quest = null;
    G.news = [];
    setup();
    G.rng.s = s * 7919;
    const before = nation.tax;
    kingTurn(n);
    out.push({
      tax: nation.tax - before, inf: nation.king.inf - 12, ships: nation.king.ships - 4,
      asked: G.news.filter((e) => e.ask === 'tax').length, quest: nation.quest !== null,
      boycott: Object.keys(nation.boycott).length > 0, next: nation.king.next,
    });
  }
  return out;
}

const sold = (n: number, g: number, amount: number): void => {
  nat(n).sold[g] = amount;
};

describe('the king\'s clock', () => {
  test('first action after 24 turns, then every 13–20 turns by the pace', () => {
    sold(0, GI.furs, 100);
    for (let t = 0; t < 23; t++) kingTurn(0);
    expect(nat().king.next).toBe(1);
    expect(G.news).toEqual([]);
    kingTurn(0);
    expect(nat().king.next).toBeGreaterThanOrEqual(13);
    expect(nat().king.next).toBeLessThanOrEqual(20);
    expect(G.news.length).toBeGreaterThan(0);
    G.pace = 0.45;
    const nexts = kingRuns(0, () => {}).map((r) => r.next);
    // round(13 × 0.45) = 6 … round(20 × 0.45) = 9.
    expect(new Set(nexts)).toEqual(new Set([6, 7, 8, 9]));
  });

  test('a nation without colonies: the clock is set and nothing else happens', () => {
    G.colonies = [];
    const runs = kingRuns(0, () => sold(0, GI.furs, 100));
    expect(runs.every((r) => r.tax === 0 && r.inf === 0 && r.asked === 0 && !r.quest && r.next >= 13)).toBe(true);
  });

  test.each([
    ['at war with the king', () => { nat().rev = rebel(1); }],
    ['independent', () => { nat().free = 40; }],
    ['once the human\'s game is over', () => { G.over = { n: 0, win: 0, how: 'Alle Hafenstädte sind in der Hand des Königs.' }; }],
  ])('nothing %s', (_, setup) => {
    const runs = kingRuns(0, setup);
    expect(runs.every((r) => r.next === 1 && r.inf === 0 && r.asked === 0)).toBe(true);
  });
});

describe('tax demands', () => {
  test('the human is asked with the demand on the best-selling good', () => {
    sold(0, GI.furs, 100);
    sold(0, GI.sugar, 90);
    nat().price[GI.sugar] = 6;
    expect(bestSeller(0)).toEqual({ g: GI.sugar, value: 540 });
    // A boycotted good is passed over; the demand falls on the next.
    nat().boycott[GI.sugar] = FOREVER;
    expect(bestSeller(0)).toEqual({ g: GI.furs, value: 100 * nat().price[GI.furs]! });
    delete nat().boycott[GI.sugar];
    const runs = kingRuns(0, () => {});
    const asked = runs.filter((r) => r.asked);
    expect(asked.length / runs.length).toBeGreaterThan(0.6);
    expect(asked.length / runs.length).toBeLessThan(0.8);
    G.rng.s = 0;
    for (let s = 0; ; s++) {
      G.news = [];
      nat().king.next = 1;
      G.rng.s = s;
      kingTurn(0);
      const e = G.news.find((x) => x.ask === 'tax');
      if (!e) continue;
      expect(e).toMatchObject({ kind: 'king', now: 1, d: { g: GI.sugar } });
      const up = (e.d as { up: number }).up;
      expect(e.text).toBe(`Die Krone verlangt ${up} % mehr Steuern.`);
      break;
    }
    // A demand does not raise the tax by itself; the answer does.
    expect(runs.every((r) => r.tax === 0)).toBe(true);
  });

  test('at 58 % the tax can still reach 62 %; at 60 % the king only reinforces', () => {
    sold(0, GI.furs, 200);
    const at58: number[] = [];
    for (let s = 0; s < 200; s++) {
      nat().tax = 58;
      nat().king.next = 1;
      G.news = [];
      G.rng.s = s * 31;
      kingTurn(0);
      const d = G.news.find((e) => e.ask === 'tax')?.d as { up: number; g: number } | undefined;
      if (d) {
        taxAnswer(0, d, true);
        at58.push(nat().tax);
      }
    }
    expect(Math.max(...at58)).toBe(62);
    expect(Math.min(...at58)).toBe(59);
    const at60 = kingRuns(0, () => { nat().tax = 60; });
    expect(at60.every((r) => r.asked === 0 && r.inf >= 2)).toBe(true);
  });

  test('a computer refuses when the good brought less than 500, else mostly accepts', () => {
    sold(1, GI.furs, 99);
    G.colonies.forEach((c) => { c.n = 1; });
    const poor = kingRuns(1, () => {});
    expect(poor.some((r) => r.boycott)).toBe(true);
    expect(poor.every((r) => r.tax === 0)).toBe(true);
    sold(1, GI.furs, 100);
    const rich = kingRuns(1, () => {}, 2000);
    const demands = rich.filter((r) => r.tax > 0 || r.boycott);
    const refused = demands.filter((r) => r.boycott).length / demands.length;
    expect(refused).toBeGreaterThan(0.08);
    expect(refused).toBeLessThan(0.16);
    expect(rich.every((r) => r.asked === 0)).toBe(true);
  });

  test('nothing ever sold: the king reinforces instead of taxing food', () => {
    G.colonies.forEach((c) => { c.n = 1; c.s[GI.food] = 150; });
    const runs = kingRuns(1, () => {});
    expect(runs.every((r) => !r.boycott && r.tax === 0 && r.inf >= 2)).toBe(true);
    expect(G.colonies.every((c) => c.s[GI.food] === 150)).toBe(true);
    const human = kingRuns(0, () => {});
    expect(human.every((r) => r.asked === 0)).toBe(true);
  });
});

describe('answers', () => {
  test('accepted: the tax rises', () => {
    nat().tax = 10;
    taxAnswer(0, { up: 3, g: GI.furs }, true);
    expect(nat().tax).toBe(13);
    expect(G.news.at(-1)).toMatchObject({ kind: 'king', text: 'Die Steuer steigt auf 13 %.' });
  });

  test('refused: the good goes into the sea, +6 liberty where there was some; boycott for good', () => {
    a.s[GI.cloth] = 60;
    b.s[GI.cloth] = 0;
    a.lib = 10;
    b.lib = 10;
    const other = G.colonies.find((c) => c.n === 1);
    G.turn = 30;
    taxAnswer(0, { up: 2, g: GI.cloth }, false);
    expect([a.s[GI.cloth], a.lib, b.s[GI.cloth], b.lib]).toEqual([0, 16, 0, 10]);
    expect(other).toBeUndefined();
    expect(nat().boycott[GI.cloth]).toBe(FOREVER);
    expect(nat().tax).toBe(0);
    expect(G.news.at(-1)).toMatchObject({
      kind: 'king',
      text: 'Unsere Leute werfen Stoffe ins Meer! Die Krone verbietet den Handel damit, dafür wächst die Freiheitsbewegung.',
    });
  });

  test('a boycotted good can be neither sold nor bought in Europe until the boycott ends', () => {
    nat().fathers = ['eschvey'];
    G.turn = 30;
    taxAnswer(0, { up: 2, g: GI.cloth }, false);
    expect([sell(0, GI.cloth, 100), buy(0, GI.cloth, 10)]).toEqual([0, 0]);
    G.turn = 40;
    marketTurn(0);
    expect(sell(0, GI.cloth, 100)).toBeGreaterThan(0);
  });

  test('with the father who shortens boycotts, one ends after 10 turns', () => {
    nat().fathers = ['eschvey'];
    G.turn = 30;
    taxAnswer(0, { up: 2, g: GI.cloth }, false);
    expect(nat().boycott[GI.cloth]).toBe(40);
  });

  test('paying the fine lifts a boycott; short of gold it stays', () => {
    nat().boycott[GI.rum] = FOREVER;
    expect(boycottFine(GI.rum)).toBe(1440);
    nat().gold = 1439;
    expect(liftBoycott(0, GI.rum)).toBe(false);
    expect(nat().boycott[GI.rum]).toBe(FOREVER);
    nat().gold = 1500;
    expect(liftBoycott(0, GI.rum)).toBe(true);
    expect([nat().gold, nat().boycott[GI.rum]]).toEqual([60, undefined]);
    expect(liftBoycott(0, GI.rum)).toBe(false);
  });
});

describe('the army at home', () => {
  test('reinforcement: +2 infantry, +1 cavalry and artillery, a ship now and then', () => {
    const runs = kingRuns(0, () => { nat().tax = 60; });
    expect(runs.every((r) => r.inf === 2)).toBe(true);
    const ships = runs.filter((r) => r.ships === 1).length / runs.length;
    expect(ships).toBeGreaterThan(0.3);
    expect(ships).toBeLessThan(0.5);
    expect(G.news.at(-1)).toMatchObject({ kind: 'king', text: 'Der König verstärkt seine Truppen für die Solvanei.' });
  });

  test('a late game with few regiments at home: two more infantry', () => {
    // 10 colonists: 12 + 5 = 17 regiments wanted, 14 at home after the reinforcement.
    a.p = Array.from({ length: 9 }, () => ({ prof: 'free' as const, job: null, tile: null }));
    G.turn = 61;
    expect(kingRuns(0, () => { nat().tax = 60; }).every((r) => r.inf === 4)).toBe(true);
    G.turn = 60;
    expect(kingRuns(0, () => { nat().tax = 60; }).every((r) => r.inf === 2)).toBe(true);
  });

  test('the human without an order gets one about half the time; a computer never', () => {
    const runs = kingRuns(0, () => { nat().tax = 60; });
    const share = runs.filter((r) => r.quest).length / runs.length;
    expect(share).toBeGreaterThan(0.45);
    expect(share).toBeLessThan(0.65);
    G.colonies.forEach((c) => { c.n = 1; });
    expect(kingRuns(1, () => { nat(1).tax = 60; }).some((r) => r.quest)).toBe(false);
  });
});

describe('crown aid', () => {
  beforeEach(() => {
    G.colonies.forEach((c) => { c.n = 1; });
    G.turn = 25;
  });

  test('a weak computer nation gets settlers, an expert, a soldier, a caravel and gold', () => {
    const nation = nat(1);
    nation.gold = 100;
    expect(crownAid(1)).toBe(true);
    const got = nUnits(1).map((u) => [u.t, u.prof, u.eu]);
    expect(got.slice(0, 2)).toEqual([['colonist', 'free', 'dock'], ['colonist', 'free', 'dock']]);
    expect(['farmer', 'carpenter', 'fish']).toContain(got[2]![1]);
    expect(got.slice(3)).toEqual([['soldier', 'soldier', 'dock'], ['caravel', 'free', 'port']]);
    expect([nation.gold, nation.aidT]).toEqual([400, 25]);
    expect(G.news.at(-1)).toMatchObject({ kind: 'europe', text: 'Die Krone von Frankreich schickt den geschwächten Siedlern Verstärkung.' });
  });

  test('no caravel for a nation with a ship that has a hold; gold above 400 is kept', () => {
    addUnit(1, 'merchantman', 0, 1);
    nat(1).gold = 900;
    crownAid(1);
    expect(nUnits(1).filter((u) => u.t === 'caravel')).toEqual([]);
    expect(nat(1).gold).toBe(900);
  });

  test.each([
    ['before turn 25', () => { G.turn = 24; }],
    ['for the human', () => { G.human = 1; }],
    ['at war with its king', () => { nat(1).rev = rebel(20); }],
    ['once independent', () => { nat(1).free = 20; }],
    ['with three colonies', () => { G.colonies.push({ ...G.colonies[0]!, id: 999, x: 3, y: 2 }); }],
    ['with six people', () => { for (let k = 0; k < 4; k++) addUnit(1, 'colonist', 3, 2); }],
    ['aid 9 turns ago', () => { nat(1).aidT = 16; }],
  ])('none %s', (_, setup) => {
    setup();
    const units = nUnits(1).length;
    expect(crownAid(1)).toBe(false);
    expect(nUnits(1).length).toBe(units);
    expect(nat(1).aidT === undefined || nat(1).aidT === 16).toBe(true);
  });

  test('aid 10 turns ago may come again; people count colonists and persons, not ships', () => {
    nat(1).aidT = 15;
    addUnit(1, 'merchantman', 0, 1);
    addUnit(1, 'colonist', 3, 2);
    expect(nationPeople(1)).toBe(3);
    expect(crownAid(1)).toBe(true);
  });
});
