// The map view's measurements inside a page, the same in every engine: a game with 200
// units on screen (stacks, running glides, a selection, work and colony labels, a fog
// edge), frames drawn back to back, the fog rebuild and the minimap, and sweeps of 10 s
// in the page's own frame loop: a pan over cached chunks, and a pan with zooming that
// keeps meeting chunks not drawn yet. Bundled by tools/page-script.ts and run by the
// view benchmark in Chromium and, through tools/webkit-bench.py, in WebKitGTK.
import type * as Engine from '../page/engine/index';
import type * as Rules from '../page/rules/index';
import type * as View from '../page/view/index';

type UnitKey = Rules.UnitKey;

function sv(): { C: typeof Engine; R: typeof View } {
  return (window as unknown as { SV: { C: typeof Engine; R: typeof View } }).SV;
}

const TYPES: readonly UnitKey[] = [
  'colonist', 'soldier', 'dragoon', 'pioneer', 'scout', 'artillery', 'wagon', 'missionary', 'continental', 'treasure',
];
const ORDERS = ['fort', 'sentry', 'goto', null, 'auto'] as const;

export interface Setup {
  gpu: boolean;
  /** The speed trial's small chunk, ms (0 when the shaded ground was kept regardless). */
  trial: number;
  prepare: number;
  units: number;
  onScreen: number;
}

/** A new game of the seed with 200 units in the view around its first start place;
 *  `shaded` keeps the shaded ground however slow the GPU. */
export function setup(seed: number, shaded = false): Setup {
  const { C, R } = sv();
  R.gpuTrial.off = shaded;
  // The player pans with no window open: a window and its veil over the map would be
  // painted again with every frame in an engine that composes without GL.
  const veil = document.getElementById('veil');
  if (veil) {
    veil.hidden = true;
    veil.innerHTML = '';
  }
  const g = C.newGame({ seed });
  const t0 = performance.now();
  R.prepare();
  const prepare = performance.now() - t0;
  const s = g.map.starts[1]!;
  R.cam.z = 104;
  R.center(s.x - 8, s.y, true);
  R.frame(performance.now());
  // Land tiles in view, nearest the centre first.
  const land: [number, number][] = [];
  for (let y = Math.floor(R.cam.y) - 5; y <= Math.floor(R.cam.y) + 5; y++) {
    for (let x = Math.floor(R.cam.x) - 9; x <= Math.floor(R.cam.x) + 5; x++) {
      if (C.inb(x, y) && g.map.w[C.idx(x, y)] === 0) land.push([x, y]);
    }
  }
  const seen = g.nations[g.human]!.seen;
  // Explored around the view, with an edge of fog running through its east.
  for (let y = 0; y < C.H; y++) for (let x = 0; x < C.W; x++) seen[C.idx(x, y)] = x < R.cam.x + 3 + ((y * 5) % 3) ? 1 : 0;
  let placed = 0;
  let k = 0;
  const human = g.human;
  while (placed < 200 && land.length) {
    const [x, y] = land[k % land.length]!;
    const n = k % 7 === 0 ? (human + 1) % 4 : human;
    const t = TYPES[k % TYPES.length]!;
    const stack = 1 + (k % 4);
    for (let j = 0; j < stack && placed < 200; j++, placed++) {
      const ord = t === 'pioneer' ? (k % 2 ? 'plow' : 'road') : ORDERS[(k + j) % ORDERS.length]!;
      C.addUnit(n, j ? 'colonist' : t, x, y, { ord, tools: 40 });
    }
    k++;
  }
  for (let i = 0; i < 3 && i < land.length; i++) {
    const [x, y] = land[(i * 11) % land.length]!;
    if (!C.colAt(C.idx(x, y))) C.addColony(human, x, y, `Stadt ${i + 1}`).p.push({ prof: 'free', job: 0, tile: 0 });
  }
  R.view.sel = C.unitsAt(land[0]![0], land[0]![1])[0] ?? null;
  R.fog();
  return { gpu: R.gpuPath(), trial: R.gpuTrial.ms, prepare, units: placed, onScreen: land.length };
}

/** Keeps 20 units gliding back and forth between their tile and the next. */
function keepGliding(now: number): void {
  const { C, R } = sv();
  let n = 0;
  for (const u of Object.values(C.G.units)) {
    if (n >= 20) break;
    if (u.t === 'dragoon' || u.t === 'scout') {
      n++;
      if (!R.view.moves.has(u.id)) R.glideUnit(u, [[u.x - 1, u.y], [u.x, u.y]], 600, now);
    }
  }
}

function stats(v: readonly number[]): { median: number; p95: number; max: number; over50: number; n: number } {
  const s = [...v].sort((a, b) => a - b);
  const q = (p: number): number => s[Math.min(s.length - 1, Math.floor(p * s.length))] ?? NaN;
  return { median: q(0.5), p95: q(0.95), max: s[s.length - 1] ?? NaN, over50: v.filter((x) => x > 50).length, n: v.length };
}

export type Stats = ReturnType<typeof stats>;

/** 300 frames back to back at the view of setup, each finished by reading one pixel. */
export function frames(): { frame: Stats; fog: Stats; minimap: Stats; labels: number } {
  const { R } = sv();
  const map = document.getElementById('map') as HTMLCanvasElement;
  const g = map.getContext('2d')!;
  const out: number[] = [];
  let time = performance.now();
  // Every visible chunk drawn first: these frames measure the layers over the terrain.
  for (let i = 0; i < 400 && R.missingChunks() > 0; i++) R.frame((time += 16.7));
  for (let i = 0; i < 300; i++) {
    time += 16.7;
    keepGliding(time);
    const t = performance.now();
    R.frame(time);
    g.getImageData(0, 0, 1, 1);
    out.push(performance.now() - t);
  }
  const fogT: number[] = [];
  for (let i = 0; i < 20; i++) {
    const t = performance.now();
    R.rebuildFog(sv().C.G.nations[sv().C.G.human]!.seen);
    R.fogImage().getContext('2d')!.getImageData(0, 0, 1, 1);
    fogT.push(performance.now() - t);
  }
  const mini = document.createElement('canvas');
  mini.width = 240;
  mini.height = 288;
  const miniT: number[] = [];
  for (let i = 0; i < 50; i++) {
    const t = performance.now();
    R.minimap(mini);
    mini.getContext('2d')!.getImageData(0, 0, 1, 1);
    miniT.push(performance.now() - t);
  }
  return { frame: stats(out), fog: stats(fogT), minimap: stats(miniT), labels: R.view.moves.size };
}

/** Chunk times per level: the first (tree pictures painted) and again (trees cached). */
export function chunks(): Record<number, { cold: number; warm: number }> {
  const { R } = sv();
  const out: Record<number, { cold: number; warm: number }> = {};
  const cx = Math.floor(R.cam.x / 6);
  const cy = Math.floor(R.cam.y / 6);
  for (const L of R.CHUNK_LEVELS) {
    const time = (): number => {
      const t = performance.now();
      R.renderChunk(cx, cy, L).getContext('2d')!.getImageData(0, 0, 1, 1);
      return performance.now() - t;
    };
    const cold = time();
    out[L] = { cold, warm: Math.min(time(), time()) };
  }
  return out;
}

export interface Sweep {
  gaps: Stats;
  rendered: number;
}

/** The camera at time s of a sweep: across the map and back, zooming in and out when asked. */
function path(s: number, zoom: boolean, x0: number, y0: number): { x: number; y: number; z: number } {
  const a = (s / 10) * 2 * Math.PI;
  return {
    x: x0 + 7 * Math.sin(a),
    y: y0 + 3 * Math.sin(2 * a),
    z: zoom ? 104 * Math.pow(2, 0.9 * Math.sin(a * 1.5)) : 104,
  };
}

/** Frames of the page's own loop for `ms`, the camera moving along the path; gaps between
 *  frames are what the player sees. Cached: the path is flown once unmeasured first. */
export function sweep(zoom: boolean, cached: boolean, ms = 10000): Promise<Sweep> {
  const { R } = sv();
  const x0 = R.cam.x;
  const y0 = R.cam.y;
  return new Promise((done) => {
    if (!cached) R.chunkCache.clear();
    else {
      // Every chunk the path meets, at the levels it meets them.
      for (let s = 0; s <= 10; s += 0.05) {
        Object.assign(R.cam, path(s, zoom, x0, y0));
        R.frame(performance.now());
        while (R.missingChunks() > 0) R.frame(performance.now());
      }
    }
    const gaps: number[] = [];
    let start = -1;
    let last = -1;
    let rendered = 0;
    // The first callbacks after a long task may carry the time of a frame begun before it.
    let skip = 2;
    const step = (t: number): void => {
      if (skip > 0) {
        skip--;
        requestAnimationFrame(step);
        return;
      }
      if (start < 0) start = t;
      else gaps.push(t - last);
      last = t;
      rendered += R.renderedLastFrame;
      if (t - start >= ms) {
        Object.assign(R.cam, { x: x0, y: y0, z: 104 });
        done({ gaps: stats(gaps), rendered });
        return;
      }
      keepGliding(t);
      Object.assign(R.cam, path(((t - start) / ms) * 10, zoom, x0, y0));
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
}

/** Everything in one go, for an engine driven from outside (WebKitGTK). */
export async function all(seed: number, shaded = false): Promise<unknown> {
  const s = setup(seed, shaded);
  const f = frames();
  const c = chunks();
  const pan = await sweep(false, true);
  const cold = await sweep(true, false);
  return { setup: s, frames: f, chunks: c, pan, cold };
}
