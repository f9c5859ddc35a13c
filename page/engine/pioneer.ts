// Pioneer work: what a tile allows, how many work points a task needs and a pioneer
// does in a turn, and the turns a task still needs and needs in all.
import { idx } from '../world/index';
import { has } from './queries';
import { G } from './state';
import type { Order, Unit } from './types';

/** Base work points of ploughing (or clearing) and of building a road. */
export const WORK = Object.freeze({ plow: 5, road: 3 });

/** Land, flat, not arctic, and either forest or not yet ploughed (tile index i). */
export function canPlow(i: number): boolean {
  const m = G.map;
  return m.w[i] === 0 && m.k[i] === 0 && m.t[i] !== 8 && (!!m.f[i] || !m.plow[i]);
}

/** Land without a road. */
export function canRoad(i: number): boolean {
  return G.map.w[i] === 0 && !G.map.road[i];
}

/** Work points a turn: an expert pioneer does twice as much, and twice again under Quelmont. */
export function workRate(u: Unit): number {
  return (u.prof === 'pioneer' ? 2 : 1) * (has(u.n, 'quelmont') ? 2 : 1);
}

/** Work points the order needs on the tile: clearing a forest takes two more than ploughing. */
export function workNeed(order: Order | null, i: number): number {
  if (order === 'road') return G.pace * WORK.road;
  return G.pace * (WORK.plow + (G.map.f[i] ? 2 : 0));
}

/** Turns still needed on the unit's tile; work done counts only for the same task there. */
export function workLeft(u: Unit, order: Order | null = u.ord): number {
  const i = idx(u.x, u.y);
  const done = u.wk === `${order}${i}` ? (u.w ?? 0) : 0;
  return Math.max(1, Math.ceil((workNeed(order, i) - done) / workRate(u)));
}

/** Turns the unit's task takes on its tile from the start. */
export function workTotal(u: Unit): number {
  return Math.max(1, Math.ceil(workNeed(u.ord, idx(u.x, u.y)) / workRate(u)));
}
