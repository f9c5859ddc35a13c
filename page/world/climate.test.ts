import { describe, expect, test } from 'vitest';
import { climateType } from './climate';

describe('climateType', () => {
  test.each([
    [0.8, 0.1, 0], [0.8, 0.9, 0],
    [0.5, 0.39, 3], [0.5, 0.4, 2], [0.5, 0.55, 4], [0.5, 0.65, 2], [0.5, 0.68, 6],
    [0.3, 0.3, 1], [0.3, 0.4, 3], [0.3, 0.5, 2], [0.3, 0.6, 4], [0.3, 0.66, 5],
    [0.1, 0.35, 1], [0.1, 0.36, 5], [0.1, 0.6, 4], [0.1, 0.7, 5], [0.1, 0.72, 7],
    [0.74, 0.45, 2], [0.45, 0.45, 3], [0.22, 0.8, 7], [-0.1, 0.5, 5],
  ])('latitude %d, wetness %d → type %i', (lat, wet, t) => expect(climateType(lat, wet)).toBe(t));
});
