import { describe, expect, test } from 'vitest';
import { portraitLook } from './portrait';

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
