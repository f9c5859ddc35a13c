// A colony's standing figures (rebel share, store limit, production bonus) and its
// membership: colonists joining with their equipment, leaving, and unlearning a trade.
import { GI, UNITS, UNSKILLED, type ProfId, type UnitKey } from '../rules/index';
import { clamp } from '../world/index';
import { carried } from './equipment';
import { has } from './queries';
import { addUnit, removeUnit } from './units';
import type { Colonist, Colony, Unit } from './types';

/** Rebel points a colony can hold at most: 34 per colonist and 20 more. */
export function libCap(c: Colony): number {
  return c.p.length * 34 + 20;
}

/** The share of the colony behind the liberty movement, 0 to 1. */
export function sol(c: Colony): number {
  return clamp(c.lib / libCap(c) + (has(c.n, 'munquez') ? 0.05 : 0), 0, 1);
}

/** The most of any good but food the store keeps: 100, and 100 more per warehouse level. */
export function storeCap(c: Colony): number {
  return 100 + 100 * (c.b.store ?? 0);
}

/** What every worker gains (or loses): rebels lift the work, many loyalists drag it down. */
export function solMod(c: Colony): number {
  const s = sol(c);
  const tories = Math.round(c.p.length * (1 - s));
  return (s >= 1 ? 2 : s >= 0.5 ? 1 : 0) - (tories > 9 ? 1 : 0) - (tories > 15 ? 1 : 0);
}

/**
 * A person joins the colony: a new colonist without work, its muskets, horses and tools
 * into the store, and the unit leaves the game. Anything but a person is refused (null).
 */
export function joinColony(u: Unit, c: Colony): Colonist | null {
  if (!UNITS[u.t]?.person || u.dead) return null;
  const entry: Colonist = { prof: u.prof || 'free', job: null, tile: null };
  c.p.push(entry);
  const [muskets, horses, tools] = carried(u);
  c.s[GI.muskets] = (c.s[GI.muskets] ?? 0) + muskets!;
  c.s[GI.horses] = (c.s[GI.horses] ?? 0) + horses!;
  c.s[GI.tools] = (c.s[GI.tools] ?? 0) + tools!;
  removeUnit(u);
  return entry;
}

/** An expert may give up the trade and become a free colonist again. */
export function canUnlearn(prof: ProfId): boolean {
  return !UNSKILLED.includes(prof);
}

/**
 * The colonist at index leaves as a unit of the given type on the colony's tile, with no
 * moves left this turn. The last colonist stays (null).
 */
export function leaveColony(c: Colony, index: number, type: UnitKey = 'colonist'): Unit | null {
  if (c.p.length <= 1 || !Number.isInteger(index) || index < 0 || index >= c.p.length) return null;
  if (!UNITS[type]?.person) return null;
  const [entry] = c.p.splice(index, 1);
  return addUnit(c.n, type, c.x, c.y, { prof: entry!.prof, mv: 0 });
}
