// The terrain layer of a frame: the visible chunks at the zoom's level, rendering the
// missing ones for at most 14 ms per frame, band by band where a whole chunk takes longer;
// until a chunk is ready, a coarser cached level or the blurred overview picture stands
// in, so a fast pan or zoom never stalls.
import { W, H } from '../world/index';
import { ctx2d, makeCanvas } from './canvas';
import { CHUNK_TILES, anyLevel, cachePut, chunkCache, chunkEpoch, chunkKey, chunkLevel, chunkSize, type ChunkImage } from './chunks';
import { cam, pixelRatio, viewH, viewW } from './camera';
import { renderChunkRows } from './chunk';
import { treeReady, treeSprite } from './trees';
import { terrain } from './terrain';
import { overviewImage } from './terrain';

export const RENDER_BUDGET_MS = 14;

/** Chunks rendered during the last frame (for tests and measurements). */
export let renderedLastFrame = 0;

/** Visible chunk columns (or rows) for a canvas extent in device pixels. */
export function chunkSpan(offset: number, n: number, extent: number, tiles: number): [number, number] {
  const s = CHUNK_TILES * n;
  return [Math.max(0, Math.floor(-offset / s)), Math.min(Math.ceil(tiles / CHUNK_TILES) - 1, Math.floor((extent - offset) / s))];
}

// The composed terrain of the last frame: while the camera rests and the chunks it
// used are still cached, a frame copies it whole instead of scaling every chunk again.
const layer = {
  canvas: null as HTMLCanvasElement | null,
  geometry: '',
  /** The geometry of the last frame drawn without the layer. */
  moving: '',
  keys: [] as string[],
  images: [] as ChunkImage[],
};

// Chunks resampled to the zoom the camera rests at, so that a pan copies them pixel for
// pixel: scaling every chunk with high-quality smoothing in every frame costs far more
// than a frame has. While the zoom changes, chunks are scaled on the fly.
const scaled = {
  n: 0,
  lastN: 0,
  images: new Map<string, { src: ChunkImage; img: HTMLCanvasElement }>(),
};
const SCALED_MAX = 48;
// Resampling costs a few milliseconds a chunk; a pan brings in a column or row at a time.
const SCALE_PER_FRAME = 2;

function resampled(key: string, src: ChunkImage, w: number, h: number, n: number, budget: { left: number; until: number }): HTMLCanvasElement | null {
  const hit = scaled.images.get(key);
  if (hit && hit.src === src) return hit.img;
  if (budget.left <= 0 || performance.now() > budget.until) return null;
  budget.left--;
  const c = makeCanvas(Math.ceil(w * n) + 1, Math.ceil(h * n) + 1);
  const g = ctx2d(c, false);
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  g.drawImage(src as CanvasImageSource, 0, 0, c.width, c.height);
  scaled.images.delete(key);
  scaled.images.set(key, { src, img: c });
  while (scaled.images.size > SCALED_MAX) scaled.images.delete(scaled.images.keys().next().value as string);
  return c;
}

// The chunk being drawn band by band: a whole chunk at the finer levels takes longer than
// a frame has on a slow machine, so it is drawn a few tile rows per frame, as many as the
// time left allows by what a row took before; the chunk is cached once complete.
const building = {
  key: '',
  epoch: -1,
  canvas: null as HTMLCanvasElement | null,
  next: 0,
};
/** Milliseconds per tile row, by level, as measured (a guess until then). */
const rowCost = new Map<number, number>();

// The tree pictures a chunk will copy, painted first while time is left: at a new level
// each costs a millisecond or more, and a band would not know it.
function treesWarm(cx: number, cy: number, L: number, deadline: number): boolean {
  const m = terrain?.map;
  if (!m) return true;
  const { w, h } = chunkSize(cx, cy);
  const kinds = new Set<number>();
  for (let y = Math.max(0, CHUNK_TILES * cy - 1); y <= Math.min(H - 1, CHUNK_TILES * cy + h); y++) {
    for (let x = Math.max(0, CHUNK_TILES * cx - 1); x <= Math.min(W - 1, CHUNK_TILES * cx + w); x++) {
      const i = y * W + x;
      if (m.f[i] && !m.w[i] && m.t[i]! < 8) kinds.add(m.t[i]!);
    }
  }
  for (const k of kinds) {
    for (let v = 0; v < 8; v++) {
      if (treeReady(k, v, L)) continue;
      if (performance.now() >= deadline) return false;
      treeSprite(k, v, L);
    }
  }
  return true;
}

function buildChunk(cx: number, cy: number, L: number, key: string, deadline: number): ChunkImage | null {
  if (!treesWarm(cx, cy, L, deadline)) return null;
  if (building.key !== key || building.epoch !== chunkEpoch.n) {
    const { w, h } = chunkSize(cx, cy);
    building.key = key;
    building.epoch = chunkEpoch.n;
    building.canvas = makeCanvas(w * L, h * L);
    building.next = 0;
  }
  const rows = chunkSize(cx, cy).h;
  while (building.next < rows) {
    const left = deadline - performance.now();
    if (left <= 0) return null;
    const cost = rowCost.get(L) ?? L / 40;
    const k = Math.max(1, Math.min(rows - building.next, Math.floor(left / cost)));
    const t = performance.now();
    renderChunkRows(building.canvas!, cx, cy, L, building.next, building.next + k - 1);
    rowCost.set(L, 0.6 * cost + 0.4 * ((performance.now() - t) / k));
    building.next += k;
  }
  const done = building.canvas!;
  building.key = '';
  building.canvas = null;
  cachePut(key, done);
  renderedLastFrame++;
  return done;
}

function layerStillValid(geometry: string): boolean {
  if (!layer.canvas || layer.geometry !== geometry) return false;
  for (let i = 0; i < layer.keys.length; i++) if (chunkCache.get(layer.keys[i]!) !== layer.images[i]) return false;
  return true;
}

/** Frame steps 6 and 7: the parchment background and the visible terrain chunks. */
export function drawTerrain(g: CanvasRenderingContext2D, ox: number, oy: number, n: number): void {
  const cw = g.canvas.width;
  const ch = g.canvas.height;
  const L = chunkLevel();
  const geometry = `${ox},${oy},${n},${cw},${ch},${L}`;
  renderedLastFrame = 0;
  const resting = n === scaled.lastN;
  scaled.lastN = n;
  if (resting && scaled.n !== n) {
    scaled.images.clear();
    scaled.n = n;
  }
  // A moving camera composes straight onto the map; the composed layer pays off only
  // while the camera rests and the next frame can copy it whole.
  if (layer.geometry !== geometry && layer.moving !== geometry) {
    layer.moving = geometry;
    layer.geometry = '';
    g.fillStyle = '#c4a970';
    g.fillRect(0, 0, cw, ch);
    drawChunks(g, ox, oy, n, L, resting);
    // Pictures drawn later (units, fog) are copied with the engine's quick smoothing.
    g.imageSmoothingQuality = 'low';
    return;
  }
  layer.moving = '';
  if (!layerStillValid(geometry)) {
    layer.canvas ??= makeCanvas(cw, ch);
    const c = layer.canvas;
    if (c.width !== cw) c.width = cw;
    if (c.height !== ch) c.height = ch;
    const lg = ctx2d(c, false);
    lg.setTransform(1, 0, 0, 1, 0, 0);
    lg.fillStyle = '#c4a970';
    lg.fillRect(0, 0, cw, ch);
    const complete = drawChunks(lg, ox, oy, n, L, resting);
    layer.geometry = complete ? geometry : '';
  }
  g.drawImage(layer.canvas!, 0, 0);
}

// Returns whether every visible chunk was drawn at the level itself (no stand-ins).
function drawChunks(g: CanvasRenderingContext2D, ox: number, oy: number, n: number, L: number, resting: boolean): boolean {
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  const [c0, c1] = chunkSpan(ox, n, g.canvas.width, W);
  const [r0, r1] = chunkSpan(oy, n, g.canvas.height, H);
  const deadline = performance.now() + RENDER_BUDGET_MS;
  const budget = { left: SCALE_PER_FRAME, until: deadline };
  let complete = true;
  layer.keys.length = 0;
  layer.images.length = 0;
  for (let cy = r0; cy <= r1; cy++) {
    for (let cx = c0; cx <= c1; cx++) {
      const key = chunkKey(cx, cy, L);
      let img = chunkCache.get(key);
      let level = L;
      if (!img && performance.now() < deadline) img = buildChunk(cx, cy, L, key, deadline) ?? undefined;
      if (img) {
        layer.keys.push(key);
        layer.images.push(img);
      } else {
        complete = false;
        const found = anyLevel(cx, cy);
        if (found) ({ img, level } = found);
      }
      const left = Math.floor(ox + cx * CHUNK_TILES * n);
      const top = Math.floor(oy + cy * CHUNK_TILES * n);
      const exact = img && level === L && resting ? resampled(key, img, chunkSize(cx, cy).w, chunkSize(cx, cy).h, n, budget) : null;
      if (exact) {
        // One pixel wider than the chunk, so that neighbours overlap rather than leave a seam.
        g.drawImage(exact, left, top);
      } else if (img) {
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
  return complete;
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
