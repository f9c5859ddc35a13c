import { beforeEach, describe, expect, test } from 'vitest';
import type { UnitKey } from '../rules/index';
import { dat, declareWar, jointWar, makePeace, peacePrice, power, startTribeWar } from './diplomacy';
import { testWorld } from './fixture';
import { hostile } from './relations';
import { G } from './state';
import { addUnit, board } from './units';

beforeEach(() => {
  testWorld('.');
});

test.each([[0, 'Engländern'], [1, 'Franzosen'], [2, 'Spaniern'], [3, 'Niederländern']])('nation %i in the dative: %s', (n, word) => {
  expect(dat(n)).toBe(word);
});

describe('war and peace', () => {
  test('a declaration puts both at war, dates it and tells both sides', () => {
    G.turn = 17;
    expect(declareWar(1, 0)).toBe(true);
    expect(G.nations[0]!.rel[1]).toBe(-1);
    expect(G.nations[1]!.rel[0]).toBe(-1);
    expect(G.nations[0]!.warT).toBe(17);
    expect(G.nations[1]!.warT).toBe(17);
    expect(hostile(0, 1) && hostile(1, 0)).toBe(true);
    expect(G.news).toEqual([{ kind: 'bad', text: 'Die Franzosen erklären uns den Krieg!', x: null, y: null, now: 1 }]);
    G.news = [];
    declareWar(0, 2);
    expect(G.news).toEqual([{ kind: 'bad', text: 'Wir sind im Krieg mit den Spaniern.', x: null, y: null }]);
  });

  test('the player who declares hears whom he is at war with', () => {
    testWorld('.', { human: 1 });
    declareWar(1, 0);
    expect(G.news).toEqual([{ kind: 'bad', text: 'Wir sind im Krieg mit den Engländern.', x: null, y: null }]);
  });

  test('a silent declaration tells nobody', () => {
    declareWar(1, 0, true);
    expect(G.nations[0]!.rel[1]).toBe(-1);
    expect(G.news).toEqual([]);
  });

  test('peace makes both relations 1 and is announced to the player', () => {
    declareWar(0, 3, true);
    expect(makePeace(3, 0)).toBe(true);
    expect(G.nations[0]!.rel[3]).toBe(1);
    expect(G.nations[3]!.rel[0]).toBe(1);
    expect(hostile(0, 3)).toBe(false);
    expect(G.news).toEqual([{ kind: 'good', text: 'Frieden mit den Niederländern.', x: null, y: null }]);
  });

  test.each([[0, 0], [0, 4], [12, 0], [0, -1]])('no war or peace between %i and %i', (a, b) => {
    const before = JSON.stringify(G.nations);
    expect(declareWar(a, b)).toBe(false);
    expect(makePeace(a, b)).toBe(false);
    expect(JSON.stringify(G.nations)).toBe(before);
  });
});

describe('power and the price of peace', () => {
  test('power counts military units on the map, aboard and in Europe, and nothing else', () => {
    const ship = addUnit(0, 'merchantman', 0, 0);
    board(addUnit(0, 'soldier', 0, 0), ship);
    addUnit(0, 'artillery', 0, 0, { eu: 'dock' });
    addUnit(0, 'dragoon', 1, 1);
    addUnit(0, 'colonist', 1, 1);
    addUnit(0, 'frigate', 2, 2);
    addUnit(1, 'soldier', 1, 1);
    expect(power(0)).toBe(4 + 12 + 6);
  });

  const STRONG: UnitKey[] = ['artillery', 'artillery', 'dragoon'];
  test.each<[string, UnitKey[], UnitKey[], number]>([
    ['power 0 against 30 pays the most', [], STRONG, 3000],
    ['equal power 20 against 20', ['continental', 'artillery'], ['contcav', 'regular'], 450],
    ['the stronger side pays the least', STRONG, [], 100],
  ])('at war, %s', (_, own, theirs, price) => {
    for (const t of own) addUnit(0, t, 0, 0);
    for (const t of theirs) addUnit(1, t, 0, 0);
    declareWar(0, 1, true);
    expect(peacePrice(0, 1)).toBe(price);
  });

  test('peace is free at peace and with the father of diplomacy', () => {
    for (const t of STRONG) addUnit(1, t, 0, 0);
    expect(peacePrice(0, 1)).toBe(0);
    declareWar(0, 1, true);
    expect(peacePrice(0, 1)).toBe(3000);
    G.nations[0]!.fathers = ['dorrabee'];
    expect(peacePrice(0, 1)).toBe(0);
  });
});

describe('joint war with an allied tribe', () => {
  test('the tribe goes to war with the enemy for 20 turns, ending its treaty and alliance with it', () => {
    G.turn = 30;
    G.nations[0]!.tribe[2]!.ally = 1;
    Object.assign(G.nations[1]!.tribe[2]!, { treaty: 1, ally: 1, anger: 10, warAge: 40 });
    expect(jointWar(0, 2, 1)).toBe(true);
    expect(G.nations[0]!.tribe[2]!.joint).toEqual({ n: 1, until: 50 });
    expect(G.nations[1]!.tribe[2]).toMatchObject({ war: 1, warAge: 0, anger: 90, treaty: 0, ally: 0 });
    expect(hostile(6, 1)).toBe(true);
    expect(hostile(6, 0)).toBe(false);
  });

  test.each<[string, () => void]>([
    ['without an alliance', () => { G.nations[0]!.tribe[2]!.ally = 0; }],
    ['while a joint war runs', () => { G.nations[0]!.tribe[2]!.joint = { n: 3, until: 30 }; }],
    ['against itself', () => {}],
  ])('no joint war %s', (name, set) => {
    G.turn = 30;
    G.nations[0]!.tribe[2]!.ally = 1;
    set();
    const before = JSON.stringify(G.nations);
    expect(jointWar(0, 2, name === 'against itself' ? 0 : 1)).toBe(false);
    expect(JSON.stringify(G.nations)).toBe(before);
  });

  test('a new joint war may follow once the last one has lapsed', () => {
    G.turn = 31;
    G.nations[0]!.tribe[2]!.ally = 1;
    G.nations[0]!.tribe[2]!.joint = { n: 3, until: 30 };
    expect(jointWar(0, 2, 1)).toBe(true);
    expect(G.nations[0]!.tribe[2]!.joint).toEqual({ n: 1, until: 51 });
  });
});

test('a war with a tribe, begun or begun anew, counts its age from 0 and ends treaty and alliance', () => {
  const s = G.nations[2]!.tribe[5]!;
  Object.assign(s, { treaty: 1, ally: 1, anger: 50 });
  startTribeWar(2, 5);
  expect(s).toMatchObject({ war: 1, warAge: 0, treaty: 0, ally: 0, anger: 50 });
  s.warAge = 9;
  startTribeWar(2, 5);
  expect(s.warAge).toBe(0);
  expect(hostile(9, 2)).toBe(true);
  startTribeWar(4, 5);
  expect(G.nations.every((n, k) => k === 2 || n.tribe[5]!.war === 0)).toBe(true);
});
