import { beforeAll, describe, expect, test } from 'vitest';
import { CHUNK_LEVELS, chunkLevelFor } from './chunks';
import { installDocument, madeCanvases, recorder } from './testcanvas';
import { TREE_CACHE_MAX, TREE_KINDS, drawFir, treeCacheSize, treeForm, treeSprite } from './trees';

beforeAll(installDocument);

describe('trees', () => {
  test.each([0, 1, 2, 3, 4, 5, 6, 7])('palms of variant %s: leafy on 0, 3 and 6', (v) => {
    expect(treeForm(5, v)).toBe(v % 3 === 0 ? 'leaf' : 'palm');
    expect(treeForm(7, v)).toBe(v % 3 === 0 ? 'leaf' : 'palm');
    expect(treeForm(4, v)).toBe('fir');
    expect(treeForm(1, v)).toBe('bush');
  });

  test('the climates read by their trees: snow only on the tundra firs', () => {
    expect(TREE_KINDS.map((k) => k.form)).toEqual(['fir', 'bush', 'leaf', 'leaf', 'fir', 'palm', 'leaf', 'palm']);
    expect(TREE_KINDS.map((k) => k.snow)).toEqual([true, false, false, false, false, false, false, false]);
    const snowy = recorder();
    drawFir(snowy.ctx, '#5d7a5f', 0.5, true);
    const plain = recorder();
    drawFir(plain.ctx, '#5d7a5f', 0.5, false);
    const snow = (r: ReturnType<typeof recorder>): number => r.of('fill').filter((c) => c.fillStyle === 'rgba(240,246,250,.75)').length;
    expect(snow(snowy)).toBe(7);
    expect(snow(plain)).toBe(0);
  });

  test('each picture is painted once and the same image comes back for its key', () => {
    const before = madeCanvases.length;
    const a = treeSprite(3, 2, 40);
    expect(treeSprite(3, 2, 40)).toBe(a);
    expect(madeCanvases.length).toBe(before + 1);
    expect(treeSprite(3, 2, 80)).not.toBe(a);
    expect(a.width).toBe(36);
    expect(treeSprite(0, 0, 1).width).toBe(8);
  });

  test('a tree painted again after it left the cache is the same tree', () => {
    const calls = (): unknown[] => madeCanvases.at(-1)!.rec.calls.map((c) => [c.op, c.args, c.fillStyle, c.strokeStyle]);
    treeSprite(6, 5, 20);
    const first = calls();
    for (let T = 100; T < 100 + TREE_CACHE_MAX; T++) treeSprite(0, 0, T);
    treeSprite(6, 5, 20);
    expect(calls()).toEqual(first);
    expect(first.length).toBeGreaterThan(100);
  });

  test('the cache stays within 256 pictures however long one zooms', () => {
    for (let round = 0; round < 3; round++) {
      for (let z = 14; z <= 420; z += 3) {
        const T = chunkLevelFor(z);
        for (let k = 0; k < 8; k++) for (let v = 0; v < 8; v++) treeSprite(k, v, T);
        expect(treeCacheSize()).toBeLessThanOrEqual(TREE_CACHE_MAX);
      }
    }
    expect(treeCacheSize()).toBe(8 * 8 * CHUNK_LEVELS.length);
    // Odd sizes asked for by anything else push the oldest out rather than grow the cache.
    for (let T = 1; T < 40; T++) treeSprite(T % 8, T % 8, T);
    expect(treeCacheSize()).toBe(TREE_CACHE_MAX);
  });
});
