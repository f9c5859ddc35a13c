import { beforeEach, expect, test } from 'vitest';
import type { FatherId } from '../rules/index';
import { rebel, testWorld } from './fixture';
import { G } from './state';
import { cashTreasure } from './treasure';
import { addUnit } from './units';

beforeEach(() => {
  testWorld('.');
});

test.each<[string, number, boolean, FatherId[], boolean, number]>([
  ['carried by the crown at tax 20', 20, false, [], false, 2500],
  ['carried by an own galleon at tax 20', 20, true, [], false, 4000],
  ['carried by the crown at tax 50', 50, false, [], false, 500],
  ['carried by the crown at tax 0', 0, false, [], false, 2500],
  ['fetched free of charge by the crown at tax 30', 30, false, ['pirezda'], false, 3500],
  ['sold at war with the crown', 40, false, [], true, 5000],
])('a treasure of 5000 %s brings %i', (_, tax, carried, fathers, rebels, got) => {
  const nation = G.nations[0]!;
  nation.tax = tax;
  nation.fathers = fathers;
  if (rebels) nation.rev = rebel();
  const t = addUnit(0, 'treasure', 0, 0, { val: 5000 });
  expect(cashTreasure(t, carried)).toBe(got);
  expect(nation.gold).toBe(1000 + got);
  expect(G.units[t.id]).toBeUndefined();
  expect(G.news.at(-1)).toMatchObject({
    kind: 'good',
    text: `Ein Schatz im Wert von 5.000 Gold wurde verkauft. ${got.toLocaleString('de-DE')} Gold gehen in deine Kasse.`,
  });
});

test('only a treasure of a European nation is sold', () => {
  const wagon = addUnit(0, 'wagon', 0, 0, { val: 5000 });
  const native = addUnit(4, 'treasure', 0, 0, { val: 5000 });
  expect(cashTreasure(wagon)).toBe(0);
  expect(cashTreasure(native)).toBe(0);
  expect(G.units[wagon.id]).toBe(wagon);
  expect(G.nations[0]!.gold).toBe(1000);
});
