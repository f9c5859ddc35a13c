import { describe, expect, test } from 'vitest';
import { NATIONS, PROF, TRIBES } from '../rules/index';
import { colorOf, parseColour, PROF_COLOURS, profColour, shade } from './palette';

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

const COATS = 'farmer #8a8a3c, sugar #c9b98d, tobacco #7c8a45, cotton #d9d3c0, trapper #7d4f2b, lumber #8f3f2c, ' +
  'ore #6d6a68, silver #8d9aa5, cocoa #6b3f1d, indigo #3f51a0, fish #3f7f9c, distiller #a25a25, cigarmaker #6b4423, ' +
  'weaver #b9485a, furrier #70482a, chocolatier #5b3118, tailor #6f429a, goldsmith #c8962b, carpenter #b07b43, ' +
  'smith #4b4f54, gunsmith #3b3f46, preacher #2b2523, statesman #27457a, pioneer #6f7a3c, soldier #9c3b31, ' +
  'scout #9a7a4a, missionary #3a2d28, free #93714c, servant #a39a88, criminal #77716d, convert #b5764a';

describe('profession coats', () => {
  test('every profession of the game has its coat, and the table holds no other', () => {
    expect(Object.keys(PROF_COLOURS).sort()).toEqual(Object.keys(PROF).sort());
    expect(Object.entries(PROF_COLOURS).map(([k, c]) => `${k} ${c}`).join(', ')).toBe(COATS);
    expect(Object.isFrozen(PROF_COLOURS)).toBe(true);
  });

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
