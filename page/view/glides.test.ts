import { beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { addUnit, board, fileUnit, type Unit } from '../engine/index';
import { drawGlides, glidePose, glideUnit, remaining } from './glides';
import { view } from './state';
import { installDocument, recorder } from './testcanvas';

beforeAll(installDocument);

// Open land from x 10 to 17 on row 10, a colony at 18, sea on both sides.
beforeEach(() => {
  testWorld('~........C~', { at: { x: 9, y: 10 } });
  view.moves.clear();
  view.hidden.clear();
  view.sel = null;
});

/** Where the unit's figure stood in the frame drawn: the first translate of figure(). */
function drawnAt(time: number): { x: number; y: number }[] {
  const r = recorder();
  drawGlides(r.ctx, time);
  // The figure's picture first, its foot 0.9 tile from its left and 1.45 below its top,
  // standing 0.38 below the point the unit is drawn at.
  const fig = r.of('drawImage')[0];
  return fig ? [{ x: (fig.args[1] as number) + 0.9, y: (fig.args[2] as number) + 1.45 - 0.38 }] : [];
}

describe('glides', () => {
  test('remaining counts down to the end of the last step, 0 when not gliding', () => {
    const u = addUnit(0, 'colonist', 12, 10);
    expect(remaining(u, 1000)).toBe(0);
    glideUnit(u, [[10, 10], [11, 10], [12, 10]], 300, 1000);
    expect(remaining(u, 1000)).toBe(600);
    expect(remaining(u, 1450)).toBe(150);
    expect(remaining(u, 2000)).toBe(0);
    expect(view.hidden.has(u.id)).toBe(true);
  });

  test('an extended glide runs on with its start time kept', () => {
    const u = addUnit(0, 'colonist', 12, 10);
    glideUnit(u, [[10, 10], [11, 10]], 300, 1000);
    glideUnit(u, [[11, 10], [12, 10]], 300, 1200);
    const m = view.moves.get(u.id)!;
    expect(m.t0).toBe(1000);
    expect(m.pts).toEqual([[10, 10], [11, 10], [12, 10]]);
    expect(remaining(u, 1200)).toBe(400);
  });

  test.each([
    ['a single step eases in and out', [[10, 10], [11, 10]], 10 + 0.25 * 0.25 * (3 - 0.5)],
    ['a longer way runs at an even pace', [[10, 10], [11, 10], [12, 10]], 10.25],
  ] as const)('%s', (_, pts, x) => {
    const pose = glidePose({ pts: pts.map((p) => [p[0], p[1]]), t0: 0, per: 400 }, 100)!;
    expect(pose.x).toBeCloseTo(x, 9);
    expect(pose.y).toBe(10);
  });

  test('a glide is done once its last step is complete', () => {
    expect(glidePose({ pts: [[1, 1], [2, 1]], t0: 0, per: 100 }, 100)).toBeNull();
    expect(glidePose({ pts: [[1, 1], [2, 1]], t0: 0, per: 100 }, 99)).not.toBeNull();
    // A start time not reached yet holds the unit at its start.
    expect(glidePose({ pts: [[1, 1], [2, 1]], t0: 500, per: 100 }, 100)).toMatchObject({ x: 1, y: 1 });
  });

  test('face follows the sideways steps and stays after the glide', () => {
    const u = addUnit(0, 'colonist', 11, 10);
    glideUnit(u, [[13, 10], [12, 10], [12, 11], [11, 10]], 100, 0);
    drawGlides(recorder().ctx, 50);
    expect(u.face).toBe(-1);
    u.face = 1;
    // Straight down: the facing is left as it is.
    drawGlides(recorder().ctx, 150);
    expect(u.face).toBe(1);
    drawGlides(recorder().ctx, 250);
    expect(u.face).toBe(-1);
    drawGlides(recorder().ctx, 400);
    expect(view.moves.size).toBe(0);
    expect(u.face).toBe(-1);
  });

  test('a running glide draws its unit between the tiles, lifted by the hop', () => {
    const u = addUnit(0, 'colonist', 12, 10);
    glideUnit(u, [[10, 10], [11, 10], [12, 10]], 400, 0);
    const [at] = drawnAt(100);
    expect(at!.x).toBeCloseTo(10.75, 9);
    expect(at!.y).toBeCloseTo(10.5 - 0.045, 9);
  });

  test('a finished glide draws its unit on its tile in that frame, then no more', () => {
    const u = addUnit(0, 'colonist', 12, 10);
    glideUnit(u, [[11, 10], [12, 10]], 300, 0);
    expect(drawnAt(300)).toEqual([{ x: 12.5, y: 10.5 }]);
    expect(view.moves.has(u.id)).toBe(false);
    expect(view.hidden.has(u.id)).toBe(false);
    expect(drawnAt(301)).toEqual([]);
  });

  test('a finished glide into a colony draws nothing: the unit is inside', () => {
    const u = addUnit(0, 'colonist', 18, 10);
    glideUnit(u, [[17, 10], [18, 10]], 300, 0);
    expect(drawnAt(400)).toEqual([]);
    expect(view.hidden.has(u.id)).toBe(false);
  });

  test('a unit that boards a ship during its glide vanishes at the next frame', () => {
    const ship = addUnit(0, 'caravel', 19, 10);
    const u: Unit = addUnit(0, 'colonist', 17, 10);
    glideUnit(u, [[16, 10], [17, 10], [18, 10]], 300, 0);
    expect(drawnAt(100).length).toBe(1);
    expect(board(u, ship)).toBe(true);
    fileUnit(u);
    expect(drawnAt(200)).toEqual([]);
    expect(view.moves.has(u.id)).toBe(false);
    expect(view.hidden.has(u.id)).toBe(false);
  });
});
