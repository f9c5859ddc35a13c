import './test-canvas';
import { describe, expect, test } from 'vitest';
import { pointsText } from './ending';

describe('the ending counts points in German', () => {
  test.each([
    [0, '0 Punkte'],
    [1, '1 Punkt'],
    [2, '2 Punkte'],
    [1250, '1.250 Punkte'],
  ])('%i points read "%s"', (points, text) => {
    expect(pointsText(points)).toBe(text);
  });
});
