import { describe, expect, test } from 'vitest';
import { G, addUnit, nUnits, type Colony } from '../engine/index';
import { addIdle, rebel, testWorld } from '../engine/fixture';
import { bestSlot, europeBusiness } from './europe';

function nation(gold: number, colonists: number): Colony {
  testWorld(`~EEE
             ~EXE
             ~~~~`);
  const c = G.colonies[0]!;
  addIdle(c, colonists);
  G.nations[1]!.gold = gold;
  G.turn = 10;
  return c;
}

const ships = (): string[] => nUnits(1).filter((u) => u.eu === 'port').map((u) => u.t);

describe('ships bought in Europe', () => {
  test.each<[string, number, number, boolean, string[]]>([
    ['no ship and little gold: a caravel', 1500, 2, false, ['caravel']],
    ['no ship and 2000 gold: a merchantman', 2500, 2, false, ['merchantman']],
    ['no ship and too little for a caravel: nothing', 900, 2, false, []],
    ['one ship, colonists enough for two: a merchantman', 2500, 14, true, ['merchantman']],
    ['one ship, many colonists and rich: a galleon', 4000, 60, true, ['galleon']],
    ['one ship, wanted one: nothing', 9000, 5, true, []],
  ])('%s', (_label, gold, colonists, owned, bought) => {
    nation(gold, colonists);
    G.diff = 2;
    if (owned) addUnit(1, 'merchantman', 0, 1);
    europeBusiness(1, 2, 0, colonists);
    expect(ships()).toEqual(bought);
    for (const u of nUnits(1).filter((s) => s.eu === 'port')) expect(u.ord).toBe('auto');
  });

  test('the first turns without a colony buy nothing; muskets wanted from stage 1 or on the military path', () => {
    testWorld('~');
    G.nations[1]!.gold = 5000;
    G.turn = 3;
    europeBusiness(1, 2, 1, 0);
    expect(ships()).toEqual([]);
    expect(G.nations[1]!.wantGuns).toBe(1);
    G.nations[1]!.path = 2;
    europeBusiness(1, 2, 0, 0);
    expect(G.nations[1]!.wantGuns).toBe(1);
    G.nations[1]!.path = 0;
    europeBusiness(1, 2, 0, 0);
    expect(G.nations[1]!.wantGuns).toBe(0);
  });
});

describe('people from Europe', () => {
  test('recruits up to the quay target of the level, keeping the reserve', () => {
    nation(5000, 4);
    addUnit(1, 'merchantman', 0, 1);
    europeBusiness(1, 1, 0, 4);
    expect(nUnits(1).filter((u) => u.eu === 'dock')).toHaveLength(3);
    const before = G.nations[1]!.gold;
    europeBusiness(1, 1, 0, 4);
    expect(G.nations[1]!.gold).toBe(before);
  });

  test('nothing without a transport, and nothing at all in war with the king', () => {
    nation(5000, 4);
    G.nations[1]!.rev = rebel();
    europeBusiness(1, 2, 3, 4);
    expect(nUnits(1).filter((u) => u.eu)).toEqual([]);
  });

  test.each<[string[], number]>([
    [['criminal', 'servant', 'free'], 2],
    [['free', 'farmer', 'free'], 1],
    [['servant', 'servant', 'criminal'], 0],
  ])('the emigrant of the best standing in %j: slot %i', (pool, slot) => {
    expect(bestSlot(pool as Parameters<typeof bestSlot>[0])).toBe(slot);
  });
});
