// Marks on the ground of a chunk: ploughed fields with furrows and crop tufts, the small
// strokes of grass, dunes, frost and reeds on open land, wave marks on the 2D sea, and
// the round badge of a tile's resource. All jitter comes from the tile hash.
import { icon, shade } from '../art/index';
import { idx, inb } from '../world/index';
import { fieldLand } from './coast';
import { tileHash } from './hash';
import { terrain } from './terrain';

type Ctx = CanvasRenderingContext2D;

const CROPS: readonly string[] = ['#b9a04a', '#c9b25a', '#8fae3c', '#7fa83c', '#6f9a38', '#a3b23e', '#6f9a44', '#5f8f40'];

/** The rounded, ragged outline of a field: 20 points about the tile's centre. */
export function fieldOutline(x: number, y: number): [number, number][] {
  const pts: [number, number][] = [];
  for (let k = 0; k < 20; k++) {
    const a = (2 * Math.PI * k) / 20;
    const c = Math.cos(a);
    const s = Math.sin(a);
    const r = (0.47 / (Math.abs(c) ** 5 + Math.abs(s) ** 5) ** 0.2) * (1 - 0.07 * tileHash(x, y, k + 90));
    pts.push([x + 0.5 + r * c, y + 0.5 + r * s]);
  }
  return pts;
}

function smoothClosed(g: Ctx, pts: readonly [number, number][]): void {
  const n = pts.length;
  const mid = (i: number): [number, number] => {
    const a = pts[i % n]!;
    const b = pts[(i + 1) % n]!;
    return [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  };
  g.beginPath();
  const start = mid(n - 1);
  g.moveTo(start[0], start[1]);
  for (let i = 0; i < n; i++) {
    const m = mid(i);
    g.quadraticCurveTo(pts[i]![0], pts[i]![1], m[0], m[1]);
  }
  g.closePath();
}

export function drawPloughedField(g: Ctx, x: number, y: number): void {
  const t = terrain?.map.t[idx(x, y)] ?? 2;
  const crop = CROPS[t] ?? '#8fae3c';
  const outline = fieldOutline(x, y);
  g.save();
  smoothClosed(g, outline);
  g.shadowColor = 'rgba(40,24,8,.6)';
  g.shadowBlur = 5;
  const grad = g.createLinearGradient(x, y, x + 1, y + 1);
  grad.addColorStop(0, '#9a6f40');
  grad.addColorStop(1, '#70491f');
  g.fillStyle = grad;
  g.fill();
  g.shadowBlur = 0;
  g.shadowColor = 'transparent';
  g.clip();
  g.lineCap = 'round';
  const leaf = shade(crop, -0.4);
  const stem = shade(crop, 0.18);
  for (let j = -1; j <= 7; j++) {
    const c = y + 0.135 * j + 0.05;
    g.strokeStyle = 'rgba(52,28,8,.42)';
    g.lineWidth = 0.045;
    g.beginPath();
    g.moveTo(x - 0.05, c + 0.09);
    g.lineTo(x + 1.05, c + 0.01);
    g.stroke();
    g.strokeStyle = 'rgba(206,160,100,.28)';
    g.lineWidth = 0.022;
    g.beginPath();
    g.moveTo(x - 0.05, c + 0.052);
    g.lineTo(x + 1.05, c - 0.028);
    g.stroke();
    // The row's tufts: all leaves in one stroke, then all stems.
    const tufts: [number, number][] = [];
    for (let f = 0; f < 15; f++) {
      if (tileHash(x, y, 17 * j + f + 300) < 0.16) continue;
      const h = x + 0.02 + 0.068 * f + 0.034 * (j % 2) + 0.04 * tileHash(x, y, 11 * j + f);
      tufts.push([h, c + 0.055 - 0.075 * (h - x)]);
    }
    g.lineWidth = 0.02;
    g.strokeStyle = leaf;
    g.beginPath();
    for (const [h, v] of tufts) {
      g.moveTo(h, v);
      g.lineTo(h - 0.028, v - 0.06);
      g.moveTo(h, v);
      g.lineTo(h + 0.03, v - 0.055);
    }
    g.stroke();
    g.strokeStyle = stem;
    g.beginPath();
    for (const [h, v] of tufts) {
      g.moveTo(h, v);
      g.lineTo(h + 0.004, v - 0.082);
    }
    g.stroke();
  }
  g.restore();
}

const GRASS = (t: number): string =>
  t === 0 ? 'rgba(110,112,88,.5)' : t === 5 || t === 3 ? 'rgba(134,120,46,.5)' : 'rgba(90,116,46,.5)';

/** Small strokes on open land (none on forest, hills, mountains or fields), where the
 *  drawn coastline says land. */
export function drawGroundMarks(g: Ctx, x: number, y: number): void {
  const tr = terrain;
  if (!tr || !inb(x, y)) return;
  const m = tr.map;
  const i = idx(x, y);
  if (m.w[i] !== 0 || m.f[i] || m.k[i] || m.plow[i]) return;
  const t = m.t[i]!;
  const count = t === 1 ? 6 : t === 8 ? 4 : 8;
  const marsh = t === 6 || t === 7;
  g.lineCap = 'round';
  g.lineWidth = marsh ? 0.018 : 0.016;
  g.strokeStyle = t === 1 ? 'rgba(150,112,52,.4)' : t === 8 ? 'rgba(120,150,170,.4)' : marsh ? 'rgba(58,88,58,.6)' : GRASS(t);
  const water: [number, number][] = [];
  g.beginPath();
  for (let k = 0; k < count; k++) {
    const px = x + tileHash(x, y, k);
    const py = y + tileHash(x, y, k + 30);
    if (!fieldLand(tr.field, px, py)) continue;
    if (t === 1) {
      g.moveTo(px - 0.1, py);
      g.quadraticCurveTo(px, py - 0.06, px + 0.12, py);
    } else if (t === 8) {
      g.moveTo(px - 0.09, py);
      g.lineTo(px, py - 0.05);
      g.lineTo(px + 0.09, py);
    } else if (marsh) {
      for (const e of [-0.04, 0, 0.04]) {
        g.moveTo(px + e, py);
        g.lineTo(px + 1.7 * e, py - 0.11 + Math.abs(e));
      }
      water.push([px, py]);
    } else {
      for (const e of [-0.025, 0.02]) {
        g.moveTo(px + e, py);
        g.quadraticCurveTo(px + 1.5 * e, py - 0.05, px + 3 * e, py - 0.08);
      }
    }
  }
  g.stroke();
  if (!water.length) return;
  g.strokeStyle = 'rgba(110,160,165,.6)';
  g.beginPath();
  for (const [px, py] of water) {
    g.moveTo(px - 0.1, py + 0.02);
    g.lineTo(px + 0.1, py + 0.02);
  }
  g.stroke();
}

export function drawWaves(g: Ctx, x: number, y: number): void {
  g.strokeStyle = 'rgba(235,244,232,.32)';
  g.lineWidth = 0.02;
  g.lineCap = 'round';
  const sx = x + 0.2 + 0.4 * tileHash(x, y);
  const sy = y + 0.3 + 0.4 * tileHash(x, y, 2);
  g.beginPath();
  for (const o of [0, 0.12]) {
    g.moveTo(sx + o, sy + o);
    g.quadraticCurveTo(sx + 0.08 + o, sy - 0.06 + o, sx + 0.16 + o, sy + o);
    g.quadraticCurveTo(sx + 0.24 + o, sy + 0.05 + o, sx + 0.32 + o, sy + o);
  }
  g.stroke();
}

/** A parchment disc in the tile's upper right with the resource's picture ("wheat" shows food). */
export function drawResourceBadge(g: Ctx, x: number, y: number, key: string): void {
  const cx = x + 0.76;
  const cy = y + 0.3;
  g.fillStyle = 'rgba(40,24,10,.35)';
  g.beginPath();
  g.arc(cx + 0.015, cy + 0.025, 0.16, 0, Math.PI * 2);
  g.fill();
  const grad = g.createRadialGradient(cx - 0.06, cy - 0.07, 0.02, cx, cy, 0.19);
  grad.addColorStop(0, '#fff6dc');
  grad.addColorStop(1, '#dcc48e');
  g.fillStyle = grad;
  g.beginPath();
  g.arc(cx, cy, 0.155, 0, Math.PI * 2);
  g.fill();
  g.strokeStyle = '#6b4820';
  g.lineWidth = 0.018;
  g.stroke();
  icon(g, key, cx, cy, 0.24);
}
