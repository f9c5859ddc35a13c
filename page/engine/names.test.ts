import { beforeEach, expect, test } from 'vitest';
import type { ProfId, UnitKey } from '../rules/index';
import { testWorld } from './fixture';
import { formatWhole, unitName } from './names';
import { addUnit } from './units';

beforeEach(() => {
  testWorld('.');
});

test.each([[0, '0'], [999.5, '1.000'], [1234567, '1.234.567'], [-2500, '-2.500'], [NaN, '0']])('%f is written %s', (v, text) => {
  expect(formatWhole(v)).toBe(text);
});

test.each<[UnitKey, ProfId, Record<string, number>, string]>([
  ['treasure', 'free', { val: 12500 }, 'Schatz (12.500 Gold)'],
  ['colonist', 'farmer', {}, 'Meisterbauer'],
  ['colonist', 'free', {}, 'Freier Siedler'],
  ['soldier', 'soldier', {}, 'Veteranen: Soldaten'],
  ['dragoon', 'soldier', {}, 'Veteranen: Dragoner'],
  ['dragoon', 'free', {}, 'Dragoner'],
  ['galleon', 'free', { dmg: 1 }, 'Galeone (beschädigt)'],
  ['pioneer', 'pioneer', {}, 'Pioniere'],
])('a %s (%s, %j) is called %s', (t, prof, extra, name) => {
  expect(unitName(addUnit(0, t, 0, 0, { prof, ...extra }))).toBe(name);
});
