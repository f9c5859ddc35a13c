// The terrain layer of a frame: the visible chunks at the zoom's level, rendering the
// missing ones for at most 14 ms per frame; until a chunk is ready, a coarser cached
// level or the blurred overview picture stands in, so a fast pan or zoom never stalls.
import { W, H } from '../world/index';
import { CHUNK_TILES, anyLevel, cachePut, chunkCache, chunkKey, chunkLevel, chunkSize } from './chunks';
import { cam, pixelRatio, viewH, viewW } from './camera';
import { renderChunk } from './chunk';
import { overviewImage } from './terrain';

export const RENDER_BUDGET_MS = 14;

/** Chunks rendered during the last frame (for tests and measurements). */
export let renderedLastFrame = 0;

/** Visible chunk columns (or rows) for a canvas extent in device pixels. */
export function chunkSpan(offset: number, n: number, extent: number, tiles: number): [number, number] {
  const s = CHUNK_TILES * n;
  return [Math.max(0, Math.floor(-offset / s)), Math.min(Math.ceil(tiles / CHUNK_TILES) - 1, Math.floor((extent - offset) / s))];
}

export function drawChunks(g: CanvasRenderingContext2D, ox: number, oy: number, n: number): void {
  const L = chunkLevel();
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  const [c0, c1] = chunkSpan(ox, n, g.canvas.width, W);
  const [r0, r1] = chunkSpan(oy, n, g.canvas.height, H);
  const deadline = performance.now() + RENDER_BUDGET_MS;
  renderedLastFrame = 0;
  for (let cy = r0; cy <= r1; cy++) {
    for (let cx = c0; cx <= c1; cx++) {
      const key = chunkKey(cx, cy, L);
      let img = chunkCache.get(key);
      let level = L;
      if (!img && performance.now() < deadline) {
        img = renderChunk(cx, cy, L);
        cachePut(key, img);
        renderedLastFrame++;
      }
      if (!img) {
        const found = anyLevel(cx, cy);
        if (found) ({ img, level } = found);
      }
      const left = Math.floor(ox + cx * CHUNK_TILES * n);
      const top = Math.floor(oy + cy * CHUNK_TILES * n);
      if (img) {
        // Whole device pixels on both edges keep neighbouring chunks free of seams.
        const right = Math.ceil(ox + (cx * CHUNK_TILES + img.width / level) * n);
        const bottom = Math.ceil(oy + (cy * CHUNK_TILES + img.height / level) * n);
        g.drawImage(img as CanvasImageSource, left, top, right - left, bottom - top);
      } else {
        const ov = overviewImage();
        const { w, h } = chunkSize(cx, cy);
        if (ov) g.drawImage(ov, cx * 48, cy * 48, w * 8, h * 8, left, top, w * n + 1, h * n + 1);
      }
    }
  }
}

/** How many visible chunks still lack the zoom's own level (0 once the view is complete). */
export function missingChunks(): number {
  const n = cam.z * pixelRatio;
  const ox = (viewW * pixelRatio) / 2 - cam.x * n;
  const oy = (viewH * pixelRatio) / 2 - cam.y * n;
  const [c0, c1] = chunkSpan(ox, n, Math.round(viewW * pixelRatio), W);
  const [r0, r1] = chunkSpan(oy, n, Math.round(viewH * pixelRatio), H);
  const L = chunkLevel();
  let missing = 0;
  for (let cy = r0; cy <= r1; cy++) for (let cx = c0; cx <= c1; cx++) if (!chunkCache.has(chunkKey(cx, cy, L))) missing++;
  return missing;
}
