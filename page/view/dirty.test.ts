import { beforeEach, describe, expect, test } from 'vitest';
import { CHUNK_LEVELS, chunkCache, chunkKey } from './chunks';
import { dirty } from './dirty';

const fill = (): void => {
  for (let cy = 0; cy < 12; cy++)
    for (let cx = 0; cx < 10; cx++) for (const l of CHUNK_LEVELS) chunkCache.set(chunkKey(cx, cy, l), { width: 1, height: 1 });
};
const left = (): Set<string> => new Set([...chunkCache.keys()].map((k) => k.split(',').slice(0, 2).join(',')));

beforeEach(() => {
  chunkCache.clear();
  fill();
});

describe('dirty', () => {
  test.each([
    ['a tile inside a chunk drops only that chunk', 3, 3, ['0,0']],
    ['a tile on a chunk edge drops its neighbours too', 6, 6, ['0,0', '1,0', '0,1', '1,1']],
    ['a tile at the right edge of a chunk', 11, 20, ['1,3', '2,3']],
    ['a map corner stays inside the map', 0, 0, ['0,0']],
  ])('%s, at every resolution', (_, x, y, gone) => {
    dirty(x, y);
    const kept = left();
    for (const c of gone) expect(kept.has(c)).toBe(false);
    expect(chunkCache.size).toBe((120 - gone.length) * CHUNK_LEVELS.length);
  });

  test('all empties the cache', () => {
    dirty(undefined, undefined, true);
    expect(chunkCache.size).toBe(0);
  });
});
