import { beforeEach, describe, expect, test } from 'vitest';
import { testWorld } from './fixture';
import { G } from './state';
import { doDeal, tribeDeal, type DealKind } from './tribedeals';
import type { TribeStanding } from './types';

const ARAWAK = 2; // goal peace
const IROQUOIS = 3; // goal league
const CHEROKEE = 4; // goal trade

beforeEach(() => {
  testWorld('~');
});

const standing = (tribe: number): TribeStanding => G.nations[0]!.tribe[tribe]!;

describe('tribeDeal', () => {
  test.each([
    ['a treaty', ARAWAK, 'treaty', {}, 300],
    ['a treaty with traders', CHEROKEE, 'treaty', {}, 180],
    ['an alliance', ARAWAK, 'ally', { treaty: 1 }, 600],
    ['an alliance with a league', IROQUOIS, 'ally', { treaty: 1 }, 360],
    ['peace at anger 37', ARAWAK, 'peace', { war: 1, anger: 37 }, 500],
    ['peace at anger 33.4', ARAWAK, 'peace', { war: 1, anger: 33.4 }, 470],
  ] as const)('%s costs %#', (_, tribe, kind, set, cost) => {
    Object.assign(standing(tribe), set);
    expect(tribeDeal(0, tribe, kind)).toEqual({ cost });
  });

  test.each([
    ['treaty', { war: 1 }, 'Sie trauen uns noch nicht. Der Zorn muss unter 40 liegen.'],
    ['treaty', { anger: 41 }, 'Sie trauen uns noch nicht. Der Zorn muss unter 40 liegen.'],
    ['treaty', { treaty: 1 }, 'Der Vertrag besteht schon.'],
    ['ally', {}, 'Erst brauchen wir einen Handelsvertrag.'],
    ['ally', { treaty: 1, anger: 21 }, 'Der Zorn muss unter 20 liegen.'],
    ['ally', { treaty: 1, ally: 1 }, 'Wir sind schon verbündet.'],
    ['peace', {}, 'Es herrscht kein Krieg.'],
  ] as [DealKind, Partial<TribeStanding>, string][])('%s refused when %o', (kind, set, no) => {
    Object.assign(standing(ARAWAK), set);
    expect(tribeDeal(0, ARAWAK, kind)).toEqual({ no });
    const gold = G.nations[0]!.gold;
    expect(doDeal(0, ARAWAK, kind)).toBe(false);
    expect(G.nations[0]!.gold).toBe(gold);
  });
});

describe('doDeal', () => {
  test('pays and records a treaty, then an alliance', () => {
    G.nations[0]!.gold = 1000;
    expect(doDeal(0, CHEROKEE, 'treaty')).toBe(true);
    expect(standing(CHEROKEE).treaty).toBe(1);
    expect(G.nations[0]!.gold).toBe(820);
    G.nations[0]!.gold = 590;
    expect(doDeal(0, CHEROKEE, 'ally')).toBe(false);
    expect(standing(CHEROKEE).ally).toBe(0);
    G.nations[0]!.gold = 600;
    expect(doDeal(0, CHEROKEE, 'ally')).toBe(true);
    expect(standing(CHEROKEE).ally).toBe(1);
    expect(G.nations[0]!.gold).toBe(0);
  });

  test.each([
    [70, 45],
    [30, 30],
  ])('peace at anger %i ends the war and leaves anger %i', (before, after) => {
    Object.assign(standing(ARAWAK), { war: 1, anger: before });
    G.nations[0]!.gold = 2000;
    expect(doDeal(0, ARAWAK, 'peace')).toBe(true);
    expect(standing(ARAWAK).war).toBe(0);
    expect(standing(ARAWAK).anger).toBe(after);
    expect(G.nations[0]!.gold).toBe(2000 - (200 + 8 * before));
  });

  test('a treaty counts toward the king\'s order', () => {
    G.nations[0]!.quest = { k: 'treaty', n: 1, t: '', gold: 600, done: 0, until: 40 };
    expect(doDeal(0, ARAWAK, 'treaty')).toBe(true);
    expect(G.nations[0]!.quest).toBeNull();
    expect(G.nations[0]!.gold).toBe(1000 - 300 + 600);
  });
});
