import { beforeEach, describe, expect, test } from 'vitest';
import { CACHE_MAX, anyLevel, cachePut, chunkCache, chunkKey, chunkLevelFor, chunkSize, dropChunk } from './chunks';

const img = (w = 120, h = 120): { width: number; height: number } => ({ width: w, height: h });

beforeEach(() => chunkCache.clear());

describe('chunkLevel', () => {
  test.each([
    [14, 20], [21.7, 20], [21.8, 40], [43.4, 40], [43.5, 80], [86.9, 80], [87, 160], [173.9, 160], [420, 160],
  ])('%d device pixels per tile render at %d', (zoom, level) => {
    expect(chunkLevelFor(zoom)).toBe(level);
  });
});

describe('chunk cache', () => {
  test('keys are column, row and resolution', () => {
    expect(chunkKey(3, 11, 80)).toBe('3,11,80');
  });

  test('the 151st chunk evicts the first inserted, even after a hit on it', () => {
    for (let i = 0; i < CACHE_MAX; i++) cachePut(chunkKey(i % 10, Math.floor(i / 10), 20), img());
    expect(chunkCache.get(chunkKey(0, 0, 20))).toBeDefined();
    cachePut(chunkKey(0, 0, 40), img(240, 240));
    expect(chunkCache.size).toBe(CACHE_MAX);
    expect(chunkCache.has(chunkKey(0, 0, 20))).toBe(false);
    expect(chunkCache.has(chunkKey(1, 0, 20))).toBe(true);
    cachePut(chunkKey(1, 1, 40), img(240, 240));
    expect(chunkCache.has(chunkKey(1, 0, 20))).toBe(false);
    expect([...chunkCache.keys()].slice(-2)).toEqual(['0,0,40', '1,1,40']);
  });

  test('the finest cached level stands in for a missing one', () => {
    expect(anyLevel(2, 2)).toBeNull();
    cachePut(chunkKey(2, 2, 80), img(480, 480));
    cachePut(chunkKey(2, 2, 20), img());
    expect(anyLevel(2, 2)?.level).toBe(80);
    dropChunk(2, 2);
    expect(anyLevel(2, 2)).toBeNull();
  });

  test('a 60 × 72 map divides into full 6 × 6 chunks', () => {
    expect(chunkSize(9, 11)).toEqual({ w: 6, h: 6 });
  });
});
