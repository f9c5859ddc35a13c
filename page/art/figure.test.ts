import { describe, expect, test } from 'vitest';
import { UNITS, type UnitKey } from '../rules/index';
import { facing, isMounted, isShip, unitFrame } from './figure';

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
