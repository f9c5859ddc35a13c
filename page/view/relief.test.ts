import { describe, expect, test } from 'vitest';
import { drawRuin } from './relief';
import { recorder } from './testcanvas';

describe('ruin', () => {
  test('four columns centred on their places, the lintel over the first two with equal overhang', () => {
    const r = recorder();
    drawRuin(r.ctx, 10, 20);
    const rects = r.of('fillRect').map((c) => c.args as number[]);
    expect(rects.length).toBe(5);
    const columns = rects.slice(0, 4);
    columns.forEach(([left, top, w, h], i) => {
      expect(w).toBeCloseTo(0.08, 9);
      // Standing on the foot line.
      expect(top! + h!).toBeCloseTo(20, 9);
      expect(left! + w! / 2 - 10).toBeCloseTo([-0.26, -0.1, 0.08, 0.24][i]!, 9);
    });
    const [lx, , lw] = rects[4]!;
    const first = columns[0]!;
    const second = columns[1]!;
    expect(first[0]! - lx!).toBeCloseTo(lx! + lw! - (second[0]! + second[2]!), 9);
    expect(first[0]! - lx!).toBeGreaterThan(0);
  });
});
