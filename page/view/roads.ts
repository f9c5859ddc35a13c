// Roads and the 2D rivers. A road links each road tile's hub with its road neighbours
// by slightly bent curves (a corner is two straight links, not a diagonal); a lone road
// tile shows a short dash. Rivers of the 2D ground run from jittered tile centres down
// to the next river tile, or a little way out into the water at the mouth.
import { DIRS, idx, inb } from '../world/index';
import { game, settlementTiles } from './game';
import { tileHash } from './hash';
import type { TerrainMap } from './maprecord';
import { RIVER_DIRS } from './rivers';

type Ctx = CanvasRenderingContext2D;

const hasRoad = (m: TerrainMap, x: number, y: number): boolean => inb(x, y) && !!m.road[idx(x, y)];

/** Directions (indexes into DIRS) in which tile (x, y) links to a neighbouring road: a
 *  diagonal only where neither tile beside it has a road. */
export function roadLinks(m: TerrainMap, x: number, y: number): number[] {
  const out: number[] = [];
  DIRS.forEach(([dx, dy], d) => {
    if (!hasRoad(m, x + dx, y + dy)) return;
    if (dx && dy && (hasRoad(m, x + dx, y) || hasRoad(m, x, y + dy))) return;
    out.push(d);
  });
  return out;
}

// East, south-east, south and south-west: each link is drawn once, from its western or northern end.
const DRAWN = new Set([2, 3, 4, 5]);

export function drawRoads(g: Ctx, x0: number, y0: number, x1: number, y1: number, forestOnly: boolean): void {
  if (!game) return;
  const m = game.map;
  const { colonies } = settlementTiles(game);
  g.lineCap = 'round';
  for (const [colour, width] of [['rgba(84,54,22,.65)', 0.085], ['#d8b878', 0.05]] as const) {
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.beginPath();
    for (let y = y0; y <= y1; y++) {
      for (let x = x0; x <= x1; x++) {
        if (!hasRoad(m, x, y)) continue;
        const i = idx(x, y);
        if (forestOnly && !m.f[i]) continue;
        const links = roadLinks(m, x, y);
        const hx = x + 0.5;
        const hy = y + 0.55;
        for (const d of links) {
          if (!DRAWN.has(d)) continue;
          const [dx, dy] = DIRS[d]!;
          g.moveTo(hx, hy);
          g.quadraticCurveTo(
            hx + dx / 2 + (tileHash(x, y, 80) - 0.5) * 0.22,
            hy + dy / 2 + (tileHash(x, y, 81) - 0.5) * 0.22,
            hx + dx,
            hy + dy,
          );
        }
        if (!links.length && !colonies.has(i)) {
          g.moveTo(x + 0.25, y + 0.6);
          g.lineTo(x + 0.75, y + 0.52);
        }
      }
    }
    g.stroke();
  }
}

function segmentDistance(px: number, py: number, ax: number, ay: number, bx: number, by: number): number {
  const vx = bx - ax;
  const vy = by - ay;
  const len = vx * vx + vy * vy;
  const t = len ? Math.max(0, Math.min(1, ((px - ax) * vx + (py - ay) * vy) / len)) : 0;
  return Math.hypot(px - ax - t * vx, py - ay - t * vy);
}

/** Whether (px, py) lies within r of the road drawn on tile (x, y): the stubs from its hub
 *  0.6 of the way towards each road neighbour, or the hub itself when it has none. */
export function nearRoad(x: number, y: number, px: number, py: number, r: number): boolean {
  if (!game) return false;
  const m = game.map;
  const hx = x + 0.5;
  const hy = y + 0.55;
  let any = false;
  for (const [dx, dy] of DIRS) {
    if (!hasRoad(m, x + dx, y + dy)) continue;
    any = true;
    if (segmentDistance(px, py, hx, hy, hx + 0.6 * dx, hy + 0.6 * dy) <= r) return true;
  }
  return !any && Math.hypot(px - hx, py - hy) <= r + 0.08;
}

const riverStart = (x: number, y: number): [number, number] => [
  x + 0.5 + 0.5 * (tileHash(x, y, 70) - 0.5),
  y + 0.5 + 0.5 * (tileHash(x, y, 71) - 0.5),
];

export function drawRivers2D(g: Ctx, x0: number, y0: number, x1: number, y1: number): void {
  if (!game) return;
  const m = game.map;
  g.lineCap = 'round';
  for (const [colour, width] of [['#4b6f7a', 0.17], ['#82b4bd', 0.12]] as const) {
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.beginPath();
    for (let y = y0; y <= y1; y++) {
      for (let x = x0; x <= x1; x++) {
        if (!inb(x, y)) continue;
        const r = m.riv[idx(x, y)]!;
        if (!r) continue;
        const [dx, dy] = RIVER_DIRS[r]!;
        const nx = x + dx;
        const ny = y + dy;
        if (!inb(nx, ny)) continue;
        const j = idx(nx, ny);
        const [sx, sy] = riverStart(x, y);
        if (m.riv[j]) {
          const [ex, ey] = riverStart(nx, ny);
          g.moveTo(sx, sy);
          g.quadraticCurveTo(
            (sx + ex) / 2 + 0.7 * (tileHash(x, y, 72) - 0.5),
            (sy + ey) / 2 + 0.7 * (tileHash(x, y, 74) - 0.5),
            ex,
            ey,
          );
        } else if (m.w[j] !== 0) {
          g.moveTo(sx, sy);
          g.lineTo(sx + 0.7 * dx, sy + 0.7 * dy);
        }
      }
    }
    g.stroke();
  }
}
