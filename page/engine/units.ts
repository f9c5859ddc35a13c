// Creating and removing units, boarding them onto carriers, and counting hold room.
// Each operation keeps the tile lists of the live game current.
import { UNITS, type UnitKey } from '../rules/index';
import { carryAlong, leaveCarrier } from './placing';
import { G, fileUnit, unfileUnit } from './state';
import type { NationNo, Unit } from './types';

/**
 * A new unit with the next id and a full turn's moves; extra's fields (which may place
 * it aboard or in Europe) override the defaults. A type with holds starts with them empty.
 */
export function addUnit(n: NationNo, type: UnitKey, x: number, y: number, extra: Partial<Unit> = {}): Unit {
  const u: Unit = { id: G.next++, n, t: type, x, y, mv: UNITS[type].mv * 3, prof: 'free', ord: null };
  // A field set to undefined would not survive a save, so it is not copied.
  for (const [key, value] of Object.entries(extra)) {
    if (value !== undefined) (u as unknown as Record<string, unknown>)[key] = value;
  }
  if ((UNITS[u.t]?.hold ?? 0) > 0) u.hold = [];
  G.units[u.id] = u;
  fileUnit(u);
  return u;
}

/**
 * Takes u out of the game with everything it carries; its record is marked dead for
 * anyone still holding it.
 */
export function removeUnit(u: Unit): void {
  unfileUnit(u);
  // Whatever rides along sinks too, down to a wagon's own cargo.
  for (const p of cargoUnits(u)) removeUnit(p);
  const carrier = u.in ? G.units[u.in] : undefined;
  if (carrier?.pax) carrier.pax = carrier.pax.filter((id) => id !== u.id);
  delete G.units[u.id];
  u.dead = 1;
}

/** The units listed as carried that still exist. */
export function cargoUnits(u: Unit): Unit[] {
  const out: Unit[] = [];
  for (const id of u.pax ?? []) {
    const p = G.units[id];
    if (p) out.push(p);
  }
  return out;
}

/** Slots taken: one per goods lot and per carried unit, six for a treasure. */
export function holdsUsed(u: Unit): number {
  let used = u.hold?.length ?? 0;
  for (const p of cargoUnits(u)) used += p.t === 'treasure' ? 6 : 1;
  return used;
}

export function holdFree(u: Unit): number {
  return (UNITS[u.t]?.hold ?? 0) - holdsUsed(u);
}

/** Puts u aboard ship when there is room; its moves are left as they are. */
export function board(u: Unit, ship: Unit): boolean {
  // A removed record would carry its passenger out of the game; a carrier that is itself
  // aboard takes no one, so no unit ever ends up carrying its own carrier.
  if (u === ship || u.in === ship.id || u.dead || ship.dead || ship.in) return false;
  if (holdFree(ship) < (u.t === 'treasure' ? 6 : 1)) return false;
  // Straight from another carrier: it gives up its slot there.
  leaveCarrier(u);
  u.in = ship.id;
  u.ord = null;
  u.path = null;
  u.x = ship.x;
  u.y = ship.y;
  carryAlong(u);
  (ship.pax ??= []).push(u.id);
  fileUnit(u);
  return true;
}
