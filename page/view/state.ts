// The shared view state: what the controller and the interface tell the frame to show
// besides the world itself (selection, inspected tile, route, grid, glides, animation).
import type { Unit } from '../engine/index';

export interface Glide {
  pts: [number, number][];
  t0: number;
  per: number;
}

export interface ViewState {
  /** The selected unit, drawn with a pulsing ring on top of its stack. */
  sel: Unit | null;
  /** The inspected tile, drawn with a pulsing frame. */
  cur: { x: number; y: number } | null;
  /** Route preview; the first point is the unit's own tile. */
  path: [number, number][] | null;
  grid: boolean;
  /** Ids of units left out of the stacks because they glide. */
  hidden: Set<number>;
  moves: Map<number, Glide>;
  /** Default milliseconds of one glide step. */
  per: number;
  /** A one-off animation drawn each frame in tile coordinates. */
  anim: { draw(ctx: CanvasRenderingContext2D, time: number): void } | null;
}

export const view: ViewState = {
  sel: null,
  cur: null,
  path: null,
  grid: false,
  hidden: new Set(),
  moves: new Map(),
  per: 320,
  anim: null,
};
