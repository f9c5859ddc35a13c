import { beforeEach, describe, expect, test } from 'vitest';
import { GI, JI, JOBS, type ProfId } from '../rules/index';
import { DIRS, idx } from '../world/index';
import { testWorld } from './fixture';
import { autoAssign, isSkilled, reassign } from './governor';
import { G } from './state';
import { slotsOf, tileFree } from './workplaces';
import type { Colonist, Colony } from './types';

// The colony on plains; ocean to the north, mixed forest to the east and south-east,
// hills to the south, plains elsewhere.
const DRAWING = `
  ~~~~~
  ~.CE~
  ~.nE~
  ~~~~~`;
let c: Colony;

beforeEach(() => {
  testWorld(DRAWING);
  c = G.colonies[0]!;
});

const people = (...profs: ProfId[]): void => {
  c.p = profs.map((prof) => ({ prof, job: null, tile: null }));
};
const jobs = (): (string | null)[] => c.p.map((p) => (p.job === null ? null : JOBS[p.job]!.id));

// Every colonist placed has a job; a tile job on a tile it may work, a building job in a
// building with room.
function expectSound(col: Colony): void {
  const seen = new Set<number>();
  const inside: Record<string, number> = {};
  for (const p of col.p) {
    if (p.job === null) continue;
    const J = JOBS[p.job]!;
    if (p.tile !== null) {
      expect(J.raw).toBeDefined();
      expect(seen.has(p.tile)).toBe(false);
      seen.add(p.tile);
      expect(tileFree(col, p.tile, p)).toBe(true);
    } else {
      expect(J.b).toBeDefined();
      inside[J.b!] = (inside[J.b!] ?? 0) + 1;
    }
  }
  for (const [b, n] of Object.entries(inside)) {
    if (b !== 'hall') expect(n).toBeLessThanOrEqual(slotsOf(col, b as 'hall'));
  }
}

test.each([
  ['free', false],
  ['servant', false],
  ['criminal', false],
  ['convert', false],
  ['pioneer', false],
  ['soldier', false],
  ['scout', false],
  ['missionary', false],
  ['farmer', true],
  ['carpenter', true],
  ['statesman', true],
] as [ProfId, boolean][])('%s is an expert of a colony job: %s', (prof, yes) => {
  expect(isSkilled(prof)).toBe(yes);
});

describe('the governor', () => {
  test('a hungry colony puts its farmers out first', () => {
    people('free', 'free', 'free', 'free', 'free');
    autoAssign(c);
    expectSound(c);
    // 5 from the centre − 10 eaten needs at least two farmers on the plains (4 each) to reach +3.
    expect(jobs().filter((j) => j === 'farmer')).toHaveLength(2);
  });

  test('the expert farmer takes the best food tile', () => {
    people('free', 'free', 'farmer', 'free', 'free');
    autoAssign(c);
    expect(c.p[2]!.job).toBe(JI.farmer);
  });

  test('a fisherman fishes once there are docks', () => {
    people('fish', 'free', 'free');
    autoAssign(c);
    expect(c.p[0]!.job).not.toBe(JI.fish);
    c.b.docks = 1;
    autoAssign(c);
    expect(c.p[0]!.job).toBe(JI.fish);
    expect([0, 1, 7]).toContain(c.p[0]!.tile);
  });

  test('with something to build, a lumberjack goes to the forest and a carpenter to the bench', () => {
    people('free', 'free', 'free', 'free', 'lumber');
    c.q = ['docks'];
    autoAssign(c);
    expectSound(c);
    expect(c.p[4]!.job).toBe(JI.lumber);
    expect(jobs()).toContain('carpenter');
    c.q = [];
    autoAssign(c);
    expect(jobs()).not.toContain('carpenter');
  });

  test('a weight of 0 on hammers keeps the carpenters away', () => {
    people('free', 'free', 'free', 'free', 'free');
    c.q = ['docks'];
    c.s[GI.lumber] = 80;
    autoAssign(c, { hammers: 0 });
    expect(jobs()).not.toContain('carpenter');
    autoAssign(c);
    expect(jobs()).toContain('carpenter');
  });

  test('a teacher marked to keep stays at the school', () => {
    c.b.school = 1;
    c.p = [{ prof: 'farmer', job: JI.teacher, tile: null, keep: 1 }, { prof: 'free', job: JI.teacher, tile: null }];
    autoAssign(c);
    expect(c.p[0]!.job).toBe(JI.teacher);
    expect(c.p[1]!.job).not.toBe(JI.teacher);
  });

  test('on ice, one weaves the centre\'s cotton, three ring the bells and the rest stay idle', () => {
    testWorld(`
      ~~~~~
      ~###~
      ~#C#~
      ~###~
      ~~~~~`);
    c = G.colonies[0]!;
    people('free', 'free', 'free', 'free', 'free');
    c.s[GI.food] = 500;
    autoAssign(c);
    // The centre's 2 cotton is promised to the first weaver, so a second would have nothing.
    expect(jobs()).toEqual(['weaver', 'statesman', 'statesman', 'statesman', null]);
  });

  test('colonists never share a tile with a neighbouring colony', () => {
    const g = testWorld(`
      ~~~~~~~
      ~.C.X.~
      ~.....~
      ~~~~~~~`);
    const [a, b] = g.colonies as [Colony, Colony];
    b.p = Array.from({ length: 8 }, (): Colonist => ({ prof: 'free', job: null, tile: null }));
    a.p = Array.from({ length: 8 }, (): Colonist => ({ prof: 'free', job: null, tile: null }));
    autoAssign(b);
    autoAssign(a);
    expectSound(a);
    expectSound(b);
    const worked = (col: Colony): number[] =>
      col.p.filter((p) => p.tile !== null).map((p) => idx(col.x + DIRS[p.tile!]![0], col.y + DIRS[p.tile!]![1]));
    const both = new Set([...worked(a), ...worked(b)]);
    expect(both.size).toBe(worked(a).length + worked(b).length);
  });

  test('a bigger colony fills its workshops from the raw goods it plans', () => {
    people(...Array.from({ length: 12 }, (): ProfId => 'free'));
    c.p[5]!.prof = 'weaver';
    c.s[GI.cotton] = 60;
    c.s[GI.food] = 200;
    autoAssign(c);
    expectSound(c);
    expect(c.p[5]!.job).toBe(JI.weaver);
  });
});

describe('reassigning', () => {
  test('a governed colony is placed afresh with its goal', () => {
    c.auto = 1;
    people('free', 'free', 'free');
    c.q = ['docks'];
    c.s[GI.lumber] = 80;
    c.goal = { hammers: 0 };
    reassign(c);
    expect(c.p.every((p) => p.job !== null)).toBe(true);
    expect(jobs()).not.toContain('carpenter');
  });

  test('in the human\'s own colony only the idle are placed, and only when asked', () => {
    c.p = [{ prof: 'free', job: JI.lumber, tile: 2 }, { prof: 'free', job: null, tile: null }];
    reassign(c);
    expect(c.p[1]!.job).toBeNull();
    reassign(c, true);
    expect(c.p[0]).toEqual({ prof: 'free', job: JI.lumber, tile: 2 });
    // North and north-east are sea without docks; the forest to the east is taken; south-east next.
    expect(c.p[1]).toMatchObject({ job: JI.farmer, tile: 3 });
  });

  test.each([
    ['without docks', 0],
    ['with docks', 1],
  ])('%s, the idle colonist farms the first land tile and never the sea before it', (_w, docks) => {
    c.b.docks = docks;
    people('free');
    reassign(c, true);
    expect(c.p[0]).toEqual({ prof: 'free', job: JI.farmer, tile: 2 });
  });

  test('with no tile left to feed him, the idle colonist goes to the town hall', () => {
    testWorld(`
      ~~~~~
      ~###~
      ~#C#~
      ~###~
      ~~~~~`);
    c = G.colonies[0]!;
    people('free');
    reassign(c, true);
    expect(c.p[0]).toEqual({ prof: 'free', job: JI.statesman, tile: null });
  });
});
