// The label under a working pioneer: what it does, how many turns it still needs, and a
// progress bar. Shown for the human's pioneers once tiles are large enough to read it.
import { G, idx, unitsAt, workLeft, workTotal, type Unit } from '../engine/index';
import { roundedRect, unitText, unitTextWidth } from './canvas';

type Ctx = CanvasRenderingContext2D;

/** Device pixels per tile at or below which no work label is drawn. */
export const WORK_LABEL_MIN = 44;

/** The label's text and the share of the work done, or null for a unit not at work. */
export function workLabel(u: Unit, forest: boolean): { text: string; progress: number } | null {
  if (u.ord !== 'plow' && u.ord !== 'road') return null;
  const left = workLeft(u);
  const total = workTotal(u);
  const kind = u.ord === 'road' ? 'Straße' : forest ? 'Rodung' : 'Acker';
  return { text: `${kind}: noch ${left}`, progress: 1 - left / total };
}

export function drawWorkLabel(g: Ctx, text: string, progress: number, x: number, y: number): void {
  g.save();
  g.translate(x, y + 0.52);
  const l = Math.max(0.8, unitTextWidth(g, text, 0.15, '700') + 0.16);
  roundedRect(g, -l / 2, -0.11, l, 0.28, 0.06);
  g.fillStyle = 'rgba(44,26,14,.92)';
  g.fill();
  g.strokeStyle = '#d6a648';
  g.lineWidth = 0.015;
  g.stroke();
  unitText(g, text, 0, -0.005, 0.15, '700', '#ffe9b8');
  g.fillStyle = 'rgba(0,0,0,.55)';
  g.fillRect(-l / 2 + 0.06, 0.09, l - 0.12, 0.045);
  g.fillStyle = '#e2b04a';
  g.fillRect(-l / 2 + 0.06, 0.09, (l - 0.12) * Math.max(0.04, progress), 0.045);
  g.restore();
}

/** Labels of the human's pioneers at work on the tiles of the range, when each tile is
 *  larger than WORK_LABEL_MIN device pixels. */
export function drawWorkLabels(g: Ctx, n: number, x0: number, y0: number, x1: number, y1: number): void {
  if (n <= WORK_LABEL_MIN) return;
  for (let y = Math.max(0, y0); y <= y1; y++) {
    for (let x = Math.max(0, x0); x <= x1; x++) {
      for (const u of unitsAt(x, y)) {
        if (u.n !== G.human) continue;
        const label = workLabel(u, !!G.map.f[idx(x, y)]);
        if (label) drawWorkLabel(g, label.text, label.progress, x + 0.5, y + 0.5);
      }
    }
  }
}
