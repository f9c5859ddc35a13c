// The field gun and the two carts (covered wagon and treasure train), foot at the origin,
// facing right.
import { shade } from './palette';
import { disc, line, polyPath, type Ctx } from './strokes';

const EDGE = '#2b1a10';

// Four spokes from the hub to the rim, set as a slanted cross.
function spokedWheel(ctx: Ctx, x: number, y: number, r: number, rim: string, inner: string | null): void {
  disc(ctx, x, y, r, rim, EDGE, 0.02);
  if (inner) disc(ctx, x, y, r * 0.65, inner, EDGE, 0.012);
  ctx.strokeStyle = shade(rim, -0.35);
  ctx.lineWidth = 0.024;
  ctx.beginPath();
  for (let k = 0; k < 2; k++) {
    const a = (k * Math.PI) / 2 + 0.4;
    ctx.moveTo(x - Math.cos(a) * r * 0.86, y - Math.sin(a) * r * 0.86);
    ctx.lineTo(x + Math.cos(a) * r * 0.86, y + Math.sin(a) * r * 0.86);
  }
  ctx.stroke();
  disc(ctx, x, y, r * 0.2, shade(rim, -0.3), EDGE, 0.01);
}

export function drawCannon(ctx: Ctx, trail: string, damaged: boolean): void {
  ctx.save();
  ctx.lineJoin = 'round';
  polyPath(ctx, [[-0.5, -0.01], [-0.44, -0.06], [0.02, -0.22], [0.03, -0.14], [-0.43, 0]]);
  ctx.fillStyle = trail;
  ctx.fill();
  ctx.strokeStyle = EDGE;
  ctx.lineWidth = 0.02;
  ctx.stroke();
  ctx.save();
  ctx.translate(-0.02, -0.3);
  ctx.rotate(-0.2);
  ctx.beginPath();
  ctx.roundRect(-0.34, -0.08, 0.68, 0.16, 0.05);
  ctx.fillStyle = '#4b4f54';
  ctx.fill();
  ctx.strokeStyle = EDGE;
  ctx.lineWidth = 0.02;
  ctx.stroke();
  line(ctx, '#7b8087', 0.03, -0.28, -0.04, 0.28, -0.04);
  ctx.fillStyle = '#3a3d41';
  ctx.fillRect(0.27, -0.095, 0.05, 0.19);
  ctx.strokeRect(0.27, -0.095, 0.05, 0.19);
  disc(ctx, -0.37, 0, 0.04, '#4b4f54', EDGE, 0.015);
  disc(ctx, 0.33, 0, 0.03, '#120a06');
  ctx.restore();
  spokedWheel(ctx, 0, -0.17, 0.17, '#8a5c30', '#c39a62');
  if (damaged) {
    ctx.lineCap = 'round';
    line(ctx, '#c0473e', 0.05, 0.16, -0.6, 0.4, -0.4);
    line(ctx, '#c0473e', 0.05, 0.4, -0.6, 0.16, -0.4);
  }
  ctx.restore();
}

const HEAPS: readonly [number, number, number][] = [
  [-0.22, -0.4, 0.12], [0, -0.46, 0.15], [0.22, -0.4, 0.12], [-0.1, -0.54, 0.09], [0.12, -0.55, 0.09],
];

export function drawCart(ctx: Ctx, stripe: string, treasure: boolean): void {
  ctx.save();
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  line(ctx, EDGE, 0.045, 0.36, -0.24, 0.56, -0.16);
  line(ctx, '#8a5c30', 0.025, 0.36, -0.24, 0.56, -0.16);
  if (treasure) {
    for (const [x, y, r] of HEAPS) {
      ctx.beginPath();
      ctx.arc(x, y, r, 0, Math.PI * 2);
      const g = ctx.createRadialGradient(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r);
      g.addColorStop(0, '#fff2b0');
      g.addColorStop(0.5, '#e8bb3d');
      g.addColorStop(1, '#9a7015');
      ctx.fillStyle = g;
      ctx.fill();
      ctx.strokeStyle = EDGE;
      ctx.lineWidth = 0.015;
      ctx.stroke();
      // loose coins on the heap, tilted towards the light
      for (const [dx, dy, a] of [[-0.4, -0.05, 0.3], [0.25, 0.25, -0.2], [0.05, -0.45, 0.1], [-0.15, 0.45, -0.3]] as const) {
        ctx.beginPath();
        ctx.ellipse(x + dx * r, y + dy * r, 0.035, 0.02, a, 0, Math.PI * 2);
        ctx.fillStyle = '#fff0a8';
        ctx.fill();
        ctx.strokeStyle = 'rgba(110,70,10,.9)';
        ctx.lineWidth = 0.008;
        ctx.stroke();
      }
    }
  } else {
    ctx.beginPath();
    ctx.moveTo(-0.37, -0.34);
    ctx.bezierCurveTo(-0.4, -0.8, 0.4, -0.8, 0.37, -0.34);
    ctx.closePath();
    const g = ctx.createLinearGradient(0, -0.7, 0, -0.34);
    g.addColorStop(0, '#fff8e6');
    g.addColorStop(1, '#cdbb94');
    ctx.fillStyle = g;
    ctx.fill();
    ctx.strokeStyle = EDGE;
    ctx.lineWidth = 0.018;
    ctx.stroke();
    ctx.strokeStyle = 'rgba(120,95,60,.6)';
    ctx.lineWidth = 0.01;
    ctx.beginPath();
    for (const x of [-0.18, 0, 0.18]) {
      ctx.moveTo(x, -0.35);
      ctx.quadraticCurveTo(x * 1.1, -0.6, x * 0.9, -0.69);
    }
    ctx.stroke();
    line(ctx, stripe, 0.05, -0.36, -0.38, 0.36, -0.38);
  }
  ctx.beginPath();
  ctx.rect(-0.4, -0.34, 0.8, 0.17);
  ctx.fillStyle = '#8a5c30';
  ctx.fill();
  ctx.strokeStyle = EDGE;
  ctx.lineWidth = 0.018;
  ctx.stroke();
  line(ctx, 'rgba(43,26,16,.6)', 0.01, -0.4, -0.255, 0.4, -0.255);
  for (const x of [-0.24, 0.24]) spokedWheel(ctx, x, -0.11, 0.12, '#b58a52', null);
  ctx.restore();
}
