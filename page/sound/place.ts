// Where sounds come from: the camera the director listens through, the stereo place
// and loudness of an event on a map tile, and the land and sea around the view that
// the ambience follows.
import { W, inb, type Game } from '../engine/index';

export interface Camera {
  /** Centre of the view in tiles and the zoom in pixels per tile. */
  x: number;
  y: number;
  z: number;
}

/** The camera being listened through; the page hands over the map view's own. */
export const ear: { cam: Camera } = { cam: { x: 30, y: 36, z: 104 } };

export function useCamera(cam: Camera): void {
  ear.cam = cam;
}

export function screenSize(): { w: number; h: number } {
  return typeof innerWidth === 'number' ? { w: innerWidth, h: innerHeight } : { w: 1440, h: 900 };
}

/** Pan and volume of a sound on tile (x, y): to the side it lies, fainter far off, never below 0.45. */
export function soundAt(x: number, y: number, cam: Camera = ear.cam, width = screenSize().w): { pan: number; v: number } {
  const half = width / cam.z / 2;
  const distance = Math.hypot(x - cam.x, y - cam.y);
  return { pan: (0.7 * (x + 0.5 - cam.x)) / half, v: Math.max(0.45, 1 - distance / (5 * half)) };
}

/** Shares of sea, forest and cold ground among the explored tiles seen around the camera. */
export function surroundings(g: Game, cam: Camera, w: number, h: number): { sea: number; forest: number; cold: number } {
  const seen = g.nations[g.human]?.seen;
  const m = g.map;
  const hx = Math.min(14, w / cam.z / 2);
  const hy = Math.min(9, h / cam.z / 2);
  let samples = 0, sea = 0, forest = 0, cold = 0;
  for (let dy = -hy; dy <= hy; dy += 1.5) {
    for (let dx = -hx; dx <= hx; dx += 1.5) {
      const x = Math.floor(cam.x + dx);
      const y = Math.floor(cam.y + dy);
      if (!inb(x, y)) continue;
      samples++;
      const i = y * W + x;
      if (!seen?.[i]) continue;
      if (m.w[i]) {
        sea++;
        continue;
      }
      if (m.f[i]) forest++;
      const t = m.t[i];
      if (m.k[i] === 2 || t === 0 || t === 8) cold++;
    }
  }
  const n = Math.max(1, samples);
  return { sea: sea / n, forest: forest / n, cold: cold / n };
}
