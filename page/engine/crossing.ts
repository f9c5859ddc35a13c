// Europe beyond the sea lanes: ships crossing there and back, and the emigrants who
// wait on the docks and come by the colonies' crosses or for gold.
import { NATIONS, PROF, TRAIN, UNITS, type ProfId } from '../rules/index';
import { DIRS, idx, inb } from '../world/index';
import { dockUnit } from './europe';
import { maxMoves } from './movecost';
import { unitName } from './names';
import { atWarWithKing, europeanNation } from './nations';
import { placeUnit } from './placing';
import { has, isHuman, nCols, note, nUnits, pc } from './queries';
import { G, R, fileUnit, unitsAt } from './state';
import { cashTreasure } from './treasure';
import { cargoUnits } from './units';
import type { NationNo, Unit } from './types';

const EXPERTS = Object.keys(TRAIN) as ProfId[];
const POOL = 3;

/**
 * A profession for the recruit pool: criminals and servants (none with the father who
 * lets the nation choose), mostly free colonists, else an expert drawn evenly.
 */
export function drawEmigrant(n: NationNo): ProfId {
  const r = R();
  if (!has(n, 'tolvenhurst')) {
    if (r < 0.22) return 'criminal';
    if (r < 0.5) return 'servant';
  }
  if (r < 0.72) return 'free';
  return R.pick(EXPERTS) ?? 'free';
}

/** Turns a crossing takes either way: one with the navigator among the fathers. */
export function crossTime(n: NationNo): number {
  return has(n, 'tessaro') ? 1 : 2;
}

/** A ship on the map sets out for the home port, taking whoever is aboard. */
export function sailEurope(ship: Unit): boolean {
  if (ship.dead || !UNITS[ship.t]?.sea || ship.in || ship.eu) return false;
  ship.ret = { x: ship.x, y: ship.y };
  ship.eu = 'to';
  ship.eta = crossTime(ship.n);
  ship.path = null;
  fileUnit(ship);
  return true;
}

/**
 * A ship in port starts back for the colonies. One under repair stays until it is
 * seaworthy again; automatic ships keep their order, any other is cleared.
 */
export function sailHome(ship: Unit): boolean {
  if (ship.dead || ship.eu !== 'port' || (ship.rep ?? 0) > 0) return false;
  ship.eu = 'from';
  ship.eta = crossTime(ship.n);
  if (ship.ord !== 'auto') ship.ord = null;
  return true;
}

const foreignAt = (n: NationNo, x: number, y: number): boolean => unitsAt(x, y).some((v) => v.n !== n);
// Open water a ship can sail on; a lake beside the lanes would trap it.
const openWater = (x: number, y: number): boolean => inb(x, y) && [1, 2].includes(G.map.w[idx(x, y)] ?? 0);

/** Where a returning ship comes out: its old place, or beside it when a foreigner holds it. */
export function landingTile(ship: Unit): { x: number; y: number } {
  const at = ship.ret ?? europeanNation(ship.n)?.start ?? { x: ship.x, y: ship.y };
  if (!foreignAt(ship.n, at.x, at.y)) return { x: at.x, y: at.y };
  for (const [dx, dy] of DIRS) {
    const x = at.x + dx;
    const y = at.y + dy;
    if (openWater(x, y) && !foreignAt(ship.n, x, y)) return { x, y };
  }
  return { x: at.x, y: at.y };
}

function arrive(ship: Unit): void {
  ship.eu = 'port';
  for (const p of cargoUnits(ship)) {
    if (p.t === 'treasure') {
      cashTreasure(p, true);
      continue;
    }
    p.in = 0;
    p.eu = 'dock';
  }
  ship.pax = [];
  if (ship.ord !== 'auto') note(ship.n, 'europe', `${unitName(ship)} ist in ${NATIONS[ship.n]!.home} eingelaufen.`, null, null, { eu: 1 });
}

function comeBack(ship: Unit): void {
  const { x, y } = landingTile(ship);
  placeUnit(ship, x, y);
  ship.mv = maxMoves(ship);
  if (ship.ord !== 'auto') note(ship.n, 'ship', `${unitName(ship)} ist zurück in der Solvanei.`, x, y, { u: ship.id });
}

/** The crossing step of the nation's turn: ships at sea come a turn closer, and arrive. */
export function shipsArrive(n: NationNo): void {
  for (const u of nUnits(n)) {
    if (u.dead || (u.eu !== 'to' && u.eu !== 'from')) continue;
    // A ship put to sea without a crossing time arrives in this turn rather than never.
    u.eta = Math.max(0, (u.eta ?? 1) - 1);
    if (u.eta > 0) continue;
    if (u.eu === 'to') arrive(u);
    else comeBack(u);
  }
}

/** Crosses the nation needs for its next emigrant: more with every one and every colonist. */
export function crossNeed(n: NationNo): number {
  const nation = europeanNation(n);
  let colonists = 0;
  for (const c of nCols(n)) colonists += c.p.length;
  return (8 + 1.5 * (nation?.recruitN ?? 0) + 0.35 * colonists) * pc() ** 1.35;
}

/** Gold to recruit an emigrant now: less the nearer the crosses are to bringing one anyway. */
export function recruitCost(n: NationNo): number {
  const nation = europeanNation(n);
  const base = 150 + 7 * (nation?.recruitN ?? 0);
  const near = (nation?.crosses ?? 0) / crossNeed(n);
  return Math.max(80, Math.round(base * (1 - 0.6 * near) * Math.sqrt(pc())));
}

const validSlot = (slot: number): boolean => Number.isInteger(slot) && slot >= 0 && slot < POOL;

/** The emigrant in the pool slot goes to the docks and a new one takes the place; null for no slot. */
export function immigrate(n: NationNo, slot: number): Unit | null {
  const nation = europeanNation(n);
  if (!nation || !validSlot(slot)) return null;
  const prof = nation.pool[slot] ?? 'free';
  nation.pool[slot] = drawEmigrant(n);
  nation.recruitN++;
  return dockUnit(n, prof);
}

/** Recruits the emigrant in the slot for gold; the crosses gathered start over. Null when refused. */
export function recruit(n: NationNo, slot: number): Unit | null {
  const nation = europeanNation(n);
  if (!nation || !validSlot(slot) || atWarWithKing(n)) return null;
  const cost = recruitCost(n);
  if (nation.gold < cost) return null;
  nation.gold -= cost;
  nation.crosses = 0;
  return immigrate(n, slot);
}

/**
 * Immigration by crosses, after the ships of the turn have arrived: enough crosses bring
 * one emigrant, whom the player with the choosing father picks (the question in the news)
 * and chance picks for everybody else. Nothing while the nation fights its king.
 * Returns the emigrant when one came at once.
 */
export function crossImmigration(n: NationNo): Unit | null {
  const nation = europeanNation(n);
  if (!nation || atWarWithKing(n)) return null;
  const need = crossNeed(n);
  if (nation.crosses < need) return null;
  nation.crosses -= need;
  if (isHuman(n) && has(n, 'tolvenhurst')) {
    note(n, 'europe', 'Ein Auswanderer ist bereit. Wähle, wer kommt.', null, null, { ask: 'immigrant', now: 1, eu: 1 });
    return null;
  }
  const slot = R.int(0, POOL - 1);
  const prof = nation.pool[slot] ?? 'free';
  const u = immigrate(n, slot);
  note(n, 'europe', `Ein Auswanderer wartet in ${NATIONS[n]!.home}: ${PROF[prof]}.`, null, null, { eu: 1 });
  return u;
}
