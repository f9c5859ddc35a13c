import { describe, expect, test } from 'vitest';
import { generateMap, idx } from '../engine/index';
import { testWorld } from '../engine/fixture';
import { FIELD_H, FIELD_W, coastField, coastRuns, fieldLand, loopCurves, traceCoast } from './coast';
import { waterDistance } from './sea';

/** A small field with the given points raised to 1 (everything else 0). */
function field(w: number, h: number, raised: [number, number][]): Float32Array {
  const f = new Float32Array(w * h);
  for (const [u, v] of raised) f[v * w + u] = 1;
  return f;
}

const block = (u0: number, v0: number, n: number): [number, number][] =>
  Array.from({ length: n * n }, (_, i) => [u0 + (i % n), v0 + Math.floor(i / n)] as [number, number]);

describe('traceCoast', () => {
  test.each([
    ['one raised point (a 4-point speck) draws no coast', [[5, 5]] as [number, number][], 0, 0],
    ['a 3 × 3 block draws one loop of 12 points', block(4, 4, 3), 1, 12],
  ])('%s', (_, raised, loops, points) => {
    const result = traceCoast(field(12, 12, raised), 12, 12);
    expect(result.length).toBe(loops);
    if (loops) expect(result[0]!.length / 2).toBe(points);
  });

  test('the outer border reads as sea, so land touching it still closes', () => {
    const f = new Float32Array(8 * 8).fill(1);
    const loops = traceCoast(f, 8, 8);
    expect(loops.length).toBe(1);
    // The loop runs around the inner 6 × 6 points, between border and first ring.
    const xs = loops[0]!.filter((_, i) => i % 2 === 0);
    expect(Math.min(...xs)).toBeGreaterThan(0);
    expect(Math.max(...xs)).toBeLessThan(7 / 4);
  });

  test('edge points sit where the field crosses 0.5, kept 5 % off the corners', () => {
    const f = field(6, 6, block(2, 2, 2));
    f[2 * 6 + 2] = 0.75;
    const loop = traceCoast(f, 6, 6)[0]!;
    const pts = Array.from({ length: loop.length / 2 }, (_, i) => [loop[2 * i]! * 4, loop[2 * i + 1]! * 4]);
    // Between (1, 2) at 0 and (2, 2) at 0.75 the crossing lies 2/3 of the way along.
    expect(pts.some(([u, v]) => Math.abs(u! - (1 + 2 / 3)) < 1e-6 && v === 2)).toBe(true);
    // Between (3, 2) at 1 and (4, 2) at 0 it lies half way.
    expect(pts.some(([u, v]) => Math.abs(u! - 3.5) < 1e-6 && v === 2)).toBe(true);
  });

  test('a one-tile island keeps its coastline, round its tile', () => {
    const g = testWorld('.', { at: { x: 30, y: 36 } });
    const f = coastField(g.map);
    expect(f.length).toBe(FIELD_W * FIELD_H);
    const loops = traceCoast(f);
    expect(loops.length).toBe(1);
    const l = loops[0]!;
    for (let i = 0; i < l.length; i += 2) {
      expect(Math.abs(l[i]! - 30.5)).toBeLessThan(1.2);
      expect(Math.abs(l[i + 1]! - 36.5)).toBeLessThan(1.2);
    }
    expect(fieldLand(f, 30.5, 36.5)).toBe(true);
    expect(fieldLand(f, 28, 36.5)).toBe(false);
  });
});

describe('coast field', () => {
  test('inland tiles read as land and open sea as water on a generated map', () => {
    const map = generateMap(5);
    const f = coastField(map);
    const dist = waterDistance(map);
    let inland = 0;
    let open = 0;
    for (let y = 1; y < 71; y++) {
      for (let x = 1; x < 59; x++) {
        const i = idx(x, y);
        const allLand = [-1, 0, 1].every((j) => [-1, 0, 1].every((k) => map.w[idx(x + k, y + j)] === 0));
        if (allLand) {
          inland++;
          expect(fieldLand(f, x + 0.5, y + 0.5)).toBe(true);
        }
        if (dist[i]! >= 2) {
          open++;
          expect(fieldLand(f, x + 0.5, y + 0.5)).toBe(false);
        }
      }
    }
    expect(inland).toBeGreaterThan(500);
    expect(open).toBeGreaterThan(500);
    expect(traceCoast(f).length).toBeGreaterThan(0);
  });
});

describe('coast curves', () => {
  test('a loop is one smooth curve, without a corner where it starts', () => {
    const c = loopCurves([0, 0, 1, 0, 1, 1, 0, 1]);
    expect(c).toEqual([0, 0.5, 0, 0, 0.5, 0, 1, 0, 1, 0.5, 1, 1, 0.5, 1, 0, 1, 0, 0.5]);
    // Every junction, the start included, is the midpoint of the controls on either side,
    // so the curve's direction runs on through it.
    const ctrl = (k: number): number[] => [c[2 + 4 * k]!, c[3 + 4 * k]!];
    const n = (c.length - 2) / 4;
    for (let k = 0; k < n; k++) {
      const a = ctrl(k);
      const b = ctrl((k + 1) % n);
      const end = k === n - 1 ? [c[0]!, c[1]!] : [c[4 + 4 * k]!, c[5 + 4 * k]!];
      expect(end).toEqual([(a[0]! + b[0]!) / 2, (a[1]! + b[1]!) / 2]);
    }
    expect(c.slice(-2)).toEqual(c.slice(0, 2));
  });

  // A 4 × 4 square of points from (0, 0) to (3, 3), twelve points round.
  const ring = [0, 0, 1, 0, 2, 0, 3, 0, 3, 1, 3, 2, 3, 3, 2, 3, 1, 3, 0, 3, 0, 2, 0, 1];
  const pieces = (runs: number[][]): number => runs.reduce((n, r) => n + (r.length - 2) / 4, 0);

  test.each([
    ['a box round the whole loop keeps it whole', -1, -1, 4, 4, 1, 12],
    ['a box off the loop keeps nothing', 10, 10, 12, 12, 0, 0],
    ['a box over the right side keeps one run along it', 2.8, 0.8, 4, 2.2, 1, 2],
    ['a box over the first point keeps one run through it, not two', -0.5, -0.5, 0.2, 0.6, 1, 2],
  ])('coast runs near a box: %s', (_, x0, y0, x1, y1, runs, n) => {
    const r = coastRuns([ring], x0, y0, x1, y1);
    expect(r.length).toBe(runs);
    expect(pieces(r)).toBe(n);
  });

  test('the runs follow the loop\'s own curves, and every piece that reaches the box is kept', () => {
    const c = loopCurves(ring);
    const whole = coastRuns([ring], -1, -1, 4, 4)[0]!;
    expect(whole).toEqual(c);
    const [run] = coastRuns([ring], 2.8, 0.8, 4, 2.2);
    // The pieces round (3, 1) and (3, 2): from the midpoint below (3, 0) to the one above (3, 3).
    expect(run).toEqual(c.slice(16, 26));
    expect(run).toEqual([3, 0.5, 3, 1, 3, 1.5, 3, 2, 3, 2.5]);
    // Sample every piece of the loop; those that come within the box belong to the run.
    const start = (k: number): number[] => (k === 0 ? [c[0]!, c[1]!] : [c[4 * k]!, c[4 * k + 1]!]);
    for (let k = 0; k < 12; k++) {
      const [sx, sy] = start(k);
      const inBox = [0, 0.25, 0.5, 0.75, 1].some((u) => {
        const x = (1 - u) ** 2 * sx! + 2 * u * (1 - u) * c[4 * k + 2]! + u * u * c[4 * k + 4]!;
        const y = (1 - u) ** 2 * sy! + 2 * u * (1 - u) * c[4 * k + 3]! + u * u * c[4 * k + 5]!;
        return x >= 2.8 && x <= 4 && y >= 0.8 && y <= 2.2;
      });
      const kept = run!.some((_, i) => i % 4 === 2 && run![i] === c[4 * k + 2] && run![i + 1] === c[4 * k + 3]);
      if (inBox) expect(kept).toBe(true);
    }
  });
});

