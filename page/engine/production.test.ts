import { beforeEach, describe, expect, test } from 'vitest';
import { GI, JI, type ProfId } from '../rules/index';
import { testWorld } from './fixture';
import { goodValue, produce } from './production';
import { G } from './state';
import type { Colonist, Colony } from './types';

const { food, cotton, cloth, indigo, robes, ore, tools, muskets, horses, lumber } = GI;
// Colony on plains (food 5 and cotton 2 from its centre), ocean and plains around.
let c: Colony;

beforeEach(() => {
  testWorld(`
    ~~~~~
    ~.C.~
    ~...~
    ~~~~~`);
  c = G.colonies[0]!;
});

const indoor = (prof: ProfId, job: keyof typeof JI): Colonist => ({ prof, job: JI[job], tile: null });

describe('what a colony makes', () => {
  test('one idle colonist still makes a bell and a cross, two crosses with a church', () => {
    c.p = [{ prof: 'free', job: null, tile: null }];
    let p = produce(c);
    expect([p.bells, p.crosses, p.hammers]).toEqual([1, 1, 0]);
    expect(p.made[food]).toBe(5);
    expect(p.made[cotton]).toBe(2);
    expect(p.used[food]).toBe(2);
    expect(p.net[food]).toBe(3);
    c.b.church = 1;
    p = produce(c);
    expect(p.crosses).toBe(2);
  });

  test('field work adds each colonist\'s yield, which is listed per colonist', () => {
    c.p = [
      { prof: 'farmer', job: JI.farmer, tile: 4 },
      { prof: 'free', job: JI.cotton, tile: 3 },
      { prof: 'free', job: null, tile: null },
    ];
    const p = produce(c);
    expect(p.y).toEqual([6, 2, 0]);
    expect(p.made[food]).toBe(5 + 6);
    expect(p.made[cotton]).toBe(2 + 2);
  });

  test('a tailor gets the cloth woven this turn', () => {
    c.s[cotton] = 10;
    c.s[indigo] = 10;
    c.b.robes = 1;
    c.p = [indoor('tailor', 'tailor'), indoor('free', 'weaver')];
    const p = produce(c);
    // The weaver makes 3 cloth from 3 cotton; the expert tailor wants 6 cloth and 6 indigo.
    expect(p.made[cloth]).toBe(3);
    expect(p.used[cloth]).toBe(3);
    expect(p.made[robes]).toBe(3);
    expect(p.used[indigo]).toBe(3);
    expect(p.net[cloth]).toBe(0);
    expect(p.y).toEqual([3, 3]);
  });

  test('tools forged this turn reach the gunsmiths', () => {
    c.b.armory = 1;
    c.s[ore] = 3;
    c.p = [indoor('free', 'gunsmith'), indoor('free', 'smith')];
    const p = produce(c);
    expect(p.made[tools]).toBe(3);
    expect(p.made[muskets]).toBe(3);
    expect(p.net[tools]).toBe(0);
    expect(p.net[ore]).toBe(-3);
  });

  test.each([
    // cotton in store (the centre adds 2), weaver, cloth made
    [1, 'weaver', 3],
    [4, 'weaver', 6],
    [0, 'free', 2],
    [10, 'free', 3],
  ] as [number, ProfId, number][])('%i cotton in store: a %s weaver makes %i cloth', (stored, prof, made) => {
    c.s[cotton] = stored;
    c.p = [indoor(prof, 'weaver')];
    const p = produce(c);
    expect(p.made[cloth]).toBe(made);
    expect(p.used[cotton]).toBe(made);
  });

  test('carpenters turn lumber into hammers, not into goods', () => {
    c.s[lumber] = 4;
    c.p = [indoor('carpenter', 'carpenter')];
    const p = produce(c);
    expect(p.hammers).toBe(4);
    expect(p.used[lumber]).toBe(4);
    expect(p.made.every((m, g) => g === food || g === cotton || m === 0)).toBe(true);
  });

  test('teachers teach and make nothing', () => {
    c.b.school = 1;
    c.p = [indoor('farmer', 'teacher')];
    const p = produce(c);
    expect(p.teach).toEqual([c.p[0]]);
    expect(p.y).toEqual([0]);
  });

  test('statesmen and preachers, the press, the tavern, and the paths', () => {
    c.b.church = 1;
    c.p = [indoor('free', 'statesman'), indoor('free', 'preacher')];
    expect(produce(c)).toMatchObject({ bells: 4, crosses: 5 });
    c.b.press = 2;
    c.b.tavern = 1;
    expect(produce(c)).toMatchObject({ bells: 8, crosses: 6.25 });
    G.nations[0]!.fathers.push('tolvenhurst', 'brennemore');
    // One father of each path: religion 12 %, politics 2 %; the statesman's father adds 10 % too.
    const p = produce(c);
    expect(p.crosses).toBeCloseTo(5 * 1.37);
    expect(p.bells).toBeCloseTo((1 + 3.3) * 2.02);
  });

  test('half the tax rate adds to the bells with the father who hates taxes', () => {
    G.nations[0]!.tax = 20;
    G.nations[0]!.fathers.push('wirrendal');
    c.p = [];
    expect(produce(c).bells).toBeCloseTo(1 * (1 + (10 + 2) / 100));
  });
});

describe('horses breed from spare food', () => {
  test.each([
    // horses, idle colonists, expert farmers on plains, stable, spare food, foals
    [100, 1, 0, false, 3, 3],
    [100, 1, 0, true, 3, 3],
    [100, 0, 4, false, 21, 4],
    [100, 0, 4, true, 21, 8],
    [26, 0, 4, false, 21, 2],
    [2, 0, 0, false, 5, 1],
    [1, 0, 4, false, 21, 0],
    [50, 3, 0, false, -1, 0],
  ])('%i horses, %i idle, %i farmers, stable %s: spare %i, %i foals', (herd, idle, farmers, stable, spare, foals) => {
    c.s[horses] = herd;
    if (stable) c.b.stable = 1;
    c.p = [
      ...Array.from({ length: idle }, (): Colonist => ({ prof: 'free', job: null, tile: null })),
      ...Array.from({ length: farmers }, (): Colonist => ({ prof: 'farmer', job: JI.farmer, tile: 4 })),
    ];
    const eaten = 2 * c.p.length;
    const p = produce(c);
    expect(p.made[food]! - eaten).toBe(spare);
    expect(p.made[horses]).toBe(foals);
    expect(p.used[food]).toBe(eaten + foals);
  });
});

test.each([
  ['a sale price of 5', 0, null, 5],
  ['a taxed price', 50, null, 2.5],
  ['a price floor of 0.4', 95, null, 0.4],
  ['a boycott', 0, 9999, 0.3],
])('goodValue with %s', (_w, tax, boycott, value) => {
  G.nations[0]!.tax = tax;
  if (boycott) G.nations[0]!.boycott[GI.sugar] = boycott;
  expect(goodValue(0, GI.sugar)).toBeCloseTo(value);
});
