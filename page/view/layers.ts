// The frame's layers above the terrain: settlements, unit stacks and glides, the
// exploration overlay and the colony labels. The frame calls them in its order; their
// pictures are not drawn yet, so each draws nothing until the figures are added here.
import type { Place } from './game';

type Ctx = CanvasRenderingContext2D;

let fogFlag = false;

/** Flags the exploration overlay for rebuilding at the next frame. */
export function fog(): void {
  fogFlag = true;
}

/** Rebuilds the exploration overlay when flagged. */
export function rebuildFogIfFlagged(): void {
  if (!fogFlag) return;
  fogFlag = false;
}

/** Villages, then colonies, on the visible tiles; returns the colonies drawn. */
export function drawSettlements(_g: Ctx, _x0: number, _y0: number, _x1: number, _y1: number, _time: number): Place[] {
  return [];
}

/** Unit stacks, gliding units, work labels and the one-off animation. */
export function drawUnits(_g: Ctx, _x0: number, _y0: number, _x1: number, _y1: number, _time: number): void {}

/** The parchment over unexplored land. */
export function drawFog(_g: Ctx): void {}

/** Colony name labels, in CSS pixels. */
export function drawLabels(_g: Ctx, _colonies: readonly Place[]): void {}
