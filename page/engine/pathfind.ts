// Routes over the map for units of every kind: an A* search over the eight neighbours.
// It runs for every computer unit each turn and under the pointer, so its cost, parent
// and stamp arrays live as long as the page and only the closed set is new per search.
import { UNITS } from '../rules/index';
import { DIRS, H, W, idx, inb } from '../world/index';
import { stepBits, stepPrice } from './movecost';
import { G, colAt, unitsAt, vilAt } from './state';
import type { Unit } from './types';

const N = W * H;
const DX = Int8Array.from(DIRS, (d) => d[0]);
const DY = Int8Array.from(DIRS, (d) => d[1]);

// An entry is part of the current search only when its stamp equals the search
// counter, so nothing needs clearing between searches.
const cost = new Float32Array(N);
const parent = new Int32Array(N);
const stamp = new Int32Array(N);
let searches = 0;
// Marks of a tile in the closed set of one search, above its step bits; 0 is not
// looked at yet.
const JUDGED = 32;
const CLOSED = 64;
const BLOCKED = 128;

// The open list: a binary min-heap of (priority, tile); it grows to the largest size
// any search has needed and stays there.
let heapP = new Float64Array(4096);
let heapT = new Int32Array(4096);
let size = 0;

function push(p: number, t: number): void {
  if (size === heapP.length) {
    const p2 = new Float64Array(size * 2);
    const t2 = new Int32Array(size * 2);
    p2.set(heapP);
    t2.set(heapT);
    heapP = p2;
    heapT = t2;
  }
  let i = size++;
  while (i > 0) {
    const up = (i - 1) >> 1;
    if (heapP[up]! <= p) break;
    heapP[i] = heapP[up]!;
    heapT[i] = heapT[up]!;
    i = up;
  }
  heapP[i] = p;
  heapT[i] = t;
}

function pop(): number {
  const top = heapT[0]!;
  const p = heapP[--size]!;
  const t = heapT[size]!;
  let i = 0;
  for (;;) {
    const l = 2 * i + 1;
    if (l >= size) break;
    // The right child only when strictly smaller, so equal priorities keep their places.
    const c = l + 1 < size && heapP[l + 1]! < heapP[l]! ? l + 1 : l;
    if (p <= heapP[c]!) break;
    heapP[i] = heapP[c]!;
    heapT[i] = heapT[c]!;
    i = c;
  }
  heapP[i] = p;
  heapT[i] = t;
  return top;
}

export interface PathOpts {
  /** The most heap removals to make (default 4000). */
  limit?: number;
  /**
   * Whether the route is planned under the nation's fog. Routes run through unexplored
   * land and water alike, so the search does not look at it.
   */
  fog?: boolean;
}

/** Whether a unit of nation n may enter tile t (at x, y) on the way to target. */
function passable(water: readonly number[], t: number, x: number, y: number, ship: boolean, n: number, target: number): boolean {
  const w = water[t] ?? 0;
  const end = t === target;
  if (ship) {
    if (w === 3) return false;
    if (w === 0 && !end && colAt(t)?.n !== n) return false;
  } else if (w > 0 && !end) {
    return false;
  }
  if (end) return true;
  const c = colAt(t);
  if (c && c.n !== n) return false;
  if (!ship && vilAt(t)) return false;
  const first = unitsAt(x, y)[0];
  return !first || first.n === n;
}

// What the search charges for a step: a ship pays a little more onto a sea lane; a land
// unit pays the step's price capped, so that slow units do not shun rough ground as much
// as its full price; a diagonal costs a hair more, so that straight routes win ties.
function price(ship: boolean, cap: number, to: number, fromBits: number, toBits: number, diag: boolean): number {
  let p: number;
  if (ship) p = G.map.w[to] === 2 ? 3.05 : 3;
  else {
    p = stepPrice(fromBits, toBits, diag);
    if (p > cap) p = cap;
  }
  return diag ? p + 0.01 : p;
}

/** What the search charges u for the step from tile index from to its neighbour to. */
export function routeStep(u: Unit, from: number, to: number): number {
  const type = UNITS[u.t];
  const diag = from % W !== to % W && Math.floor(from / W) !== Math.floor(to / W);
  return price(type.sea === 1, type.mv * 3 + 1, to, stepBits(from), stepBits(to), diag);
}

/**
 * The route of u to (x, y): the tiles from the first step to the target, [] when u is
 * already there, null when no route is found within opts.limit heap removals. The
 * target itself is exempt from blocking by foreign units, colonies and villages, and
 * a land unit may end (never pass) on water, to board a ship there.
 */
export function findPath(u: Unit, x: number, y: number, opts: PathOpts = {}): number[] | null {
  if (!inb(x, y) || !inb(u.x, u.y)) return null;
  const start = idx(u.x, u.y);
  const target = idx(x, y);
  if (start === target) return [];
  const type = UNITS[u.t];
  const ship = type.sea === 1;
  const water = G.map.w;
  if (ship && water[target] === 3) return null;
  const cap = type.mv * 3 + 1;
  const limit = opts.limit ?? 4000;
  const hw = ship ? 3 : 1;
  const n = u.n;
  const now = ++searches;
  // The closed set, which also remembers each tile's passage and step bits.
  const marks = new Uint8Array(N);
  size = 0;
  cost[start] = 0;
  parent[start] = -1;
  stamp[start] = now;
  push(Math.max(Math.abs(u.x - x), Math.abs(u.y - y)) * hw, start);
  for (let removals = 0; size > 0 && removals < limit; removals++) {
    const cur = pop();
    let here = marks[cur]!;
    if (here & CLOSED) continue;
    // Only the start tile is closed before it was judged.
    if (!(here & JUDGED)) here = JUDGED | stepBits(cur);
    marks[cur] = here | CLOSED;
    if (cur === target) return route(start, target);
    const cx = cur % W;
    const cy = (cur - cx) / W;
    const base = cost[cur]!;
    for (let d = 0; d < 8; d++) {
      const nx = cx + DX[d]!;
      const ny = cy + DY[d]!;
      if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
      const t = ny * W + nx;
      let mark = marks[t]!;
      if (mark === 0) {
        // Passage and step bits do not depend on where the step comes from: judge each tile once.
        mark = passable(water, t, nx, ny, ship, n, target) ? JUDGED | stepBits(t) : BLOCKED;
        marks[t] = mark;
      }
      if (mark & (CLOSED | BLOCKED)) continue;
      // Odd directions are the diagonals.
      const c = Math.fround(base + price(ship, cap, t, here, mark, (d & 1) === 1));
      if (stamp[t] !== now || cost[t]! > c) {
        cost[t] = c;
        parent[t] = cur;
        stamp[t] = now;
        push(c + Math.max(Math.abs(nx - x), Math.abs(ny - y)) * hw, t);
      }
    }
  }
  return null;
}

function route(start: number, target: number): number[] {
  let len = 0;
  for (let t = target; t !== start; t = parent[t]!) len++;
  const out = new Array<number>(len);
  let t = target;
  for (let k = len - 1; k >= 0; k--) {
    out[k] = t;
    t = parent[t]!;
  }
  return out;
}
