import { describe, expect, test } from 'vitest';
import { FATHERS } from './fathers';
import { MERC_TRADE, PATHS, SYN, SYN_LEN, synText, synVal } from './paths';

describe('political paths', () => {
  test.each([
    ['politics', 0.45, 0.6],
    ['religion', 0.7, 18],
    ['military', 1, 11],
    ['trade', 0.6, 14],
    ['explore', 0.59, 3],
    ['military', 0.6, 9],
    ['military', 0.99, 9],
    ['religion', 1, 12],
  ] as const)('synVal(%s, %d) is %d', (path, pace, value) => expect(synVal(path, pace)).toBe(value));

  test.each(Object.entries(SYN_LEN))('synergies of the %s set are positive percentages', (_set, values) => {
    expect(Object.values(values).every((v) => v > 0 && v <= 100)).toBe(true);
  });

  test('synText fills in the value and the path phrase', () => {
    expect(synText(PATHS[0]!)).toBe('je Gründervater dieses Wegs 9 % bessere Verkaufspreise und 10 % billigere Söldner');
    expect(synText(PATHS[3]!, 0.45)).toBe('je Gründervater dieses Wegs 0,6 % mehr Freiheitsglocken');
    expect(synText(PATHS[2]!, 0.45)).toBe('je Gründervater dieses Wegs 6,5 % Kampfbonus');
  });

  test('the long game is the plain synergy set; mercenaries are 10 % cheaper per trade father, as its phrase says', () => {
    expect(SYN).toBe(SYN_LEN.lang);
    expect(MERC_TRADE).toBe(10);
    expect(PATHS[0]!.syn).toContain(`${MERC_TRADE} % billigere Söldner`);
  });

  test('path colours are display colours', () => {
    expect(PATHS.every((p) => /^#[0-9a-f]{6}$/.test(p.c))).toBe(true);
  });
});

describe('founding fathers', () => {
  test('five fathers per path, in blocks of five in path order', () => {
    expect(FATHERS.map((f) => f.p)).toEqual(FATHERS.map((_f, i) => Math.floor(i / 5)));
  });

  test.each(FATHERS.map((f) => [f.id, f] as const))('%s has a name and an effect sentence', (_id, f) => {
    expect(f.n).toMatch(/^\S+ \S+$/);
    expect(f.t).toMatch(/^\S.*\.$/);
    expect(Number.isInteger(f.p)).toBe(true);
  });
});
