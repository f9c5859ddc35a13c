import { describe, expect, test } from 'vitest';
import { makeDraft, N } from './draft';
import { idx } from './grid';
import { makeRng, type Rng } from './random';
import { riverCount, rivers, waterDistance } from './rivers';

/** Land on the rectangle (x0, y0)–(x1, y1), water elsewhere, distances filled in. */
function block(x0: number, y0: number, x1: number, y1: number) {
  const d = makeDraft();
  for (let y = y0; y <= y1; y++) for (let x = x0; x <= x1; x++) d.land[idx(x, y)] = 1;
  waterDistance(d);
  return d;
}

describe('riverCount', () => {
  test.each([
    [0, 0, 26], [1, 0, 34], [2, 0, 42],
    [2, 1, 53], [1, 1, 43], [0, 1, 33],
    [2, -1, 32], [1, -1, 26], [0, -1, 20],
  ])('mass %i, wetness %i: %i rivers (halves upward)', (mass, wet, n) => expect(riverCount(mass, wet)).toBe(n));
});

describe('waterDistance', () => {
  test('orthogonal steps to water: diagonals do not shorten the way', () => {
    const d = block(10, 10, 16, 16);
    expect([10, 11, 12, 13].map((k) => d.dist[idx(k, k)])).toEqual([1, 2, 3, 4]);
    expect(d.dist[idx(13, 10)]).toBe(1);
    expect(d.dist[0]).toBe(0);
    expect(d.dist.every((v) => v >= 0)).toBe(true);
  });
});

describe('rivers', () => {
  test('a spring three tiles inland runs straight down to the water', () => {
    const d = block(18, 10, 22, 14);
    d.k[idx(20, 12)] = 1;
    rivers(d, makeRng({ s: 8 }), 0, 0);
    const tiles = [...d.riv.keys()].filter((i) => d.riv[i]);
    expect(tiles).toHaveLength(3);
    const dir = d.riv[idx(20, 12)]!;
    expect(dir).toBeGreaterThan(0);
    const step = [0, -60, 1, 60, -1][dir]!;
    expect(tiles.sort((a, b) => a - b)).toEqual([idx(20, 12), idx(20, 12) + step, idx(20, 12) + 2 * step].sort((a, b) => a - b));
    expect(tiles.every((i) => d.riv[i] === dir)).toBe(true);
  });

  test('high ground two tiles from water is no spring', () => {
    const d = block(18, 10, 22, 14);
    d.k[idx(20, 11)] = 2;
    d.k[idx(19, 12)] = 1;
    rivers(d, makeRng({ s: 8 }), 2, 1);
    expect(d.riv.every((v) => v === 0)).toBe(true);
  });

  test('a river that meets an earlier one before its third tile is not written', () => {
    const d = block(18, 10, 22, 14);
    d.k[idx(20, 12)] = 1;
    for (const [x, y] of [[20, 10], [20, 14], [18, 12], [22, 12]] as const) d.riv[idx(x, y)] = 1;
    rivers(d, makeRng({ s: 8 }), 0, 0);
    expect(d.riv.reduce((a, b) => a + (b ? 1 : 0), 0)).toBe(4);
  });

  /** One hill spring at the start of a row of falling distances, all else far from water. */
  function channel(row: [x: number, dist: number][]) {
    const d = makeDraft();
    d.dist.fill(1000);
    for (const [x, v] of row) d.dist[idx(x, 10)] = v;
    d.land[idx(row[0]![0], 10)] = 1;
    d.k[idx(row[0]![0], 10)] = 1;
    rivers(d, makeRng({ s: 4 }), 0, 0);
    return (x: number) => d.riv[idx(x, 10)];
  }

  test('a river ends after 40 tiles', () => {
    const riv = channel(Array.from({ length: 50 }, (_, k) => [54 - k, 50 - k] as [number, number]));
    expect(Array.from({ length: 50 }, (_, k) => riv(54 - k))).toEqual([...new Array(40).fill(4), ...new Array(10).fill(0)]);
  });

  test('a last tile with nowhere lower to go flows north', () => {
    const riv = channel([[20, 7], [21, 6], [22, 5]]);
    expect([riv(20), riv(21), riv(22), riv(23)]).toEqual([2, 2, 1, 0]);
  });

  test('flat land inland springs by one draw per tile, below 0.03; high ground without a draw', () => {
    const d = block(10, 10, 40, 30);
    d.k[idx(20, 20)] = 1;
    d.k[idx(30, 15)] = 2;
    // Plain draws are the spring draws; the shuffle and the steps use the attached operations.
    const base = makeRng({ s: 12 });
    const seen: number[] = [];
    const g = Object.assign(() => {
      const v = base();
      seen.push(v);
      return v;
    }, { int: base.int, pick: base.pick, shuffle: base.shuffle, state: base.state }) as Rng;
    rivers(d, g, 2, 0);
    let flatInland = 0;
    for (let i = 0; i < N; i++) if (d.land[i] && d.dist[i]! >= 3 && !d.k[i]) flatInland++;
    expect(seen).toHaveLength(flatInland);
    const springs = seen.filter((v) => v < 0.03).length + 2;
    let heads = 0;
    for (let i = 0; i < N; i++) {
      if (!d.riv[i]) continue;
      const fed = [i - 60, i + 1, i + 60, i - 1].some((n, k) => d.riv[n] === [3, 4, 1, 2][k]!);
      if (!fed) heads++;
    }
    // Fewer springs than the 42 rivers a large mass may have: each spring is a river head
    // unless it lies on, or runs within three tiles into, an earlier river.
    expect(springs).toBeLessThan(42);
    expect(heads).toBeLessThanOrEqual(springs);
    expect(heads).toBeGreaterThan(springs / 2);
  });
});
