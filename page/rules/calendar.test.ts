import { describe, expect, test } from 'vitest';
import { LENGTHS } from './setup';
import { calendarAt, endTurnAt } from './calendar';

describe('calendarAt', () => {
  test.each([
    [0, 1, 1492, 0],
    [107, 1, 1599, 0],
    [108, 1, 1600, 0],
    [109, 1, 1600, 1],
    [110, 1, 1601, 0],
    [7, 0.7, 1502, 0],
    [273, 0.45, 1849, 1],
    [274, 0.45, 1850, 1],
    [425, 0.7, 1849, 1],
    [426, 0.7, 1850, 1],
  ])('turn %i at pace %f is %i, season %i', (turn, pace, year, season) => {
    expect(calendarAt(turn, pace)).toEqual({ year, season });
  });

  test.each([
    [0.45, 274],
    [0.7, 426],
  ])('at pace %f the year 1850 comes in turn %i', (pace, turn) => {
    expect(endTurnAt(pace)).toBe(turn);
    expect(calendarAt(turn - 1, pace).year).toBeLessThan(1850);
  });

  test('the setup tells the shorter games\' lengths from the calendar', () => {
    expect(LENGTHS.map((l) => l.t)).toEqual(['etwa 270 Runden', 'etwa 430 Runden', 'offenes Ende']);
  });
});
