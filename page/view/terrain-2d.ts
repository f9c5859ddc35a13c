// The ground without a GPU: the painted sea, a light halo in the water along the
// coast, the land colours inside the coastline with a sandy beach edge, the 2D rivers,
// and a thin dark ink line on the coast. Drawn in tile units over the whole map and
// clipped by the chunk it is drawn into.
import { H, W } from '../world/index';
import { coastRuns, runsPath } from './coast';
import { drawRivers2D } from './roads';
import type { Terrain } from './terrain';

const HALO: readonly (readonly [number, number])[] = [[0.62, 0.1], [0.42, 0.13], [0.24, 0.2]];

// The coast near each chunk, for its seven strokes: stroking the whole map's coast
// for every chunk would cost several times the rest of the chunk's ground.
const nearby = new WeakMap<Terrain, Map<string, Path2D>>();

function coastNear(t: Terrain, x0: number, y0: number, x1: number, y1: number): Path2D {
  let paths = nearby.get(t);
  if (!paths) nearby.set(t, (paths = new Map()));
  const key = `${x0},${y0},${x1},${y1}`;
  let p = paths.get(key);
  if (!p) paths.set(key, (p = runsPath(coastRuns(t.loops, x0, y0, x1, y1))));
  return p;
}

/** The ground of the tiles x0…x1, y0…y1 (the chunk and a tile around it). */
export function ground2D(g: CanvasRenderingContext2D, t: Terrain, x0: number, y0: number, x1: number, y1: number): void {
  const coast = coastNear(t, x0, y0, x1 + 1, y1 + 1);
  g.drawImage(t.seaImage, 0, 0, W, H);
  g.lineJoin = 'round';
  for (const [w, a] of HALO) {
    g.strokeStyle = `rgba(240,246,228,${a})`;
    g.lineWidth = w;
    g.stroke(coast);
  }
  g.save();
  g.clip(t.coastPath);
  g.drawImage(t.landColourImage, 0, 0, W, H);
  g.strokeStyle = 'rgba(238,220,168,.55)';
  g.lineWidth = 0.16;
  g.stroke(coast);
  g.strokeStyle = 'rgba(90,60,26,.20)';
  g.lineWidth = 0.34;
  g.stroke(coast);
  drawRivers2D(g, x0, y0, x1, y1);
  g.restore();
  g.strokeStyle = '#4b3018';
  g.lineWidth = 0.035;
  g.stroke(coast);
}
