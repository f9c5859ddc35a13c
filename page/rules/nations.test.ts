import { describe, expect, test } from 'vitest';
import { DUTCH_SELL, ENGLAND_SEA, FRANCE_FURS, FRANCE_TRADE, NATIONS, SPAIN_NATIONS, SPAIN_VILLAGE } from './nations';
import { CAPITAL_NAME, LOOT_CAPITAL, LOOT_SWING, TRIBE_GOALS, TRIBES, VILLAGE_NAME } from './tribes';

const HEX = /^#[0-9a-f]{6}$/;

describe('nations', () => {
  test.each(NATIONS.map((n) => [n.id, n] as const))('%s is complete', (_id, n) => {
    for (const text of [n.n, n.adj, n.g, n.home, n.king, n.bonus, ...n.col]) expect(text.trim()).toBe(text);
    for (const text of [n.n, n.adj, n.home, n.king, n.bonus, ...n.col]) expect(text.length).toBeGreaterThan(0);
    expect(n.g).toMatch(/e$/);
    expect(n.c).toMatch(HEX);
    expect(n.c2).toMatch(HEX);
    expect(n.c).not.toBe(n.c2);
  });

  test('the nation order fixes the nation numbers', () => {
    expect(NATIONS.map((n) => n.id)).toEqual(['en', 'fr', 'es', 'nl']);
  });

  test('the Netherlands are ruled by a house, the others by a crown', () => {
    expect(NATIONS.map((n) => n.king)).toEqual([
      'Krone von England', 'Krone von Frankreich', 'Krone von Spanien', 'Haus Oranien',
    ]);
  });

  // The start screen promises what the rules apply: each bonus text names its own constant.
  test.each([
    ['ENGLAND_SEA', 0, ENGLAND_SEA, 15, 'kämpfen {v} % stärker'],
    ['FRANCE_TRADE', 1, FRANCE_TRADE, 30, 'zahlen {v} % mehr'],
    ['FRANCE_FURS', 1, FRANCE_FURS, 50, '{v} % mehr Pelze'],
    ['SPAIN_VILLAGE', 2, SPAIN_VILLAGE, 50, '{v} % Angriff gegen Indianerdörfer'],
    ['SPAIN_NATIONS', 2, SPAIN_NATIONS, 15, '{v} % Kampfbonus'],
    ['DUTCH_SELL', 3, DUTCH_SELL, 15, '{v} % Aufschlag'],
  ] as const)('%s of nation %i is %i %%, as its bonus text says', (_name, nation, value, expected, phrase) => {
    expect(value).toBe(expected);
    expect(NATIONS[nation]!.bonus).toContain(phrase.replace('{v}', String(value)));
  });

  test('main colours tell the nations apart', () => {
    expect(new Set(NATIONS.map((n) => n.c)).size).toBe(4);
  });
});

describe('tribes', () => {
  test.each(TRIBES.map((t) => [t.n, t] as const))('%s lies in its ranges', (_n, t) => {
    expect([0, 1, 2, 3]).toContain(t.tech);
    expect(t.nv).toBeGreaterThanOrEqual(6);
    expect(t.nv).toBeLessThanOrEqual(8);
    expect(t.loot).toBeGreaterThan(0);
    expect(t.c).toMatch(HEX);
  });

  test('a more advanced tribe never yields less loot', () => {
    const byTech = [...TRIBES].sort((a, b) => a.tech - b.tech).map((t) => t.loot);
    expect(byTech).toEqual([...byTech].sort((a, b) => a - b));
  });

  test('every goal is sought by some tribe', () => {
    expect(Object.keys(TRIBE_GOALS).filter((g) => !TRIBES.some((t) => t.goal === g))).toEqual([]);
  });

  test('settlement words by technology level', () => {
    expect(VILLAGE_NAME).toEqual(['Lager', 'Dorf', 'Stadt', 'Stadt']);
    expect(TRIBES.every((t) => VILLAGE_NAME[t.tech] !== undefined)).toBe(true);
  });

  test('loot swings by a tenth either way, a capital yields double and is called so', () => {
    expect([LOOT_SWING, LOOT_CAPITAL, CAPITAL_NAME]).toEqual([0.1, 2, 'Hauptort']);
  });

  test('distinct colours for the tribes and the nations', () => {
    const colours = [...TRIBES.map((t) => t.c), ...NATIONS.map((n) => n.c)];
    expect(new Set(colours).size).toBe(colours.length);
  });
});
