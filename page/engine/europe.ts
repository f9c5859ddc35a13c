// The home port's offers: experts trained and ships and artillery bought for gold, the
// people waiting on the quay and the ships lying in port, and boarding from the quay.
import { TRAIN, UNITS, type ProfId, type UnitKey } from '../rules/index';
import { atWarWithKing, europeanNation } from './nations';
import { nUnits, pc } from './queries';
import { addUnit, holdFree } from './units';
import type { NationNo, Unit } from './types';

/** What the home port sells besides people; anything else has no price there. */
export const EUROPE_SELLS: readonly UnitKey[] = Object.freeze(
  ['artillery', 'caravel', 'merchantman', 'galleon', 'privateer', 'frigate'] as UnitKey[],
);

// A profession that comes with its own kind of unit when it leaves for the docks.
const PROF_TYPE: Partial<Record<ProfId, UnitKey>> = { pioneer: 'pioneer', soldier: 'soldier', scout: 'scout', missionary: 'missionary' };
const PIONEER_TOOLS = 100;

/** A Europe price for the game's length: shorter games pay less, to tens of gold. */
export function scaled(v: number): number {
  return Math.round((v * Math.sqrt(pc())) / 10) * 10;
}

/**
 * A new unit of the nation in Europe, with no moves left this turn. With a type given it
 * is a free colonist of that type; else the profession decides the type (a pioneer comes
 * with 100 tools). A type with a hold lies in the port, the rest wait on the quay.
 */
export function dockUnit(n: NationNo, prof: ProfId, type?: UnitKey): Unit {
  const t: UnitKey = type ?? PROF_TYPE[prof] ?? 'colonist';
  const hold = UNITS[t].hold > 0;
  const u = addUnit(n, t, 0, 0, { prof: type ? 'free' : prof, eu: hold ? 'port' : 'dock', mv: 0, ord: null });
  if (!type && prof === 'pioneer') u.tools = PIONEER_TOOLS;
  return u;
}

/** The price of training the profession; 0 for one the home port does not teach. */
export function trainCost(prof: ProfId): number {
  const base = Object.hasOwn(TRAIN, prof) ? TRAIN[prof] : undefined;
  return base === undefined ? 0 : scaled(base);
}

/** The price of the unit type for the nation; 0 for one the home port does not sell. */
export function shipCost(n: NationNo, type: UnitKey): number {
  if (!EUROPE_SELLS.includes(type)) return 0;
  if (type === 'artillery') return scaled(europeanNation(n)?.artCost ?? UNITS.artillery.cost!);
  return scaled(UNITS[type].cost ?? 0);
}

// A price of 0 means the home port has no such offer; a rebel is served nothing at all.
function pay(n: NationNo, cost: number): boolean {
  const nation = europeanNation(n);
  if (!nation || atWarWithKing(n) || !(cost > 0) || nation.gold < cost) return false;
  nation.gold -= cost;
  return true;
}

/** Trains an expert of the profession on the quay; null when refused. */
export function train(n: NationNo, prof: ProfId): Unit | null {
  return pay(n, trainCost(prof)) ? dockUnit(n, prof) : null;
}

/** Buys a unit of the type: artillery on the quay (dearer each time), a ship in port; null when refused. */
export function purchase(n: NationNo, type: UnitKey): Unit | null {
  if (!pay(n, shipCost(n, type))) return null;
  if (type === 'artillery') europeanNation(n)!.artCost += 100;
  return dockUnit(n, 'free', type);
}

/** The nation's people and artillery waiting on the quay, in id order. */
export function docked(n: NationNo): Unit[] {
  return nUnits(n).filter((u) => u.eu === 'dock');
}

/** The nation's ships lying in its home port, in id order. */
export function inPort(n: NationNo): Unit[] {
  return nUnits(n).filter((u) => u.eu === 'port');
}

/** Takes a unit from the quay aboard a ship in port; false without a free slot. */
export function boardDock(u: Unit, ship: Unit): boolean {
  if (u.dead || ship.dead || u.eu !== 'dock' || ship.eu !== 'port' || u.n !== ship.n) return false;
  if (holdFree(ship) < 1) return false;
  u.eu = 0;
  u.in = ship.id;
  u.ord = null;
  (ship.pax ??= []).push(u.id);
  return true;
}
