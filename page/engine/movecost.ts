// What a step costs and how many moves a unit gets per turn, both in thirds of a move:
// roads, colonies and rivers make a step cost one third instead of whole moves.
import { UNITS } from '../rules/index';
import { W } from '../world/index';
import { has } from './queries';
import { G, colAt } from './state';
import { isSea, terr } from './tiles';
import type { Unit } from './types';

/** A full turn's moves in thirds; ships sail one step further with the navigator father, and English ships too. */
export function maxMoves(u: Unit): number {
  const type = UNITS[u.t];
  const sea = type.sea ? 1 : 0;
  return (type.mv + (sea && has(u.n, 'tessaro') ? 1 : 0) + (sea && u.n === 0 ? 1 : 0)) * 3;
}

const paved = (i: number): boolean => (G.map.road[i] ?? 0) > 0 || colAt(i) !== null;

/** The price in thirds of the step from tile index from to its neighbour to. */
export function stepCost(_u: Unit, from: number, to: number): number {
  if (isSea(to)) return 3;
  if (paved(from) && paved(to)) return 1;
  const m = G.map;
  const straight = from % W === to % W || Math.floor(from / W) === Math.floor(to / W);
  if (straight && m.riv[from] && m.riv[to]) return 1;
  return terr(to).mv * 3;
}
