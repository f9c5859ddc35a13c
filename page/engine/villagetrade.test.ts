import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { testWorld } from './fixture';
import { G } from './state';
import { addVillage } from './tribes';
import { addUnit } from './units';
import { gift, tradeBuy, tradeSell, villageOffer, villageStock } from './villagetrade';
import type { Village } from './types';

const RUM = GI.rum;

// An island of plains; the village of the Cherokee (tech 1, traders) stands in its middle.
function island(): Village {
  testWorld(`
    ~~~~~~~
    ~.....~
    ~.....~
    ~.....~
    ~~~~~~~`);
  const v = addVillage(4, 3, 2, false);
  v.want = [RUM, GI.cloth, GI.tools];
  return v;
}

describe('villageOffer', () => {
  let v: Village;
  beforeEach(() => {
    v = island();
  });

  test.each([
    ['rum, the first want', RUM, 0, () => {}, 2150],
    ['rum to the French', RUM, 1, () => {}, 2796],
    ['cloth, the second want', GI.cloth, 0, () => {}, Math.round(12 * 100 * 1.25 * 1.12)],
    ['tools, the third want', GI.tools, 0, () => {}, Math.round(7 * 100 * 1.12)],
    ['muskets, not wanted', GI.muskets, 0, () => {}, Math.round(11 * 100 * 0.55 * 1.12)],
    ['rum under a treaty', RUM, 0, () => { G.nations[0]!.tribe[4]!.treaty = 1; }, Math.round(1200 * 1.792 * 1.2)],
    ['rum at anger 50', RUM, 0, () => { G.nations[0]!.tribe[4]!.anger = 50; }, Math.round(1200 * 1.792 * 0.8)],
    ['rum 7 turns after a sale', RUM, 0, () => { v.sat = 3; G.turn = 10; }, Math.round(1200 * 1.792 * 0.6)],
    ['rum 8 turns after a sale', RUM, 0, () => { v.sat = 2; G.turn = 10; }, 2150],
  ])('%s', (_, good, nation, set, gold) => {
    set();
    expect(villageOffer(v, good, 100, nation)).toBe(gold);
  });

  test('the first trade of a fresh game is not marked down', () => {
    expect(v.sat).toBeUndefined();
    expect(villageOffer(v, RUM, 100, 0)).toBe(2150);
  });
});

describe('tradeSell', () => {
  test('pays the offer, calms, sates and rotates the wants; a second sale pays 60 %', () => {
    const v = island();
    G.nations[0]!.tribe[4]!.anger = 20;
    const wagon = addUnit(0, 'wagon', 2, 2);
    wagon.hold = [{ g: RUM, q: 150 }];
    const gold = G.nations[0]!.gold;
    const first = tradeSell(wagon, v, RUM);
    expect(first).toBe(Math.round(1200 * 1.792 * (1 - 20 / 250)));
    expect(G.nations[0]!.gold).toBe(gold + first);
    expect(G.nations[0]!.tribe[4]!.anger).toBe(15);
    expect(wagon.hold).toEqual([{ g: RUM, q: 50 }]);
    expect(wagon.mv).toBe(0);
    expect(v.sat).toBe(G.turn);
    expect(v.want.slice(0, 2)).toEqual([GI.cloth, GI.tools]);
    expect(v.want).toHaveLength(3);
    expect(new Set(v.want).size).toBe(3);
    v.want = [RUM, GI.cloth, GI.tools];
    expect(tradeSell(wagon, v, RUM)).toBe(Math.round(12 * 50 * 1.792 * (1 - 15 / 250) * 0.6));
  });

  test.each([
    [60, 2],
    [49, 1],
  ])('%i muskets give the village %i musket stocks', (q, arms) => {
    const v = island();
    const wagon = addUnit(0, 'wagon', 2, 2);
    wagon.hold = [{ g: GI.muskets, q }];
    tradeSell(wagon, v, GI.muskets);
    expect(v.arms).toBe(arms);
  });

  test('nothing aboard sells nothing and changes nothing', () => {
    const v = island();
    const wagon = addUnit(0, 'wagon', 2, 2);
    expect(tradeSell(wagon, v, RUM)).toBe(0);
    expect(v.sat).toBeUndefined();
    expect(v.want).toEqual([RUM, GI.cloth, GI.tools]);
  });
});

describe('tradeBuy', () => {
  test.each([
    ['gold short', () => { G.nations[0]!.gold = 10; }, 0],
    ['hold full', (w: { hold?: unknown[] }) => { w.hold = [{ g: 0, q: 100 }, { g: 1, q: 100 }]; }, 0],
    ['the village sold 5 turns ago', (_w: unknown, v: Village) => { v.bought = 5; G.turn = 10; }, -1],
    ['the village sold 6 turns ago', (_w: unknown, v: Village) => { v.bought = 4; G.turn = 10; }, Math.round(4 * 60 * 0.55)],
  ])('%s', (_, set, paid) => {
    const v = island();
    const wagon = addUnit(0, 'wagon', 2, 2);
    set(wagon as never, v);
    const gold = G.nations[0]!.gold;
    expect(tradeBuy(wagon, v, GI.cotton, 60)).toBe(paid);
    expect(G.nations[0]!.gold).toBe(gold - Math.max(0, paid));
  });

  test('a purchase loads the goods and a second one within 6 turns is refused with −1', () => {
    const v = island();
    const wagon = addUnit(0, 'wagon', 2, 2);
    expect(tradeBuy(wagon, v, GI.cotton, 60)).toBe(132);
    expect(wagon.hold).toEqual([{ g: GI.cotton, q: 60 }]);
    expect(v.bought).toBe(G.turn);
    expect(wagon.mv).toBe(0);
    expect(tradeBuy(wagon, v, GI.cotton, 20)).toBe(-1);
  });
});

describe('gift', () => {
  // 100 rum calm by min(22, 6 + 1.2 × 12) = 20.4, by 1.6 times that for a tribe expecting tribute.
  test.each([
    ['Cherokee', 4, 50 - 20.4],
    ['Aztecs', 1, 50 - 20.4 * 1.6],
  ])('100 rum to the %s', (_, tribe, after) => {
    testWorld(`
      ~~~~
      ~..~
      ~~~~`);
    const v = addVillage(tribe, 2, 1, false);
    G.nations[0]!.tribe[tribe]!.anger = 50;
    const wagon = addUnit(0, 'wagon', 1, 1);
    wagon.hold = [{ g: RUM, q: 100 }];
    expect(gift(wagon, v, RUM)).toBe(100);
    expect(G.nations[0]!.tribe[tribe]!.anger).toBeCloseTo(after, 9);
    expect(wagon.hold).toEqual([]);
    expect(wagon.mv).toBe(0);
  });
});

describe('villageStock', () => {
  test.each([
    // Cherokee (× 4 / 5) amid plains: food 32 → 100 (capped), cotton 16 → 65, ore and indigo
    // 8 → 30 each; by value cotton 260, food 200, then ore before indigo at 120.
    ['amid plains', 4, `
      ~~~~~
      ~...~
      ~...~
      ~...~
      ~~~~~`, [[GI.cotton, 65], [GI.food, 100], [GI.ore, 30]]],
    // Six sea tiles give 12 food, two plains 8 more: 20 × 4 / 5 → 80; cotton 4 → 15 is too little.
    ['on a spit of land', 4, `
      ~~~~~
      ~...~
      ~~~~~`, [[GI.food, 80]], 1],
    // Inca (× 6 / 5) amid mountains: ore 32 → 190, capped at 100; silver is never sold.
    ['amid mountains', 0, `
      ~~~~~
      ~^^^~
      ~^.^~
      ~^^^~
      ~~~~~`, [[GI.ore, 100]]],
  ])('%s', (_, tribe, drawing, stock, y = 2) => {
    testWorld(drawing);
    expect(villageStock(addVillage(tribe, 2, y, false))).toEqual(stock);
  });
});
