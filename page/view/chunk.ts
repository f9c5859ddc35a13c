// One terrain chunk: 6 × 6 tiles at T pixels per tile. The ground (shaded on the GPU
// or the 2D fallback), then roads, field and ground marks, the sprites of trees, hills,
// mountains and ruins placed by tile hash and drawn from back to front, resource
// badges, and the paper grain that runs on seamlessly into the neighbouring chunks.
import { idx, inb } from '../world/index';
import { ctx2d, makeCanvas } from './canvas';
import { CHUNK_TILES, chunkSize } from './chunks';
import { fieldLand } from './coast';
import { game, settlementTiles } from './game';
import { tileHash } from './hash';
import { drawGroundMarks, drawPloughedField, drawResourceBadge, drawWaves } from './marks';
import { drawHill, drawMountain, drawRuin } from './relief';
import { drawRoads, nearRoad } from './roads';
import { treeSprite } from './trees';
import type { TerrainMap } from './maprecord';
import { grainImage, terrain } from './terrain';
import { ground2D } from './terrain-2d';
import { refreshMap, renderTerrainGL } from './terrain-gl';
import { gpu } from './warm';

/** A sprite at its foot point, drawn in order of its sort key (further north first). */
export interface Sprite {
  key: number;
  kind: 'tree' | 'mountain' | 'hill' | 'ruin';
  x: number;
  y: number;
  /** Mountain and hill size in tiles. */
  size: number;
  /** Variation in [0, 1) of trees and mountains. */
  v: number;
  /** Climate type: the tree kind, or the terrain a hill stands on. */
  t: number;
}

const near = (ax: number, ay: number, bx: number, by: number, r: number): boolean => Math.hypot(ax - bx, ay - by) < r;

/** The sprites standing on the tiles x0…x1, y0…y1, unsorted. */
export function collectSprites(
  m: TerrainMap, field: Float32Array, x0: number, y0: number, x1: number, y1: number, shaded: boolean,
): Sprite[] {
  const { all: settled } = game ? settlementTiles(game) : { all: new Set<number>() };
  const out: Sprite[] = [];
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      if (!inb(x, y)) continue;
      const i = idx(x, y);
      if (m.w[i] !== 0) continue;
      const k = m.k[i]!;
      if (!(shaded && k > 0)) {
        if (k === 2) {
          for (let s = 0; s < 3; s++) {
            out.push({
              kind: 'mountain', x: x + 0.22 + 0.5 * tileHash(x, y, s), y: y + 0.55 + 0.17 * s,
              size: 0.46 + 0.3 * tileHash(x, y, s + 9), v: tileHash(x, y, s + 3), t: m.t[i]!, key: y + 0.5 + 0.17 * s,
            });
          }
        } else if (k === 1) {
          for (let s = 0; s < 3; s++) {
            const sy = y + 0.45 + 0.2 * s;
            out.push({ kind: 'hill', x: x + 0.2 + 0.6 * tileHash(x, y, s), y: sy, size: 0.3 + 0.16 * tileHash(x, y, s + 9), v: 0, t: m.t[i]!, key: sy });
          }
        } else if (m.f[i] && m.t[i]! < 8) {
          const desert = m.t[i] === 1;
          const n = desert ? 6 : 16;
          for (let s = 0; s < n; s++) {
            const tx = x + 0.12 + 0.25 * (s % 4) + 0.1 * (Math.floor(s / 4) % 2) + 0.2 * (tileHash(x, y, s) - 0.5);
            const ty = y + 0.22 + (desert ? 0.8 * tileHash(x, y, s + 60) : 0.24 * Math.floor(s / 4)) + 0.14 * (tileHash(x, y, s + 20) - 0.5);
            if (!fieldLand(field, tx, ty)) continue;
            if (settled.has(i) && near(tx, ty, x + 0.5, y + 0.55, 0.52)) continue;
            if (m.res[i] && near(tx, ty, x + 0.76, y + 0.3, 0.26)) continue;
            if (m.road[i] && nearRoad(x, y, tx, ty - 0.16, 0.26)) continue;
            out.push({ kind: 'tree', x: tx, y: ty, size: 0, v: tileHash(x, y, s + 40), t: m.t[i]!, key: ty });
          }
        }
      }
      if (m.ruin[i]) out.push({ kind: 'ruin', x: x + 0.5, y: y + 0.7, size: 0, v: 0, t: m.t[i]!, key: y + 0.7 });
    }
  }
  return out;
}

function drawSprite(g: CanvasRenderingContext2D, s: Sprite, T: number): void {
  if (s.kind === 'tree') {
    const k = 0.86 + 0.3 * s.v;
    g.drawImage(treeSprite(s.t, Math.floor(8 * s.v), T), s.x - 0.45 * k, s.y - 0.8 * k, 0.9 * k, 0.9 * k);
  } else if (s.kind === 'mountain') drawMountain(g, s.x, s.y, s.size, s.v);
  else if (s.kind === 'hill') drawHill(g, s.x, s.y, s.size, s.t);
  else drawRuin(g, s.x, s.y);
}

/** Renders chunk (cx, cy) at T pixels per tile into a new canvas of (w·T) × (h·T). */
export function renderChunk(cx: number, cy: number, T: number): HTMLCanvasElement {
  const { w, h } = chunkSize(cx, cy);
  const c = makeCanvas(w * T, h * T);
  renderChunkRows(c, cx, cy, T, 0, h - 1);
  return c;
}

/** Draws the tile rows r0…r1 (counted within the chunk) of chunk (cx, cy) into its canvas,
 *  clipped to those rows: a chunk drawn band by band, over several frames, comes out as
 *  one drawn at once, since every band sees all that reaches into it from around. */
export function renderChunkRows(c: HTMLCanvasElement, cx: number, cy: number, T: number, r0: number, r1: number): void {
  const t = terrain!;
  const m = t.map;
  const { w, h } = chunkSize(cx, cy);
  const g = ctx2d(c, false);
  g.save();
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  g.beginPath();
  g.rect(0, r0 * T, w * T, (r1 - r0 + 1) * T);
  g.clip();
  const tx0 = CHUNK_TILES * cx;
  const ty0 = CHUNK_TILES * cy;
  g.setTransform(T, 0, 0, T, -tx0 * T, -ty0 * T);
  // One tile beyond the band on each side, so sprites reaching over the edge show in both.
  const x0 = tx0 - 1;
  const y0 = ty0 + r0 - 1;
  const x1 = tx0 + w;
  const y1 = ty0 + r1 + 1;
  // A tile changed since the last frame (the colony screen may ask before the frame does).
  if (gpu.on && t.gpuStale) refreshMap(t);
  const shaded = gpu.on ? renderTerrainGL(tx0, ty0 + r0, w, r1 - r0 + 1, T) : null;
  if (shaded) g.drawImage(shaded, tx0, ty0 + r0, w, r1 - r0 + 1);
  else ground2D(g, t, x0, y0, x1, y1);
  drawRoads(g, x0, y0, x1, y1, false);
  const { colonies } = game ? settlementTiles(game) : { colonies: new Set<number>() };
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      if (!inb(x, y)) continue;
      const i = idx(x, y);
      if (m.w[i] !== 0) {
        if (!shaded && m.w[i] !== 3 && tileHash(x, y, 5) < 0.3) drawWaves(g, x, y);
        continue;
      }
      if (m.plow[i]) drawPloughedField(g, x, y);
      drawGroundMarks(g, x, y);
    }
  }
  const sprites = collectSprites(m, t.field, x0, y0, x1, y1, !!shaded);
  sprites.sort((a, b) => a.key - b.key);
  for (const s of sprites) drawSprite(g, s, T);
  drawRoads(g, x0, y0, x1, y1, true);
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      if (!inb(x, y)) continue;
      const key = m.res[idx(x, y)];
      if (key && !colonies.has(idx(x, y))) drawResourceBadge(g, x, y, key);
    }
  }
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.globalAlpha = shaded ? 0.13 : 0.34;
  g.translate(-((tx0 * T) % 256), -((ty0 * T) % 256));
  g.fillStyle = g.createPattern(grainImage(), 'repeat')!;
  g.fillRect(0, 0, w * T + 256, h * T + 256);
  g.restore();
}
