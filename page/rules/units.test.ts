import { describe, expect, test } from 'vitest';
import { UNIT_KEYS, UNITS, type UnitKey } from './units';

const FLAGS = ['person', 'horse', 'mil', 'art', 'ind', 'sea'] as const;
const all = UNIT_KEYS.map((k) => [k, UNITS[k]] as const);
const keysWhere = (pred: (k: UnitKey) => boolean): UnitKey[] => UNIT_KEYS.filter(pred);

describe('unit types', () => {
  test.each(all)('%s lies in its ranges', (_k, u) => {
    for (const f of FLAGS) expect([0, 1]).toContain(u[f]);
    expect([1, 2, 4, 5, 6, 8]).toContain(u.mv);
    for (const v of [u.a, u.d, u.hold]) expect(Number.isInteger(v) && v >= 0).toBe(true);
    expect(u.a).toBeLessThanOrEqual(24);
    expect(u.d).toBeLessThanOrEqual(24);
    expect(u.hold).toBeLessThanOrEqual(6);
    if (u.cost !== undefined) expect(u.cost % 500).toBe(0);
    // A unit is either buildable with both hammers and tools, or not at all.
    expect(u.h === undefined).toBe(u.t === undefined);
    expect(u.n.length).toBeGreaterThan(0);
  });

  test.each([
    ['persons', (k: UnitKey) => UNITS[k].person === 1,
      ['colonist', 'pioneer', 'missionary', 'scout', 'soldier', 'dragoon', 'continental', 'contcav']],
    ['ships', (k: UnitKey) => UNITS[k].sea === 1,
      ['caravel', 'merchantman', 'galleon', 'privateer', 'frigate', 'manowar']],
    ['carriers', (k: UnitKey) => UNITS[k].hold > 0,
      ['wagon', 'caravel', 'merchantman', 'galleon', 'privateer', 'frigate', 'manowar']],
    ['native units', (k: UnitKey) => UNITS[k].ind === 1, ['brave', 'armedbrave', 'mountedbrave', 'mountedwarrior']],
    ['sold in Europe', (k: UnitKey) => UNITS[k].cost !== undefined,
      ['artillery', 'caravel', 'merchantman', 'galleon', 'privateer', 'frigate']],
    ['buildable in a colony', (k: UnitKey) => UNITS[k].h !== undefined,
      ['artillery', 'wagon', 'caravel', 'merchantman', 'galleon', 'privateer', 'frigate']],
    ['damageable artillery', (k: UnitKey) => UNITS[k].art === 1, ['artillery']],
    ['military', (k: UnitKey) => UNITS[k].mil === 1,
      ['soldier', 'dragoon', 'continental', 'contcav', 'regular', 'cavalry', 'artillery', 'brave', 'armedbrave',
        'mountedbrave', 'mountedwarrior']],
  ] as [string, (k: UnitKey) => boolean, UnitKey[]][])('%s', (_name, pred, expected) => {
    expect(keysWhere(pred)).toEqual(expected);
  });

  test('every mounted unit moves four steps', () => {
    expect(keysWhere((k) => UNITS[k].horse === 1 && UNITS[k].mv !== 4)).toEqual([]);
  });

  test('artillery starts at 500 gold; the treasure train neither fights nor defends', () => {
    expect(UNITS.artillery.cost).toBe(500);
    expect([UNITS.treasure.a, UNITS.treasure.d]).toEqual([0, 0]);
  });
});
