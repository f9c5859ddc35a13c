// The cache of rendered terrain chunks: 6 × 6 tiles at one of four resolutions,
// first in, first out, at most 150 entries. Pure: no DOM.
import { H, W } from '../world/index';
import { cam, pixelRatio } from './camera';

export const CHUNK_TILES = 6;
/** Pixels per tile at which chunks are rendered. */
export const CHUNK_LEVELS: readonly number[] = Object.freeze([20, 40, 80, 160]);
export const CACHE_MAX = 150;

/** What the cache stores: any drawable picture with a size. */
export interface ChunkImage {
  readonly width: number;
  readonly height: number;
}

export const chunkCache = new Map<string, ChunkImage>();

/** Counts every change that makes drawn chunks stale (a map prepared, tiles changed), so
 *  that a chunk half drawn before it is begun anew. */
export const chunkEpoch = { n: 0 };

export const chunkKey = (cx: number, cy: number, level: number): string => `${cx},${cy},${level}`;

/** The coarsest level that is at least 92 % of the zoom in device pixels per tile. */
export function chunkLevelFor(zoom: number): number {
  for (const l of CHUNK_LEVELS) if (l >= 0.92 * zoom) return l;
  return 160;
}

/** Inserts a chunk; beyond the limit the entry inserted first goes, even if on screen. */
export function cachePut(key: string, img: ChunkImage): void {
  chunkCache.set(key, img);
  while (chunkCache.size > CACHE_MAX) {
    const first = chunkCache.keys().next().value as string;
    chunkCache.delete(first);
  }
}

/** Any cached resolution of the chunk, the finest one found. */
export function anyLevel(cx: number, cy: number): { img: ChunkImage; level: number } | null {
  let found: { img: ChunkImage; level: number } | null = null;
  for (const l of CHUNK_LEVELS) {
    const img = chunkCache.get(chunkKey(cx, cy, l));
    if (img) found = { img, level: l };
  }
  return found;
}

/** Removes every resolution of the chunk. */
export function dropChunk(cx: number, cy: number): void {
  chunkEpoch.n++;
  for (const l of CHUNK_LEVELS) chunkCache.delete(chunkKey(cx, cy, l));
}

/** Tile size of a chunk: full 6 × 6, narrower only at the map's right and bottom edge. */
export function chunkSize(cx: number, cy: number): { w: number; h: number } {
  return { w: Math.min(CHUNK_TILES, W - CHUNK_TILES * cx), h: Math.min(CHUNK_TILES, H - CHUNK_TILES * cy) };
}

export const CHUNK_COLS = Math.ceil(W / CHUNK_TILES);
export const CHUNK_ROWS = Math.ceil(H / CHUNK_TILES);

/** The level for the current zoom in device pixels per tile (8 % tolerance, so zooming reuses chunks). */
export function chunkLevel(): number {
  return chunkLevelFor(cam.z * pixelRatio);
}
