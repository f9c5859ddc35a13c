import { describe, expect, test } from 'vitest';
import type { ResKey } from '../rules/index';
import { makeDraft, N, type Draft } from './draft';
import { idx } from './grid';
import type { Rng } from './random';
import { resources, ruins } from './resources';

/** A generator that returns the given draws in turn and counts them. */
function draws(values: number[]) {
  const counter = { n: 0 };
  const g = (() => values[counter.n++] ?? 0.99) as Rng;
  return { g, counter };
}

const AT = idx(10, 10);

/** One land tile in a sea of lanes, which never draw. */
function oneTile(t: number, k: number, f: number): Draft {
  const d = makeDraft();
  d.w.fill(2);
  d.land[AT] = 1;
  d.w[AT] = 0;
  d.t[AT] = t;
  d.k[AT] = k;
  d.f[AT] = f;
  return d;
}

const FOREST_KEYS: ResKey[] = ['beaver', 'oasis', 'beaver', 'game', 'timber', 'cocoa', 'minerals', 'cocoa'];
const OPEN_KEYS: ResKey[] = ['minerals', 'oasis', 'wheat', 'cotton', 'tobacco', 'sugar', 'minerals', 'minerals'];

describe('land resources', () => {
  test.each([
    ...FOREST_KEYS.map((r, t) => ['forest', t, 1, [0.1, 0.1, 0.1], r, 3] as const),
    ...OPEN_KEYS.map((r, t) => ['open land', t, 0, [0.1, 0.1, 0.1], r, 3] as const),
    ['forest', 5, 1, [0.1, 0.5, 0], 'timber', 3],
    ['forest', 7, 1, [0.1, 0, 0.6], 'minerals', 3],
    ['open land', 3, 0, [0.1, 0.7, 0], 'indigo', 3],
    ['open land', 5, 0, [0.1, 0, 0.65], 'indigo', 3],
    ['open land', 2, 0, [0.16, 0.5, 0.5], 'wheat', 3],
    ['open land', 2, 0, [0.161], null, 1],
  ] as const)('%s of type %i with draws %j gets %s after %i draws', (_kind, t, f, values, res, n) => {
    const d = oneTile(t, 0, f);
    const { g, counter } = draws([...values]);
    resources(d, g);
    expect(d.res[AT]).toBe(res);
    expect(counter.n).toBe(n);
  });

  test.each([
    ['mountain', 2, [0.1, 0.54], 'silver', 2],
    ['mountain', 2, [0.1, 0.55], 'ore', 2],
    ['hill', 1, [0.1], 'ore', 1],
  ] as const)('a %s with draws %j gets %s after %i draws', (_kind, k, values, res, n) => {
    const d = oneTile(4, k, 0);
    const { g, counter } = draws([...values]);
    resources(d, g);
    expect(d.res[AT]).toBe(res);
    expect(counter.n).toBe(n);
  });

  test('arctic land takes no draw and gets nothing', () => {
    const d = oneTile(8, 0, 0);
    const { g, counter } = draws([0]);
    resources(d, g);
    expect([d.res[AT], counter.n]).toEqual([null, 0]);
  });
});

describe('fishing grounds', () => {
  test('ocean and lake tiles next to land draw, open sea, lanes and the ring do not', () => {
    const d = makeDraft();
    d.w.fill(1);
    for (const [x, y] of [[1, 5], [20, 20]] as const) {
      d.land[idx(x, y)] = 1;
      d.w[idx(x, y)] = 0;
      d.t[idx(x, y)] = 8;
    }
    d.w[idx(21, 21)] = 3;
    d.w[idx(19, 19)] = 2;
    const { g, counter } = draws(new Array(N).fill(0.1));
    resources(d, g);
    const fish = [...d.res.keys()].filter((i) => d.res[i] === 'fish');
    // Around (1, 5): five tiles off the ring; around (20, 20): seven, the lane drawing nothing.
    expect(counter.n).toBe(12);
    expect(fish).toHaveLength(12);
    expect(fish).toContain(idx(21, 21));
    expect(fish).not.toContain(idx(19, 19));
    expect(fish).not.toContain(idx(0, 5));
  });

  test('a draw of 0.15 gives no fish', () => {
    const d = makeDraft();
    d.w.fill(1);
    d.land[AT] = 1;
    d.w[AT] = 0;
    d.t[AT] = 8;
    resources(d, draws(new Array(8).fill(0.15)).g);
    expect(d.res.filter((r) => r)).toEqual([]);
  });
});

describe('ruins', () => {
  test('flat, non-arctic land at least two from water draws once; a draw under 0.033 leaves a ruin', () => {
    const d = makeDraft();
    for (const [x, t, k, dist] of [[5, 2, 0, 2], [6, 2, 0, 1], [7, 8, 0, 3], [8, 2, 1, 3], [9, 4, 0, 5], [10, 3, 0, 2]]) {
      const i = idx(x!, 10);
      d.land[i] = 1;
      d.t[i] = t!;
      d.k[i] = k!;
      d.dist[i] = dist!;
    }
    d.f[idx(9, 10)] = 1;
    const { g, counter } = draws([0.01, 0.0329, 0.033]);
    ruins(d, g);
    expect(counter.n).toBe(3);
    expect(d.ruin).toEqual({ [idx(5, 10)]: 1, [idx(9, 10)]: 1 });
  });
});
