// The per-map pictures and tables of the terrain, built once when a map is prepared:
// coast field and path, water distance, sea, rivers, land colours, grain, and the GPU
// data when the shaded ground is usable. Also owns the overview picture and the
// partial repaint of the land colours.
import { H, W } from '../world/index';
import { ctx2d, makeCanvas, pixelCanvas } from './canvas';
import { coastField, coastPath, traceCoast } from './coast';
import { GRAIN_SIZE, paintGrain } from './grain';
import { paintLandColours, tileColours } from './land';
import type { TerrainMap } from './maprecord';
import { buildRiverPaths, riverPath, type RiverPath } from './rivers';
import { paintSea, waterDistance } from './sea';

export interface Terrain {
  readonly map: TerrainMap;
  readonly field: Float32Array;
  readonly loops: number[][];
  readonly coastPath: Path2D;
  readonly waterDist: Float32Array;
  readonly seaImage: HTMLCanvasElement;
  readonly rivers: RiverPath[];
  readonly riverPaths: Path2D[];
  readonly landImage: ImageData;
  readonly landColourImage: HTMLCanvasElement;
  overview: HTMLCanvasElement | null;
  /** The land colours or masks changed since the GPU last saw them. */
  gpuStale: boolean;
}

export let terrain: Terrain | null = null;

let grain: HTMLCanvasElement | null = null;

/** The paper grain is the same for every map; painted once per page. */
export function grainImage(): HTMLCanvasElement {
  grain ??= pixelCanvas(paintGrain(), GRAIN_SIZE, GRAIN_SIZE).canvas;
  return grain;
}

export function buildTerrain(map: TerrainMap): Terrain {
  const field = coastField(map);
  const loops = traceCoast(field);
  const waterDist = waterDistance(map);
  const sea = pixelCanvas(paintSea(map, waterDist), W * 8, H * 8).canvas;
  const rivers = buildRiverPaths(map);
  const landPixels = new Uint8ClampedArray(W * 8 * H * 8 * 4);
  paintLandColours(map, tileColours(map), landPixels);
  const { canvas: land, image: landImage } = pixelCanvas(landPixels, W * 8, H * 8);
  terrain = {
    map,
    field,
    loops,
    coastPath: coastPath(loops),
    waterDist,
    seaImage: sea,
    rivers,
    riverPaths: rivers.map(riverPath),
    landImage,
    landColourImage: land,
    overview: null,
    gpuStale: false,
  };
  grainImage();
  return terrain;
}

/** Repaints the land colours, all of them or the 7 × 7 tiles around (x, y). */
export function repaintLand(t: Terrain, x?: number, y?: number): void {
  paintLandColours(t.map, tileColours(t.map), t.landImage.data, x, y);
  const c = ctx2d(t.landColourImage);
  if (x === undefined || y === undefined) c.putImageData(t.landImage, 0, 0);
  else {
    const x0 = Math.max(0, x - 3) * 8;
    const y0 = Math.max(0, y - 3) * 8;
    c.putImageData(t.landImage, 0, 0, x0, y0, Math.min(W, x + 4) * 8 - x0, Math.min(H, y + 4) * 8 - y0);
  }
  t.overview = null;
  t.gpuStale = true;
}

/** The whole map at 8 pixels per tile: sea, darkened, with the land colours inside the coast. */
export function overviewImage(): HTMLCanvasElement | null {
  const t = terrain;
  if (!t) return null;
  if (!t.overview) {
    const c = makeCanvas(W * 8, H * 8);
    const g = ctx2d(c);
    g.drawImage(t.seaImage, 0, 0);
    g.fillStyle = 'rgba(20,70,110,.45)';
    g.fillRect(0, 0, W * 8, H * 8);
    g.save();
    g.scale(8, 8);
    g.clip(t.coastPath);
    g.drawImage(t.landColourImage, 0, 0, W, H);
    g.restore();
    t.overview = c;
  }
  return t.overview;
}
