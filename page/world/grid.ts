// The map grid: its size, tile indexes, neighbours and distances.
// Pure: no DOM, no clock.

export const W = 60;
export const H = 72;

export interface Point {
  x: number;
  y: number;
}

export function idx(x: number, y: number): number {
  return y * W + x;
}

export function inb(x: number, y: number): boolean {
  return x >= 0 && x < W && y >= 0 && y < H;
}

// Chebyshev distance: a diagonal step counts as one move on the map.
export function dist(a: Point, b: Point): number {
  return Math.max(Math.abs(a.x - b.x), Math.abs(a.y - b.y));
}

// Clockwise from north. A colonist's work tile is stored as an index into this list,
// and every neighbour scan visits in this order, which fixes tie-breaks.
export const DIRS: readonly (readonly [number, number])[] = Object.freeze([
  [0, -1],
  [1, -1],
  [1, 0],
  [1, 1],
  [0, 1],
  [-1, 1],
  [-1, 0],
  [-1, -1],
].map((d) => Object.freeze(d as [number, number])));

export function clamp(v: number, lo: number, hi: number): number {
  return v < lo ? lo : v > hi ? hi : v;
}
