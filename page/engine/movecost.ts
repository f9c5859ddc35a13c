// What a step costs and how many moves a unit gets per turn, both in thirds of a move:
// roads, colonies and rivers make a step cost one third instead of whole moves.
import { UNITS } from '../rules/index';
import { W } from '../world/index';
import { advantage } from './nations';
import { has } from './queries';
import { G, colAt } from './state';
import { isSea, terr } from './tiles';
import type { Unit } from './types';

/** A full turn's moves in thirds; ships sail one step further with the navigator father, and English ships too. */
export function maxMoves(u: Unit): number {
  const type = UNITS[u.t];
  const sea = type.sea ? 1 : 0;
  return (type.mv + (sea && has(u.n, 'tessaro') ? 1 : 0) + (sea ? advantage(u.n).shipMoves : 0)) * 3;
}

// What a tile brings to the price of a step onto or off it, packed into a few bits so
// that the route search can keep it per tile: its terrain's moves (1–3, the two low
// bits), water, a road or colony, a river.
export const STEP_MV = 3;
const STEP_SEA = 4;
const STEP_PAVED = 8;
const STEP_RIVER = 16;

/** The step bits of tile index i. */
export function stepBits(i: number): number {
  return isSea(i) ? STEP_SEA | 1 : landStepBits(i, colAt(i) !== null);
}

/** The step bits of land tile i, for a caller that has already looked for a colony there. */
export function landStepBits(i: number, colony: boolean): number {
  const m = G.map;
  const paved = (m.road[i] ?? 0) > 0 || colony;
  return (terr(i).mv & STEP_MV) | (paved ? STEP_PAVED : 0) | (m.riv[i] ? STEP_RIVER : 0);
}

/** The price in thirds of a step between tiles with the step bits from and to. */
export function stepPrice(from: number, to: number, diagonal: boolean): number {
  if (to & STEP_SEA) return 3;
  if (from & to & STEP_PAVED) return 1;
  if (!diagonal && from & to & STEP_RIVER) return 1;
  return (to & STEP_MV) * 3;
}

/** The price in thirds of the step from tile index from to its neighbour to. */
export function stepCost(_u: Unit, from: number, to: number): number {
  const diagonal = from % W !== to % W && Math.floor(from / W) !== Math.floor(to / W);
  return stepPrice(stepBits(from), stepBits(to), diagonal);
}
