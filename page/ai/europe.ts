// A computer nation's business in its home port: muskets for its ships, new ships,
// people recruited or trained for its colonies, and artillery.
import { UNITS, UNSKILLED, type ProfId, type UnitKey } from '../rules/index';
import {
  G, age, clamp, docked, europeanNation, nCols, nUnits, purchase, recruit, recruitCost, shipCost, train, trainCost, R,
  type NationNo,
} from '../engine/index';
import { atWarWithNation } from './plan';
import { PATH_MILITARY, PATH_POLITICS, PATH_RELIGION, byLevel } from './tables';

const SHIP_CAP = [2, 2, 3, 4, 6];
const QUAY_TARGET = [2, 3, 3, 4, 6];
const MOST_PEOPLE = 3;

/** Experts wanted, in order, each with its share of the colony count (0: not wanted). */
function expertTargets(path: number, stage: number): [ProfId, number][] {
  return [
    ['carpenter', 0.6],
    ['farmer', 0.5],
    ['statesman', path === PATH_POLITICS ? 0.9 : 0.5],
    ['lumber', 0.4],
    ['ore', 0.25],
    ['smith', 0.25],
    ['preacher', path === PATH_RELIGION ? 0.5 : 0],
    ['weaver', 0.5],
    ['distiller', 0.5],
    ['soldier', stage >= 1 ? 0.8 : 0],
  ];
}

const STANDING: Partial<Record<ProfId, number>> = { criminal: 0, servant: 1, free: 2, convert: 2 };

/** The pool slot of the emigrant of the best standing; the first among equals. */
export function bestSlot(pool: readonly ProfId[]): number {
  let best = 0;
  let bestRank = -1;
  pool.forEach((p, k) => {
    const rank = STANDING[p] ?? (UNSKILLED.includes(p) ? 2 : 3);
    if (rank > bestRank) {
      bestRank = rank;
      best = k;
    }
  });
  return best;
}

/** Purchases in Europe for a computer nation. */
export function europeBusiness(n: NationNo, L: number, stage: number, colonists: number): void {
  const nation = europeanNation(n);
  if (!nation) return;
  nation.wantGuns = stage >= 1 || nation.path === PATH_MILITARY || atWarWithNation(n) ? 1 : 0;
  const cols = nCols(n);
  if (cols.length === 0 && G.turn < 6) return;
  const transports = (): number => nUnits(n).filter((u) => UNITS[u.t].sea && UNITS[u.t].a === 0).length;
  const have = transports();
  const wanted = clamp(1 + Math.floor(colonists / 13), 1, byLevel(SHIP_CAP, L));
  const short = have < wanted && have >= 1 && age() > 30;
  if (have < wanted) {
    const type: UnitKey = have > 0
      ? (colonists > 50 && nation.gold > 3200 ? 'galleon' : 'merchantman')
      : (nation.gold >= 2000 ? 'merchantman' : 'caravel');
    if (nation.gold > shipCost(n, type) + (have > 0 ? 100 : 0)) {
      const ship = purchase(n, type);
      if (ship) ship.ord = 'auto';
    }
  }
  if (transports() === 0) return;
  people(n, L, stage, colonists, short, cols.length);
  const guns = nUnits(n).filter((u) => u.t === 'artillery').length;
  if (nation.gold > 1200 + shipCost(n, 'artillery') && stage >= 1 && L >= 2 && guns < cols.length * (stage >= 2 ? 2 : 1)) {
    purchase(n, 'artillery');
  }
}

function people(n: NationNo, L: number, stage: number, colonists: number, short: boolean, colonies: number): void {
  const nation = europeanNation(n)!;
  const quay = docked(n).filter((u) => UNITS[u.t].person).length;
  const reserve = (short ? 700 : 100) + (4 - L) * 120;
  const targets = expertTargets(nation.path, stage);
  for (let bought = 0; bought < MOST_PEOPLE && quay + bought < byLevel(QUAY_TARGET, L); bought++) {
    const have: Record<string, number> = {};
    for (const c of nCols(n)) for (const p of c.p) have[p.prof] = (have[p.prof] ?? 0) + 1;
    const expert = targets.find(([prof, share]) =>
      share > 0 && (have[prof] ?? 0) < colonies * share && nation.gold > trainCost(prof) + reserve);
    if (L >= 2 && expert && colonists > 8 && R() < 0.5) {
      if (!train(n, expert[0])) break;
    } else if (nation.gold > recruitCost(n) + reserve) {
      if (!recruit(n, bestSlot(nation.pool))) break;
    } else break;
  }
}
