// The map canvas and its frame: binding a game to the view, sizing the backing store,
// and drawing one frame in a fixed order (terrain chunks, shimmer, grid, settlements,
// cursor, route, units, exploration overlay, chart marks, labels, vignette).
import { currentGame } from '../engine/index';
import { drawTerrain } from './budget';
import { cam, clampCam, glideStep, pixelRatio, resetClock, setScreen, viewH, viewW } from './camera';
import { drawChartMarks } from './chart';
import { chunkCache, chunkEpoch } from './chunks';
import { game, setGame, type ViewGame } from './game';
import { drawFog, rebuildFogIfFlagged, resetFog } from './fog';
import { drawLabels, LABEL_MIN_ZOOM } from './labels';
import { drawSettlements, drawUnits } from './layers';
import { drawCursor, drawGrid, drawRoute, drawVignette } from './overlay';
import { drawShimmer, shimmerImage } from './shimmer';
import { view } from './state';
import { buildTerrain, terrain } from './terrain';
import { fastEnough, refreshMap, uploadMap } from './terrain-gl';
import { gpu, usable } from './warm';

let canvas: HTMLCanvasElement | null = null;
let ctx: CanvasRenderingContext2D | null = null;
let shimmer: HTMLCanvasElement | null = null;
let looping = false;
let listening = false;

/** The map canvas: the page's element `map`, made inside `#app` when the page has none. */
function mapCanvas(given?: HTMLCanvasElement | null): HTMLCanvasElement {
  if (given) return given;
  const found = document.getElementById('map');
  if (found instanceof HTMLCanvasElement) return found;
  const c = document.createElement('canvas');
  c.id = 'map';
  c.style.cssText = 'position:absolute;inset:0;width:100%;height:100%;display:block';
  (document.getElementById('app') ?? document.body).prepend(c);
  return c;
}

/** Reads the canvas's displayed size and sizes its backing store (at most twice the CSS size). */
export function resize(): void {
  if (!canvas) return;
  const r = canvas.getBoundingClientRect();
  setScreen(r.width, r.height, window.devicePixelRatio || 1);
  canvas.width = Math.round(viewW * pixelRatio);
  canvas.height = Math.round(viewH * pixelRatio);
}

/** Whether a game is bound and the view is prepared for it. */
export function bound(): boolean {
  const live = currentGame();
  return !!game && !!terrain && !!ctx && (!live || live.map === game.map);
}

/** Binds the view to the map canvas and a game (the live one unless given) and builds
 *  the map's terrain data; the frame loop then draws it. */
export function prepare(target?: HTMLCanvasElement | null, g?: ViewGame): void {
  const played = g ?? currentGame();
  if (!played) return;
  canvas = mapCanvas(target);
  ctx = canvas.getContext('2d', { alpha: false });
  chunkCache.clear();
  chunkEpoch.n++;
  setGame(played);
  const gpuOk = usable() && fastEnough();
  const t = buildTerrain(played.map);
  if (gpuOk) uploadMap(t);
  shimmer = shimmerImage();
  resetFog();
  resize();
  resetClock();
  if (!listening) {
    listening = true;
    window.addEventListener('resize', () => bound() && resize());
  }
  startLoop();
}

/** Starts the per-frame loop once; it draws only while a game is bound. */
export function startLoop(): void {
  if (looping) return;
  looping = true;
  // The next frame is asked for first, so a fault in one frame does not end the loop.
  const tick = (time: number): void => {
    requestAnimationFrame(tick);
    frame(time);
  };
  requestAnimationFrame(tick);
}

export function frame(time: number): void {
  if (!bound()) return;
  const g = ctx!;
  const t = terrain!;
  if (t.gpuStale && gpu.on) refreshMap(t);
  glideStep(time);
  clampCam();
  rebuildFogIfFlagged();
  const n = cam.z * pixelRatio;
  const ox = (viewW * pixelRatio) / 2 - cam.x * n;
  const oy = (viewH * pixelRatio) / 2 - cam.y * n;
  const cw = g.canvas.width;
  const ch = g.canvas.height;
  g.setTransform(1, 0, 0, 1, 0, 0);
  drawTerrain(g, ox, oy, n);
  if (shimmer) drawShimmer(g, shimmer, ox, oy, n, time);
  g.setTransform(n, 0, 0, n, ox, oy);
  const x0 = Math.floor(-ox / n) - 1;
  const x1 = Math.ceil((cw - ox) / n);
  const y0 = Math.floor(-oy / n) - 1;
  const y1 = Math.ceil((ch - oy) / n);
  if (view.grid) drawGrid(g, n, x0, y0, x1, y1);
  const colonies = drawSettlements(g, x0, y0, x1, y1);
  drawCursor(g, time);
  drawRoute(g);
  drawUnits(g, n, x0, y0, x1, y1, time);
  view.anim?.draw(g, time);
  drawFog(g, x0, y0, x1, y1);
  drawChartMarks(g, n, ox, oy);
  g.setTransform(pixelRatio, 0, 0, pixelRatio, 0, 0);
  if (cam.z > LABEL_MIN_ZOOM) drawLabels(g, colonies);
  drawVignette(g, viewW, viewH, pixelRatio);
}
