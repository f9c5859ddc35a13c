import { describe, expect, test } from 'vitest';
import { GOODS } from '../rules/index';
import { ICONS, iconLayers } from './icons';

const RESOURCES = ['fish', 'beaver', 'game', 'timber', 'oasis', 'minerals', 'wheat', 'cotton', 'tobacco', 'sugar', 'silver', 'ore', 'cocoa', 'indigo'];

describe('the icon table', () => {
  test('holds the 32 keys: the goods, the production outputs and the resources', () => {
    expect(Object.keys(ICONS)).toHaveLength(32);
    for (const key of [...GOODS.map((g) => g.id), 'hammers', 'bells', 'crosses', 'gold', 'pop', ...RESOURCES]) {
      expect(iconLayers(key), key).not.toBeNull();
    }
  });

  test.each(Object.keys(ICONS))('%s has 2 to 4 layers, each filled or stroked', (key) => {
    const layers = ICONS[key]!;
    expect(layers.length).toBeGreaterThanOrEqual(2);
    expect(layers.length).toBeLessThanOrEqual(4);
    for (const l of layers) {
      expect(l.fill ?? l.stroke).toBeTruthy();
      expect(l.d).toMatch(/^M[\d.-]/);
      expect(l.d).not.toMatch(/NaN|Infinity/);
    }
  });

  test.each([
    ['wheat', ICONS.food],
    ['nonsense', null],
    ['', null],
    ['constructor', null],
    ['__proto__', null],
  ])('%s draws %s', (key, want) => {
    expect(iconLayers(key)).toBe(want ?? null);
  });

  test('the table cannot be changed', () => {
    expect(Object.isFrozen(ICONS)).toBe(true);
  });
});
