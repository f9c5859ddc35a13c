import { describe, expect, test } from 'vitest';
import { emblemOf, portraitLook } from './portrait';

describe('portraits', () => {
  test.each([
    ['statesman', { coat: '#27457a', hat: 'tri' }],
    ['soldier', { coat: '#9c3b31', hat: 'tri' }],
    ['tailor', { coat: '#6f429a', hat: 'tri' }],
    ['preacher', { coat: '#2b2523', cross: true }],
    ['missionary', { coat: '#3a2d28', cross: true }],
    ['criminal', { coat: '#77716d' }],
    ['farmer', { coat: '#8a8a3c', hat: 'wide' }],
    ['free', { coat: '#93714c', hat: 'wide' }],
    ['convert', { coat: '#a5713f', skin: '#b5764a', hat: 'feather' }],
    ['unheard-of', { coat: '#93714c', hat: 'wide' }],
  ])('%s', (prof, look) => {
    expect(portraitLook(prof)).toEqual(look);
  });
});

describe('emblems', () => {
  test.each([
    ['farmer', 'food'],
    ['fish', 'fish'],
    ['trapper', 'furs'],
    ['carpenter', 'hammers'],
    ['statesman', 'bells'],
    ['preacher', 'crosses'],
    ['scout', 'horses'],
    ['pioneer', 'timber'],
    ['free', null],
    ['convert', null],
    ['missionary', null],
    ['teacher', null],
    ['toString', null],
  ])('%s shows %s', (prof, want) => {
    expect(emblemOf(prof)).toBe(want);
  });

  test('no two experts look alike: coat, hat and emblem differ somewhere', () => {
    const experts = ['pioneer', 'soldier', 'scout', 'missionary', 'farmer', 'sugar', 'tobacco', 'cotton', 'trapper', 'lumber', 'ore', 'silver', 'cocoa', 'indigo', 'fish', 'distiller', 'cigarmaker', 'weaver', 'furrier', 'chocolatier', 'tailor', 'goldsmith', 'carpenter', 'smith', 'gunsmith', 'preacher', 'statesman'];
    const looks = experts.map((p) => JSON.stringify([portraitLook(p), emblemOf(p)]));
    expect(new Set(looks).size).toBe(experts.length);
  });
});
