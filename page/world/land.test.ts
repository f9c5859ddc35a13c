import { describe, expect, test } from 'vitest';
import { makeDraft, N } from './draft';
import { H, idx, W } from './grid';
import { keepLand, landBridge, landMask, smoothLand, waterKinds } from './land';
import { makeRng } from './random';

const landCount = (land: Uint8Array) => land.reduce((a, b) => a + b, 0);

describe('landMask', () => {
  test.each([
    ['continent', 0.54, 1987],
    ['fjord', 0.34, Math.floor(4320 * 0.66)],
    ['islands', 0.54, 2640],
  ] as const)('%s at %d: land above the height at position %i of the sorted copy, inside the margins', (type, target, pos) => {
    const d = makeDraft();
    // A permutation of 0 … N − 1, so the threshold is the position itself.
    for (let i = 0; i < N; i++) d.h[i] = (i * 7919) % N;
    const before = d.h.slice();
    landMask(d, type, target);
    expect(d.h).toEqual(before);
    for (let i = 0; i < N; i++) {
      const x = i % W;
      const y = Math.floor(i / W);
      const inside = x > 2 && x < W - 5 && y > 0 && y < H - 1;
      if (d.land[i] !== (inside && d.h[i]! > pos ? 1 : 0)) throw new Error(`tile ${x},${y}`);
    }
  });
});

describe('landBridge', () => {
  test('over open water it runs from row 4 to row 67, three wide, one draw per row after the first', () => {
    const d = makeDraft();
    const state = { s: 99 };
    landBridge(d, makeRng(state));
    const ref = { s: 99 };
    const r = makeRng(ref);
    let bx = r.int(18, 30);
    for (let y = 4; y <= 67; y++) {
      bx = Math.min(W - 16, Math.max(6, bx + r.int(-1, 1)));
      const row = Array.from(d.land.subarray(y * W, y * W + W));
      expect(row.map((v, x) => (v ? x : -1)).filter((x) => x >= 0)).toEqual([bx - 1, bx, bx + 1]);
    }
    expect(state.s).toBe(ref.s);
    expect(landCount(d.land)).toBe(64 * 3);
  });

  test('it starts and ends at the first land north and south of the strait', () => {
    const d = makeDraft();
    for (let x = 0; x < W; x++) {
      d.land[idx(x, 20)] = 1;
      d.land[idx(x, 50)] = 1;
    }
    landBridge(d, makeRng({ s: 3 }));
    for (let y = 0; y < H; y++) {
      const n = landCount(d.land.subarray(y * W, y * W + W));
      expect(n, `row ${y}`).toBe(y === 20 || y === 50 ? W : y > 20 && y < 50 ? 3 : 0);
    }
  });
});

describe('smoothLand', () => {
  test('works in place: a line of five vanishes in the first pass', () => {
    // A pass over a copy would leave its middle tile after two passes.
    const d = makeDraft();
    for (let x = 10; x < 15; x++) d.land[idx(x, 10)] = 1;
    smoothLand(d, 'continent');
    expect(landCount(d.land)).toBe(0);
  });

  test.each([
    ['continent', 1],
    ['fjord', 0],
  ] as const)('%s: a hole inside land fills (%i)', (type, filled) => {
    const d = makeDraft();
    for (let y = 9; y <= 11; y++) for (let x = 9; x <= 11; x++) d.land[idx(x, y)] = 1;
    d.land[idx(10, 10)] = 0;
    smoothLand(d, type);
    expect(d.land[idx(10, 10)]).toBe(filled);
    expect(landCount(d.land)).toBe(8 + filled);
  });

  // A 3 × 3 block at (9, 9)–(11, 11) with some tiles taken out.
  test.each([
    ['a hole with seven land neighbours fills', [[10, 10], [11, 11]], 8],
    ['a hole with six land neighbours stays', [[10, 10], [9, 9], [11, 11]], 6],
    ['land with two land neighbours stays', [[11, 9], [10, 10], [11, 10], [9, 11], [10, 11], [11, 11]], 3],
  ] as const)('%s', (_name, holes, count) => {
    const d = makeDraft();
    for (let y = 9; y <= 11; y++) for (let x = 9; x <= 11; x++) d.land[idx(x, y)] = 1;
    for (const [x, y] of holes) d.land[idx(x, y)] = 0;
    smoothLand(d, 'continent');
    expect(landCount(d.land)).toBe(count);
  });

  test('the outer ring is left alone', () => {
    const d = makeDraft();
    d.land[idx(0, 10)] = 1;
    d.land[idx(W - 1, H - 1)] = 1;
    smoothLand(d, 'continent');
    expect(d.land[idx(0, 10)]).toBe(1);
    expect(d.land[idx(W - 1, H - 1)]).toBe(1);
  });
});

describe('keepLand', () => {
  const blobs = (sizes: [number, number][]) => {
    const d = makeDraft();
    let x0 = 4;
    for (const [w, h] of sizes) {
      for (let y = 2; y < 2 + h; y++) for (let x = x0; x < x0 + w; x++) d.land[idx(x, y)] = 1;
      x0 += w + 2;
    }
    return d;
  };

  test('keeps the largest mass, the first among equals', () => {
    const d = blobs([[2, 2], [5, 5], [5, 5]]);
    expect(keepLand(d, 'continent', 25 / (N * 0.62))).toBe(true);
    expect(landCount(d.land)).toBe(25);
    expect(d.land[idx(10, 2)]).toBe(1);
    expect(d.land[idx(17, 2)]).toBe(0);
  });

  test('fails when the largest mass is under 62 % of the target land', () => {
    const d = blobs([[5, 5]]);
    expect(keepLand(d, 'two', 25.5 / (N * 0.62))).toBe(false);
    expect(keepLand(makeDraft(), 'fjord', 0.34)).toBe(false);
  });

  test('islands drop islets under four tiles and keep the rest', () => {
    const d = blobs([[1, 3], [2, 2], [1, 1], [3, 1]]);
    expect(keepLand(d, 'islands', 0.54)).toBe(true);
    expect(landCount(d.land)).toBe(4);
  });
});

describe('waterKinds', () => {
  test('water cut off from the east edge is a lake, diagonal gaps join the ocean', () => {
    const d = makeDraft();
    for (let y = 10; y <= 16; y++) for (let x = 10; x <= 16; x++) d.land[idx(x, y)] = 1;
    d.land[idx(12, 12)] = 0;
    // A pond joined to the outside only through a corner.
    d.land[idx(16, 16)] = 0;
    d.land[idx(15, 15)] = 0;
    waterKinds(d);
    expect(d.w[idx(12, 12)]).toBe(3);
    expect(d.w[idx(15, 15)]).toBe(1);
    expect(d.w[idx(11, 11)]).toBe(0);
    expect(d.w[0]).toBe(1);
  });
});
