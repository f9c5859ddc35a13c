import { describe, expect, test } from 'vitest';
import { iconKey, portraitKey, unitKey } from './cache';

describe('picture keys', () => {
  test('icon and portrait keys are the key text followed by the size', () => {
    expect(iconKey('food', 48)).toBe('food48');
    expect(portraitKey('farmer', 64)).toBe('pfarmer64');
  });

  test.each([
    ['facing', { t: 'frigate', n: 1, face: 1 }, { t: 'frigate', n: 1, face: -1 }, true],
    ['a profession that is not the veteran', { t: 'soldier', n: 0, prof: 'free' }, { t: 'soldier', n: 0, prof: 'farmer' }, true],
    ['the veteran', { t: 'soldier', n: 0, prof: 'soldier' }, { t: 'soldier', n: 0, prof: 'free' }, false],
    ['damage', { t: 'artillery', n: 0, dmg: 1 }, { t: 'artillery', n: 0 }, false],
    ['damage given as true', { t: 'artillery', n: 0, dmg: true }, { t: 'artillery', n: 0, dmg: 1 }, true],
    ['the nation', { t: 'caravel', n: 0 }, { t: 'caravel', n: 1 }, false],
    ['the type', { t: 'caravel', n: 0 }, { t: 'galleon', n: 0 }, false],
  ])('units differing by %s share a picture: %s', (_what, a, b, same) => {
    expect(unitKey(a, 72) === unitKey(b, 72)).toBe(same);
  });

  test('sizes keep pictures apart', () => {
    expect(unitKey({ t: 'scout', n: 0 }, 72)).not.toBe(unitKey({ t: 'scout', n: 0 }, 48));
    expect(iconKey('gold', 24)).not.toBe(iconKey('gold', 48));
  });

  test('nation 1 at size 12 and nation 11 at size 2 stay apart', () => {
    expect(unitKey({ t: 'brave', n: 1 }, 12)).not.toBe(unitKey({ t: 'brave', n: 11 }, 2));
  });
});
