// A computer nation's ships: the first landing that founds its first colony, warships
// hunting enemy ships, ships at war with the king bringing their people home, and
// otherwise automatic trade.
import { UNITS } from '../rules/index';
import { DIRS, H, W, dist, idx, inb } from '../world/index';
import {
  G, R, atWarWithKing, attack, autoShip, bestDefender, cargoUnits, coastal, colAt, combat, foundColony, hostile,
  isEuropean, isLand, nCols, nearLane, onMap, sailHome, tryStep, unboard, unitsAt, vilAt, walkTo, type Unit,
} from '../engine/index';
import { siteScore } from './sites';

const LANDING_ROUNDS = 8;
const GOOD_LANDING = 50;
const PATIENCE = 4;
const ANCHORED = 9;
const HUNT_ROUNDS = 4;
const HUNT_RANGE = 8;
const OCEAN = 1;
const SEA_LANE = 2;

const openSea = (x: number, y: number): boolean => {
  if (!inb(x, y)) return false;
  const w = G.map.w[idx(x, y)];
  return w === OCEAN || w === SEA_LANE;
};

/** One turn of a computer ship. */
export function shipTurn(u: Unit): void {
  if (u.in) return;
  const n = u.n;
  if (nCols(n).length === 0) {
    firstLanding(u);
    return;
  }
  if (UNITS[u.t].a > 0) {
    warshipTurn(u);
    return;
  }
  if (atWarWithKing(n)) {
    if (u.eu) return;
    const here = colAt(idx(u.x, u.y));
    if (here && here.n === n) {
      for (const p of cargoUnits(u)) unboard(p, here.x, here.y);
      return;
    }
    const home = nearestCoastal(u);
    if (home) walkTo(u, home.x, home.y);
    return;
  }
  u.ord = 'auto';
  autoShip(u);
}

/** The unit's nation's nearest colony on the coast, where ships call. */
export function nearestCoastal(u: Unit): { x: number; y: number } | null {
  let best: { x: number; y: number } | null = null;
  for (const c of nCols(u.n)) if (coastal(c.x, c.y) && (!best || dist(c, u) < dist(best, u))) best = c;
  return best;
}

/** The ship with the first colonists looks for a coast worth landing on and founds there. */
export function firstLanding(u: Unit): void {
  if (u.eu) {
    if (u.eu === 'port') sailHome(u);
    return;
  }
  if (cargoUnits(u).length === 0) {
    u.ord = null;
    return;
  }
  for (let round = 0; round < LANDING_ROUNDS && u.mv > 0 && !u.dead; round++) {
    const landing = bestLanding(u);
    if (landing && (landing.s > GOOD_LANDING || ((u.wait ?? 0) > PATIENCE && landing.s > 0))) {
      land(u, landing.x, landing.y);
      return;
    }
    if (landing) u.wait = (u.wait ?? 0) + 1;
    const goal = landingGoal(u);
    const anchor = goal ? anchorage(u, goal) : null;
    if (goal && anchor && u.x === anchor.x && u.y === anchor.y) {
      u.wait = ANCHORED;
      if (!sweep(u)) return;
      continue;
    }
    const target = anchor ?? { x: Math.max(1, u.x - 4), y: u.y };
    if (!anchor && u.x === target.x && u.y === target.y) return;
    const r = walkTo(u, target.x, target.y);
    if (anchor && u.x === anchor.x && u.y === anchor.y) u.wait = ANCHORED;
    if (r === 'nopath' || r === 'blocked' || (typeof r === 'object' && !r.ok)) {
      const y = Math.max(1, Math.min(H - 2, u.y + R.int(-1, 1)));
      if (!tryStep(u, u.x - 1, y).ok) return;
    }
  }
}

// The best neighbouring land tile to go ashore on: no village and no foreign units there.
function bestLanding(u: Unit): { x: number; y: number; s: number } | null {
  let best: { x: number; y: number; s: number } | null = null;
  for (const [dx, dy] of DIRS) {
    const x = u.x + dx;
    const y = u.y + dy;
    if (!inb(x, y) || !isLand(idx(x, y)) || vilAt(idx(x, y))) continue;
    if (unitsAt(x, y).some((o) => o.n !== u.n)) continue;
    const s = siteScore(x, y, u.n);
    if (!best || s > best.s) best = { x, y, s };
  }
  return best;
}

function land(u: Unit, x: number, y: number): void {
  const people = cargoUnits(u);
  for (const p of people) {
    unboard(p, x, y);
    p.mv = 0;
  }
  const founder = people.find((p) => p.t === 'colonist') ?? people.find((p) => p.t === 'pioneer') ?? people[0];
  if (founder) foundColony(founder);
}

// The seen coastal site with the best score less twice its distance from the ship.
function landingGoal(u: Unit): { x: number; y: number } | null {
  const seen = G.nations[u.n]?.seen;
  if (!seen) return null;
  let best: { x: number; y: number } | null = null;
  let bestValue = -Infinity;
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = idx(x, y);
      if (!seen[i] || !isLand(i) || !coastal(x, y)) continue;
      const s = siteScore(x, y, u.n);
      if (s < 0) continue;
      const value = s - 2 * dist(u, { x, y });
      if (value > bestValue) {
        bestValue = value;
        best = { x, y };
      }
    }
  }
  return best;
}

// The goal's open-sea neighbour nearest to the ship.
function anchorage(u: Unit, goal: { x: number; y: number }): { x: number; y: number } | null {
  let best: { x: number; y: number } | null = null;
  for (const [dx, dy] of DIRS) {
    const x = goal.x + dx;
    const y = goal.y + dy;
    if (openSea(x, y) && (!best || dist(u, { x, y }) < dist(u, best))) best = { x, y };
  }
  return best;
}

// Along the coast, north or south, one step; false when no step is possible.
function sweep(u: Unit): boolean {
  if (u.dir !== 1 && u.dir !== -1) u.dir = u.y >= H / 2 ? -1 : 1;
  if (u.y < 5) u.dir = 1;
  if (u.y > H - 6) u.dir = -1;
  const d = u.dir;
  for (const [dx, dy] of [[0, d], [-1, d], [1, d], [1, 0]] as const) {
    if (tryStep(u, u.x + dx, u.y + dy).ok) return true;
  }
  return false;
}

/** A privateer or frigate hunts the nearest enemy ship it can beat. */
export function warshipTurn(u: Unit): void {
  if (u.eu) {
    if (u.eu === 'port' && !((u.rep ?? 0) > 0)) sailHome(u);
    return;
  }
  for (let round = 0; round < HUNT_ROUNDS && u.mv > 0 && !u.dead && G.units[u.id] === u; round++) {
    const prey = target(u);
    if (!prey) {
      if (atWarWithKing(u.n)) {
        const lane = nearLane(u);
        if (lane !== null && lane !== idx(u.x, u.y)) walkTo(u, lane % W, Math.floor(lane / W));
      }
      return;
    }
    // A privateer fights without a war: the walk would stop beside a ship at peace.
    const r = u.t === 'privateer' && dist(u, prey) === 1 && !hostile(u.n, prey.n)
      ? attack(u, prey.x, prey.y)
      : walkTo(u, prey.x, prey.y, true);
    if (typeof r === 'string' || r.kind === 'combat') return;
  }
}

function target(u: Unit): Unit | null {
  let best: Unit | null = null;
  for (const o of Object.values(G.units)) {
    if (o.n === u.n || !UNITS[o.t].sea || !onMap(o) || (best && dist(o, u) >= dist(best, u))) continue;
    if (dist(o, u) > HUNT_RANGE || !G.map.w[idx(o.x, o.y)]) continue;
    const enemy = u.t === 'privateer' ? isEuropean(o.n) : hostile(u.n, o.n);
    if (!enemy) continue;
    const def = bestDefender(o.x, o.y, u);
    if (def && combat(u, def).p > 0.5) best = o;
  }
  return best;
}
