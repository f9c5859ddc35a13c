// A native village on the map by its tribe's technology: tipis, longhouses or stepped
// pyramids, larger for a capital, with a cross in the owner's colour where a mission stands.
import { TRIBES } from '../rules/index';
import { colorOf, shade } from './palette';
import { ellipsePath, line, polyPath, type Ctx } from './strokes';

export interface VillageLook {
  tribe: number;
  cap?: number;
  mission?: { n: number } | null;
}

const EDGE = 'rgba(40,22,10,.85)';

function outline(ctx: Ctx): void {
  ctx.strokeStyle = EDGE;
  ctx.lineWidth = 0.016;
  ctx.stroke();
}

function tipi(ctx: Ctx, x: number, y: number, u: number, band: string): void {
  const w = 0.2 * u;
  const h = 0.36 * u;
  ctx.lineCap = 'round';
  for (const dx of [-0.05, 0.005, 0.055]) line(ctx, '#4a2f1a', 0.014, x, y - h * 0.92, x + dx * u, y - h - 0.07 * u);
  polyPath(ctx, [[x - w, y], [x, y - h], [x + w, y]]);
  const g = ctx.createLinearGradient(x - w, 0, x + w, 0);
  g.addColorStop(0, '#f4dfb0');
  g.addColorStop(0.5, '#d9b87c');
  g.addColorStop(1, '#8f6c3e');
  ctx.fillStyle = g;
  ctx.fill();
  polyPath(ctx, [[x + w * 0.25, y], [x, y - h], [x + w, y]]);
  ctx.fillStyle = 'rgba(0,0,0,.18)';
  ctx.fill();
  const b0 = 0.2 * u;
  const b1 = 0.26 * u;
  polyPath(ctx, [[x - w * (1 - b0 / h), y - b0], [x + w * (1 - b0 / h), y - b0], [x + w * (1 - b1 / h), y - b1], [x - w * (1 - b1 / h), y - b1]]);
  ctx.fillStyle = band;
  ctx.fill();
  polyPath(ctx, [[x - w, y], [x, y - h], [x + w, y]]);
  outline(ctx);
  ctx.beginPath();
  ctx.moveTo(x - 0.045 * u, y);
  ctx.quadraticCurveTo(x, y - 0.2 * u, x + 0.045 * u, y);
  ctx.closePath();
  ctx.fillStyle = '#4a2f1a';
  ctx.fill();
}

function longhouse(ctx: Ctx, x: number, y: number, u: number, band: string): void {
  const w = 0.24 * u;
  const wall = 0.14 * u;
  const h = 0.3 * u;
  ctx.beginPath();
  ctx.moveTo(x - w, y);
  ctx.lineTo(x - w, y - wall);
  ctx.bezierCurveTo(x - w, y - h * 1.08, x + w, y - h * 1.08, x + w, y - wall);
  ctx.lineTo(x + w, y);
  ctx.closePath();
  const g = ctx.createLinearGradient(x - w, y - h, x + w, y);
  g.addColorStop(0, shade('#a77a46', 0.25));
  g.addColorStop(0.45, '#a77a46');
  g.addColorStop(1, shade('#a77a46', -0.4));
  ctx.fillStyle = g;
  ctx.fill();
  outline(ctx);
  // bark ribs over the barrel roof
  ctx.strokeStyle = 'rgba(60,36,16,.55)';
  ctx.lineWidth = 0.01;
  ctx.beginPath();
  for (const t of [-0.6, -0.2, 0.2, 0.6]) {
    ctx.moveTo(x + t * w, y - wall * 0.2);
    ctx.lineTo(x + t * w, y - wall - (h - wall) * Math.sqrt(1 - t * t) * 0.95);
  }
  ctx.stroke();
  ctx.beginPath();
  ctx.rect(x - w, y - wall - 0.01 * u, 2 * w, 0.04 * u);
  ctx.fillStyle = band;
  ctx.fill();
  outline(ctx);
  ctx.beginPath();
  ctx.moveTo(x - 0.04 * u, y);
  ctx.lineTo(x - 0.04 * u, y - 0.06 * u);
  ctx.arc(x, y - 0.06 * u, 0.04 * u, Math.PI, 0);
  ctx.lineTo(x + 0.04 * u, y);
  ctx.closePath();
  ctx.fillStyle = '#3c2614';
  ctx.fill();
}

function pyramid(ctx: Ctx, x: number, y: number, u: number, tech: number, shrine: string): void {
  const light = tech >= 3 ? '#c9b98d' : '#d8c59a';
  const dark = shade('#d8c59a', -0.12);
  const step = 0.085 * u;
  for (let t = 0; t < 4; t++) {
    const hw = (0.36 - 0.085 * t) * u;
    polyPath(ctx, [[x - hw, y - step * t], [x + hw, y - step * t], [x + hw - 0.02 * u, y - step * (t + 1)], [x - hw + 0.02 * u, y - step * (t + 1)]]);
    ctx.fillStyle = t % 2 ? dark : light;
    ctx.fill();
    outline(ctx);
    polyPath(ctx, [[x + hw * 0.55, y - step * t], [x + hw, y - step * t], [x + hw - 0.02 * u, y - step * (t + 1)], [x + hw * 0.55, y - step * (t + 1)]]);
    ctx.fillStyle = 'rgba(40,24,10,.16)';
    ctx.fill();
  }
  polyPath(ctx, [[x - 0.06 * u, y], [x + 0.06 * u, y], [x + 0.04 * u, y - 4 * step], [x - 0.04 * u, y - 4 * step]]);
  ctx.fillStyle = '#b3a075';
  ctx.fill();
  outline(ctx);
  ctx.strokeStyle = 'rgba(60,40,20,.5)';
  ctx.lineWidth = 0.008;
  ctx.beginPath();
  for (let k = 1; k < 8; k++) {
    const sy = y - (4 * step * k) / 8;
    const hw = (0.06 - (0.02 * k) / 8) * u;
    ctx.moveTo(x - hw, sy);
    ctx.lineTo(x + hw, sy);
  }
  ctx.stroke();
  ctx.beginPath();
  ctx.rect(x - 0.08 * u, y - 0.44 * u, 0.16 * u, 0.1 * u);
  ctx.fillStyle = shrine;
  ctx.fill();
  outline(ctx);
  ctx.fillStyle = '#2a1a10';
  ctx.fillRect(x - 0.025 * u, y - 0.4 * u, 0.05 * u, 0.06 * u);
  polyPath(ctx, [[x - 0.1 * u, y - 0.44 * u], [x + 0.1 * u, y - 0.44 * u], [x, y - 0.5 * u]]);
  ctx.fillStyle = shade(shrine, -0.25);
  ctx.fill();
  outline(ctx);
}

export function villageArt(ctx: Ctx, village: VillageLook, x: number, y: number, r: number): void {
  const tribe = TRIBES[village.tribe];
  const tech = tribe?.tech ?? 0;
  const band = colorOf(village.tribe + 4);
  const c = village.cap ? 1.25 : 1;
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(1.28 * r, 1.28 * r);
  ctx.lineJoin = 'round';
  ellipsePath(ctx, 0, 0.16, 0.42, 0.14);
  ctx.fillStyle = 'rgba(20,12,6,.22)';
  ctx.fill();
  if (tech <= 0) {
    tipi(ctx, -0.2, 0.08, 0.9 * c, band);
    tipi(ctx, 0.2, 0.1, 0.85 * c, band);
    tipi(ctx, 0, 0.2, 1.05 * c, band);
  } else if (tech === 1) {
    longhouse(ctx, -0.12, 0.04, 0.9 * c, band);
    longhouse(ctx, 0.12, 0.19, 1.05 * c, band);
  } else {
    pyramid(ctx, 0, 0.18, 1.05 * c, tech, band);
    if (village.cap) {
      pyramid(ctx, -0.32, 0.2, 0.5, tech, band);
      pyramid(ctx, 0.32, 0.2, 0.5, tech, band);
    }
  }
  if (village.mission) {
    const mc = colorOf(village.mission.n);
    ctx.lineCap = 'round';
    line(ctx, EDGE, 0.07, 0.34, 0.12, 0.34, -0.22);
    line(ctx, EDGE, 0.07, 0.25, -0.12, 0.43, -0.12);
    line(ctx, mc, 0.045, 0.34, 0.12, 0.34, -0.22);
    line(ctx, mc, 0.045, 0.25, -0.12, 0.43, -0.12);
  }
  ctx.restore();
}
