// A unit trying to enter a neighbouring tile: moving, boarding, putting in at port,
// touching land or a foreign colony, stopping at a village, meeting tribes and other
// nations, exploring ruins, or attacking whoever holds the tile.
import { NATIONS, TRIBES, TRIBE_GOALS, UNITS } from '../rules/index';
import { idx, inb } from '../world/index';
import { attack, type FightRecord } from './attack';
import { stepCost } from './movecost';
import { isEuropean } from './nations';
import { placeUnit } from './placing';
import { isHuman, note } from './queries';
import { hostile } from './relations';
import { exploreRuin } from './ruins';
import { G, R, colAt, unitsAt, vilAt } from './state';
import { isLand } from './tiles';
import { board, cargoUnits, holdFree } from './units';
import type { Colony, NationNo, Unit, Village } from './types';

const SEA_STEP = 3;
const LAKE = 3;
const SEA_LANE = 2;
const MEET_RANGE = 2;

/** What became of a step; ok when the unit moved or acted. */
export type StepResult =
  | { ok: false; kind: 'moves' | 'edge' | 'land' | 'water' | 'slow' }
  | { ok: true; kind: 'port'; c: Colony }
  | { ok: false; kind: 'landfall'; x: number; y: number }
  | { ok: false; kind: 'tradecolony' | 'foreigncolony'; c: Colony }
  | { ok: false; kind: 'blocked'; n?: NationNo }
  | { ok: true; kind: 'move'; lane?: boolean }
  | { ok: true; kind: 'board'; s: Unit }
  | { ok: false; kind: 'village'; v: Village }
  | { ok: true; kind: 'ruin'; e: string }
  | FightRecord;

export interface StepOptions {
  /** Attack even a nation that is not hostile: the player has accepted that it means war. */
  force?: boolean;
}

/** Unit u tries to step onto its neighbour (x, y). */
export function tryStep(u: Unit, x: number, y: number, o: StepOptions = {}): StepResult {
  if (u.mv <= 0) return { ok: false, kind: 'moves' };
  if (!inb(x, y)) return { ok: false, kind: 'edge' };
  const i = idx(x, y);
  const colony = colAt(i);
  const occupier = unitsAt(x, y)[0]?.n ?? -1;
  const foreign = occupier >= 0 && occupier !== u.n;
  const type = UNITS[u.t];

  if (type.sea) {
    if (isLand(i) || G.map.w[i] === LAKE) {
      if (colony && colony.n === u.n) {
        moveUnit(u, x, y, SEA_STEP);
        return { ok: true, kind: 'port', c: colony };
      }
      if (isLand(i) && cargoUnits(u).length > 0) return { ok: false, kind: 'landfall', x, y };
      if (colony && isEuropean(colony.n)) return { ok: false, kind: 'tradecolony', c: colony };
      return { ok: false, kind: 'land' };
    }
    if (foreign) {
      // A privateer flies no flag: it takes on anyone it meets at sea.
      if (type.a > 0 && (hostile(u.n, occupier) || u.t === 'privateer')) return attackOrBlocked(u, x, y, occupier);
      return { ok: false, kind: 'blocked', n: occupier };
    }
    moveUnit(u, x, y, SEA_STEP);
    if (isEuropean(u.n)) meetNeighbours(u, x, y);
    return { ok: true, kind: 'move', lane: G.map.w[i] === SEA_LANE };
  }

  if (!isLand(i)) {
    const need = u.t === 'treasure' ? 6 : 1;
    const ship = unitsAt(x, y).find((s) => s.n === u.n && UNITS[s.t].sea && holdFree(s) >= need);
    if (ship && board(u, ship)) {
      u.mv = 0;
      return { ok: true, kind: 'board', s: ship };
    }
    return { ok: false, kind: 'water' };
  }
  const village = vilAt(i);
  if (village) return { ok: false, kind: 'village', v: village };
  if (colony && colony.n !== u.n) {
    if (type.a > 0 && (hostile(u.n, colony.n) || o.force)) return attackOrBlocked(u, x, y, colony.n);
    return { ok: false, kind: 'foreigncolony', c: colony };
  }
  if (foreign) {
    if (type.a > 0 && (hostile(u.n, occupier) || o.force)) return attackOrBlocked(u, x, y, occupier);
    return { ok: false, kind: 'blocked', n: occupier };
  }
  const cost = stepCost(u, idx(u.x, u.y), i);
  // Short of moves, the step may still succeed; with a whole turn's moves it always does.
  if (cost > u.mv && u.mv < type.mv * 3 && R() > u.mv / cost) {
    u.mv = 0;
    return { ok: false, kind: 'slow' };
  }
  moveUnit(u, x, y, cost);
  if (!isEuropean(u.n)) return { ok: true, kind: 'move' };
  meetNeighbours(u, x, y);
  if (G.map.ruin[i] && !u.dead) return { ok: true, kind: 'ruin', e: exploreRuin(u, i) };
  return { ok: true, kind: 'move' };
}

function attackOrBlocked(u: Unit, x: number, y: number, n: NationNo): StepResult {
  const r = attack(u, x, y);
  return r.ok ? r : { ok: false, kind: 'blocked', n };
}

/** Moves u onto (x, y) for cost thirds, with whoever it carries; a standing watch ends. */
export function moveUnit(u: Unit, x: number, y: number, cost: number): void {
  const ox = u.x;
  const oy = u.y;
  placeUnit(u, x, y);
  u.mv = Math.max(0, u.mv - cost);
  if (u.ord === 'fort' || u.ord === 'sentry') u.ord = null;
  G.trace?.(u, ox, oy);
}

/** The words of a first meeting, "den Franzosen" and not "den Franzosenn". */
function meetText(other: NationNo): string {
  return `Wir sind den ${NATIONS[other]!.adj}n begegnet.`.replace('ernn', 'ern').replace('enn', 'en');
}

/** A European unit at (x, y) meets every tribe and nation within two tiles it has not met yet. */
export function meetNeighbours(u: Unit, x: number, y: number): void {
  const nation = G.nations[u.n];
  if (!nation || !isEuropean(u.n)) return;
  for (let yy = y - MEET_RANGE; yy <= y + MEET_RANGE; yy++) {
    for (let xx = x - MEET_RANGE; xx <= x + MEET_RANGE; xx++) {
      if (!inb(xx, yy)) continue;
      const i = idx(xx, yy);
      const v = vilAt(i);
      const standing = v ? nation.tribe[v.tribe] : undefined;
      if (v && standing && !standing.met) {
        standing.met = 1;
        if (isHuman(u.n)) {
          const tribe = TRIBES[v.tribe]!;
          note(u.n, 'meet', `Wir sind den ${tribe.n} begegnet. ${TRIBE_GOALS[tribe.goal]}`, v.x, v.y, { tribe: v.tribe, now: 1 });
        }
      }
      const other = colAt(i)?.n ?? unitsAt(xx, yy)[0]?.n ?? -1;
      if (!isEuropean(other) || other === u.n || nation.met[other]) continue;
      nation.met[other] = 1;
      G.nations[other]!.met[u.n] = 1;
      note(u.n, 'meet', meetText(other), xx, yy);
      note(other, 'meet', meetText(u.n), xx, yy);
    }
  }
}
