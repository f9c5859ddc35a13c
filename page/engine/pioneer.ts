// Pioneer work: what a tile allows, how many work points a task needs and a pioneer
// does in a turn, the turns a task still needs and needs in all, what it will add to
// the tile, and the turn of work itself with its clearing, ploughing and road building.
import { GI, JOBS, RES } from '../rules/index';
import { dist, idx } from '../world/index';
import { angerTribe } from './actions';
import { storeCap } from './colony';
import { outGood } from './production';
import { has, isHuman, nCols, note, pc } from './queries';
import { G } from './state';
import { terr } from './tiles';
import type { Colony, Order, Unit } from './types';

/** Base work points of ploughing (or clearing) and of building a road. */
export const WORK = Object.freeze({ plow: 5, road: 3 });

// Every task costs the same tools, and a pioneer needs that many to start one.
const TASK_TOOLS = 20;
const LUMBER = GI.lumber;
const CLEAR_LUMBER = 40;
const EXPERT_CLEAR_LUMBER = 60;
const CLEAR_ANGER = 3;
// Yield positions that ploughing lifts (the crops) and that a road lifts (furs, lumber, ore, silver).
const PLOW_GAINS = [0, 1, 2, 3, 8, 9];
const ROAD_GAINS = [4, 5, 6, 7];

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
  if (order === 'road') return pc() * WORK.road;
  return pc() * (WORK.plow + (G.map.f[i] ? 2 : 0));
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

/**
 * What the order would add to the tile's yields, as [goods index, amount] pairs for the
 * side panel: a plough lifts the crops, a road the forest and mine yields (lumber by 2).
 * Clearing a forest changes the ground itself, so it promises nothing here.
 */
export function workGain(i: number, order: Order): [number, number][] {
  const y = terr(i).y;
  if (!y || (order === 'plow' && G.map.f[i])) return [];
  const res = G.map.res[i];
  const foodRes = res ? RES[res]?.g === 0 : false;
  const out: [number, number][] = [];
  for (const p of order === 'road' ? ROAD_GAINS : PLOW_GAINS) {
    if (!((y[p] ?? 0) > 0 || (p === 0 && foodRes))) continue;
    const g = outGood(JOBS.findIndex((j) => j.raw === p));
    out.push([g, order === 'road' && g === LUMBER ? 2 : 1]);
  }
  return out;
}

/** The most lumber that clearing a forest brings the colony beside: more for an expert. */
export function clearLumber(u: Unit): number {
  return u.prof === 'pioneer' ? EXPERT_CLEAR_LUMBER : CLEAR_LUMBER;
}

/** The first colony of the unit's nation next to it or under it. */
export function workTown(u: Unit): Colony | null {
  return nCols(u.n).find((c) => dist(c, u) <= 1) ?? null;
}

/**
 * One turn of a pioneer's "plow" or "road" order on its tile. The work stays with the
 * tile and task, so leaving or switching starts over. A finished forest gives lumber to
 * the neighbouring colony with the least of it and angers villages close by.
 */
export function pioneerStep(u: Unit): void {
  const order = u.ord;
  if (order !== 'plow' && order !== 'road') return;
  const i = idx(u.x, u.y);
  if ((order === 'plow' ? !canPlow(i) : !canRoad(i)) || (u.tools ?? 0) < TASK_TOOLS) {
    u.ord = null;
    return;
  }
  const key = `${order}${i}`;
  if (u.wk !== key) {
    u.wk = key;
    u.w = 0;
  }
  u.w = (u.w ?? 0) + workRate(u);
  u.mv = 0;
  if (u.w < workNeed(order, i)) return;

  u.w = 0;
  u.wk = null;
  const m = G.map;
  const forest = order === 'plow' && !!m.f[i];
  const done: NonNullable<typeof G.done>[number] = { u: u.id, x: u.x, y: u.y, k: order === 'road' ? 'road' : forest ? 'clear' : 'plow' };
  if (isHuman(u.n)) (G.done ??= []).push(done);
  u.ord = null;
  u.tools = (u.tools ?? 0) - TASK_TOOLS;

  if (order === 'road') m.road[i] = 1;
  else if (forest) {
    m.f[i] = 0;
    deliverLumber(u, done);
    for (const v of G.villages) if (dist(v, u) <= 2) angerTribe(v.tribe, u.n, CLEAR_ANGER);
  } else m.plow[i] = 1;

  if (u.tools < TASK_TOOLS) {
    u.t = 'colonist';
    note(u.n, 'unit', 'Pioniere haben ihr Werkzeug verbraucht.', u.x, u.y, { u: u.id });
  }
}

// The felled wood goes to the neighbouring colony that has the least of it, as far as its store holds.
function deliverLumber(u: Unit, done: { lum?: number; col?: string }): void {
  let to: Colony | null = null;
  for (const c of nCols(u.n)) {
    if (dist(c, u) <= 1 && (!to || (c.s[LUMBER] ?? 0) < (to.s[LUMBER] ?? 0))) to = c;
  }
  if (!to) return;
  const got = Math.max(0, Math.min(storeCap(to) - (to.s[LUMBER] ?? 0), clearLumber(u)));
  to.s[LUMBER] = (to.s[LUMBER] ?? 0) + got;
  done.lum = Math.round(got);
  done.col = to.name;
}
