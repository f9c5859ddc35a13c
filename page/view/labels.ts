// Colony name labels under the colonies drawn this frame, in CSS pixels: a parchment
// box with a shadow, a badge in the nation's colour with the number of colonists, and
// the name in the heading face. Canvas text, so the labels move with the map.
import { colorOf } from '../art/index';
import type { Colony } from '../engine/index';
import { cam, toScreen } from './camera';
import { roundedRect } from './canvas';

type Ctx = CanvasRenderingContext2D;

/** Zoom (CSS pixels per tile) above which colony labels show. */
export const LABEL_MIN_ZOOM = 26;

export function drawColonyLabel(g: Ctx, c: Colony): void {
  const a = toScreen(c.x + 0.5, c.y + 1);
  const m = Math.max(11, Math.min(19, 0.2 * cam.z));
  g.save();
  g.font = `${m}px Fell, Georgia, serif`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  const tw = g.measureText(c.name).width;
  const d = a.y + 0.55 * m;
  const b = 1.5 * m;
  const left = a.x - tw / 2 - 0.95 * b;
  roundedRect(g, left, d - 0.75 * m, tw + 1.5 * b, 1.5 * m, 0.4 * m);
  const grad = g.createLinearGradient(0, d - 0.8 * m, 0, d + 0.8 * m);
  grad.addColorStop(0, '#fbeecb');
  grad.addColorStop(1, '#dcc392');
  g.fillStyle = grad;
  g.shadowColor = 'rgba(0,0,0,.45)';
  g.shadowBlur = 5;
  g.shadowOffsetY = 2;
  g.fill();
  g.shadowColor = 'transparent';
  g.shadowBlur = 0;
  g.shadowOffsetY = 0;
  roundedRect(g, left, d - 0.75 * m, b, 1.5 * m, 0.4 * m);
  g.fillStyle = colorOf(c.n);
  g.fill();
  g.fillStyle = '#fff6de';
  g.fillText(String(c.p.length), a.x - tw / 2 - 0.45 * b, d + 1);
  g.fillStyle = '#3a2412';
  g.fillText(c.name, a.x + 0.28 * b, d + 1);
  g.restore();
}

export function drawLabels(g: Ctx, colonies: readonly Colony[]): void {
  for (const c of colonies) drawColonyLabel(g, c);
}
