// A colony on the map: trodden ground, a ring of palisade stakes or fort stones with
// towers, houses and church by population, and the owner's flag. Centred at (x, y).
import { church, house } from './buildings';
import { colorOf, shade } from './palette';
import { type Ctx } from './strokes';

// What the art needs of a colony: its id (which varies the roofs), colonists and buildings.
export interface ColonyLook {
  id: number;
  p: readonly unknown[];
  b: Readonly<Record<string, number | undefined>>;
}

const SLOTS: readonly [number, number][] = [
  [-0.02, 0.2], [-0.3, 0.1], [0.3, 0.13], [0.06, -0.06], [-0.22, -0.14], [0.36, -0.12],
  [0.12, -0.28], [-0.42, -0.08], [-0.1, -0.36], [0.32, -0.36], [-0.36, -0.32],
];
const CHURCH_SLOT = 3;

export function houseCount(population: number): number {
  return Math.min(SLOTS.length, 3 + Math.floor(0.6 * Math.max(0, population)));
}

// 0 none, 1 palisade, 2 fort (a fortress looks like a fort).
export function wallLevel(colony: ColonyLook): number {
  return Math.min(2, colony.b.fort ?? 0);
}

function post(ctx: Ctx, a: number, x: number, y: number, r: number, level: number): void {
  const px = x + Math.cos(a) * 0.6 * r;
  const py = y + 0.06 * r + Math.sin(a) * 0.46 * r;
  const base = level >= 2 ? '#b8ad96' : '#93683c';
  ctx.fillStyle = shade(base, 0.12 * Math.cos(a) - (0.22 * (px - x)) / (0.6 * r));
  ctx.beginPath();
  if (level >= 2) {
    ctx.rect(px - 0.0425 * r, py - 0.17 * r, 0.085 * r, 0.17 * r);
  } else {
    const w = 0.025 * r;
    ctx.moveTo(px - w, py);
    ctx.lineTo(px - w, py - 0.15 * r);
    ctx.lineTo(px, py - 0.15 * 1.22 * r);
    ctx.lineTo(px + w, py - 0.15 * r);
    ctx.lineTo(px + w, py);
    ctx.closePath();
  }
  ctx.fill();
  ctx.strokeStyle = 'rgba(40,24,10,.6)';
  ctx.lineWidth = 0.008 * r;
  ctx.stroke();
}

function tower(ctx: Ctx, a: number, x: number, y: number, r: number): void {
  const px = x + Math.cos(a) * 0.6 * r;
  const py = y + 0.06 * r + Math.sin(a) * 0.46 * r;
  const w = 0.17 * r;
  const h = 0.27 * r;
  const g = ctx.createLinearGradient(px - w / 2, 0, px + w / 2, 0);
  g.addColorStop(0, '#e0d6bf');
  g.addColorStop(1, '#857b67');
  ctx.fillStyle = g;
  ctx.strokeStyle = 'rgba(40,24,10,.8)';
  ctx.lineWidth = 0.011 * r;
  ctx.beginPath();
  ctx.rect(px - w / 2, py - h, w, h);
  ctx.fill();
  ctx.stroke();
  ctx.fillStyle = '#a79c85';
  for (let k = 0; k < 3; k++) {
    ctx.beginPath();
    ctx.rect(px - w / 2 + k * w * 0.4, py - h - 0.05 * r, w * 0.2, 0.05 * r);
    ctx.fill();
    ctx.stroke();
  }
  ctx.fillStyle = '#3a2d22';
  ctx.fillRect(px - 0.015 * r, py - h * 0.7, 0.03 * r, 0.06 * r);
}

function wall(ctx: Ctx, x: number, y: number, r: number, level: number, back: boolean): void {
  if (level < 1) return;
  for (let k = 0; k <= 26; k++) {
    const a = back ? Math.PI * (1 + k / 26) : (Math.PI * k) / 26;
    if (!back && Math.abs(a - Math.PI / 2) < 0.16) continue;
    post(ctx, a, x, y, r, level);
  }
  if (level >= 2) for (const a of back ? [1.25, 1.75] : [0.12, 0.88]) tower(ctx, a * Math.PI, x, y, r);
}

function flag(ctx: Ctx, x: number, y: number, r: number, c: string): void {
  const fx = x + 0.1 * r;
  const fy = y - 0.16 * r;
  const top = fy - 0.52 * r;
  ctx.lineCap = 'round';
  ctx.strokeStyle = '#3a2413';
  ctx.lineWidth = 0.024 * r;
  ctx.beginPath();
  ctx.moveTo(fx, fy);
  ctx.lineTo(fx, top);
  ctx.stroke();
  const len = 0.31 * r;
  const h = 0.17 * r;
  ctx.beginPath();
  ctx.moveTo(fx, top);
  ctx.bezierCurveTo(fx + len * 0.35, top - 0.05 * r, fx + len * 0.65, top + 0.05 * r, fx + len, top + 0.01 * r);
  ctx.lineTo(fx + len, top + h + 0.01 * r);
  ctx.bezierCurveTo(fx + len * 0.65, top + h + 0.05 * r, fx + len * 0.35, top + h - 0.05 * r, fx, top + h);
  ctx.closePath();
  const g = ctx.createLinearGradient(fx, 0, fx + len, 0);
  g.addColorStop(0, shade(c, 0.18));
  g.addColorStop(0.45, shade(c, -0.18));
  g.addColorStop(0.8, shade(c, 0.12));
  g.addColorStop(1, c);
  ctx.fillStyle = g;
  ctx.fill();
  ctx.strokeStyle = 'rgba(30,15,8,.75)';
  ctx.lineWidth = 0.011 * r;
  ctx.stroke();
}

export function colonyArt(ctx: Ctx, colony: ColonyLook, x: number, y: number, r: number, nation: number): void {
  const c = colorOf(nation);
  const roofs = ['#a5482f', '#8d3f2b', '#b1613a', shade(c, -0.1)];
  const d = 0.3 * r;
  const level = wallLevel(colony);
  ctx.save();
  ctx.lineJoin = 'round';
  ctx.beginPath();
  ctx.ellipse(x, y + 0.02 * r, 0.62 * r, 0.48 * r, 0, 0, Math.PI * 2);
  const g = ctx.createRadialGradient(x, y + 0.02 * r, 0, x, y + 0.02 * r, 0.62 * r);
  g.addColorStop(0, 'rgba(196,160,104,.95)');
  g.addColorStop(0.62, 'rgba(186,150,96,.75)');
  g.addColorStop(1, 'rgba(186,150,96,0)');
  ctx.fillStyle = g;
  ctx.fill();
  wall(ctx, x, y, r, level, true);
  const slots = SLOTS.slice(0, houseCount(colony.p.length))
    .map((s, n) => ({ n, sx: s[0], sy: s[1] }))
    .sort((p, q) => p.sy - q.sy);
  const hasChurch = (colony.b.church ?? 0) >= 1;
  for (const { n, sx, sy } of slots) {
    const hx = x + sx * r;
    const hy = y + sy * r;
    if (n === CHURCH_SLOT && hasChurch) church(ctx, hx, hy, 0.82 * d, roofs[1]!);
    else house(ctx, hx, hy, d * (0.78 + 0.08 * (n % 3)), roofs[(3 * n + colony.id) % 4]!, n % 2 ? '#f3e7cb' : '#e6d3ab');
  }
  flag(ctx, x, y, r, c);
  wall(ctx, x, y, r, level, false);
  ctx.restore();
}
