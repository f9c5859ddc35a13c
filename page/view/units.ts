// A unit on the map: the bobbing ship, the pulsing selection ring, its figure, and the
// flag shield in its nation's colour with the order letter or the stack size; and the
// stacks of the visible explored tiles, one figure per tile.
import { G, colAt, idx, unitsAt, vilAt, type Unit } from '../engine/index';
import { UNITS } from '../rules/index';
import { figureScale, shieldLetter, stackShown } from './stacks';
import { view } from './state';
import { drawFigure, drawShield } from './unitsprites';

type Ctx = CanvasRenderingContext2D;

// The whole ring behind the figure, or only its front half (over a ship's wake).
function ring(g: Ctx, x: number, y: number, time: number, front = false): void {
  const f = 0.5 + 0.5 * Math.sin(time / 260);
  g.save();
  g.beginPath();
  g.ellipse(x, y + 0.3, 0.42 + 0.04 * f, 0.17 + 0.02 * f, 0, 0, front ? Math.PI : Math.PI * 2);
  // A dark edge under the light ring, so that it stands out on snow, sand and shallow water too.
  g.strokeStyle = 'rgba(40,22,8,.5)';
  g.lineWidth = 0.085;
  g.stroke();
  g.strokeStyle = `rgba(255,244,190,${0.65 + 0.35 * f})`;
  g.lineWidth = 0.05;
  g.shadowColor = '#ffe9a0';
  g.shadowBlur = 14;
  g.stroke();
  g.restore();
}

/** One unit centred on the tile point (x, y), standing for a stack of `count`; figure and
 *  shield come from pictures painted once per look and size. */
export function drawUnit(g: Ctx, u: Unit, x: number, y: number, time: number, count: number): void {
  const n = g.getTransform().a;
  const ship = !!UNITS[u.t]?.sea;
  const dy = ship ? 0.025 * Math.sin(time / 700 + u.id) : 0;
  const selected = !!view.sel && view.sel.id === u.id;
  if (selected) ring(g, x, y, time);
  drawFigure(g, u, x, y + 0.38 + dy, figureScale(u.t), n);
  // A ship's wake would hide the ring: its front half runs on over the wake.
  if (selected && ship) ring(g, x, y, time, true);
  drawShield(g, u.n, shieldLetter(u, count, G.human), x - 0.4, y + 0.2, n);
}

/** Whether the tile holds a colony or a village (its units stay inside). */
export const settledAt = (i: number): boolean => !!colAt(i) || !!vilAt(i);

/** The stacks on the explored tiles of the range (clipped to the map). */
export function drawStacks(g: Ctx, seen: ArrayLike<number>, x0: number, y0: number, x1: number, y1: number, time: number): void {
  const gliding = (id: number): boolean => view.hidden.has(id);
  for (let y = Math.max(0, y0); y <= y1; y++) {
    for (let x = Math.max(0, x0); x <= x1; x++) {
      const list = unitsAt(x, y);
      if (!list.length) continue;
      const i = idx(x, y);
      if (!seen[i]) continue;
      const shown = stackShown(list, settledAt(i), view.sel, gliding);
      if (shown) drawUnit(g, shown.unit, x + 0.5, y + 0.5, time, shown.count);
    }
  }
}
