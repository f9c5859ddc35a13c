import { afterEach, describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { G, idx } from '../engine/index';
import { setGame } from './game';
import { drawRivers2D, drawRoads, nearRoad, roadLinks } from './roads';
import { recorder } from './testcanvas';

afterEach(() => setGame(null));

// Plains from x 10 to 15 on rows 10 to 13, a colony at (14, 12).
function world(roads: [number, number][], rivers: [number, number, number][] = []): void {
  const g = testWorld(`~~~~~~~~
                       ~......~
                       ~......~
                       ~....C.~
                       ~......~
                       ~~~~~~~~`, { at: { x: 9, y: 9 } });
  for (const [x, y] of roads) g.map.road[idx(x, y)] = 1;
  for (const [x, y, d] of rivers) g.map.riv[idx(x, y)] = d;
  setGame(g);
}

/** The end points of the curves drawn, relative to the hub of (x, y). */
const ends = (x: number, y: number, calls: ReturnType<typeof recorder>['calls']): [number, number][] =>
  calls.filter((c) => c.op === 'quadraticCurveTo').map((c) => [
    Math.round(((c.args[2] as number) - x - 0.5) * 100) / 100,
    Math.round(((c.args[3] as number) - y - 0.55) * 100) / 100,
  ]);

describe('roads', () => {
  test('links east, south and south-east: two straight links, no diagonal', () => {
    world([[11, 11], [12, 11], [11, 12], [12, 12]]);
    expect(roadLinks(G.map, 11, 11)).toEqual([2, 4]);
    const r = recorder();
    drawRoads(r.ctx, 11, 11, 11, 11, false);
    // Edge pass and surface pass, each with the two links.
    expect(ends(11, 11, r.calls)).toEqual([[1, 0], [0, 1], [1, 0], [0, 1]]);
    expect(r.of('lineTo')).toEqual([]);
  });

  test('a lone diagonal neighbour is linked', () => {
    world([[11, 11], [12, 12]]);
    expect(roadLinks(G.map, 11, 11)).toEqual([3]);
    expect(roadLinks(G.map, 12, 12)).toEqual([7]);
  });

  test('a lone road tile shows a dash; inside a colony nothing', () => {
    world([[11, 11], [14, 12]]);
    const r = recorder();
    drawRoads(r.ctx, 10, 10, 15, 13, false);
    const dashes = r.of('lineTo').map((c) => c.args);
    expect(dashes).toEqual([[11.75, 11.52], [11.75, 11.52]]);
    expect(r.of('moveTo').map((c) => c.args)).toEqual([[11.25, 11.6], [11.25, 11.6]]);
  });

  test('only forest tiles when asked for forest only', () => {
    world([[11, 11], [12, 11]]);
    G.map.f[idx(12, 11)] = 1;
    const r = recorder();
    drawRoads(r.ctx, 10, 10, 15, 13, true);
    // The link east starts on the open tile, so it is not drawn again over the trees.
    expect(r.of('quadraticCurveTo')).toEqual([]);
  });

  test.each([
    ['on the stub towards the east neighbour', 11.9, 11.58, true],
    ['beyond the stub', 12.3, 11.55, false],
    ['beside the stub', 11.8, 11.9, false],
    ['near the hub', 11.5, 11.7, true],
  ] as const)('nearRoad %s', (_, px, py, near) => {
    world([[11, 11], [12, 11]]);
    expect(nearRoad(11, 11, px, py, 0.2)).toBe(near);
  });

  test('nearRoad of a lone road tile: within r + 0.08 of its hub', () => {
    world([[11, 11]]);
    expect(nearRoad(11, 11, 11.5 + 0.27, 11.55, 0.2)).toBe(true);
    expect(nearRoad(11, 11, 11.5 + 0.29, 11.55, 0.2)).toBe(false);
  });
});

describe('2D rivers', () => {
  test('a river into riverless land draws nothing', () => {
    world([], [[11, 11, 2]]);
    const r = recorder();
    drawRivers2D(r.ctx, 10, 10, 15, 13);
    expect(r.of('moveTo')).toEqual([]);
  });

  test('a river runs on to the next river tile by a curve, and 0.7 tile into the sea at its mouth', () => {
    // (14, 10) flows east into (15, 10), which flows north into the sea at (15, 9).
    world([], [[14, 10, 2], [15, 10, 1]]);
    const r = recorder();
    drawRivers2D(r.ctx, 10, 9, 15, 13);
    // Two passes, each with one curve and one straight line.
    expect(r.of('quadraticCurveTo').length).toBe(2);
    const [line] = r.of('lineTo');
    const [, start] = r.of('moveTo');
    expect(line!.args[0]).toBeCloseTo(start!.args[0] as number, 9);
    expect(line!.args[1]).toBeCloseTo((start!.args[1] as number) - 0.7, 9);
  });
});
