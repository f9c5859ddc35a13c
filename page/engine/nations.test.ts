import { beforeEach, describe, expect, test } from 'vitest';
import { NATIONS } from '../rules/index';
import { testWorld } from './fixture';
import { sellFactor } from './market';
import { maxMoves } from './movecost';
import {
  ADVANTAGES, ENGLAND, FRANCE, crownOf, NETHERLANDS, SPAIN, advantage, atWarWithKing, europeanNation, isEuropean, isKing,
  isTribe, kingOf, tribeNation, tribeOf,
} from './nations';
import { G, bind, currentGame } from './state';
import { addUnit } from './units';

beforeEach(() => {
  testWorld(`
    ~~~~
    ~.C~
    ~~~~`);
});

describe('nation numbers', () => {
  test('the named nations follow the order of the nation table', () => {
    expect([ENGLAND, FRANCE, SPAIN, NETHERLANDS].map((n) => NATIONS[n]!.id)).toEqual(['en', 'fr', 'es', 'nl']);
  });

  test.each([
    [-1, false, false, false],
    [0, true, false, false],
    [3, true, false, false],
    [1.5, false, false, false],
    [4, false, true, false],
    [11, false, true, false],
    [12, false, false, true],
    [15, false, false, true],
    [16, false, false, false],
    [Number.NaN, false, false, false],
  ])('%d: European %s, tribe %s, crown %s', (n, european, tribe, crown) => {
    expect(isEuropean(n)).toBe(european);
    expect(isTribe(n)).toBe(tribe);
    expect(isKing(n)).toBe(crown);
    expect(europeanNation(n) === undefined).toBe(!european);
  });

  test('tribes and crowns map back to their tables', () => {
    expect(tribeOf(4)).toBe(0);
    expect(tribeOf(11)).toBe(7);
    expect(tribeNation(7)).toBe(11);
    expect(isTribe(tribeNation(0))).toBe(true);
    expect(kingOf(12)).toBe(ENGLAND);
    expect(kingOf(15)).toBe(NETHERLANDS);
    for (const n of [ENGLAND, FRANCE, SPAIN, NETHERLANDS]) expect(kingOf(crownOf(n))).toBe(n);
    expect(isKing(crownOf(SPAIN))).toBe(true);
  });

  test('a European nation is its own record in the game', () => {
    expect(europeanNation(SPAIN)).toBe(G.nations[SPAIN]);
    expect(europeanNation(SPAIN)!.i).toBe(SPAIN);
  });
});

describe('atWarWithKing', () => {
  const war = { will: 100, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
  test.each([
    ['a colony of its crown', null, 0, false],
    ['at war with its crown', war, 0, true],
    ['free, its war not yet wound up', war, 40, false],
    ['free and at peace', null, 40, false],
  ] as const)('a nation %s: %s', (_what, rev, free, expected) => {
    G.nations[FRANCE]!.rev = rev === null ? null : { ...rev, ally: [] };
    G.nations[FRANCE]!.free = free;
    expect(atWarWithKing(FRANCE)).toBe(expected);
    expect(atWarWithKing(ENGLAND)).toBe(false);
  });

  test('tribes and crowns are never at war with a king of their own', () => {
    G.nations[ENGLAND]!.rev = { ...war, ally: [] };
    expect(atWarWithKing(4)).toBe(false);
    expect(atWarWithKing(12)).toBe(false);
  });
});

describe('advantages', () => {
  test('tribes and crowns have none', () => {
    for (const n of [-1, 4, 11, 12, 15]) expect(advantage(n)).toEqual(advantage(-1));
    expect(advantage(-1)).toMatchObject({ crosses: 1, shipMoves: 0, anger: 1, sell: 0, furs: 0 });
  });

  // Each advantage belongs to exactly one nation.
  test.each([
    ['crosses', ENGLAND],
    ['shipMoves', ENGLAND],
    ['sea', ENGLAND],
    ['anger', FRANCE],
    ['villageTrade', FRANCE],
    ['furs', FRANCE],
    ['villageAttack', SPAIN],
    ['nations', SPAIN],
    ['sell', NETHERLANDS],
  ] as const)('%s is a bonus of nation %i alone', (key, owner) => {
    const plain = advantage(-1)[key];
    ADVANTAGES.forEach((a, n) => expect(a[key] !== plain).toBe(n === owner));
  });

  test('the table is what the rules read: ships and sales', () => {
    const ships = [ENGLAND, FRANCE].map((n) => maxMoves(addUnit(n, 'caravel', 0, 1)));
    expect(ships[0]! - ships[1]!).toBe(3);
    expect(sellFactor(NETHERLANDS)).toBeCloseTo(1.15);
    expect(sellFactor(SPAIN)).toBe(1);
  });
});

describe('currentGame', () => {
  test('is the bound game, and a refused record leaves it bound', () => {
    const g = currentGame();
    expect(g).toBe(G);
    expect(bind({ nonsense: true })).toBe(false);
    expect(currentGame()).toBe(g);
  });
});
