import { beforeEach, describe, expect, test } from 'vitest';
import { rebel, testWorld } from './fixture';
import { hostile, nationAt } from './relations';
import { G } from './state';
import { addUnit } from './units';

beforeEach(() => {
  testWorld(`
    ~~~~~~
    ~.CX.~
    ~~~~~~`);
});

// Each row: what the nations' records say, then who asks about whom and the answer.
type Setup = () => void;
const peace: Setup = () => {};
const war01: Setup = () => {
  G.nations[0]!.rel[1] = -1;
};
const war10: Setup = () => {
  G.nations[1]!.rel[0] = -1;
};
const tribeWar: Setup = () => {
  G.nations[2]!.tribe[3]!.war = 1;
};
const allies: Setup = () => {
  G.nations[1]!.rev = rebel(5);
  G.nations[1]!.ally = [0, 2];
};
const allyRebel: Setup = () => {
  allies();
  G.nations[0]!.rev = rebel(6);
};

describe('hostile', () => {
  test.each([
    ['the same nation', peace, 0, 0, false],
    ['a tribe and itself', tribeWar, 7, 7, false],
    ['two Europeans at peace', peace, 0, 1, false],
    ['a at war with b', war01, 0, 1, true],
    ['b at war with a is asked from a', war01, 1, 0, false],
    ['b at war with a, asked from b', war10, 1, 0, true],
    ['a European at war with a tribe', tribeWar, 2, 7, true],
    ['the tribe at war with that European', tribeWar, 7, 2, true],
    ['another European and that tribe', tribeWar, 0, 7, false],
    ['that European and another tribe', tribeWar, 2, 6, false],
    ['two tribes', tribeWar, 4, 7, false],
    ['a tribe and a crown', peace, 5, 12, false],
    ['a crown and a tribe', peace, 12, 5, false],
    ['a crown toward its own nation', peace, 13, 1, true],
    ['a nation toward its own crown', peace, 1, 13, true],
    ['a crown toward another nation', peace, 13, 0, false],
    ['a crown toward the rebels\' ally', allies, 13, 0, false],
    ['the rebels\' ally toward the crown', allies, 0, 13, true],
    ['another ally toward the crown', allies, 2, 13, true],
    ['a non-ally toward the crown', allies, 3, 13, false],
    ['an ally itself at war with its own crown', allyRebel, 0, 13, false],
    ['an ally toward another crown', allies, 0, 14, false],
    ['two crowns', peace, 12, 13, false],
    ['nobody (−1) and a nation', war01, -1, 0, false],
  ])('%s', (_name, setup, a, b, want) => {
    setup();
    expect(hostile(a, b)).toBe(want);
  });
});

describe('nationAt', () => {
  test('a colony decides, else the first unit, else nobody', () => {
    expect(nationAt(2, 1)).toBe(0);
    expect(nationAt(3, 1)).toBe(1);
    expect(nationAt(1, 1)).toBe(-1);
    expect(nationAt(-1, 0)).toBe(-1);
    addUnit(2, 'soldier', 3, 1);
    expect(nationAt(3, 1)).toBe(1);
    addUnit(5, 'brave', 1, 1);
    addUnit(2, 'soldier', 1, 1);
    expect(nationAt(1, 1)).toBe(5);
  });

  test('units aboard or in Europe do not count', () => {
    addUnit(2, 'soldier', 4, 1, { eu: 'dock' });
    addUnit(2, 'soldier', 4, 1, { in: 99 });
    expect(nationAt(4, 1)).toBe(-1);
  });
});
