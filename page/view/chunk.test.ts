import { afterEach, describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { idx } from '../engine/index';
import { collectSprites } from './chunk';
import { coastField } from './coast';
import { setGame } from './game';

afterEach(() => setGame(null));

// A block of land well inside the coast: desert scrub, grassland forest, hills, mountains.
const g = testWorld(`~~~~~~~~~~
                     ~WWGGGnn^~
                     ~WWGGGnn^~
                     ~WWGGGnn^~
                     ~~~~~~~~~~`, { at: { x: 20, y: 20 } });
const field = coastField(g.map);
const sprites = (x: number, y: number, shaded = false): ReturnType<typeof collectSprites> =>
  collectSprites(g.map, field, x, y, x, y, shaded);

describe('sprites of a chunk', () => {
  test('forest on Wüste shows 6 scattered scrub trees', () => {
    const s = sprites(22, 22);
    expect(s.length).toBe(6);
    expect(s.every((t) => t.kind === 'tree' && t.t === 1)).toBe(true);
  });

  test('other forest shows 16 trees on a 4 × 4 grid, every second row shifted by 0.1', () => {
    const s = sprites(24, 22);
    expect(s.length).toBe(16);
    const rowBase = (i: number): number => s[i]!.y - 22.22 - 0.24 * Math.floor(i / 4);
    for (let i = 0; i < 16; i++) expect(Math.abs(rowBase(i))).toBeLessThanOrEqual(0.07 + 1e-9);
    // Column 0 of rows 0 and 1: x differs by the 0.1 shift plus the jitter of at most 0.1 each way.
    const dx = s[4]!.x - s[0]!.x;
    expect(dx).toBeGreaterThan(-0.1);
    expect(dx).toBeLessThan(0.3);
  });

  test.each([
    ['hills carry three hill sprites and no trees', 26, false, 'hill', 3],
    ['mountains carry three mountain sprites', 28, false, 'mountain', 3],
    ['on the GPU path hills carry no sprites', 26, true, 'hill', 0],
    ['on the GPU path mountains carry no sprites', 28, true, 'mountain', 0],
  ])('%s', (_, x, shaded, kind, count) => {
    const s = sprites(x, 22, shaded);
    expect(s.filter((t) => t.kind === kind).length).toBe(count);
    expect(s.filter((t) => t.kind === 'tree').length).toBe(0);
  });

  test('trees make room for a settlement, a resource badge and stay off the sea', () => {
    const m = g.map;
    const i = idx(24, 22);
    setGame({ map: m, colonies: [{ x: 24, y: 22 }], villages: [] });
    const around = sprites(24, 22).filter((t) => Math.hypot(t.x - 24.5, t.y - 22.55) < 0.52);
    expect(around).toEqual([]);
    setGame(null);
    (m.res as (string | null)[])[i] = 'timber';
    const badge = sprites(24, 22).filter((t) => Math.hypot(t.x - 24.76, t.y - 22.3) < 0.26);
    expect(badge).toEqual([]);
    (m.res as (string | null)[])[i] = null;
    // A forest island of one tile: the trees that would stand in the drawn water are left out.
    const island = testWorld('G', { at: { x: 40, y: 40 } });
    const kept = collectSprites(island.map, coastField(island.map), 40, 40, 40, 40, false);
    expect(kept.length).toBeGreaterThan(0);
    expect(kept.length).toBeLessThan(16);
  });

  test('a ruin adds its sprite with the sort key of its foot', () => {
    g.map.ruin[String(idx(25, 22))] = 1;
    const ruin = sprites(25, 22).filter((t) => t.kind === 'ruin');
    expect(ruin).toMatchObject([{ x: 25.5, y: 22.7, key: 22.7 }]);
    delete g.map.ruin[String(idx(25, 22))];
  });
});
