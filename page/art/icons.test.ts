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

  test('the table cannot be changed, down to its layers', () => {
    expect(Object.isFrozen(ICONS)).toBe(true);
    for (const layers of Object.values(ICONS)) {
      expect(Object.isFrozen(layers)).toBe(true);
      for (const l of layers) expect(Object.isFrozen(l)).toBe(true);
    }
  });
});

// Each icon's layers as fill / stroke colour and stroke width ("-" for none, width only
// where the layer strokes and its width is not the default).
const LAYERS: Readonly<Record<string, string>> = {
  food: 's #8a6420; f #e8c65a; f #dcae3c',
  sugar: 's #7ba046 2.6; s #4d6b28 1; f #f6f1e2',
  tobacco: 'f #8b9a3f; s #57621f 1',
  cotton: 's #6b5a2a 1.5; f #fbf8ef; s #cfc5aa 1; f #7c8a45',
  furs: 'f #9a6234; s #6b3f1d 1.3',
  lumber: 'f #a9743c; f #bd8647; f #ead2a0; s #a0763f 1',
  ore: 'f #77716d; s #4f4a47 1; f #c98a45',
  silver: 'f #c3ccd4; f #dfe6eb; f #f2f6f8',
  cocoa: 'f #9c5a2b; s #643415 1',
  indigo: 's #4f6a3a 1.5; f #4a5fb5',
  horses: 'f #a0693d; s #4c2c16 1.8',
  rum: 'f #a25a25; s #3d3a38 1.8; s #7c3f16 0.9',
  cigars: 'f #7c4d26; f #96602f; f #d9b04a; f #e06a3a',
  cloth: 'f #b9485a; f #d97582; s #7d2837 1',
  coats: 'f #70482a; f #c9a06a; f #c9a06a',
  chocolate: 'f #5b3118; s #32180a 1.2; f #d8b25a',
  robes: 'f #6f429a; s #e2b93b 1.2',
  jewelry: 'f #e2b93b; f #7fd1d6; s #3d8f97 0.8',
  trade: 'f #8a5c30; f #a8743f; f #d9b04a; s #c0473e 1.8',
  tools: 'f #a8743f; f #8d989f; f #b9c2c8',
  muskets: 'f #8a5427; s #59636b 2; s #59636b 1.5',
  hammers: 'f #b07b43; f #7b868e; f #aab4ba',
  bells: 'f #e0b23c; s #fbe6a0 1.3; f #8a6420',
  crosses: 'f #e8dcc0; f #fffaf0',
  gold: 'f #c8962b; f #d9a935; f #ecc452; f #fbe08a',
  pop: 'f #e9c9a2; f #7d5a3a',
  fish: 'f #8fb7c4; s #5b8796 1',
  beaver: 'f #7d4f2b; f #4c2f18; f #fff',
  game: 'f #a9743c; s #6b4524 1.2',
  timber: 'f #3f6b3a; f #6b4524',
  oasis: 's #8a6434 2; f #5c8f3f',
  minerals: 'f #8b9aa6; s #54636e 1',
};

function describeLayers(key: string): string {
  return ICONS[key]!.map((l) => {
    if (l.stroke) return `s ${l.stroke}${l.w !== undefined ? ` ${l.w}` : ''}`;
    return `f ${l.fill}`;
  }).join('; ');
}

describe('icon colours', () => {
  test('every key has its colours listed, and no more', () => {
    expect(Object.keys(ICONS).sort()).toEqual(Object.keys(LAYERS).sort());
  });

  test.each(Object.entries(LAYERS))('%s: %s', (key, want) => {
    expect(describeLayers(key)).toBe(want);
    // A layer is either filled or stroked, never both: the fill's own outline is the ink.
    for (const l of ICONS[key]!) expect(Boolean(l.fill) !== Boolean(l.stroke)).toBe(true);
  });
});
