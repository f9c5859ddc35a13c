import { describe, expect, test } from 'vitest';
import { G, addUnit, addVillage, bestDefender, board, combat, unitsAt, type Unit } from '../engine/index';
import { addIdle, testWorld } from '../engine/fixture';
import { bestSiteNear, siteScore } from './sites';
import { firstLanding } from './ships';
import { settlerTurn } from './settlers';
import { soldierTurn } from './soldiers';
import { scoutTurn, treasureTurn } from './units';

describe('colony sites', () => {
  test.each<[string, string, [number, number]]>([
    ['a mountain', '~^^^~\n~^^^~\n~^^^~', [2, 1]],
    ['water', '~~~~~\n~EEE~', [0, 0]],
    ['beside a colony', '~EEEE~\n~EXEE~\n~EEEE~', [3, 1]],
    ['beside a village', '~EEEE~\n~EVEE~\n~EEEE~', [3, 1]],
  ])('%s: −1', (_label, map, [x, y]) => {
    testWorld(map);
    expect(siteScore(x, y, 1)).toBe(-1);
  });

  test('the same land scores 20 more on the coast than beside a lake', () => {
    const land = (water: string): number => {
      testWorld(`.....
                 .EEE.
                 .EE${water}.
                 .EEE.
                 .....`);
      return siteScore(2, 2, 1);
    };
    expect(land('~') - land('-')).toBeCloseTo(20, 9);
  });

  test('the best seen site near a point: seen tiles only, the distance costs 2.2 a tile', () => {
    testWorld(`~EEEEEEE
               ~EEEEEEE
               ~~~~~~~~`);
    expect(bestSiteNear({ x: 3, y: 1 }, 1, 4, false)).toBeNull();
    G.nations[1]!.seen.fill(1);
    const best = bestSiteNear({ x: 3, y: 1 }, 1, 4, true)!;
    expect(best.s).toBeCloseTo(siteScore(best.x, best.y, 1) - 2.2 * Math.max(Math.abs(best.x - 3), Math.abs(best.y - 1)), 9);
    expect(best.s).toBeGreaterThanOrEqual(siteScore(3, 1, 1));
  });
});

describe('the first landing', () => {
  test.each<[string, string, number, boolean]>([
    ['a forest coast above 50: founds at once', '~~~~~~\n~EEEE~\n~EEEE~\n~EEEE~\n~~~~~~', 0, true],
    ['a bare coast below 50: waits', '~~~~~~\n~....~\n~....~\n~....~\n~~~~~~', 0, false],
    ['a bare coast after waiting more than four times: lands', '~~~~~~\n~....~\n~....~\n~....~\n~~~~~~', 5, true],
  ])('%s', (_label, map, wait, founds) => {
    testWorld(map);
    const ship = addUnit(1, 'merchantman', 5, 2, { wait });
    board(addUnit(1, 'soldier', 5, 2, { prof: 'soldier' }), ship);
    board(addUnit(1, 'colonist', 5, 2), ship);
    firstLanding(ship);
    expect(G.colonies.length).toBe(founds ? 1 : 0);
    if (founds) {
      const c = G.colonies[0]!;
      expect(Math.max(Math.abs(c.x - 5), Math.abs(c.y - 2))).toBeLessThanOrEqual(1);
      expect(c.p).toEqual([expect.objectContaining({ prof: 'free' })]);
      expect(unitsAt(c.x, c.y).map((u) => u.t)).toEqual(['soldier']);
    } else expect(ship.wait).toBeGreaterThan(0);
  });
});

describe('the first landing at its anchorage', () => {
  test('a ship that reaches the anchorage of its goal counts as having waited, and lands there next turn', () => {
    testWorld(`~~~~~~~~~~
               ~~~~~~~...
               ~~~~~~~...
               ~~~~~~~...
               ~~~~~~~~~~`);
    G.nations[1]!.seen.fill(1);
    const ship = addUnit(1, 'merchantman', 1, 2, { mv: 15 });
    board(addUnit(1, 'colonist', 1, 2), ship);
    firstLanding(ship);
    expect(G.colonies).toHaveLength(0);
    expect(ship.x).toBe(6);
    expect(ship.wait).toBe(9);
    const at = { x: ship.x, y: ship.y };
    ship.mv = 15;
    firstLanding(ship);
    expect(G.colonies).toHaveLength(1);
    expect({ x: ship.x, y: ship.y }).toEqual(at);
  });
});

describe('a computer soldier strikes', () => {
  // A soldier of nation 1 at home in its colony, with an enemy next to it.
  function stand(att: string, def: string, enemy: number, mv: number): { u: Unit; foe: Unit; p: number } {
    testWorld(`~EEEE~
               ~EXEE~
               ~EEEE~
               ~~~~~~`);
    G.diff = 2;
    for (const [a, b] of [[1, 2], [2, 1]] as const) G.nations[a]!.rel[b] = -1;
    const u = addUnit(1, att as Unit['t'], 2, 1, { prof: 'soldier', mv, home: G.colonies[0]!.id });
    const foe = addUnit(enemy, def as Unit['t'], 3, 1, { prof: 'soldier' });
    return { u, foe, p: combat(u, bestDefender(3, 1, u)!).p };
  }

  const struck = (u: Unit, mv: number): boolean => u.dead === 1 || u.mv < mv;

  test.each<[string, string, string, number, number]>([
    ['artillery against a colonist, a full move', 'artillery', 'colonist', 2, 3],
    ['artillery against a colonist, less than a full move', 'artillery', 'colonist', 2, 2],
    ['a soldier against a soldier', 'soldier', 'soldier', 2, 3],
    ['a soldier against the crown\'s infantry', 'soldier', 'soldier', 13, 3],
  ])('%s', (_label, att, def, enemy, mv) => {
    const { u, p } = stand(att, def, enemy, mv);
    const need = 0.55 - (enemy === 13 ? 0.12 : 0);
    soldierTurn(u, 2, 0);
    expect(struck(u, mv)).toBe(mv >= 3 && p > need);
  });
});

describe('treasure, settlers and scouts', () => {
  test.each([[true, false], [false, true]])('a treasure in a coastal colony, galleon owned %s: sold %s', (galleon, sold) => {
    testWorld(`~EEE
               ~EXE
               ~~~~`);
    if (galleon) addUnit(1, 'galleon', 0, 0);
    const t = addUnit(1, 'treasure', 2, 1, { val: 1000 });
    const gold = G.nations[1]!.gold;
    treasureTurn(t);
    expect(t.dead === 1).toBe(sold);
    expect(G.nations[1]!.gold > gold).toBe(sold);
  });

  // A forest strip, all of it seen, with nation 1's colony of six at (2, 1).
  const settlerWorld = (turn: number): void => {
    testWorld(`~EEEEEEEEEEEEE
               ~EXEEEEEEEEEEE
               ~EEEEEEEEEEEEE
               ~~~~~~~~~~~~~~`);
    addIdle(G.colonies[0]!, 6);
    G.turn = turn;
    G.nations[1]!.seen.fill(1);
  };

  test('a settler at stage 2 never picks a site; it joins the colony', () => {
    settlerWorld(300);
    const u = addUnit(1, 'colonist', 3, 1);
    settlerTurn(u, 2, 2);
    expect(u.site).toBeUndefined();
    expect(u.dead).toBe(1);
    expect(G.colonies[0]!.p).toHaveLength(7);
  });

  test('the same settler at stage 1 picks a site and walks there', () => {
    settlerWorld(100);
    const u = addUnit(1, 'colonist', 3, 1, { nolearn: 1 });
    settlerTurn(u, 2, 1);
    expect(u.site).toMatchObject({ t: 100 });
    expect(Math.max(Math.abs(u.site!.x - 2), Math.abs(u.site!.y - 1))).toBeGreaterThan(1);
  });

  test('a scout with no village or ruin in reach wanders to unseen land', () => {
    testWorld(`~EEEEEEEEEEEEEEEEEEE
               ~EEEEEEEEEEEEEEEEEEE
               ~EEEEEEEEEEEEEEEEEEE`);
    const u = addUnit(1, 'scout', 10, 1, { prof: 'scout' });
    scoutTurn(u);
    expect(u.x !== 10 || u.y !== 1).toBe(true);
    expect(u.mv).toBeLessThan(12);
  });

  test('a scout visits the nearest village not yet visited', () => {
    testWorld(`~EEEEEEEEE
               ~EEEEEEEEE`);
    addVillage(0, 5, 1, false);
    G.nations[1]!.seen.fill(1);
    const u = addUnit(1, 'scout', 2, 0, { prof: 'scout' });
    scoutTurn(u);
    expect(G.villages[0]!.visited & 2).toBe(2);
  });
});

describe('a garrison with more soldiers than it wants', () => {
  test('only the surplus moves on, and no more than the colony short of defenders lacks', () => {
    testWorld(`~EEEEEEEEEEEE
               ~EXEEEEEEEXEE
               ~EEEEEEEEEEEE
               ~~~~~~~~~~~~~`);
    const [a, b] = G.colonies;
    const garrison = Array.from({ length: 8 }, () => addUnit(1, 'soldier', a!.x, a!.y, { prof: 'soldier', home: a!.id }));
    G.turn = 300;
    for (const u of garrison) soldierTurn(u, 2, 2);
    expect(garrison.filter((u) => u.home === b!.id)).toHaveLength(3);
    expect(garrison.filter((u) => u.home === a!.id)).toHaveLength(5);
    expect(garrison.every((u) => u.ord === 'fort' && u.x === a!.x)).toBe(true);
  });
});

describe('soldiers take back what the king took', () => {
  test.each([[3, true], [2, false]])('an empty colony held by the crown next to a soldier with %i move points: liberated %s', (mv, freed) => {
    testWorld(`~EEEEEE
               ~EXEXEE
               ~EEEEEE
               ~~~~~~~`);
    const [home, lost] = G.colonies;
    G.nations[1]!.rev = { will: 50, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
    lost!.n = 13;
    lost!.held = 1;
    const u = addUnit(1, 'soldier', 3, 1, { prof: 'soldier', mv, home: home!.id });
    soldierTurn(u, 2, 3);
    expect(lost!.n).toBe(freed ? 1 : 13);
  });
});

test('a dragoon at war with the king walks up to a colony the crown took and frees it with the move it has left', () => {
  testWorld(`~EEEEEEE
             ~EXEEXEE
             ~EEEEEEE
             ~~~~~~~~`);
  const [home, lost] = G.colonies;
  G.nations[1]!.rev = { will: 50, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
  lost!.n = 13;
  lost!.held = 1;
  for (let k = 0; k < 4; k++) addUnit(1, 'soldier', home!.x, home!.y, { prof: 'soldier', home: home!.id });
  const u = addUnit(1, 'dragoon', 3, 1, { prof: 'soldier', mv: 12, home: home!.id });
  const rng = JSON.stringify(G.rng);
  soldierTurn(u, 2, 3);
  expect(lost!.n).toBe(1);
  expect({ x: u.x, y: u.y, t: u.t }).toEqual({ x: lost!.x, y: lost!.y, t: 'dragoon' });
  expect(JSON.stringify(G.rng)).toBe(rng);
});

describe('warships', () => {
  test('a privateer hunts a ship of another nation it can beat, never its own nation\'s', async () => {
    const { warshipTurn } = await import('./ships');
    testWorld(`~~~~~~~~
               ~~~~~~~~
               EEEEEEEE`);
    const privateer = addUnit(1, 'privateer', 1, 0);
    const own = addUnit(1, 'caravel', 2, 0);
    warshipTurn(privateer);
    expect(own.dead).toBeUndefined();
    expect(privateer.x).toBe(1);
    const prey = addUnit(2, 'caravel', 4, 1);
    warshipTurn(privateer);
    expect(prey.dead === 1 || prey.dmg === 1 || Math.max(Math.abs(privateer.x - 4), Math.abs(privateer.y - 1)) <= 1).toBe(true);
    expect(privateer.mv).toBeLessThan(24);
  });
});
