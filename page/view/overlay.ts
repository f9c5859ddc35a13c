// The frame's decorations in tile coordinates: grid lines, the pulsing tile cursor
// and the dashed route preview; and in CSS pixels the warm vignette over everything.
import { H, W } from '../world/index';
import { drawKept, type Kept } from './canvas';
import { view } from './state';

type Ctx = CanvasRenderingContext2D;

export function drawGrid(g: Ctx, n: number, x0: number, y0: number, x1: number, y1: number): void {
  g.strokeStyle = 'rgba(60,36,14,.22)';
  g.lineWidth = 1 / n;
  const ya = Math.max(0, y0);
  const yb = Math.min(H, y1);
  const xa = Math.max(0, x0);
  const xb = Math.min(W, x1);
  g.beginPath();
  for (let x = xa; x <= xb; x++) {
    g.moveTo(x, ya);
    g.lineTo(x, yb);
  }
  for (let y = ya; y <= yb; y++) {
    g.moveTo(xa, y);
    g.lineTo(xb, y);
  }
  g.stroke();
}

export function drawCursor(g: Ctx, time: number): void {
  const c = view.cur;
  if (!c) return;
  const k = 0.03 + 0.02 * Math.sin(time / 180);
  g.strokeStyle = '#fff3c4';
  g.lineWidth = 0.05;
  g.shadowColor = 'rgba(40,20,0,.9)';
  g.shadowBlur = 8;
  g.strokeRect(c.x + k, c.y + k, 1 - 2 * k, 1 - 2 * k);
  g.shadowBlur = 0;
  g.shadowColor = 'transparent';
}

export function drawRoute(g: Ctx): void {
  const p = view.path;
  if (!p || !p.length) return;
  g.save();
  g.strokeStyle = 'rgba(255,240,190,.95)';
  g.lineWidth = 0.07;
  g.setLineDash([0.02, 0.16]);
  g.lineCap = 'round';
  g.shadowColor = 'rgba(0,0,0,.6)';
  g.shadowBlur = 4;
  g.beginPath();
  p.forEach(([x, y], i) => (i ? g.lineTo(x + 0.5, y + 0.5) : g.moveTo(x + 0.5, y + 0.5)));
  g.stroke();
  g.setLineDash([]);
  g.lineWidth = 0.05;
  const [lx, ly] = p[p.length - 1]!;
  g.beginPath();
  g.arc(lx + 0.5, ly + 0.5, 0.3, 0, Math.PI * 2);
  g.stroke();
  g.restore();
}

const vignette: Kept = { canvas: null, key: '' };

/** Warm light from the upper left, darkening towards the window's edges; painted once
 *  per window size (w, h in CSS pixels, ratio device pixels per CSS pixel). */
export function drawVignette(g: Ctx, w: number, h: number, ratio: number): void {
  drawKept(g, vignette, `${w},${h},${ratio}`, (k) => {
    k.setTransform(ratio, 0, 0, ratio, 0, 0);
    paintVignette(k, w, h);
  });
}

function paintVignette(g: Ctx, w: number, h: number): void {
  const v = g.createRadialGradient(0.42 * w, 0.3 * h, 0.2 * h, 0.5 * w, 0.5 * h, 0.78 * Math.max(w, h));
  v.addColorStop(0, 'rgba(255,236,180,.10)');
  v.addColorStop(0.55, 'rgba(255,225,160,0)');
  v.addColorStop(1, 'rgba(36,18,6,.42)');
  g.fillStyle = v;
  g.fillRect(0, 0, w, h);
}
