import { beforeEach, expect, test } from 'vitest';
import { GI, GOODS } from '../rules/index';
import { W, idx } from '../world/index';
import { testWorld } from './fixture';
import { G } from './state';
import { KEEP_DEFAULT, nearLane, spareGoods, surplus } from './surplus';
import { addUnit } from './units';

beforeEach(() => {
  testWorld('~C~');
});

test.each([['lumber', 60], ['tools', 999], ['muskets', 999], ['horses', 50], ['ore', 40], ['food', 999], ['trade', 0], ['furs', 0]])(
  '%s: %i stay in the colony by default', (good, keep) => {
    expect(KEEP_DEFAULT[GI[good as keyof typeof GI]]).toBe(keep);
    expect(KEEP_DEFAULT).toHaveLength(GOODS.length);
  });

test.each([
  [GI.lumber, 80.7, undefined, 20],
  [GI.lumber, 50, undefined, 0],
  [GI.furs, 33.9, undefined, 33],
  [GI.furs, 50, 100, 0],
  [GI.tools, 1200, 0, 1200],
])('good %i with %f in store and keep %j spares %i', (g, store, keep, want) => {
  const c = G.colonies[0]!;
  c.s[g] = store;
  if (keep !== undefined) c.keep = { [g]: keep };
  expect(surplus(c, g)).toBe(want);
});

test('the goods worth carrying are ranked by amount times value, boycotted ones left out', () => {
  const c = G.colonies[0]!;
  c.s[GI.furs] = 40;
  c.s[GI.sugar] = 250;
  c.s[GI.silver] = 25;
  c.s[GI.cotton] = 10;
  G.nations[0]!.boycott[GI.silver] = 9999;
  expect(spareGoods(c, 20)).toEqual([[GI.sugar, 100], [GI.furs, 40]]);
});

test.each([
  ['the nearest lane', [[50, 20], [55, 20]], [48, 20], [50, 20]],
  ['a western lane counts 8 farther', [[25, 20], [40, 20]], [30, 20], [40, 20]],
  ['on a tie the first in index order', [[50, 24], [52, 16]], [51, 20], [52, 16]],
])('%s', (_, tiles, at, want) => {
  for (const [x, y] of tiles as [number, number][]) G.map.w[idx(x, y)] = 2;
  // A fresh map record: lanes are read once per map.
  G.map = { ...G.map };
  const u = addUnit(0, 'caravel', at[0]!, at[1]!);
  expect(nearLane(u)).toBe(idx(want[0]!, want[1]!));
});

test('without lanes there is none', () => {
  G.map = { ...G.map, w: G.map.w.map((w) => (w === 2 ? 1 : w)) };
  expect(nearLane(addUnit(0, 'caravel', 2, 0))).toBeNull();
  expect(W).toBe(60);
});
