import { describe, expect, test } from 'vitest';
import { bandRows, coastRows, seaLanes, settleableStartCoasts, START_BANDS, startPlaces } from './coast';
import { makeDraft, N } from './draft';
import { H, idx, W } from './grid';
import { makeRng } from './random';

const range = (a: number, b: number) => Array.from({ length: b - a + 1 }, (_, k) => a + k);

describe('start bands', () => {
  test('rows of the four bands', () => {
    expect(START_BANDS.map(bandRows)).toEqual([range(8, 18), range(24, 33), range(39, 48), range(54, 64)]);
  });
});

/** A draft whose land in each listed row reaches the given column. */
function coastDraft(rows: Record<number, number>) {
  const d = makeDraft();
  for (const [y, c] of Object.entries(rows)) for (let x = 3; x <= c; x++) d.land[idx(x, Number(y))] = 1;
  for (let i = 0; i < N; i++) d.w[i] = d.land[i] ? 0 : 1;
  coastRows(d);
  return d;
}

describe('coast rows and sea lanes', () => {
  test('coast is the easternmost land, −1 without land; lanes off the edges and far off the coast', () => {
    const d = coastDraft({ 10: 40, 11: 54 });
    expect(d.coast[10]).toBe(40);
    expect(d.coast[11]).toBe(54);
    expect(d.coast[12]).toBe(-1);
    seaLanes(d);
    const lanes = (y: number) => range(0, W - 1).filter((x) => d.w[idx(x, y)] === 2);
    expect(lanes(10)).toEqual([0, ...range(51, 59)]);
    expect(lanes(11)).toEqual([0, 57, 58, 59]);
    expect(lanes(12)).toEqual([0, 57, 58, 59]);
  });

  test('a lake never becomes a lane', () => {
    const d = coastDraft({});
    d.w[idx(58, 5)] = 3;
    seaLanes(d);
    expect(d.w[idx(58, 5)]).toBe(3);
  });
});

describe('startPlaces', () => {
  test('one start per band on the only row that reaches within ten tiles of the east edge', () => {
    const d = coastDraft({ 9: 48, 12: 49, 30: 54, 40: 50, 64: 52, 65: 54 });
    const state = { s: 5 };
    expect(startPlaces(d, makeRng(state))).toBe(true);
    expect(d.starts).toEqual([{ x: 59, y: 12 }, { x: 59, y: 30 }, { x: 59, y: 40 }, { x: 59, y: 64 }]);
    // Four shuffles of 11, 10, 10 and 11 rows.
    const ref = { s: 5 };
    const r = makeRng(ref);
    for (let k = 0; k < 10 + 9 + 9 + 10; k++) r();
    expect(state.s).toBe(ref.s);
  });

  test('a band without such a row makes the attempt unusable', () => {
    const d = coastDraft({ 12: 49, 30: 54, 64: 52 });
    expect(startPlaces(d, makeRng({ s: 5 }))).toBe(false);
  });

  test('among several rows the shuffle chooses', () => {
    const seen = new Set<number>();
    for (let s = 0; s < 40; s++) {
      const d = coastDraft(Object.fromEntries(range(0, H - 1).map((y) => [y, 50])));
      startPlaces(d, makeRng({ s }));
      seen.add(d.starts[0]!.y);
    }
    expect(seen.size).toBeGreaterThan(5);
  });
});

describe('settleableStartCoasts', () => {
  function startDraft() {
    const d = coastDraft(Object.fromEntries(range(1, H - 2).map((y) => [y, 50])));
    for (let i = 0; i < N; i++) if (d.land[i]) {
      d.t[i] = 8;
      d.k[i] = 2;
    }
    d.starts.push({ x: 59, y: 20 });
    return d;
  }

  test('within five rows of a start and five tiles of the coast: no polar land, mountains mostly cleared', () => {
    const d = startDraft();
    settleableStartCoasts(d);
    for (let y = 15; y <= 25; y++) {
      for (let x = 46; x <= 50; x++) {
        const i = idx(x, y);
        expect(d.t[i]).toBe(2);
        const keep = x <= 48 && (x + y) % 3 === 0;
        expect([d.k[i], d.f[i]], `${x},${y}`).toEqual(keep ? [2, 0] : [0, (7 * x + 3 * y) % 5 < 3 ? 1 : 0]);
      }
    }
    for (const [x, y] of [[45, 20], [50, 14], [50, 26]] as const) {
      expect([d.t[idx(x, y)], d.k[idx(x, y)]]).toEqual([8, 2]);
    }
  });

  test('a hill on the coast tile itself goes in odd rows only; tundra becomes plains too', () => {
    const d = startDraft();
    for (let i = 0; i < N; i++) if (d.land[i]) {
      d.t[i] = 0;
      d.k[i] = 1;
    }
    settleableStartCoasts(d);
    expect([d.k[idx(50, 21)], d.k[idx(50, 20)], d.k[idx(49, 21)]]).toEqual([0, 1, 1]);
    expect([d.t[idx(50, 21)], d.t[idx(46, 20)], d.t[idx(45, 20)]]).toEqual([2, 2, 0]);
  });
});
