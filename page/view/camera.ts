// The camera: which tile lies where on the screen and at which zoom, the screen
// geometry, the conversions between screen and tile coordinates, and the glide
// towards a target. Pure: no DOM; the canvas size arrives through setScreen.
import { H, W, clamp, type Point } from '../world/index';

/** The strip on the right that the side panel covers, in CSS pixels. */
export const SIDE_PANEL_W = 290;
/** The band at the top that the top bar covers, in CSS pixels. */
export const TOP_BAR_H = 100;

/** Centre of the canvas in tiles (fractional) and the zoom in CSS pixels per tile. */
export const cam = { x: 30, y: 36, z: 104 };

export let viewW = 0;
export let viewH = 0;
export let pixelRatio = 1;

/** Where the camera glides to, or null. */
export let camTarget: Point | null = null;
let lastTime: number | null = null;

export function setScreen(w: number, h: number, ratio: number): void {
  viewW = w;
  viewH = h;
  pixelRatio = Math.min(2, ratio || 1);
}

export function toTile(sx: number, sy: number): Point {
  return {
    x: Math.floor((sx - viewW / 2) / cam.z + cam.x),
    y: Math.floor((sy - viewH / 2) / cam.z + cam.y),
  };
}

export function toScreen(tx: number, ty: number): Point {
  return { x: (tx - cam.x) * cam.z + viewW / 2, y: (ty - cam.y) * cam.z + viewH / 2 };
}

/** Keeps zoom and position in range: one tile beyond each map edge may show, and on the
 *  right as much more as the side panel hides; a map smaller than the window stays centred. */
export function clampCam(): void {
  cam.z = clamp(cam.z, Math.max(14, Math.min(viewW / W, viewH / H)), 210);
  const hx = viewW / cam.z / 2;
  const hy = viewH / cam.z / 2;
  cam.x = W <= 2 * hx ? W / 2 : clamp(cam.x, hx - 1, W - hx + 1 + SIDE_PANEL_W / cam.z);
  cam.y = H <= 2 * hy ? H / 2 : clamp(cam.y, hy - 1, H - hy + 1);
}

/** Aims at the tile so that it lands in the middle of the map area left of the side panel. */
export function center(x: number, y: number, now = false): void {
  const t = { x: x + 0.5 + SIDE_PANEL_W / 2 / cam.z, y: y + 0.5 };
  if (now) {
    cam.x = t.x;
    cam.y = t.y;
    camTarget = null;
  } else {
    camTarget = t;
  }
}

/** The player's hand takes over: drag or zoom never fights a glide. */
export function stopGlide(): void {
  camTarget = null;
}

/** One frame of the glide; the closing share depends only on the time passed, so the
 *  camera moves the same at any frame rate, and a stall counts at most 400 ms. */
export function glideStep(time: number): void {
  const dt = time - (lastTime ?? time - 16);
  lastTime = time;
  if (!camTarget) return;
  const k = 1 - Math.exp(-Math.min(400, dt) / 55);
  cam.x += (camTarget.x - cam.x) * k;
  cam.y += (camTarget.y - cam.y) * k;
  if (Math.hypot(camTarget.x - cam.x, camTarget.y - cam.y) < 0.03) camTarget = null;
}

/** Forgets the previous frame's time, so the next glide step counts as one 16 ms frame. */
export function resetClock(): void {
  lastTime = null;
}

/** Whether the tile is well inside the visible map: not under the top bar or the side panel. */
export function onScreen(x: number, y: number, margin = 2): boolean {
  const s = toScreen(x + 0.5, y + 0.5);
  return (
    s.x > margin * cam.z &&
    s.y > Math.max(margin * cam.z, TOP_BAR_H) &&
    s.x < viewW - SIDE_PANEL_W - Math.min(margin, 1.2) * cam.z &&
    s.y < viewH - margin * cam.z
  );
}
