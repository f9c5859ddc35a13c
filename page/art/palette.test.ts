import { describe, expect, test } from 'vitest';
import { NATIONS, TRIBES } from '../rules/index';
import { colorOf, parseColour, profColour, shade } from './palette';

describe('shade', () => {
  test.each([
    ['#000000', 0.5, 'rgb(128,128,128)'],
    ['rgb(200,100,50)', -0.5, 'rgb(100,50,25)'],
    ['#ffffff', 0.3, 'rgb(255,255,255)'],
    ['#ffffff', -1, 'rgb(0,0,0)'],
    ['#102030', 0, 'rgb(16,32,48)'],
    ['#FF8000', 0.5, 'rgb(255,192,128)'],
    ['rgba(10, 20, 30, .5)', 0.1, 'rgb(35,44,53)'],
    ['#808080', 2, 'rgb(255,255,255)'],
    ['#808080', -3, 'rgb(0,0,0)'],
    ['rgb(300,0,20)', 0, 'rgb(255,0,20)'],
  ])('shade(%s, %s) = %s', (colour, k, want) => {
    expect(shade(colour, k)).toBe(want);
  });

  test('its own output can be shaded again', () => {
    expect(shade(shade('#000000', 0.5), -0.5)).toBe('rgb(64,64,64)');
  });
});

describe('parseColour', () => {
  test.each([
    ['#a32030', [163, 32, 48]],
    ['rgb(1,2,3)', [1, 2, 3]],
    ['rgb(1.5, 2, 3)', [1.5, 2, 3]],
    ['#abc', null],
    ['rgb(1,2)', null],
    ['red', null],
  ])('%s reads as %j', (colour, want) => {
    expect(parseColour(colour)).toEqual(want);
  });
});

describe('colorOf', () => {
  test.each([
    [0, NATIONS[0]!.c],
    [3, NATIONS[3]!.c],
    [4, TRIBES[0]!.c],
    [11, TRIBES[7]!.c],
    [12, '#8e1f2b'],
    [15, '#8e1f2b'],
    [40, '#8e1f2b'],
  ])('nation %i has colour %s', (n, want) => {
    expect(colorOf(n)).toBe(want);
  });

  test('the four nations and eight tribes each have their own colour', () => {
    const all = Array.from({ length: 13 }, (_, n) => colorOf(n));
    expect(new Set(all).size).toBe(13);
  });
});

describe('profession coats', () => {
  test.each([
    ['farmer', '#8a8a3c'],
    ['convert', '#b5764a'],
    ['statesman', '#27457a'],
    ['teacher', '#93714c'],
    ['toString', '#93714c'],
    ['', '#93714c'],
  ])('%s wears %s', (prof, want) => {
    expect(profColour(prof)).toBe(want);
  });
});
