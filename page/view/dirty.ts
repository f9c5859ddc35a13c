// Keeping drawn terrain true to the map: dropping the chunks around a changed tile
// (and, on the GPU path, repainting its ground colours), and the colony screen's
// picture of a few tiles cut from the chunks.
import { H, W } from '../world/index';
import { ctx2d, makeCanvas } from './canvas';
import { CHUNK_TILES, chunkCache, chunkEpoch, chunkKey, chunkSize, dropChunk } from './chunks';
import { renderChunk } from './chunk';
import { repaintLand, terrain } from './terrain';
import { gpu } from './warm';

/** Invalidates the terrain drawn for tile (x, y), or everything when `all` is set. */
export function dirty(x?: number, y?: number, all = false): void {
  const t = terrain;
  if (t && gpu.on && x !== undefined && y !== undefined) repaintLand(t, x, y);
  if (all) {
    if (t) repaintLand(t);
    chunkCache.clear();
    chunkEpoch.n++;
    return;
  }
  if (x === undefined || y === undefined) return;
  for (let j = -1; j <= 1; j++) {
    for (let i = -1; i <= 1; i++) dropChunk(Math.floor((x + i) / CHUNK_TILES), Math.floor((y + j) / CHUNK_TILES));
  }
}

/** Tiles x − r … x + r, y − r … y + r at px pixels per tile, cut from the chunks
 *  (rendered here at once when missing, without a time budget). */
export function tileCanvas(x: number, y: number, px: number, r = 1): HTMLCanvasElement {
  const L = px > 80 ? 160 : 80;
  const side = (2 * r + 1) * px;
  const c = makeCanvas(side, side);
  const g = ctx2d(c);
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  if (!terrain) return c;
  const c0 = Math.max(0, Math.floor((x - r) / CHUNK_TILES));
  const c1 = Math.min(Math.ceil(W / CHUNK_TILES) - 1, Math.floor((x + r) / CHUNK_TILES));
  const r0 = Math.max(0, Math.floor((y - r) / CHUNK_TILES));
  const r1 = Math.min(Math.ceil(H / CHUNK_TILES) - 1, Math.floor((y + r) / CHUNK_TILES));
  for (let cy = r0; cy <= r1; cy++) {
    for (let cx = c0; cx <= c1; cx++) {
      const key = chunkKey(cx, cy, L);
      let img = chunkCache.get(key) as HTMLCanvasElement | undefined;
      if (!img) {
        img = renderChunk(cx, cy, L);
        // Cached without eviction: the colony screen must not push visible map chunks out.
        chunkCache.set(key, img);
      }
      const { w, h } = chunkSize(cx, cy);
      g.drawImage(img, (CHUNK_TILES * cx - x + r) * px, (CHUNK_TILES * cy - y + r) * px, w * px, h * px);
    }
  }
  return c;
}
