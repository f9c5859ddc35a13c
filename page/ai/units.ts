// The turn of each computer unit by its kind, with the scouts, missionaries and
// treasure trains; ships, soldiers and settlers have their own files.
import { UNITS } from '../rules/index';
import { H, W, dist, idx } from '../world/index';
import {
  G, R, autoWagon, cashTreasure, chief, coastal, colAt, has, isLand, mission, nUnits, walkTo, type Unit, type Village,
} from '../engine/index';
import { pioneerTurn, settlerTurn } from './settlers';
import { nearestCoastal, shipTurn } from './ships';
import { soldierTurn } from './soldiers';

const SCOUT_ROUNDS = 5;
const VISIT_RANGE = 13;
const RUIN_RANGE = 11;
const WANDER_TRIES = 30;
const WANDER_SEEN = 25;
const MISSION_RANGE = 17;

/** One computer unit's turn. */
export function unitTurn(u: Unit, L: number, stage: number): void {
  const type = UNITS[u.t];
  if (type.sea) {
    shipTurn(u);
    return;
  }
  if (u.in || u.eu) return;
  if (u.t === 'wagon') {
    u.ord = 'auto';
    autoWagon(u);
  } else if (u.t === 'treasure') treasureTurn(u);
  else if (type.mil) soldierTurn(u, L, stage);
  else if (u.t === 'scout') scoutTurn(u);
  else if (u.t === 'missionary') missionaryTurn(u, L, stage);
  else if (u.t === 'pioneer') pioneerTurn(u, L, stage);
  else settlerTurn(u, L, stage);
}

/** In an own coastal colony a treasure is sold, unless a galleon can carry it; elsewhere it heads there. */
export function treasureTurn(u: Unit): void {
  const here = colAt(idx(u.x, u.y));
  if (here && here.n === u.n && coastal(here.x, here.y)) {
    if (has(u.n, 'pirezda') || !nUnits(u.n).some((s) => s.t === 'galleon')) cashTreasure(u);
    return;
  }
  const best = nearestCoastal(u);
  if (best) walkTo(u, best.x, best.y);
}

function nearestVillage(u: Unit, ok: (v: Village) => boolean, range: number): Village | null {
  let best: Village | null = null;
  for (const v of G.villages) if (dist(v, u) <= range && ok(v) && (!best || dist(v, u) < dist(best, u))) best = v;
  return best;
}

/** A scout visits chiefs, explores ruins, and wanders into the unknown. */
export function scoutTurn(u: Unit): void {
  const nation = G.nations[u.n]!;
  const bit = 1 << u.n;
  for (let round = 0; round < SCOUT_ROUNDS && u.mv > 0 && !u.dead && G.units[u.id] === u; round++) {
    const village = nearestVillage(u, (v) =>
      !(v.visited & bit) && (nation.tribe[v.tribe]?.anger ?? 0) < 60 && !!nation.seen[idx(v.x, v.y)], VISIT_RANGE);
    const target = village ?? ruin(u) ?? wander(u);
    if (!target) return;
    const x = u.x;
    const y = u.y;
    const r = walkTo(u, target.x, target.y);
    if (u.dead || G.units[u.id] !== u) return;
    if (village && dist(u, village) <= 1) {
      chief(u, village);
      return;
    }
    if (r !== 'there' && u.x === x && u.y === y) return;
  }
}

function ruin(u: Unit): { x: number; y: number } | null {
  const seen = G.nations[u.n]!.seen;
  let best: { x: number; y: number } | null = null;
  for (const key of Object.keys(G.map.ruin)) {
    const i = Number(key);
    const p = { x: i % W, y: Math.floor(i / W) };
    if (seen[i] && dist(p, u) <= RUIN_RANGE && (!best || dist(p, u) < dist(best, u))) best = p;
  }
  return best;
}

// The first of up to 30 random tiles nearby that is unseen land; the last tries take seen land too.
function wander(u: Unit): { x: number; y: number } | null {
  const seen = G.nations[u.n]!.seen;
  for (let k = 0; k < WANDER_TRIES; k++) {
    const x = Math.max(1, Math.min(W - 2, u.x + R.int(-9, 9)));
    const y = Math.max(1, Math.min(H - 2, u.y + R.int(-9, 9)));
    const i = idx(x, y);
    if (isLand(i) && (!seen[i] || k >= WANDER_SEEN)) return { x, y };
  }
  return null;
}

/** A missionary founds a mission in the nearest village that has none, else acts as a settler. */
export function missionaryTurn(u: Unit, L: number, stage: number): void {
  const tribes = G.nations[u.n]!.tribe;
  const v = nearestVillage(u, (w) => !w.mission && !!tribes[w.tribe]?.met && !tribes[w.tribe]?.war, MISSION_RANGE);
  if (!v) {
    settlerTurn(u, L, stage);
    return;
  }
  if (dist(u, v) > 1) walkTo(u, v.x, v.y);
  if (!u.dead && dist(u, v) <= 1) mission(u, v);
}
