import { beforeEach, describe, expect, test } from 'vitest';
import { GI, type UnitKey } from '../rules/index';
import { EQUIP, carried, equip, equipDeal, equipDock, type EquipKey } from './equipment';
import { testWorld } from './fixture';
import { askPrice } from './market';
import { G } from './state';
import { addUnit } from './units';
import type { Colony } from './types';

const { muskets, horses, tools } = GI;
let c: Colony;

beforeEach(() => {
  testWorld(`
    ~~~~~
    ~.C.~
    ~~~~~`);
  c = G.colonies[0]!;
});

const stock = (m: number, h: number, t: number): void => {
  c.s[muskets] = m;
  c.s[horses] = h;
  c.s[tools] = t;
};
const store = (): number[] => [c.s[muskets]!, c.s[horses]!, c.s[tools]!];

test('the table of equipment', () => {
  expect(EQUIP.dragoon).toEqual({ muskets: 50, horses: 50 });
  expect(EQUIP.pioneer).toEqual({ tools: 20 });
  expect(Object.isFrozen(EQUIP) && Object.isFrozen(EQUIP.soldier)).toBe(true);
});

describe('equipping in a colony', () => {
  test.each([
    // from, tools carried, to, store before (muskets, horses, tools), store after, tools after
    ['colonist', 0, 'soldier', [50, 0, 0], [0, 0, 0], 0],
    ['colonist', 0, 'dragoon', [60, 70, 0], [10, 20, 0], 0],
    ['soldier', 0, 'dragoon', [0, 50, 0], [0, 0, 0], 0],
    ['dragoon', 0, 'soldier', [0, 0, 0], [0, 50, 0], 0],
    ['dragoon', 0, 'colonist', [0, 0, 0], [50, 50, 0], 0],
    ['colonist', 0, 'pioneer', [0, 0, 75], [0, 0, 15], 60],
    ['colonist', 0, 'pioneer', [0, 0, 130], [0, 0, 30], 100],
    ['pioneer', 40, 'pioneer', [0, 0, 30], [0, 0, 10], 60],
    ['pioneer', 20, 'scout', [0, 50, 0], [0, 0, 20], 0],
    // Continental troops carry muskets (and horses) like any soldier.
    ['continental', 0, 'soldier', [0, 0, 0], [0, 0, 0], 0],
    ['continental', 0, 'colonist', [0, 0, 0], [50, 0, 0], 0],
    ['contcav', 0, 'dragoon', [0, 0, 0], [0, 0, 0], 0],
    ['contcav', 0, 'scout', [0, 0, 0], [50, 0, 0], 0],
  ] as [UnitKey, number, EquipKey, number[], number[], number][])(
    '%s with %i tools as %s', (from, carriedTools, to, before, after, toolsAfter) => {
      stock(before[0]!, before[1]!, before[2]!);
      const u = addUnit(0, from, 2, 1, { tools: carriedTools });
      expect(equip(u, to, c)).toBe(true);
      expect(u.t).toBe(to);
      expect(store()).toEqual(after);
      expect(u.tools).toBe(toolsAfter);
    },
  );

  test.each([
    ['soldier without muskets', 'colonist', 'soldier', [49, 0, 0]],
    ['dragoon without horses', 'soldier', 'dragoon', [0, 40, 0]],
    ['pioneer with 19 tools', 'colonist', 'pioneer', [0, 0, 19]],
    ['missionary without a church', 'colonist', 'missionary', [0, 0, 0]],
    ['a crown regiment', 'colonist', 'regular', [100, 100, 100]],
  ] as [string, UnitKey, UnitKey, number[]][])('refused: %s', (_w, from, to, before) => {
    stock(before[0]!, before[1]!, before[2]!);
    const u = addUnit(0, from, 2, 1);
    expect(equip(u, to, c)).toBe(false);
    expect(u.t).toBe(from);
    expect(store()).toEqual(before);
  });

  test('a missionary is sent from a colony with a church', () => {
    c.b.church = 1;
    expect(equip(addUnit(0, 'colonist', 2, 1), 'missionary', c)).toBe(true);
  });

  test('a scout turned soldier keeps no more moves than a soldier has', () => {
    stock(50, 0, 0);
    const u = addUnit(0, 'scout', 2, 1);
    expect(u.mv).toBe(12);
    equip(u, 'soldier', c);
    expect(u.mv).toBe(3);
  });

  test('what each unit carries', () => {
    expect(carried(addUnit(0, 'contcav', 2, 1))).toEqual([50, 50, 0]);
    expect(carried(addUnit(0, 'pioneer', 2, 1, { tools: 80 }))).toEqual([0, 0, 80]);
  });
});

describe('equipping on the docks', () => {
  const docked = (type: UnitKey, tools = 0) => addUnit(0, type, 0, 0, { eu: 'dock', tools });

  test('a colonist becoming a pioneer buys 100 tools', () => {
    const u = docked('colonist');
    const deal = equipDeal(0, u, 'pioneer');
    expect(deal).toEqual({ buyL: [[tools, 100]], sellL: [], cost: askPrice(0, tools) * 100, ban: null });
    expect(equipDock(0, u, 'pioneer')).toBe(true);
    expect(u).toMatchObject({ t: 'pioneer', tools: 100 });
    expect(G.nations[0]!.gold).toBe(1000 - deal.cost);
  });

  test('a dragoon becoming a scout sells its muskets and keeps its horses', () => {
    const u = docked('dragoon');
    expect(equipDeal(0, u, 'scout')).toEqual({ buyL: [], sellL: [[muskets, 50]], cost: 0, ban: null });
    expect(equipDock(0, u, 'scout')).toBe(true);
    expect(G.nations[0]!.gold).toBe(1000 + 50 * 3);
    expect(u.t).toBe('scout');
  });

  test('a pioneer with 30 tools as soldier sells its tools and buys muskets', () => {
    const u = docked('pioneer', 30);
    const deal = equipDeal(0, u, 'soldier');
    expect(deal.buyL).toEqual([[muskets, 50]]);
    expect(deal.sellL).toEqual([[tools, 30]]);
    expect(equipDock(0, u, 'soldier')).toBe(true);
    expect(u.tools).toBe(0);
  });

  test('a boycott bans the deal by the first good concerned', () => {
    G.nations[0]!.boycott[horses] = 9999;
    G.nations[0]!.boycott[muskets] = 9999;
    const u = docked('colonist');
    expect(equipDeal(0, u, 'dragoon').ban).toBe('Musketen');
    expect(equipDeal(0, u, 'pioneer').ban).toBeNull();
    expect(equipDock(0, u, 'dragoon')).toBe(false);
    expect(u.t).toBe('colonist');
  });

  test.each([
    ['a unit on the map', () => addUnit(0, 'colonist', 2, 1), 'soldier'],
    ['the same type again', () => docked('soldier'), 'soldier'],
    ['a unit of another nation', () => addUnit(1, 'colonist', 0, 0, { eu: 'dock' }), 'soldier'],
    ['a purchase beyond the treasury', () => {
      G.nations[0]!.gold = 10;
      return docked('colonist');
    }, 'soldier'],
  ] as [string, () => ReturnType<typeof docked>, EquipKey][])('refused: %s', (_w, make, type) => {
    const u = make();
    const before = u.t;
    expect(equipDock(0, u, type)).toBe(false);
    expect(u.t).toBe(before);
  });
});
