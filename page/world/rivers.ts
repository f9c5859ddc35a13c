// Distance to water and the rivers that run down it: from springs in the high and
// inland ground, one orthogonal step at a time towards the nearest water.
import type { Draft } from './draft';
import { N } from './draft';
import { H, W } from './grid';
import type { Rng } from './random';

/** Orthogonal steps south, east, north, west, with the river direction each records. */
const STEPS: readonly { dx: number; dy: number; dir: number }[] = Object.freeze([
  { dx: 0, dy: 1, dir: 3 },
  { dx: 1, dy: 0, dir: 2 },
  { dx: 0, dy: -1, dir: 1 },
  { dx: -1, dy: 0, dir: 4 },
]);
const OFFSET = STEPS.map((s) => s.dy * W + s.dx);

const MAX_RIVER = 40;

/** Breadth-first from all water at once; water is 0. */
export function waterDistance(d: Draft): void {
  const queue = new Int16Array(N);
  let head = 0;
  let tail = 0;
  for (let i = 0; i < N; i++) {
    if (d.land[i]) d.dist[i] = -1;
    else {
      d.dist[i] = 0;
      queue[tail++] = i;
    }
  }
  while (head < tail) {
    const c = queue[head++]!;
    const x = c % W;
    const y = (c - x) / W;
    for (let s = 0; s < 4; s++) {
      const nx = x + STEPS[s]!.dx;
      const ny = y + STEPS[s]!.dy;
      if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
      const n = c + OFFSET[s]!;
      if (d.dist[n]! < 0) {
        d.dist[n] = d.dist[c]! + 1;
        queue[tail++] = n;
      }
    }
  }
}

/** Rivers for the land mass (more on a large one) and the wetness, halves rounded up. */
export function riverCount(mass: number, wetShift: number): number {
  return Math.floor((26 + 8 * mass) * (1 + 0.25 * wetShift) + 0.5);
}

export function rivers(d: Draft, rng: Rng, mass: number, wetShift: number): void {
  const sources: number[] = [];
  for (let i = 0; i < N; i++) {
    if (!d.land[i] || d.dist[i]! < 3) continue;
    if (d.k[i]! > 0 || rng() < 0.03) sources.push(i);
  }
  rng.shuffle(sources);
  const n = Math.min(sources.length, riverCount(mass, wetShift));
  const path: number[] = [];
  const dirs: number[] = [];
  const choice: number[] = [];
  for (let r = 0; r < n; r++) {
    path.length = 0;
    dirs.length = 0;
    let c = sources[r]!;
    while (d.dist[c]! > 0 && d.riv[c] === 0 && path.length < MAX_RIVER) {
      path.push(c);
      choice.length = 0;
      // Land never touches the map edge, so every orthogonal neighbour is on the map.
      for (let s = 0; s < 4; s++) if (d.dist[c + OFFSET[s]!]! < d.dist[c]!) choice.push(s);
      if (!choice.length) break;
      const s = rng.pick(choice)!;
      dirs.push(STEPS[s]!.dir);
      c += OFFSET[s]!;
    }
    if (path.length < 3) continue;
    for (let p = 0; p < path.length; p++) d.riv[path[p]!] = dirs[p] ?? 1;
  }
}
