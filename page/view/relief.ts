// The flat relief sprites of the 2D ground: snow-capped mountains, rounded hills in the
// colour of their climate, and the columns of an old ruin. (x, y) is the sprite's foot.
import { shade } from '../art/index';

type Ctx = CanvasRenderingContext2D;

function poly(g: Ctx, pts: readonly (readonly [number, number])[]): void {
  g.beginPath();
  g.moveTo(pts[0]![0], pts[0]![1]);
  for (let i = 1; i < pts.length; i++) g.lineTo(pts[i]![0], pts[i]![1]);
  g.closePath();
}

export function drawMountain(g: Ctx, x: number, y: number, i: number, r: number): void {
  const o = 0.85 * i;
  const a = 1.35 * i;
  const s = x + 0.1 * (r - 0.5);
  g.save();
  g.fillStyle = 'rgba(40,26,12,.22)';
  g.beginPath();
  g.ellipse(x + 0.2 * o, y, 1.05 * o, 0.09, 0, 0, Math.PI * 2);
  g.fill();
  const body = (): void => {
    g.beginPath();
    g.moveTo(x - o, y);
    g.quadraticCurveTo(x - 0.45 * o, y - 0.45 * a, s - 0.12 * o, y - 0.92 * a);
    g.lineTo(s, y - a);
    g.lineTo(s + 0.12 * o, y - 0.86 * a);
    g.quadraticCurveTo(x + 0.5 * o, y - 0.42 * a, x + o, y);
    g.closePath();
  };
  body();
  const grad = g.createLinearGradient(x - o, y - a, x + 0.4 * o, y);
  grad.addColorStop(0, '#e4d8be');
  grad.addColorStop(1, '#b7a27c');
  g.fillStyle = grad;
  g.fill();
  g.save();
  g.clip();
  g.fillStyle = 'rgba(74,54,36,.55)';
  poly(g, [[s, y - a], [s + 0.02 * o, y - 0.7 * a], [s - 0.12 * o, y - 0.5 * a], [s + 0.12 * o, y - 0.24 * a], [s, y], [x + o, y], [s + 0.3 * o, y - a]]);
  g.fill();
  g.fillStyle = '#fbfaf4';
  poly(g, [
    [s - 0.4 * o, y - 0.62 * a], [s - 0.16 * o, y - 0.68 * a], [s - 0.05 * o, y - 0.56 * a], [s + 0.07 * o, y - 0.7 * a],
    [s + 0.3 * o, y - 0.6 * a], [s + 0.1 * o, y - 1.1 * a], [s - 0.2 * o, y - 1.1 * a],
  ]);
  g.fill();
  g.fillStyle = 'rgba(110,130,160,.4)';
  poly(g, [[s, y - a], [s + 0.02 * o, y - 0.62 * a], [s + 0.3 * o, y - 0.6 * a]]);
  g.fill();
  g.strokeStyle = 'rgba(60,40,20,.4)';
  g.lineWidth = 0.014;
  g.beginPath();
  for (const d of [0.3, 0.5, 0.7]) {
    g.moveTo(x + 0.5 * d * o, y - 0.8 * a * (1 - d));
    g.lineTo(x + 1.05 * d * o, y - 0.02 * a);
  }
  g.stroke();
  g.restore();
  body();
  g.strokeStyle = '#4b3420';
  g.lineWidth = 0.024;
  g.stroke();
  g.restore();
}

/** Base colour of a hill: sand in the desert, grey-green in the cold, else meadow green. */
export function hillColour(t: number): string {
  return t === 1 ? '#dcc283' : t === 0 || t === 8 ? '#c3c1a6' : '#b4b866';
}

export function drawHill(g: Ctx, x: number, y: number, i: number, t: number): void {
  const c = hillColour(t);
  const curve = (): void => {
    g.beginPath();
    g.moveTo(x - i, y);
    g.bezierCurveTo(x - 0.6 * i, y - 0.95 * i, x + 0.4 * i, y - 1.05 * i, x + i, y);
  };
  curve();
  g.closePath();
  const grad = g.createLinearGradient(x - i, y - 0.7 * i, x + i, y);
  grad.addColorStop(0, shade(c, 0.25));
  grad.addColorStop(1, shade(c, -0.28));
  g.fillStyle = grad;
  g.fill();
  curve();
  g.strokeStyle = 'rgba(82,60,26,.75)';
  g.lineWidth = 0.02;
  g.stroke();
  g.strokeStyle = 'rgba(82,60,26,.35)';
  g.lineWidth = 0.013;
  g.beginPath();
  for (const s of [0.35, 0.55, 0.75]) {
    g.moveTo(x + s * i, y - 0.62 * i * (1 - s));
    g.lineTo(x + (s + 0.12) * i, y - 0.02);
  }
  g.stroke();
}

// Column centres and heights: the lintel rests on the first two with a little overhang.
const COLUMNS: readonly (readonly [number, number])[] = [[-0.26, 0.34], [-0.1, 0.46], [0.08, 0.26], [0.24, 0.4]];

export function drawRuin(g: Ctx, x: number, y: number): void {
  g.strokeStyle = 'rgba(50,40,28,.8)';
  g.lineWidth = 0.016;
  g.fillStyle = '#cfc4a6';
  const block = (left: number, top: number, w: number, h: number): void => {
    g.fillRect(left, top, w, h);
    g.strokeRect(left, top, w, h);
  };
  for (const [dx, h] of COLUMNS) block(x + dx - 0.04, y - h, 0.08, h);
  block(x - 0.32, y - 0.5, 0.28, 0.06);
  g.fillStyle = 'rgba(90,130,60,.7)';
  g.beginPath();
  g.arc(x + 0.1, y - 0.03, 0.09, 0, Math.PI * 2);
  g.moveTo(x - 0.2 + 0.07, y);
  g.arc(x - 0.2, y, 0.07, 0, Math.PI * 2);
  g.fill();
}
