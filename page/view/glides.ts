// Units gliding from tile to tile. The rules move a unit at once; its glide only shows
// the way there, hidden from its stack meanwhile. A single step eases in and out, longer
// ways run at an even pace with a small hop per step; a unit faces the way it goes.
import { G, colAt, idx, onMap, vilAt, type Unit } from '../engine/index';
import { UNITS } from '../rules/index';
import { view, type Glide } from './state';
import { drawUnit } from './units';

type Ctx = CanvasRenderingContext2D;

/** Starts a glide along the points (the unit's start tile first), or extends a running
 *  one by the points after the first, so that it runs on without a restart. */
export function glideUnit(u: Unit, points: readonly (readonly [number, number])[], per = view.per, now = performance.now()): void {
  const running = view.moves.get(u.id);
  if (running) {
    for (const p of points.slice(1)) running.pts.push([p[0], p[1]]);
    return;
  }
  view.moves.set(u.id, { pts: points.map((p) => [p[0], p[1]] as [number, number]), t0: now, per });
  view.hidden.add(u.id);
}

/** Milliseconds until the unit's glide ends; 0 when it does not glide. */
export function remaining(u: Unit, now = performance.now()): number {
  const m = view.moves.get(u.id);
  return m ? Math.max(0, m.t0 + (m.pts.length - 1) * m.per - now) : 0;
}

export interface GlidePose {
  /** Tile-coordinate position of the unit's tile corner. */
  x: number;
  y: number;
  /** Steps done, with the fraction of the current one. */
  T: number;
  /** −1 moving left, 1 right, 0 neither. */
  dir: number;
}

/** Where the glide stands at the time; null once its last step is complete. */
export function glidePose(m: Glide, time: number): GlidePose | null {
  const T = Math.max(0, (time - m.t0) / m.per);
  const D = Math.floor(T);
  if (D >= m.pts.length - 1) return null;
  const w = T - D;
  const p = m.pts.length === 2 ? w * w * (3 - 2 * w) : w;
  const [ax, ay] = m.pts[D]!;
  const [bx, by] = m.pts[D + 1]!;
  return { x: ax + (bx - ax) * p, y: ay + (by - ay) * p, T, dir: Math.sign(bx - ax) };
}

/** The glide's unit while it still belongs on the map, else null. */
function liveUnit(id: number): Unit | null {
  const u = G.units[String(id)];
  return u && !u.dead && onMap(u) ? u : null;
}

/** Draws every gliding unit; a glide that ended, or whose unit left the map, is dropped
 *  and its unit drawn on its tile for this one frame so that it never blinks. */
export function drawGlides(g: Ctx, time: number): void {
  for (const [id, m] of view.moves) {
    const u = liveUnit(id);
    const pose = u ? glidePose(m, time) : null;
    if (!u || !pose) {
      view.moves.delete(id);
      view.hidden.delete(id);
      if (u && !colAt(idx(u.x, u.y)) && !vilAt(idx(u.x, u.y))) drawUnit(g, u, u.x + 0.5, u.y + 0.5, time, 1);
      continue;
    }
    if (pose.dir) u.face = pose.dir;
    const hop = UNITS[u.t]?.sea ? 0 : 0.045 * Math.abs(Math.sin(2 * Math.PI * pose.T));
    drawUnit(g, u, pose.x + 0.5, pose.y + 0.5 - hop, time, 1);
  }
}
