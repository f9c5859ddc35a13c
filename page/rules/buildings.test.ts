import { describe, expect, test } from 'vitest';
import { BI, BUILDINGS, MANUFACTURES, type BuildingId } from './buildings';

const LEVEL_GROUPS: [number, BuildingId[]][] = [
  [1, ['hall', 'stable', 'tavern']],
  [2, ['carpenter', 'church', 'press', 'market']],
  [3, ['fort', 'smith', ...MANUFACTURES, 'armory', 'docks', 'school', 'store']],
];

describe('building levels', () => {
  test.each(LEVEL_GROUPS)('%i level(s): %j', (count, ids) => {
    expect(ids.map((id) => BI[id].lv.length)).toEqual(ids.map(() => count));
  });

  test('the level groups above cover every family', () => {
    expect(LEVEL_GROUPS.flatMap(([, ids]) => ids).sort()).toEqual(BUILDINGS.map((b) => b.id).sort());
  });

  test.each(BUILDINGS.flatMap((b) => b.lv.map((l, i) => [b.id, i + 1, l] as const)))(
    '%s level %i lies in its ranges',
    (_id, _k, l) => {
      for (const v of [l.h, l.t, l.p]) expect(Number.isInteger(v) && v >= 0).toBe(true);
      expect(l.h).toBeGreaterThan(0);
      expect(l.p).toBeGreaterThanOrEqual(1);
      expect(l.p).toBeLessThanOrEqual(16);
      if (l.slots !== undefined) expect([1, 2, 3]).toContain(l.slots);
      // Outputs and inputs only make sense where somebody works.
      if (l.out !== undefined || l.in !== undefined) expect(l.slots).toBeGreaterThan(0);
      if (l.in !== undefined) expect(l.out).toBeGreaterThanOrEqual(l.in);
      expect(l.n.length).toBeGreaterThan(0);
    },
  );

  test.each(BUILDINGS.map((b) => [b.id, b] as const))('%s: a higher level never needs fewer colonists', (_id, b) => {
    const pops = b.lv.map((l) => l.p);
    expect(pops).toEqual([...pops].sort((x, y) => x - y));
    const outs = b.lv.map((l) => l.out ?? l.def ?? l.bells ?? l.slots ?? 0);
    expect(outs).toEqual([...outs].sort((x, y) => x - y));
  });

  test('the first level carries the family name', () => {
    expect(BUILDINGS.filter((b) => b.lv[0]!.n !== b.n).map((b) => b.id)).toEqual(['fort', 'school']);
  });

  test('forts alone defend and the press alone rings bells', () => {
    const def = BUILDINGS.filter((b) => b.lv.some((l) => l.def !== undefined)).map((b) => b.id);
    const bells = BUILDINGS.filter((b) => b.lv.some((l) => l.bells !== undefined)).map((b) => b.id);
    expect(def).toEqual(['fort']);
    expect(bells).toEqual(['press']);
    expect(BI.fort.lv.map((l) => l.def)).toEqual([100, 150, 200]);
    expect(BI.press.lv.map((l) => l.bells)).toEqual([50, 100]);
  });
});

describe('manufacturing pattern', () => {
  test.each(MANUFACTURES)('%s follows workshop, shop and factory', (id) => {
    const nums = BI[id].lv.map(({ h, t, slots, out, in: inp }) => [h, t, slots, out, inp]);
    expect(nums).toEqual([[64, 0, 3, 3, 3], [64, 20, 3, 6, 6], [160, 100, 3, 9, 6]]);
    expect(BI[id].lv.slice(0, 2).map((l) => l.p)).toEqual([1, 4]);
  });

  test('the fur factory needs 6 inhabitants, every other factory 8', () => {
    expect(Object.fromEntries(MANUFACTURES.map((id) => [id, BI[id].lv[2]!.p]))).toEqual({
      rum: 8, cigars: 8, cloth: 8, coats: 6, chocolate: 8, robes: 8, jewelry: 8,
    });
  });
});
