// Drawing routines every figure shares: the lit gradient fill with its ink outline, the
// outlined limb stroke, and small path helpers. Light falls from the upper left.
import { INK, shade } from './palette';

export type Ctx = CanvasRenderingContext2D;

// Fills the current path lit from the upper left: light stop, the colour, deep shadow.
export function gradientFill(ctx: Ctx, colour: string, x0 = -0.2, x1 = 0.2, outline = 0.014): void {
  const g = ctx.createLinearGradient(x0, -0.2, x1, 0.05);
  g.addColorStop(0, shade(colour, 0.28));
  g.addColorStop(0.42, colour);
  g.addColorStop(1, shade(colour, -0.45));
  ctx.fillStyle = g;
  ctx.fill();
  if (outline !== 0) {
    ctx.strokeStyle = INK;
    ctx.lineWidth = outline;
    ctx.stroke();
  }
}

// A limb, strap or tool: a dark ink line under a slightly narrower coloured one.
export function outlinedLine(ctx: Ctx, colour: string, width: number, ...points: [number, number][]): void {
  if (points.length < 2) return;
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  ctx.beginPath();
  ctx.moveTo(points[0]![0], points[0]![1]);
  for (let i = 1; i < points.length; i++) ctx.lineTo(points[i]![0], points[i]![1]);
  ctx.strokeStyle = INK;
  ctx.lineWidth = width + 0.026;
  ctx.stroke();
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.stroke();
}

export function disc(ctx: Ctx, x: number, y: number, r: number, fill: string, outline?: string, width = 0.012): void {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, Math.PI * 2);
  ctx.fillStyle = fill;
  ctx.fill();
  if (outline) {
    ctx.strokeStyle = outline;
    ctx.lineWidth = width;
    ctx.stroke();
  }
}

export function ellipsePath(ctx: Ctx, x: number, y: number, rx: number, ry: number): void {
  ctx.beginPath();
  ctx.ellipse(x, y, rx, ry, 0, 0, Math.PI * 2);
}

// A closed polygon path through the points.
export function polyPath(ctx: Ctx, points: readonly (readonly [number, number])[]): void {
  ctx.beginPath();
  points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
  ctx.closePath();
}

export function line(ctx: Ctx, colour: string, width: number, x0: number, y0: number, x1: number, y1: number): void {
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.stroke();
}
