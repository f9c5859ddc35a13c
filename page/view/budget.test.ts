import { describe, expect, test } from 'vitest';
import { chunkSpan } from './budget';

describe('visible chunks', () => {
  test.each([
    ['the whole map at 14 px per tile', 300, 14, 1440, 60, [0, 9]],
    ['a view starting inside chunk 2', -2 * 6 * 100 - 50, 100, 1440, 60, [2, 4]],
    ['a view past the right edge stays on the map', -5900, 100, 1440, 60, [9, 9]],
    ['rows likewise with the map height', -3000, 50, 900, 72, [10, 11]],
  ])('%s', (_, offset, n, extent, tiles, span) => {
    expect(chunkSpan(offset, n, extent, tiles)).toEqual(span);
  });
});
