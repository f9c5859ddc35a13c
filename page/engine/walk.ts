// Walking a unit toward a target tile step by step along a cached route: the path
// follower of warriors, the crown's troops, standing orders and the computer players.
import { UNITS } from '../rules/index';
import { W, idx } from '../world/index';
import { attack } from './attack';
import { findPath } from './pathfind';
import { isKing, isTribe } from './nations';
import { hostile, nationAt } from './relations';
import { G } from './state';
import { tryStep } from './step';
import type { NationNo, Unit } from './types';

export type WalkResult =
  | 'there'
  | 'blocked'
  | 'nopath'
  | 'wait'
  | ReturnType<typeof tryStep>
  | ReturnType<typeof attack>;

const PASSES = 12;
const ROUTE_LIMIT = 900;

function adjacent(a: number, b: number): boolean {
  const dx = Math.abs((a % W) - (b % W));
  const dy = Math.abs(Math.floor(a / W) - Math.floor(b / W));
  return dx <= 1 && dy <= 1 && a !== b;
}

/** Whether u may start a fight with whoever holds a tile of nation other. */
function mayAttack(u: Unit, other: NationNo): boolean {
  return ((isTribe(u.n) || isKing(u.n)) && isKing(other)) || hostile(u.n, other);
}

/**
 * The tiles left of u's route to tile t: the cached ones while they still lead on from
 * where u stands, else a new search. A unit pushed off its route (a fight it survived
 * in place, a landing, a capture) would otherwise step onto a tile two away.
 */
function route(u: Unit, x: number, y: number, t: number): number[] | null {
  const here = idx(u.x, u.y);
  const cached = u.path && u.path.g === t ? u.path.p : null;
  if (cached) {
    while (cached.length > 0 && cached[0] === here) cached.shift();
    if (cached.length > 0 && adjacent(cached[0]!, here)) return cached;
  }
  const p = findPath(u, x, y, { limit: ROUTE_LIMIT, fog: false });
  if (!p || p.length === 0) {
    u.path = null;
    return null;
  }
  u.path = { g: t, p };
  return p;
}

/**
 * Walks u toward (x, y) while it lives and has moves, at most 12 steps. With attack
 * set, a unit with attack strength fights whoever hostile stands next to it or in its
 * way; without, it stops short of anyone it would have to fight ("blocked"), so a
 * standing order never starts a battle between turns. Returns "there", "blocked",
 * "nopath", "wait" (moves ran out), or the step or fight that ended the walk.
 */
export function walkTo(u: Unit, x: number, y: number, aggressive = false): WalkResult {
  const t = idx(x, y);
  const strong = UNITS[u.t].a > 0;
  for (let pass = 0; pass < PASSES && !u.dead && G.units[u.id] === u && u.mv > 0; pass++) {
    if (u.x === x && u.y === y) return 'there';
    if (Math.max(Math.abs(u.x - x), Math.abs(u.y - y)) === 1) {
      const other = nationAt(x, y);
      if (other >= 0 && other !== u.n) {
        if (aggressive && strong) {
          u.mv = Math.max(u.mv, 3);
          if (mayAttack(u, other)) return attack(u, x, y);
        }
        return 'blocked';
      }
    }
    const p = route(u, x, y, t);
    if (!p) return 'nopath';
    const next = p[0]!;
    const nx = next % W;
    const ny = (next - nx) / W;
    const holder = nationAt(nx, ny);
    const foreign = holder >= 0 && holder !== u.n;
    if (!aggressive && foreign && strong && wouldFight(u, next, holder)) {
      u.path = null;
      return 'blocked';
    }
    const r = tryStep(u, nx, ny);
    if (r.ok) {
      if (u.path && u.path.p[0] === idx(u.x, u.y)) u.path.p.shift();
      if (r.kind !== 'move') return r;
      continue;
    }
    u.path = null;
    if (r.kind === 'slow' || r.kind === 'moves') return 'wait';
    if ((r.kind === 'blocked' || r.kind === 'foreigncolony') && aggressive && strong && foreign && hostile(u.n, holder)) {
      return attack(u, nx, ny);
    }
    return r;
  }
  return 'wait';
}

/**
 * Whether a plain step of u onto tile i, held by nation holder, would be an attack: a
 * ship meeting ships at sea, a land unit meeting units or a colony on land, when the
 * two are at war (a privateer fights anyone at sea).
 */
function wouldFight(u: Unit, i: number, holder: NationNo): boolean {
  const ship = UNITS[u.t].sea === 1;
  const water = (G.map.w[i] ?? 0) > 0;
  if (ship !== water) return false;
  return hostile(u.n, holder) || (ship && u.t === 'privateer');
}
