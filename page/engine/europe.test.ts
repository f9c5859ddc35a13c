import { beforeEach, describe, expect, test } from 'vitest';
import type { ProfId, UnitKey } from '../rules/index';
import { boardDock, dockUnit, docked, inPort, purchase, shipCost, train, trainCost } from './europe';
import { rebel, testWorld } from './fixture';
import { G } from './state';

beforeEach(() => {
  testWorld('.');
});

describe('prices by the game length', () => {
  test.each([
    [1, 1900, 500, 600, 2000],
    [0.7, 1590, 420, 500, 1670],
    [0.45, 1270, 340, 400, 1340],
  ])('at pace %f a statesman costs %i, the first and second artillery %i and %i, a merchantman %i', (pace, statesman, art1, art2, merchant) => {
    testWorld('.', { pace });
    G.nations[0]!.gold = 99999;
    expect(trainCost('statesman')).toBe(statesman);
    expect(shipCost(0, 'merchantman')).toBe(merchant);
    expect(shipCost(0, 'artillery')).toBe(art1);
    purchase(0, 'artillery');
    expect(G.nations[0]!.artCost).toBe(600);
    expect(shipCost(0, 'artillery')).toBe(art2);
  });

  test.each<[string, number]>([['free', 0], ['criminal', 0], ['scout', 0], ['pioneer', 1200], ['soldier', 2000]])(
    'training a %s costs %i (0: not taught)', (prof, cost) => expect(trainCost(prof as ProfId)).toBe(cost));

  test.each<[string, number]>([['wagon', 0], ['manowar', 0], ['colonist', 0], ['treasure', 0], ['frigate', 5000], ['caravel', 1000]])(
    'a %s costs %i (0: not for sale)', (type, cost) => expect(shipCost(0, type as UnitKey)).toBe(cost));
});

describe('units in Europe', () => {
  test.each<[ProfId, string | undefined, object]>([
    ['pioneer', undefined, { t: 'pioneer', prof: 'pioneer', tools: 100, eu: 'dock' }],
    ['soldier', undefined, { t: 'soldier', prof: 'soldier', eu: 'dock' }],
    ['scout', undefined, { t: 'scout', prof: 'scout', eu: 'dock' }],
    ['missionary', undefined, { t: 'missionary', prof: 'missionary', eu: 'dock' }],
    ['farmer', undefined, { t: 'colonist', prof: 'farmer', eu: 'dock' }],
    ['farmer', 'artillery', { t: 'artillery', prof: 'free', eu: 'dock' }],
    ['free', 'galleon', { t: 'galleon', prof: 'free', eu: 'port', hold: [] }],
  ])('a %s (type %s) arrives as %j with no moves', (prof, type, want) => {
    const u = dockUnit(0, prof, type as UnitKey | undefined);
    expect(u).toMatchObject({ ...want, mv: 0, ord: null, n: 0 });
    expect(G.units[u.id]).toBe(u);
  });

  test('training and buying pay and deliver; ships lie in port, people on the quay', () => {
    const nation = G.nations[0]!;
    nation.gold = 5000;
    const farmer = train(0, 'farmer')!;
    const ship = purchase(0, 'caravel')!;
    expect(nation.gold).toBe(5000 - trainCost('farmer') - 1000);
    expect(docked(0)).toEqual([farmer]);
    expect(inPort(0)).toEqual([ship]);
  });

  const atWar = (): void => { G.nations[0]!.rev = rebel(); };
  const gold = (v: number) => (): void => { G.nations[0]!.gold = v; };
  const none = (): void => {};
  test.each<[string, () => void, () => unknown]>([
    ['training at war with the crown', atWar, () => train(0, 'farmer')],
    ['training short of gold', gold(1099), () => train(0, 'farmer')],
    ['training a trade Europe does not teach', none, () => train(0, 'servant')],
    ['training an unknown trade', none, () => train(0, 'toString' as ProfId)],
    ['buying at war with the crown', atWar, () => purchase(0, 'caravel')],
    ['buying short of gold', gold(499), () => purchase(0, 'artillery')],
    ['buying a type Europe does not sell', none, () => purchase(0, 'manowar')],
    ['buying a wagon', none, () => purchase(0, 'wagon')],
  ])('%s is refused and changes nothing', (_, setup, act) => {
    setup();
    const nation = G.nations[0]!;
    const before = JSON.stringify({ nation, units: G.units, next: G.next });
    expect(act()).toBeNull();
    expect(Number.isFinite(nation.gold)).toBe(true);
    expect(JSON.stringify({ nation, units: G.units, next: G.next })).toBe(before);
  });
});

describe('boarding from the quay', () => {
  test('a unit on the quay boards a ship in port until its slots are full', () => {
    const ship = dockUnit(0, 'free', 'caravel');
    const a = dockUnit(0, 'free');
    const b = dockUnit(0, 'farmer');
    const c = dockUnit(0, 'fish');
    ship.hold!.push({ g: 0, q: 10 });
    expect(boardDock(a, ship)).toBe(true);
    expect(a).toMatchObject({ eu: 0, in: ship.id });
    expect(ship.pax).toEqual([a.id]);
    expect(boardDock(b, ship)).toBe(false);
    expect(b.eu).toBe('dock');
    ship.hold = [];
    expect(boardDock(b, ship)).toBe(true);
    expect(boardDock(c, ship)).toBe(false);
    expect(docked(0)).toEqual([c]);
  });

  test.each<[string, (s: ReturnType<typeof dockUnit>, u: ReturnType<typeof dockUnit>) => void]>([
    ['a ship at sea', (s) => { s.eu = 'from'; }],
    ['a unit that is not on the quay', (_, u) => { u.eu = 0; }],
    ['another nation\'s ship', (s) => { s.n = 1; }],
  ])('nobody boards %s', (_, set) => {
    const ship = dockUnit(0, 'free', 'galleon');
    const u = dockUnit(0, 'free');
    set(ship, u);
    expect(boardDock(u, ship)).toBe(false);
    expect(ship.pax ?? []).toEqual([]);
  });
});
