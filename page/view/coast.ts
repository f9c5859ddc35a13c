// The coastline: a jittered, noisy land field at four points per tile, its 0.5 contour
// traced by marching squares into closed loops, and the smooth path drawn from them.
// Pure but for coastPath, which needs the page's Path2D.
import { H, W, inb, idx, makeNoise } from '../world/index';
import type { TerrainMap } from './maprecord';

export const FIELD_W = W * 4 + 1;
export const FIELD_H = H * 4 + 1;

/** Land field: 1 deep inside land, 0 out at sea, with the coast near 0.5. */
export function coastField(map: TerrainMap): Float32Array {
  const jitter = makeNoise(map.seed + 77);
  const wobble = makeNoise(map.seed + 5);
  const L = (x: number, y: number): number => (inb(x, y) && map.w[idx(x, y)] === 0 ? 1 : 0);
  const out = new Float32Array(FIELD_W * FIELD_H);
  for (let v = 0; v < FIELD_H; v++) {
    for (let u = 0; u < FIELD_W; u++) {
      const px = u / 4 - 0.5 + (jitter(0.16 * u, 0.16 * v, 2) - 0.5) * 0.62;
      const py = v / 4 - 0.5 + (jitter(0.16 * u + 90, 0.16 * v, 2) - 0.5) * 0.62;
      const gx = Math.floor(px);
      const gy = Math.floor(py);
      const fx = px - gx;
      const fy = py - gy;
      const sx = fx * fx * (3 - 2 * fx);
      const sy = fy * fy * (3 - 2 * fy);
      let m =
        (L(gx, gy) * (1 - sx) + L(gx + 1, gy) * sx) * (1 - sy) +
        (L(gx, gy + 1) * (1 - sx) + L(gx + 1, gy + 1) * sx) * sy;
      m += (wobble(0.31 * u, 0.31 * v, 3) - 0.5) * 0.42;
      out[v * FIELD_W + u] = m;
    }
  }
  return out;
}

/** Whether a tile point lies on land by the drawn coastline (nearest field point). */
export function fieldLand(field: Float32Array, x: number, y: number): boolean {
  const u = Math.min(FIELD_W - 1, Math.max(0, Math.round(x * 4)));
  const v = Math.min(FIELD_H - 1, Math.max(0, Math.round(y * 4)));
  return (field[v * FIELD_W + u] ?? 0) > 0.52;
}

// Oriented segments per marching-squares case: edges 0 top, 1 right, 2 bottom, 3 left,
// as (from, to) pairs, so that land always lies on the same side of the line.
const CASES: readonly (readonly number[])[] = [
  [], [0, 3], [1, 0], [1, 3], [2, 1], [0, 3, 2, 1], [2, 0], [2, 3],
  [3, 2], [0, 2], [1, 0, 3, 2], [1, 2], [3, 1], [0, 1], [3, 0], [],
];

const MAX_STEPS = 200000;

/** The 0.5 contours as closed loops of tile points (flat x, y lists); loops of five
 *  points or fewer are specks of the noise and are dropped. */
export function traceCoast(field: Float32Array, fw = FIELD_W, fh = FIELD_H): number[][] {
  // The outer border reads as sea, so every contour closes.
  const val = (u: number, v: number): number =>
    u <= 0 || v <= 0 || u >= fw - 1 || v >= fh - 1 ? 0 : (field[v * fw + u] ?? 0);
  const pos = new Map<number, [number, number]>();
  const succ = new Map<number, number[]>();
  // An edge point is named by its first field point and its orientation (0 across, 1 down).
  const point = (u: number, v: number, down: number): number => {
    const key = (v * fw + u) * 2 + down;
    if (!pos.has(key)) {
      const va = val(u, v);
      const vb = down ? val(u, v + 1) : val(u + 1, v);
      let den = vb - va;
      if (den === 0) den = 0.000001;
      const b = Math.min(0.95, Math.max(0.05, (0.5 - va) / den));
      pos.set(key, down ? [u / 4, (v + b) / 4] : [(u + b) / 4, v / 4]);
    }
    return key;
  };
  const edge = (c: number, d: number, e: number): number =>
    e === 0 ? point(c, d, 0) : e === 1 ? point(c + 1, d, 1) : e === 2 ? point(c, d + 1, 0) : point(c, d, 1);
  for (let d = 0; d < fh - 1; d++) {
    for (let c = 0; c < fw - 1; c++) {
      const bits =
        (val(c, d) > 0.5 ? 1 : 0) | (val(c + 1, d) > 0.5 ? 2 : 0) |
        (val(c + 1, d + 1) > 0.5 ? 4 : 0) | (val(c, d + 1) > 0.5 ? 8 : 0);
      const segs = CASES[bits]!;
      for (let s = 0; s < segs.length; s += 2) {
        const from = edge(c, d, segs[s]!);
        const to = edge(c, d, segs[s + 1]!);
        const list = succ.get(from);
        if (list) list.push(to);
        else succ.set(from, [to]);
      }
    }
  }
  const loops: number[][] = [];
  while (succ.size) {
    const start = succ.keys().next().value as number;
    const loop: number[] = [];
    let cur = start;
    for (let steps = 0; steps < MAX_STEPS; steps++) {
      const p = pos.get(cur)!;
      loop.push(p[0], p[1]);
      const list = succ.get(cur);
      if (!list) break;
      const next = list.pop()!;
      if (!list.length) succ.delete(cur);
      cur = next;
      if (cur === start) break;
    }
    if (loop.length > 10) loops.push(loop);
  }
  return loops;
}

/** One loop as a smooth closed curve: the start point, then (control, end) of each
 *  quadratic piece, each point the control of the piece that runs between the midpoints
 *  on either side of it. Starting at a midpoint rather than at a point keeps the curve
 *  smooth all the way round: a start at a point would leave a corner there. */
export function loopCurves(l: readonly number[]): number[] {
  const n = l.length / 2;
  const out = [(l[2 * n - 2]! + l[0]!) / 2, (l[2 * n - 1]! + l[1]!) / 2];
  for (let i = 0; i < n; i++) {
    const j = (i + 1) % n;
    const px = l[2 * i]!;
    const py = l[2 * i + 1]!;
    out.push(px, py, (px + l[2 * j]!) / 2, (py + l[2 * j + 1]!) / 2);
  }
  return out;
}

/** The pieces of the coast curves that reach into the box x0…x1, y0…y1 (tile units), as
 *  runs in the form of loopCurves: a start point, then (control, end) per piece. A loop
 *  wholly near the box comes back whole. Enough to stroke the coast inside the box:
 *  every piece lies within the triangle of its three points, so a piece left out cannot
 *  touch the box. */
export function coastRuns(loops: readonly number[][], x0: number, y0: number, x1: number, y1: number): number[][] {
  const runs: number[][] = [];
  for (const l of loops) {
    const c = loopCurves(l);
    const n = (c.length - 2) / 4;
    // Piece k runs from the end of piece k − 1 (the start point for k = 0) via c[2 + 4k] to c[4 + 4k].
    const near = (k: number): boolean => {
      const o = 4 * k;
      const xs = [c[o]!, c[o + 2]!, c[o + 4]!];
      const ys = [c[o + 1]!, c[o + 3]!, c[o + 5]!];
      return Math.max(...xs) >= x0 && Math.min(...xs) <= x1 && Math.max(...ys) >= y0 && Math.min(...ys) <= y1;
    };
    const keep = Array.from({ length: n }, (_, k) => near(k));
    const first = keep.indexOf(false);
    if (first < 0) {
      runs.push(c);
      continue;
    }
    // Walk round from a piece left out, so that no run is cut where the loop starts.
    let run: number[] | null = null;
    for (let j = 1; j <= n; j++) {
      const k = (first + j) % n;
      if (!keep[k]) {
        run = null;
        continue;
      }
      if (!run) {
        run = [c[4 * k]!, c[4 * k + 1]!];
        runs.push(run);
      }
      run.push(c[4 * k + 2]!, c[4 * k + 3]!, c[4 * k + 4]!, c[4 * k + 5]!);
    }
  }
  return runs;
}

/** Runs of coast curves as a path in tile units; a run that ends where it starts is closed. */
export function runsPath(runs: readonly number[][]): Path2D {
  const path = new Path2D();
  for (const c of runs) {
    path.moveTo(c[0]!, c[1]!);
    for (let k = 2; k < c.length; k += 4) path.quadraticCurveTo(c[k]!, c[k + 1]!, c[k + 2]!, c[k + 3]!);
    if (c[c.length - 2] === c[0] && c[c.length - 1] === c[1]) path.closePath();
  }
  return path;
}

/** The loops as one smooth closed path in tile units. */
export function coastPath(loops: readonly number[][]): Path2D {
  return runsPath(loops.map(loopCurves));
}
