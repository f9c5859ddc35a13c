import { beforeEach, describe, expect, test } from 'vitest';
import type { FatherId } from '../rules/index';
import { addColony } from './colonies';
import { rebel, testWorld } from './fixture';
import {
  age, colonyById, foodNeed, goOn, has, isHuman, isKing, nCols, nUnits, note, open, pathCount, pc, tribeOf, year,
} from './queries';
import { G } from './state';
import { addUnit } from './units';

beforeEach(() => {
  testWorld('.....', { human: 2 });
});

describe('note', () => {
  test.each([
    ['the human nation', 2, 1],
    ['"all"', 'all' as const, 1],
    ['a computer nation', 0, 0],
    ['a tribe', 5, 0],
    ['a crown', 14, 0],
  ])('news for %s: %i entries', (_, nation, count) => {
    note(nation, 'good', 'Eine Nachricht.');
    expect(G.news).toHaveLength(count);
  });

  test('the entry carries the place and the caller’s fields, and survives a save', () => {
    const e = note(2, 'bad', 'Krieg!', 4, 5, { now: 1, ask: 'peace', gone: undefined });
    expect(G.news).toEqual([{ kind: 'bad', text: 'Krieg!', x: 4, y: 5, now: 1, ask: 'peace' }]);
    expect(e).toBe(G.news[0]);
    expect(JSON.parse(JSON.stringify(G.news))).toStrictEqual(G.news);
  });

  test('without a human seat only the news for "all" is kept', () => {
    G.human = -1;
    note(-1, 'good', 'Für niemanden.');
    note(0, 'good', 'Für England.');
    note('all', 'war', 'Für alle.');
    expect(G.news.map((e) => e.text)).toEqual(['Für alle.']);
  });

  test('without a place x and y are null', () => {
    note('all', 'europe', 'Ein Schiff ist eingelaufen.');
    expect(G.news[0]).toStrictEqual({ kind: 'europe', text: 'Ein Schiff ist eingelaufen.', x: null, y: null });
  });
});

describe('pace, age and food', () => {
  test.each([
    [0.45, 90, 90, 200],
    [0.7, 140, 70, 100],
    [1, 200, 50, 50],
  ])('at pace %f a new colonist needs %i food; turn %i is age %f', (pace, food, turn, a) => {
    G.pace = pace;
    G.turn = turn;
    expect(foodNeed()).toBe(food);
    expect(age()).toBeCloseTo(a, 10);
    expect(open()).toBe(pace === 1);
  });

  test('a record without a pace plays at the long pace', () => {
    (G as { pace?: number }).pace = undefined;
    G.turn = 30;
    expect([pc(), open(), foodNeed(), age()]).toEqual([1, true, 200, 30]);
  });
});

describe('year', () => {
  test.each([
    [1492, 0, '1492'],
    [1599, 1, '1599'],
    [1600, 0, '1600 Frühling'],
    [1600, 1, '1600 Herbst'],
    [1775, 1, '1775 Herbst'],
  ])('%i, season %i: "%s"', (y, season, text) => {
    G.year = y;
    G.season = season;
    expect(year()).toBe(text);
  });
});

describe('fathers and paths', () => {
  test.each<[string, number, FatherId, FatherId[], boolean]>([
    ['an elected father', 1, 'tessaro', ['tessaro'], true],
    ['another father', 1, 'argallez', ['tessaro'], false],
    ['a tribe never', 4, 'tessaro', [], false],
    ['a crown never', 13, 'tessaro', [], false],
  ])('has: %s', (_, n, id, fathers, expected) => {
    G.nations[1]!.fathers = fathers;
    expect(has(n, id)).toBe(expected);
  });

  test('pathCount counts the fathers of one path, by index or id', () => {
    G.nations[0]!.fathers = ['tessaro', 'argallez', 'lindquell', 'tolvenhurst'];
    expect([pathCount(0, 'explore'), pathCount(0, 1), pathCount(0, 'trade'), pathCount(0, 'military')]).toEqual([2, 2, 1, 0]);
    expect([pathCount(4, 'explore'), pathCount(12, 1)]).toEqual([0, 0]);
  });
});

describe('whose pieces', () => {
  test('units in ascending id order, colonies in founding order, looked up by id', () => {
    const a = addUnit(1, 'colonist', 1, 0);
    addUnit(0, 'colonist', 2, 0);
    const b = addUnit(1, 'soldier', 3, 0, { eu: 'dock' });
    const c2 = addColony(1, 4, 0, 'Montréal');
    const c1 = addColony(1, 0, 0, 'Québec');
    expect(nUnits(1)).toEqual([a, b]);
    expect(nCols(1)).toEqual([c2, c1]);
    expect(nCols(3)).toEqual([]);
    expect([colonyById(c1.id), colonyById(999)]).toEqual([c1, null]);
  });

  test('nation numbers', () => {
    expect([isHuman(2), isHuman(0), tribeOf(4), tribeOf(11), isKing(11), isKing(12), isKing(15)]).toEqual([
      true, false, 0, 7, false, true, true,
    ]);
  });
});

describe('goOn', () => {
  test('the end is cleared and free nations leave their war state; others keep theirs', () => {
    G.over = { n: 2, win: 1, how: 'Unabhängigkeit' };
    G.shown = 1;
    const [free, other] = [G.nations[2]!, G.nations[3]!];
    for (const n of [free, other]) {
      n.rev = rebel(1, { will: 40 });
      n.tax = 30;
      n.boycott = { 4: 80 };
      n.ally = [1];
    }
    free.free = 1;
    goOn();
    expect([G.over, G.shown]).toEqual([null, 0]);
    expect([free.rev, free.tax, free.boycott, free.ally]).toEqual([null, 0, {}, []]);
    expect([other.rev, other.tax, other.boycott, other.ally]).toEqual([rebel(1, { will: 40 }), 30, { 4: 80 }, [1]]);
  });
});
