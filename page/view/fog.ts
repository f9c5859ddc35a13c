// The parchment over land the player has not explored: one picture of 8 pixels per
// tile with soft edges, rebuilt from the human's explored tiles only when flagged, at
// most once per frame, and laid over the map above settlements and units.
import { G, H, W } from '../engine/index';
import { blurred, ctx2d, makeCanvas } from './canvas';

type Ctx = CanvasRenderingContext2D;

let fogFlag = false;
let fogCanvas: HTMLCanvasElement | null = null;
let mask: HTMLCanvasElement | null = null;
// Per chunk of 6 × 6 tiles: 1 where the overlay is not clear (an unexplored tile within
// it or a tile around it, which the blur reaches), so the frame draws only those.
const COLS = Math.ceil(W / 6);
const ROWS = Math.ceil(H / 6);
const fogChunks = new Uint8Array(COLS * ROWS);

/** How often the overlay was rebuilt (for tests and measurements). */
export let fogBuilds = 0;

/** Flags the exploration overlay for rebuilding at the next frame. */
export function fog(): void {
  fogFlag = true;
}

/** Whether the overlay waits for its rebuild at the next frame. */
export const fogPending = (): boolean => fogFlag;

/** The overlay, W·8 × H·8 pixels: parchment where unexplored, clear where explored. */
export function fogImage(): HTMLCanvasElement {
  fogCanvas ??= makeCanvas(W * 8, H * 8);
  return fogCanvas;
}

/** Forgets the picture of the last map; prepare makes a new one and flags it. */
export function resetFog(): void {
  fogCanvas = null;
  fog();
}

export function rebuildFog(seen: ArrayLike<number>): void {
  fogFlag = false;
  fogBuilds++;
  mask ??= makeCanvas(W, H);
  const mg = ctx2d(mask);
  const px = mg.createImageData(W, H);
  fogChunks.fill(0);
  for (let i = 0; i < W * H; i++) {
    px.data[4 * i + 3] = seen[i] ? 0 : 255;
    if (seen[i]) continue;
    const x = i % W;
    const y = (i - x) / W;
    for (let cy = Math.max(0, Math.floor((y - 1) / 6)); cy <= Math.min(ROWS - 1, Math.floor((y + 1) / 6)); cy++) {
      for (let cx = Math.max(0, Math.floor((x - 1) / 6)); cx <= Math.min(COLS - 1, Math.floor((x + 1) / 6)); cx++) fogChunks[cy * COLS + cx] = 1;
    }
  }
  mg.putImageData(px, 0, 0);
  const c = fogImage();
  const g = ctx2d(c);
  g.globalCompositeOperation = 'source-over';
  g.clearRect(0, 0, c.width, c.height);
  g.imageSmoothingEnabled = false;
  // Blurred by 3 pixels: soft edges about 0.4 tile wide.
  blurred(g, 3, '#000', () => g.drawImage(mask!, 0, 0, W * 8, H * 8));
  g.imageSmoothingEnabled = true;
  g.globalCompositeOperation = 'source-in';
  const grad = g.createLinearGradient(0, 0, W * 8, H * 8);
  grad.addColorStop(0, '#d9c291');
  grad.addColorStop(0.5, '#cdb37c');
  grad.addColorStop(1, '#bfa26b');
  g.fillStyle = grad;
  g.fillRect(0, 0, c.width, c.height);
  g.globalCompositeOperation = 'source-over';
}

/** Rebuilds the overlay from the human's explored tiles when flagged. */
export function rebuildFogIfFlagged(): void {
  if (!fogFlag) return;
  const seen = G?.nations[G.human]?.seen;
  if (seen) rebuildFog(seen);
  else fogFlag = false;
}

/** The overlay over the map's rectangle, in tile coordinates: one copy of the part that
 *  covers the visible chunks where it is not clear (x0…x1, y0…y1 the visible tiles). */
export function drawFog(g: Ctx, x0: number, y0: number, x1: number, y1: number): void {
  if (!fogCanvas) return;
  let c0 = COLS;
  let c1 = -1;
  let r0 = ROWS;
  let r1 = -1;
  for (let cy = Math.max(0, Math.floor(y0 / 6)); cy <= Math.min(ROWS - 1, Math.floor(y1 / 6)); cy++) {
    for (let cx = Math.max(0, Math.floor(x0 / 6)); cx <= Math.min(COLS - 1, Math.floor(x1 / 6)); cx++) {
      if (!fogChunks[cy * COLS + cx]) continue;
      c0 = Math.min(c0, cx);
      c1 = Math.max(c1, cx);
      r0 = Math.min(r0, cy);
      r1 = Math.max(r1, cy);
    }
  }
  if (c1 < 0) return;
  g.imageSmoothingEnabled = true;
  const w = Math.min(W, 6 * c1 + 6) - 6 * c0;
  const h = Math.min(H, 6 * r1 + 6) - 6 * r0;
  g.drawImage(fogCanvas, 48 * c0, 48 * r0, 8 * w, 8 * h, 6 * c0, 6 * r0, w, h);
}
