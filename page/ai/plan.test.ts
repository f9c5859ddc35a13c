import { describe, expect, test } from 'vitest';
import { FATHERS, GI } from '../rules/index';
import { G, addUnit, addVillage, type Colony } from '../engine/index';
import { addIdle, rebel, testWorld, woodlessColony } from '../engine/fixture';
import { pickFather } from './fathers';
import { colonyGoal, defendersWanted, planBuild } from './plan';
import { stage } from './tables';

describe('the stage of a computer nation', () => {
  test.each([0, 1, 2, 3, 4])('level %i: stage 1 after 115 − 10 L turns, stage 2 after 186 − 14 L', (L) => {
    testWorld('~');
    const cases: [number, number][] = [
      [115 - 10 * L, 0], [116 - 10 * L, 1], [186 - 14 * L, 1], [187 - 14 * L, 2],
    ];
    for (const [turn, want] of cases) {
      G.turn = turn;
      expect(stage(1, L)).toBe(want);
    }
  });

  test('a shorter game reaches the stages at the same point of history, war with the king is stage 3', () => {
    testWorld('~', { pace: 0.45 });
    G.turn = Math.ceil(96 * 0.45);
    expect(stage(1, 2)).toBe(1);
    G.turn = Math.floor(95 * 0.45);
    expect(stage(1, 2)).toBe(0);
    G.nations[1]!.rev = rebel();
    expect(stage(1, 2)).toBe(3);
  });
});

describe('colony goals and defenders', () => {
  test.each<[string, number, number, Partial<Record<string, number>>]>([
    ['politics, stage 0', 3, 0, { bells: 3.7, crosses: 1.7, muskets: 2.5 }],
    ['trade, stage 1', 0, 1, { bells: expect.closeTo(5.4) as unknown as number, muskets: 5 }],
    ['trade, stage 2', 0, 2, { bells: 8 }],
    ['religion, stage 2', 4, 2, { bells: 6.5, crosses: 3.4 }],
    ['military, stage 0', 2, 0, { bells: 4, muskets: 4.5 }],
    ['exploration at war with the king', 1, 3, { bells: 8, muskets: 8 }],
  ])('%s', (_label, path, st, want) => {
    testWorld('~X.~');
    const c = G.colonies[0]!;
    addIdle(c, 2);
    expect(colonyGoal(c, path, st)).toMatchObject(want);
  });

  test('hammers and tools follow the first entry of the queue', () => {
    testWorld('~X.~');
    const c = G.colonies[0]!;
    expect(colonyGoal(c, 0, 0)).toMatchObject({ hammers: 0, tools: 7 });
    c.q = ['press'];
    c.s[GI.tools] = 10;
    expect(colonyGoal(c, 0, 0)).toMatchObject({ hammers: 5.5, tools: 12 });
    c.s[GI.tools] = 50;
    c.q = ['stable'];
    c.ham = 100;
    expect(colonyGoal(c, 0, 0)).toMatchObject({ hammers: 0, tools: 3 });
    c.q = ['stable', 'press'];
    expect(colonyGoal(c, 0, 0)).toMatchObject({ hammers: 5.5 });
  });

  test('defenders wanted: by stage, one more per village at war nearby and one for a war with a nation', () => {
    testWorld(`~X.......V~`);
    const c = G.colonies[0]!;
    expect([0, 1, 2, 3].map((s) => defendersWanted(c, 1, s))).toEqual([0, 1, 3, 6]);
    addVillage(0, 7, 0, false);
    G.nations[1]!.tribe[0]!.war = 1;
    expect(defendersWanted(c, 1, 1)).toBe(2);
    G.nations[1]!.rel[2] = -1;
    expect(defendersWanted(c, 1, 1)).toBe(3);
  });
});

describe('the father a computer nation works towards', () => {
  const draws = (values: number[]): (() => number) => {
    let k = 0;
    return () => values[k++ % values.length]!;
  };

  test('level 0: the path\'s fathers first, in the order the draws give', () => {
    testWorld('~');
    G.diff = 0;
    G.nations[1]!.path = 0;
    // The fourth father of the table (a trade father) draws highest.
    expect(pickFather(1, draws([0.1, 0.2, 0.3, 0.9, 0.1]))).toBe('hamvik');
    expect(pickFather(1, draws([0.5]))).toBe('lindquell');
    G.nations[1]!.fathers = FATHERS.filter((f) => f.p === 0).map((f) => f.id);
    expect(FATHERS.find((f) => f.id === pickFather(1, draws([0.5])))!.p).not.toBe(0);
  });

  test('from level 1 the weights count: the heaviest father of the path wins even draws', () => {
    testWorld('~');
    G.diff = 1;
    G.nations[1]!.path = 3;
    expect(pickFather(1, draws([0]))).toBe('brennemore');
    G.nations[1]!.fathers = ['brennemore'];
    expect(pickFather(1, draws([0]))).toBe('munquez');
    G.nations[1]!.fathers = FATHERS.map((f) => f.id);
    expect(pickFather(1, draws([0]))).toBeNull();
  });
});

describe('what a colony builds next', () => {
  // Nation 1's colony of k idle colonists on a forest coast.
  const coastColony = (k: number): Colony => {
    testWorld(`~EEE~
               ~EXE~
               ~~~~~`);
    return addIdle(G.colonies[0]!, k);
  };

  test('a colony without wood and a poor nation queues nothing and is marked; wood back, it plans again', () => {
    const c = woodlessColony(100);
    planBuild(c, 0);
    expect(c.q).toEqual([]);
    expect(c.noWood).toBe(1);
    c.s[GI.lumber] = 30;
    planBuild(c, 0);
    expect(c.q).toEqual(['stable']);
    expect(c.noWood).toBeUndefined();
  });

  test('a rich nation builds even without wood', () => {
    testWorld(`~...~
               ~.X.~
               ~...~`);
    const c = G.colonies[0]!;
    addIdle(c, 2);
    G.nations[1]!.gold = 900;
    c.noWood = 1;
    planBuild(c, 0);
    expect(c.q).toHaveLength(1);
    expect(c.noWood).toBeUndefined();
  });

  test.each<[string, number, string]>([
    ['trade: docks, then the market', 0, 'market'],
    ['religion: docks, then the church', 4, 'church'],
    ['military: docks, then the fort', 2, 'fort'],
  ])('%s', (_label, path, second) => {
    const c = coastColony(3);
    planBuild(c, path);
    expect(c.q).toEqual(['docks']);
    c.q = [];
    c.b.docks = 1;
    planBuild(c, path);
    expect(c.q).toEqual([second]);
  });

  test('a threat puts the fort second; a saw mill comes before anything but the docks in a colony of four', () => {
    const c = coastColony(4);
    c.b.docks = 1;
    G.nations[1]!.tribe[3]!.war = 1;
    planBuild(c, 0);
    expect(c.q).toEqual(['carpenter']);
    c.q = [];
    c.b.carpenter = 2;
    planBuild(c, 0);
    expect(c.q).toEqual(['fort']);
  });

  test('a wagon train first, in one colony only, when the nation has an inland colony', () => {
    testWorld(`~EEEEEEEEELL
               ~LXEEEXEEEXL
               ~EEEEEEEEELL
               ~~~~~~~~~~~~`);
    const [a, b, inland] = G.colonies as [Colony, Colony, Colony];
    G.map.w[G.map.W * 0 + 0] = 1;
    for (const c of [a, b, inland]) addIdle(c, 3);
    // The middle colony touches no ocean.
    inland.x = 6;
    expect([a, b, inland].filter((c) => c === a).length).toBe(1);
    planBuild(a, 0);
    planBuild(b, 0);
    expect([a.q[0], b.q[0]].filter((q) => q === 'wagon')).toHaveLength(1);
    expect(a.q).toEqual(['wagon']);
  });

  test('an armory, more than four colonists and the liberty of an old nation: artillery', () => {
    const c = coastColony(5);
    Object.assign(c.b, { docks: 1, carpenter: 2, armory: 1 });
    c.lib = 1e6;
    G.turn = 130;
    planBuild(c, 3);
    expect(c.q).toEqual(['artillery']);
    for (let k = 0; k < 3; k++) addUnit(1, 'artillery', c.x, c.y);
    c.q = [];
    planBuild(c, 3);
    expect(c.q).not.toEqual(['artillery']);
  });
});
