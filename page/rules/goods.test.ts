import { describe, expect, test } from 'vitest';
import { GI, GOODS, NG, PRICE_SLOWDOWN, goodVerb } from './goods';
import { JI, JOBS } from './professions';
import { FISHING, RES } from './terrain';

const int = (v: number): boolean => Number.isInteger(v);

describe('goods market numbers', () => {
  test.each(GOODS.map((g) => [g.id, g] as const))('%s lies in its ranges', (_id, g) => {
    const [base, low, high, markup, buyStep, sellStep, drift, weight] = g.e;
    expect(g.e).toHaveLength(8);
    expect(g.e.every(int)).toBe(true);
    // The start price sits between the floor and the ceiling it can move in.
    expect(low).toBeGreaterThanOrEqual(1);
    expect(low).toBeLessThanOrEqual(base);
    expect(base).toBeLessThanOrEqual(high);
    expect(markup).toBeGreaterThanOrEqual(0);
    // A step of 0 would divide by zero in the market.
    expect(buyStep).toBeGreaterThan(0);
    expect(sellStep).toBeGreaterThan(0);
    expect(Math.abs(drift)).toBeLessThanOrEqual(13);
    expect([0, 1, 2]).toContain(weight);
    expect(g.c).toMatch(/^#[0-9a-f]{6}$/);
    expect(g.n.length).toBeGreaterThan(0);
  });

  test('muskets are the last good, and stores have one entry per good', () => {
    expect(GI.muskets).toBe(20);
    expect(NG).toBe(21);
    expect(GI.food).toBe(0);
  });

  test('lumber cannot move and silver starts at its ceiling', () => {
    const [base, low, high] = GOODS[GI.lumber]!.e;
    expect([low, base, high]).toEqual([2, 2, 2]);
    expect(GOODS[GI.silver]!.e[0]).toBe(GOODS[GI.silver]!.e[2]);
    expect(GOODS[GI.silver]!.e[0]).toBe(20);
  });

  test('only the goods colonies buy from Europe sink over time', () => {
    const sinking = GOODS.filter((g) => g.e[6] > 0).map((g) => g.id);
    expect(sinking).toEqual(['trade', 'tools', 'muskets']);
  });
});

describe('market and yield constants', () => {
  test('selling moves a price 1.6 times more slowly than its step', () => {
    expect(PRICE_SLOWDOWN).toBe(1.6);
  });

  test('fishing is the position after the ten land yields, for the fisher and the fishing ground', () => {
    expect([FISHING, RES.fish.g, JOBS[JI.fish]!.raw]).toEqual([10, 10, 10]);
  });
});

describe('the verb that goes with a good', () => {
  test.each([
    ['tools', 'verderben'],
    ['furs', 'verderben'],
    ['muskets', 'verderben'],
    ['sugar', 'verdirbt'],
    ['ore', 'verdirbt'],
    ['food', 'verdirbt'],
  ] as const)('%s %s', (id, verb) => {
    expect(goodVerb(GI[id], 'verdirbt', 'verderben')).toBe(verb);
  });

  test('the goods taking the plural verb are those named in the plural', () => {
    const plural = GOODS.filter((_g, i) => goodVerb(i, 's', 'p') === 'p').map((g) => g.n);
    expect(plural).toEqual(['Pelze', 'Pferde', 'Zigarren', 'Stoffe', 'Mäntel', 'Gewänder', 'Handelswaren', 'Werkzeuge', 'Musketen']);
  });
});
