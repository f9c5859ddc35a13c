// The frame's layers above the terrain: villages and colonies, then the unit stacks,
// the gliding units and the pioneers' work labels, all on the tiles the human player
// has explored within the visible range.
import { colonyArt, villageArt } from '../art/index';
import { G, currentGame, idx, inb, type Colony } from '../engine/index';
import { drawGlides } from './glides';
import { drawStacks } from './units';
import { drawWorkLabels } from './work';

type Ctx = CanvasRenderingContext2D;

const NOTHING: readonly number[] = [];

/** The human's explored tiles (1 each). */
export const explored = (): ArrayLike<number> => {
  const g = currentGame();
  return g?.nations[g.human]?.seen ?? NOTHING;
};

const visible = (x: number, y: number, x0: number, y0: number, x1: number, y1: number): boolean =>
  x >= x0 && x <= x1 && y >= y0 && y <= y1 && inb(x, y);

/** Villages, then colonies, on the visible explored tiles; returns the colonies drawn. */
export function drawSettlements(g: Ctx, x0: number, y0: number, x1: number, y1: number): Colony[] {
  if (!currentGame()) return [];
  const seen = explored();
  for (const v of G.villages) {
    if (visible(v.x, v.y, x0, y0, x1, y1) && seen[idx(v.x, v.y)]) villageArt(g, v, v.x + 0.5, v.y + 0.5, 1);
  }
  const drawn: Colony[] = [];
  for (const c of G.colonies) {
    if (!visible(c.x, c.y, x0, y0, x1, y1) || !seen[idx(c.x, c.y)]) continue;
    colonyArt(g, c, c.x + 0.5, c.y + 0.5, 1, c.n);
    drawn.push(c);
  }
  return drawn;
}

/** Unit stacks, then gliding units, then the work labels (n device pixels per tile). */
export function drawUnits(g: Ctx, n: number, x0: number, y0: number, x1: number, y1: number, time: number): void {
  if (!currentGame()) return;
  drawStacks(g, explored(), x0, y0, x1, y1, time);
  drawGlides(g, time);
  drawWorkLabels(g, n, x0, y0, x1, y1);
}
