import { beforeEach, describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { G, addUnit, idx, type Order, type Unit } from '../engine/index';
import { recorder } from './testcanvas';
import { WORK_LABEL_MIN, drawWorkLabels, workLabel } from './work';

// Plains at x 10…12, grassland forest at 13, on row 10.
beforeEach(() => {
  testWorld('~...G~', { at: { x: 9, y: 10 } });
});

const pioneer = (x: number, ord: Order, extra: Partial<Unit> = {}): Unit =>
  addUnit(0, 'pioneer', x, 10, { ord, tools: 40, ...extra });

describe('work labels', () => {
  test.each<[string, number, Order, Partial<Unit>, string, number]>([
    ['ploughing open land, just begun', 10, 'plow', {}, 'Acker: noch 5', 0],
    ['ploughing with two points done', 10, 'plow', { wk: `plow${idx(10, 10)}`, w: 2 }, 'Acker: noch 3', 0.4],
    ['work done on another tile counts for nothing here', 10, 'plow', { wk: `plow${idx(11, 10)}`, w: 2 }, 'Acker: noch 5', 0],
    ['clearing a forest', 13, 'plow', { w: 3, wk: `plow${idx(13, 10)}` }, 'Rodung: noch 4', 3 / 7],
    ['building a road', 11, 'road', {}, 'Straße: noch 3', 0],
    ['an expert builds a road in two turns', 11, 'road', { prof: 'pioneer', w: 2, wk: `road${idx(11, 10)}` }, 'Straße: noch 1', 0.5],
  ])('%s', (_, x, ord, extra, text, progress) => {
    const u = pioneer(x, ord, extra);
    const l = workLabel(u, !!G.map.f[idx(x, 10)])!;
    expect(l.text).toBe(text);
    expect(l.progress).toBeCloseTo(progress, 9);
  });

  test('a unit without work has no label', () => {
    expect(workLabel(addUnit(0, 'pioneer', 10, 10, { ord: 'sentry' }), false)).toBeNull();
  });

  test.each([
    [WORK_LABEL_MIN, 0],
    [WORK_LABEL_MIN + 0.5, 1],
  ])('at %s device pixels per tile the human\'s pioneer has %s labels', (n, count) => {
    pioneer(10, 'plow');
    addUnit(1, 'pioneer', 11, 10, { ord: 'road', tools: 20 });
    const r = recorder();
    r.ctx.setTransform(n, 0, 0, n, 0, 0);
    drawWorkLabels(r.ctx, n, 0, 0, 59, 71);
    const texts = r.of('fillText').map((c) => c.args[0]);
    expect(texts).toEqual(count ? ['Acker: noch 5'] : []);
    // The bar: the track, then the done share of it (at least a sliver).
    const bars = r.of('fillRect');
    expect(bars.length).toBe(2 * count);
    if (count) expect(bars[1]!.args[2]).toBeCloseTo(0.04 * (bars[0]!.args[2] as number), 9);
  });
});
