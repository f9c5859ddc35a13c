// The ground without a GPU: the painted sea, a light halo in the water along the
// coast, the land colours inside the coastline with a sandy beach edge, the 2D rivers,
// and a thin dark ink line on the coast. Drawn in tile units over the whole map and
// clipped by the chunk it is drawn into.
import { H, W } from '../world/index';
import { drawRivers2D } from './sprites';
import type { Terrain } from './terrain';

const HALO: readonly (readonly [number, number])[] = [[0.62, 0.1], [0.42, 0.13], [0.24, 0.2]];

export function ground2D(g: CanvasRenderingContext2D, t: Terrain, x0: number, y0: number, x1: number, y1: number): void {
  g.drawImage(t.seaImage, 0, 0, W, H);
  g.lineJoin = 'round';
  for (const [w, a] of HALO) {
    g.strokeStyle = `rgba(240,246,228,${a})`;
    g.lineWidth = w;
    g.stroke(t.coastPath);
  }
  g.save();
  g.clip(t.coastPath);
  g.drawImage(t.landColourImage, 0, 0, W, H);
  g.strokeStyle = 'rgba(238,220,168,.55)';
  g.lineWidth = 0.16;
  g.stroke(t.coastPath);
  g.strokeStyle = 'rgba(90,60,26,.20)';
  g.lineWidth = 0.34;
  g.stroke(t.coastPath);
  drawRivers2D(g, x0, y0, x1, y1);
  g.restore();
  g.strokeStyle = '#4b3018';
  g.lineWidth = 0.035;
  g.stroke(t.coastPath);
}
