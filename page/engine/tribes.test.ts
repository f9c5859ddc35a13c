import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { idx } from '../world/index';
import { stateForDraw, testWorld } from './fixture';
import { G, vilAt } from './state';
import { addVillage, placeTribes } from './tribes';

describe('addVillage', () => {
  // A plains tile alone in the sea: weights farmer 2, scout 1, cotton 1.6, ore 0.8,
  // indigo 0.8 and fish 8 × 0.6 = 4.8, 11 in all, walked in that order.
  beforeEach(() => {
    testWorld(`
      ~~~
      ~.~
      ~~~`);
  });

  test.each([
    [0, 2, 'farmer'],
    [2.05, 2.95, 'scout'],
    [3.05, 4.55, 'cotton'],
    [4.65, 5.35, 'ore'],
    [5.45, 6.15, 'indigo'],
    [6.25, 11, 'fish'],
  ])('a draw of %f to %f of 11 teaches %s', (lo, hi, skill) => {
    G.rng.s = stateForDraw(lo / 11, hi / 11);
    expect(addVillage(2, 1, 1, false).skill).toBe(skill);
  });

  // The same plains tile with a mountain to the east: ore 0.8 + 4 × 0.8 = 4, silver 1 × 2,
  // fish 7 × 0.6 = 4.2; 15.6 in all, so each band below belongs to one skill only.
  test.each([
    [3.05, 4.55, 'cotton'],
    [4.65, 8.55, 'ore'],
    [8.65, 10.55, 'silver'],
    [10.65, 11.35, 'indigo'],
    [11.45, 15.6, 'fish'],
  ])('beside a mountain a draw of %f to %f of 15.6 teaches %s', (lo, hi, skill) => {
    testWorld(`
      ~~~~
      ~.^~
      ~~~~`);
    G.rng.s = stateForDraw(lo / 15.6, hi / 15.6);
    expect(addVillage(2, 1, 1, false).skill).toBe(skill);
  });

  test.each([
    ['an Inca capital', 0, true, 12],
    ['an Inca village', 0, false, 9],
    ['an Apache capital', 5, 1, 6],
    ['an Apache camp', 5, 0, 3],
  ] as const)('%s has %i inhabitants', (_, tribe, capital, pop) => {
    const next = G.next;
    const v = addVillage(tribe, 1, 1, capital);
    expect(v).toMatchObject({ id: next, tribe, cap: capital ? 1 : 0, pop, max: pop, arms: 0, horses: 0, mission: null, taught: 0, visited: 0 });
    expect(vilAt(idx(1, 1))).toBe(v);
    expect(G.villages).toEqual([v]);
    expect(new Set(v.want).size).toBe(3);
    expect(v.want.every((g) => g >= GI.horses)).toBe(true);
    expect(JSON.parse(JSON.stringify(v))).toStrictEqual(v);
  });
});

describe('placeTribes', () => {
  test('without land to settle no village is placed and nothing fails', () => {
    testWorld(`
      ^^#
      #^^`);
    placeTribes();
    expect(G.villages).toEqual([]);
    expect(G.tribes.every((t) => t.home === null)).toBe(true);
  });

  test('a tribe whose home lies on a small island places what fits', () => {
    testWorld(`
      ~~~~~~~
      ~.....~
      ~.....~
      ~.....~
      ~~~~~~~`);
    placeTribes();
    // Villages keep more than two tiles apart: on 5 × 3 tiles at most two fit.
    expect(G.villages.length).toBeGreaterThan(0);
    expect(G.villages.length).toBeLessThanOrEqual(2);
    expect(G.villages[0]!.cap).toBe(1);
  });
});
