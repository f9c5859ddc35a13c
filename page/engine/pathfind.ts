// Routes over the map for units of every kind: an A* search over the eight neighbours.
// It runs for every computer unit each turn and under the pointer, so all its arrays live
// as long as the page and a per-tile stamp tells which entries belong to the current search.
import { UNITS } from '../rules/index';
import { DIRS, H, W, idx, inb } from '../world/index';
import { landStepBits, stepBits, stepPrice } from './movecost';
import { G, colAt, unitsAt, vilAt } from './state';
import type { Unit } from './types';

const N = W * H;
// The index offset of each direction, and per tile which directions stay on the map
// (bit d for DIRS[d]), so the neighbour loop needs no bounds checks.
const STEP = Int16Array.from(DIRS, (d) => d[1] * W + d[0]);
const ON_MAP = Uint8Array.from({ length: N }, (_, i) => {
  let bits = 0;
  DIRS.forEach(([dx, dy], d) => {
    if (inb((i % W) + dx, Math.floor(i / W) + dy)) bits |= 1 << d;
  });
  return bits;
});
const COL = Uint8Array.from({ length: N }, (_, i) => i % W);
const ROW = Uint8Array.from({ length: N }, (_, i) => Math.floor(i / W));

// An entry is part of the current search only when its stamp, above the low byte, equals
// the search's, so nothing needs clearing between searches. A tile gets the stamp when the
// search first looks at it, and its marks are judged then. The low byte holds the marks,
// the closed set among them, so one look tells whether a tile is new to the search and,
// if not, what the search knows of it. A tile's cost starts infinite; a closed or blocked
// tile's reads as minus infinity, so no step can improve it and the neighbour loop needs
// a single test.
const cost = new Float32Array(N);
const parent = new Int32Array(N);
const stamp = new Int32Array(N);
let searches = 0;
const STAMP = 256;
const MARKS = STAMP - 1;
// The marks: a tile's passage and what it brings to a step's price (for a land unit its
// step bits, which take the five low bits; for a ship whether it is a sea lane), and
// whether it is closed.
const TILE_BITS = 31;
const LANE = 1;
const CLOSED = 64;
const BLOCKED = 128;

// The open list: a binary min-heap of (priority, tile), children of entry i at 2i + 1 and
// 2i + 2. It grows to the largest size any search has needed and stays there.
let heapP = new Float64Array(4096);
let heapT = new Int32Array(4096);

function growHeap(): void {
  const p = new Float64Array(heapP.length * 2);
  const t = new Int32Array(heapT.length * 2);
  p.set(heapP);
  t.set(heapT);
  heapP = p;
  heapT = t;
}

/** Puts (p, t) into the heap of size entries; stops at a parent that is less or equal. */
function heapPush(hp: Float64Array, ht: Int32Array, size: number, p: number, t: number): void {
  let i = size;
  while (i > 0) {
    const up = (i - 1) >> 1;
    if (hp[up]! <= p) break;
    hp[i] = hp[up]!;
    ht[i] = ht[up]!;
    i = up;
  }
  hp[i] = p;
  ht[i] = t;
}

/**
 * Drops the root of a heap that now has size entries: the former last entry (at index
 * size) sinks from the root, toward the right child only when it is strictly smaller, so
 * equal priorities keep their places. Its old place reads as infinite, so a missing right
 * child never wins, and the smaller child is picked without a branch (a coin toss for the
 * processor's guess).
 */
function heapPop(hp: Float64Array, ht: Int32Array, size: number): void {
  const p = hp[size]!;
  const t = ht[size]!;
  hp[size] = Infinity;
  let i = 0;
  for (;;) {
    const l = 2 * i + 1;
    if (l >= size) break;
    const c = l + Number(hp[l + 1]! < hp[l]!);
    if (p <= hp[c]!) break;
    hp[i] = hp[c]!;
    ht[i] = ht[c]!;
    i = c;
  }
  hp[i] = p;
  ht[i] = t;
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

/**
 * What the search marks tile t with for a unit of nation n heading for target: BLOCKED
 * where it may not enter, else what the tile brings to a step's price. The target is
 * exempt from blocking by foreign units, colonies and villages, and a land unit may end
 * on water; a ship never enters a lake.
 */
function judge(t: number, ship: boolean, n: number, target: number): number {
  const w = G.map.w[t] ?? 0;
  const end = t === target;
  if (ship) {
    if (w === 3) return BLOCKED;
    if (w === 0 && !end && colAt(t)?.n !== n) return BLOCKED;
  } else if (w > 0) {
    return end ? stepBits(t) : BLOCKED;
  }
  const c = colAt(t);
  if (!end) {
    if (c && c.n !== n) return BLOCKED;
    if (!ship && vilAt(t)) return BLOCKED;
    const first = unitsAt(COL[t]!, ROW[t]!)[0];
    if (first && first.n !== n) return BLOCKED;
  }
  if (ship) return w === 2 ? LANE : 0;
  return landStepBits(t, c !== null);
}

/** What tile t brings to the price of a step onto or off it. */
function tileBits(t: number, ship: boolean): number {
  if (ship) return G.map.w[t] === 2 ? LANE : 0;
  return stepBits(t);
}

// What the search charges for a step, by the tile bits of both ends and whether it is
// diagonal: a ship pays a little more onto a sea lane; a land unit pays the step's price
// capped, so that slow units do not shun rough ground as much as its full price; a
// diagonal costs a hair more, so that straight routes win ties. One table per kind of
// unit (a ship, or a land unit's cap), built when first needed.
const priceTables = new Map<number, Float64Array>();

function priceKey(from: number, to: number, diag: number): number {
  return ((from & TILE_BITS) << 6) | ((to & TILE_BITS) << 1) | diag;
}

function pricesFor(ship: boolean, cap: number): Float64Array {
  const kind = ship ? 0 : cap;
  let table = priceTables.get(kind);
  if (table) return table;
  table = new Float64Array(priceKey(TILE_BITS, TILE_BITS, 1) + 1);
  for (let from = 0; from <= TILE_BITS; from++) {
    for (let to = 0; to <= TILE_BITS; to++) {
      for (let diag = 0; diag <= 1; diag++) {
        const p = ship ? (to & LANE ? 3.05 : 3) : Math.min(stepPrice(from, to, diag === 1), cap);
        table[priceKey(from, to, diag)] = diag ? p + 0.01 : p;
      }
    }
  }
  priceTables.set(kind, table);
  return table;
}

/** What the search charges u for the step from tile index from to its neighbour to. */
export function routeStep(u: Unit, from: number, to: number): number {
  const type = UNITS[u.t];
  const ship = type.sea === 1;
  const diag = from % W !== to % W && Math.floor(from / W) !== Math.floor(to / W) ? 1 : 0;
  return pricesFor(ship, type.mv * 3 + 1)[priceKey(tileBits(from, ship), tileBits(to, ship), diag)]!;
}

// The next search's stamp; after eight million searches the stamps start over.
function nextSearch(): number {
  if (searches === 0x7fffff) {
    stamp.fill(0);
    searches = 0;
  }
  return ++searches * STAMP;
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
  if (ship && G.map.w[target] === 3) return null;
  const prices = pricesFor(ship, type.mv * 3 + 1);
  const limit = opts.limit ?? 4000;
  const hw = ship ? 3 : 1;
  const n = u.n;
  const now = nextSearch();
  // Local names for the tables, so the compiled loop checks what they are once, not at every use.
  const st = stamp;
  const co = cost;
  const pa = parent;
  const onMap = ON_MAP;
  const steps = STEP;
  const col = COL;
  const row = ROW;
  st[start] = now | tileBits(start, ship);
  co[start] = 0;
  pa[start] = -1;
  let hp = heapP;
  let ht = heapT;
  heapPush(hp, ht, 0, Math.max(Math.abs(u.x - x), Math.abs(u.y - y)) * hw, start);
  let size = 1;
  for (let removals = 0; size > 0 && removals < limit; removals++) {
    const cur = ht[0]!;
    heapPop(hp, ht, --size);
    const here = st[cur]!;
    if (here & CLOSED) continue;
    st[cur] = here | CLOSED;
    if (cur === target) return route(start, target);
    // Each expansion pushes at most eight entries, and one more reads as infinite.
    if (size + 9 > hp.length) {
      growHeap();
      hp = heapP;
      ht = heapT;
    }
    const base = co[cur]!;
    co[cur] = -Infinity;
    const dirs = onMap[cur]!;
    for (let d = 0; d < 8; d++) {
      if (!(dirs & (1 << d))) continue;
      const t = cur + steps[d]!;
      let mark = st[t]! ^ now;
      if (mark > MARKS) {
        // Passage and tile bits do not depend on where the step comes from: judge each tile once.
        mark = judge(t, ship, n, target);
        st[t] = now | mark;
        co[t] = mark & BLOCKED ? -Infinity : Infinity;
      }
      // Odd directions are the diagonals.
      const c = Math.fround(base + prices[priceKey(here, mark, d & 1)]!);
      if (co[t]! > c) {
        co[t] = c;
        pa[t] = cur;
        heapPush(hp, ht, size++, c + Math.max(Math.abs(col[t]! - x), Math.abs(row[t]! - y)) * hw, t);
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
