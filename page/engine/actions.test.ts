import { beforeEach, expect, test } from 'vitest';
import { angerTribe } from './actions';
import { testWorld } from './fixture';
import { G } from './state';

beforeEach(() => {
  testWorld('.');
});

// Tribe goals: 0 Inka trade, 2 Arawak peace, 6 Sioux land.
test.each([
  // what, tribe, nation, anger before, amount, set-up, anger after
  ['a provocation in full', 0, 0, 10, 8, () => {}, 18],
  ['France provokes half as much', 0, 1, 10, 8, () => {}, 14],
  ['the father of friendship halves it', 0, 0, 0, 8, () => G.nations[0]!.fathers.push('mirqua'), 4],
  ['a peaceful tribe takes it lightly', 2, 0, 0, 10, () => {}, 6],
  ['a tribe defending its land takes it hard', 6, 0, 0, 10, () => {}, 12],
  ['an ally forgives half', 0, 0, 0, 8, () => (G.nations[0]!.tribe[0]!.ally = 1), 4],
  ['every softening together', 2, 1, 0, 100, () => {
    G.nations[1]!.fathers.push('mirqua');
    G.nations[1]!.tribe[2]!.ally = 1;
  }, 7.5],
  ['calming counts in full, even for France', 6, 1, 30, -18, () => {}, 12],
  ['anger never sinks below 0', 0, 0, 5, -18, () => {}, 0],
  ['anger never rises above 100', 6, 0, 95, 25, () => {}, 100],
] as [string, number, number, number, number, () => void, number][])(
  '%s', (_w, tribe, nation, before, amount, setup, after) => {
    setup();
    G.nations[nation]!.tribe[tribe]!.anger = before;
    angerTribe(tribe, nation, amount);
    expect(G.nations[nation]!.tribe[tribe]!.anger).toBeCloseTo(after);
  },
);

test('only European nations are borne a grudge', () => {
  const before = JSON.stringify(G.nations);
  angerTribe(0, 5, 50);
  angerTribe(0, 12, 50);
  angerTribe(9, 0, 50);
  expect(JSON.stringify(G.nations)).toBe(before);
});
