// A computer nation's soldiers, dragoons and artillery: each guards a home colony,
// strikes at hostile neighbours it can beat, raids villages, marches on enemy colonies
// and takes back what the king's forces took.
import { GI, UNITS } from '../rules/index';
import { DIRS, dist, idx, inb } from '../world/index';
import {
  G, age, atWarWithKing, attack, bestDefender, colAt, colonyById, combat, equip, europeanNation, hostile, isEuropean,
  isKing, isLand, liberate, nCols, nUnits, nationAt, unitsAt, walkTo, type Colony, type Game, type NationNo, type Unit, type Village,
} from '../engine/index';
import { atWarWithNation, defendersAt, defendersWanted } from './plan';
import { PATH_MILITARY, PATH_POLITICS, PATH_RELIGION, byLevel } from './tables';

const THRESHOLD = [0.75, 0.65, 0.55, 0.5, 0.47];
const KING_EASE = 0.12;
const FULL_MOVE = 3;
const HORSES = GI.horses;

/** The chance of u to beat the best defender on (x, y); 0 when nobody defends it. */
export function winChance(u: Unit, x: number, y: number): number {
  const def = bestDefender(x, y, u);
  return def ? combat(u, def).p : 0;
}

const surplusAt = (c: Colony, n: NationNo, stage: number): number => defendersAt(c, n) - defendersWanted(c, n, stage);

// The colony that lacks defenders most, the nearest among equals.
function neediest(u: Unit, cols: Colony[], stage: number): Colony | null {
  let best: Colony | null = null;
  let bestSurplus = Infinity;
  for (const c of cols) {
    const s = surplusAt(c, u.n, stage);
    if (s < bestSurplus || (s === bestSurplus && best && dist(c, u) < dist(best, u))) {
      best = c;
      bestSurplus = s;
    }
  }
  return best;
}

function nearestOf<T extends { x: number; y: number }>(u: Unit, list: T[]): T | null {
  let best: T | null = null;
  for (const t of list) if (!best || dist(t, u) < dist(best, u)) best = t;
  return best;
}

// The nation's military units on the colony's tile whose home it is.
function keptAt(c: Colony, n: NationNo): number {
  let k = 0;
  for (const o of unitsAt(c.x, c.y)) if (o.n === n && o.home === c.id && UNITS[o.t].mil) k++;
  return k;
}

// How many of the nation's military units call each colony home, counted once a turn
// and kept up as units move on: the soldiers of a colony short of defenders and those on
// their way to it.
let homes: { g: Game; turn: number; n: NationNo; count: Record<number, number> } | null = null;

function homeCounts(n: NationNo): Record<number, number> {
  if (homes && homes.g === G && homes.turn === G.turn && homes.n === n) return homes.count;
  const count: Record<number, number> = {};
  for (const o of nUnits(n)) if (o.home !== undefined && UNITS[o.t].mil) count[o.home] = (count[o.home] ?? 0) + 1;
  homes = { g: G, turn: G.turn, n, count };
  return count;
}

function guarding(c: Colony, n: NationNo): number {
  return Math.max(homeCounts(n)[c.id] ?? 0, defendersAt(c, n));
}

function moveHome(u: Unit, to: Colony): void {
  const count = homeCounts(u.n);
  if (u.home !== undefined) count[u.home] = Math.max(0, (count[u.home] ?? 1) - 1);
  count[to.id] = (count[to.id] ?? 0) + 1;
  u.home = to.id;
}

/** One turn of a computer military unit. */
export function soldierTurn(u: Unit, L: number, stage: number): void {
  const n = u.n;
  const nation = europeanNation(n);
  const cols = nCols(n);
  if (!nation || cols.length === 0) return;
  let home = u.home !== undefined ? colonyById(u.home) : null;
  if (!home || home.n !== n) {
    home = neediest(u, cols, stage);
    if (!home) return;
    moveHome(u, home);
  }
  const threshold = byLevel(THRESHOLD, L);
  const full = (): boolean => u.mv >= FULL_MOVE;
  const king = atWarWithKing(n);

  if (strike(u, threshold)) return;
  if (full()) {
    for (const [dx, dy] of DIRS) {
      const c = inb(u.x + dx, u.y + dy) ? colAt(idx(u.x + dx, u.y + dy)) : null;
      if (c && isKing(c.n) && c.held === n && unitsAt(c.x, c.y).length === 0) {
        liberate(u, c);
        return;
      }
    }
  }

  const path = nation.path;
  const raider = u.t === 'artillery' || u.t === 'dragoon' || (u.t === 'soldier' && u.prof === 'soldier');
  const bold = path === PATH_MILITARY || (L >= 3 && age() > 60 && path !== PATH_RELIGION && path !== PATH_POLITICS);
  if (!king && L >= 1 && defendersAt(home, n) > defendersWanted(home, n, stage) && bold && u.raid === undefined && raider) {
    planRaid(u, home, L);
  }
  if (u.raid !== undefined) {
    const v = G.villages.find((w) => w.id === u.raid);
    if (!v) delete u.raid;
    else {
      raid(u, v);
      return;
    }
  }

  if (L >= 2 && !king && atWarWithNation(n) && defendersAt(home, n) > 1) {
    const from = home;
    const foes = G.colonies.filter((c) => isEuropean(c.n) && hostile(n, c.n) && dist(c, from) <= 11);
    const foe = nearestOf(u, foes);
    if (foe && (dist(u, foe) > 1 || winChance(u, foe.x, foe.y) > threshold - 0.1)) {
      if (walkTo(u, foe.x, foe.y, true) !== 'nopath') return;
    }
  }

  if (king && defendersAt(home, n) > 3) {
    const lost = nearestOf(u, G.colonies.filter((c) => isKing(c.n) && c.held === n && dist(c, u) <= 7));
    if (lost) {
      const empty = (): boolean => unitsAt(lost.x, lost.y).length === 0;
      // An empty one is walked up to and freed, not stormed: a unit walking with attack
      // would fight its townspeople on arrival, and a horseman often has a full move left.
      if (dist(u, lost) > 1 && empty()) walkTo(u, lost.x, lost.y);
      else if (!empty() || !full()) walkTo(u, lost.x, lost.y, true);
      if (!u.dead && isKing(lost.n) && dist(u, lost) === 1 && empty() && full()) liberate(u, lost);
      return;
    }
  }

  if (u.x !== home.x || u.y !== home.y) {
    if (walkTo(u, home.x, home.y) === 'nopath') {
      const count = homeCounts(n);
      count[home.id] = Math.max(0, (count[home.id] ?? 1) - 1);
      delete u.home;
    }
    return;
  }
  u.ord = 'fort';
  // Counted by the units that still call the colony home, so that only the surplus moves
  // on and no more of it than the colony short of defenders lacks, counting those on the
  // way: counted by heads on the tile, the whole garrison would leave at once, and the
  // colony left bare would call it back.
  if (keptAt(home, n) > defendersWanted(home, n, stage) + 1) {
    const short = cols.find((c) => c !== home && guarding(c, n) < defendersWanted(c, n, stage));
    if (short) moveHome(u, short);
  }
  if (u.t === 'soldier' && stage >= 1 && (home.s[HORSES] ?? 0) >= 50) equip(u, 'dragoon', home);
}

// Attacks the hostile neighbour (or the raid's village) with the best odds above the threshold.
function strike(u: Unit, threshold: number): boolean {
  let best: { x: number; y: number; p: number } | null = null;
  const raid = u.raid === undefined ? null : G.villages.find((v) => v.id === u.raid) ?? null;
  for (const [dx, dy] of DIRS) {
    const x = u.x + dx;
    const y = u.y + dy;
    if (!inb(x, y) || !isLand(idx(x, y))) continue;
    const holder = nationAt(x, y);
    const village = raid !== null && raid.x === x && raid.y === y;
    if (!village && (holder < 0 || holder === u.n || !hostile(u.n, holder))) continue;
    const p = winChance(u, x, y);
    const need = threshold - (isKing(holder) ? KING_EASE : 0);
    if (p > need && (!best || p > best.p)) best = { x, y, p };
  }
  if (!best || u.mv < FULL_MOVE) return false;
  attack(u, best.x, best.y);
  return true;
}

function planRaid(u: Unit, home: Colony, L: number): void {
  const nation = europeanNation(u.n)!;
  const reach = nation.path === PATH_MILITARY ? 11 : 6;
  const v = nearestOf(u, G.villages.filter((w) =>
    dist(w, home) <= reach && !(nation.tribe[w.tribe]?.ally ?? 0) && w.pop < 12 + L));
  if (v && winChance(u, v.x, v.y) > 0.42) u.raid = v.id;
}

function raid(u: Unit, v: Village): void {
  if (dist(u, v) > 1) walkTo(u, v.x, v.y);
  if (u.dead || dist(u, v) > 1 || u.mv < FULL_MOVE) return;
  if (winChance(u, v.x, v.y) > 0.4) attack(u, v.x, v.y);
  else delete u.raid;
}

