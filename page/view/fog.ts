// The parchment over land the player has not explored: one picture of 8 pixels per
// tile with soft edges, rebuilt from the human's explored tiles only when flagged, at
// most once per frame, and laid over the map above settlements and units.
import { G, H, W } from '../engine/index';
import { blurred, ctx2d, makeCanvas } from './canvas';

type Ctx = CanvasRenderingContext2D;

let fogFlag = false;
let fogCanvas: HTMLCanvasElement | null = null;
let mask: HTMLCanvasElement | null = null;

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
  for (let i = 0; i < W * H; i++) px.data[4 * i + 3] = seen[i] ? 0 : 255;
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

/** The overlay over the map's rectangle, in tile coordinates. */
export function drawFog(g: Ctx): void {
  if (!fogCanvas) return;
  g.imageSmoothingEnabled = true;
  g.drawImage(fogCanvas, 0, 0, W, H);
}
