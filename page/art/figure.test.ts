import { describe, expect, test } from 'vitest';
import { NATIONS, TRIBES, UNITS, type UnitKey } from '../rules/index';
import { facing, isMounted, isShip, personLook, unitFrame } from './figure';

const KEYS = Object.keys(UNITS) as UnitKey[];

describe('facing', () => {
  test.each(KEYS)('%s without a set facing looks the way its kind does', (t) => {
    expect(facing({ t, n: 0 })).toBe(UNITS[t].sea ? -1 : 1);
  });

  test.each([
    ['frigate', 1, 1],
    ['caravel', -1, -1],
    ['colonist', -1, -1],
    ['dragoon', 1, 1],
    ['colonist', 0, 1],
    ['galleon', 0, -1],
  ] as const)('%s with face %i faces %i', (t, face, want) => {
    expect(facing({ t, n: 2, face })).toBe(want);
  });
});

describe('kinds of figure', () => {
  test('ships are exactly the sea units', () => {
    expect(KEYS.filter(isShip)).toEqual(KEYS.filter((t) => UNITS[t].sea === 1));
  });

  test('mounted units are those with the horse flag', () => {
    expect(KEYS.filter(isMounted)).toEqual(['scout', 'dragoon', 'contcav', 'cavalry', 'mountedbrave', 'mountedwarrior']);
  });
});

describe('where a unit stands in its picture', () => {
  test.each([
    ['frigate', 100, { x: 50, y: 88, s: 70 }],
    ['scout', 100, { x: 46, y: 95, s: 76 }],
    ['artillery', 100, { x: 50, y: 95, s: 95 }],
    ['wagon', 100, { x: 50, y: 95, s: 95 }],
    ['treasure', 100, { x: 50, y: 95, s: 95 }],
    ['soldier', 100, { x: 50, y: 95, s: 82 }],
    ['brave', 50, { x: 25, y: 47.5, s: 41 }],
  ])('%s at %i px', (t, size, want) => {
    const f = unitFrame(t, size);
    expect(f.x).toBeCloseTo(want.x);
    expect(f.y).toBeCloseTo(want.y);
    expect(f.s).toBeCloseTo(want.s);
  });
});

describe('who a unit shows', () => {
  const fr = NATIONS[1]!.c;
  const sioux = TRIBES[6]!.c;
  const native = { bare: true, skin: '#b5764a', pants: '#a5713f', hat: 'feather' };
  test.each([
    ['colonist', 1, 'free', { coat: fr, hat: 'wide', bag: true }],
    ['pioneer', 1, 'free', { coat: fr, hat: 'wide', shovel: true }],
    ['missionary', 1, 'free', { coat: '#3a2d28', pants: '#3a2d28', cross: true }],
    ['soldier', 1, 'farmer', { coat: fr, hat: 'tri', gun: true }],
    ['soldier', 1, 'soldier', { coat: fr, hat: 'tri', gun: true, sash: '#f0d27a' }],
    ['soldier', 12, 'free', { coat: '#a32030', hat: 'tri', gun: true }],
    ['continental', 1, 'free', { coat: '#27457a', hat: 'tri', gun: true, sash: '#f3ead2' }],
    ['regular', 13, 'free', { coat: '#a32030', hat: 'tri', gun: true, sash: '#fff' }],
    ['brave', 10, 'free', { ...native, coat: sioux, coat2: '#f3ead2', spear: true }],
    ['armedbrave', 10, 'free', { ...native, coat: sioux, coat2: '#f3ead2', gun: true }],
    ['mountedbrave', 10, 'free', { ...native, coat: sioux, coat2: sioux, spear: true, ride: true }],
    ['mountedwarrior', 10, 'free', { ...native, coat: sioux, coat2: sioux, gun: true, ride: true }],
    ['scout', 1, 'scout', { coat: fr, ride: true, hat: 'wide', gun: false }],
    ['dragoon', 1, 'free', { coat: fr, ride: true, hat: 'tri', gun: true }],
    ['dragoon', 1, 'soldier', { coat: fr, ride: true, hat: 'tri', gun: true, sash: '#f0d27a' }],
    ['contcav', 1, 'free', { coat: '#27457a', ride: true, hat: 'tri', gun: true, sash: '#f3ead2' }],
    ['contcav', 1, 'soldier', { coat: '#27457a', ride: true, hat: 'tri', gun: true, sash: '#f0d27a' }],
    ['cavalry', 12, 'free', { coat: '#a32030', ride: true, hat: 'tri', gun: true }],
  ] as const)('%s of nation %i as %s', (t, n, prof, look) => {
    expect(personLook({ t, n, prof })).toEqual(look);
  });

  test.each(['artillery', 'wagon', 'treasure', 'caravel', 'manowar'])('%s shows nobody', (t) => {
    expect(personLook({ t, n: 0 })).toBeNull();
  });
});
