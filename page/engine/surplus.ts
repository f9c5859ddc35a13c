// What automatic transport may take from a colony (the store above what the colony
// keeps of each good), which goods are worth carrying first, and the nearest sea lane.
import { GOODS, NG, type GoodId } from '../rules/index';
import { W, type MapRecord } from '../world/index';
import { boycotted } from './market';
import { goodValue } from './production';
import { G } from './state';
import type { Colony, Unit } from './types';

/**
 * What automatic transport leaves of each good (by goods index) where a colony sets
 * nothing: wood and ore for the workshops, horses to breed; 999 means never taken.
 */
export const KEEP_DEFAULT: readonly number[] = Object.freeze(
  GOODS.map((g) => ({ lumber: 60, tools: 999, muskets: 999, horses: 50, ore: 40, food: 999 } as Partial<Record<GoodId, number>>)[g.id] ?? 0),
);

const LANE = 2;

/** What the colony can spare of the good: its store above what it keeps, in whole units. */
export function surplus(c: Colony, g: number): number {
  const keep = c.keep?.[g] ?? KEEP_DEFAULT[g] ?? 0;
  return Math.max(0, Math.floor((c.s[g] ?? 0) - keep));
}

// The sea-lane tiles of a map in index order; the lanes never change in a game.
let laneMap: MapRecord | null = null;
let lanes: number[] = [];

function laneTiles(): number[] {
  if (laneMap !== G.map) {
    laneMap = G.map;
    lanes = [];
    G.map.w.forEach((w, i) => {
      if (w === LANE) lanes.push(i);
    });
  }
  return lanes;
}

/**
 * The sea-lane tile nearest to the unit, lanes in the western half counting 8 farther
 * (Europe lies east); the first in index order on a tie, null without lanes.
 */
export function nearLane(u: Unit): number | null {
  let best: number | null = null;
  let bestD = Infinity;
  for (const i of laneTiles()) {
    const x = i % W;
    const y = (i - x) / W;
    const d = Math.max(Math.abs(x - u.x), Math.abs(y - u.y)) + (x < W / 2 ? 8 : 0);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

/**
 * Goods worth carrying from the colony, best first: [good, amount] with amount =
 * min(100, surplus) ≥ least. Boycotted goods are left out for ships, which could only
 * take them to a closed market; a wagon still brings them to the coast.
 */
export function spareGoods(c: Colony, least: number, skipBoycotts = true): [number, number][] {
  const out: [number, number][] = [];
  for (let g = 0; g < NG; g++) {
    const q = Math.min(100, surplus(c, g));
    if (q >= least && !(skipBoycotts && boycotted(c.n, g))) out.push([g, q]);
  }
  return out.sort((a, b) => b[1] * goodValue(c.n, b[0]) - a[1] * goodValue(c.n, a[0]));
}

