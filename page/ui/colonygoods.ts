// Goods and people passing the colony's gate on the colony screen: loading a good from
// the store into a ship or wagon, unloading a lot, the equipment a colonist leaves with,
// leaving the colony, and a typed new name made safe.
import { GI, GOODS, UNITS, type UnitKey } from '../rules/index';
import {
  EQUIP, LOT, equip, leaveColony, loadGood, unloadGood, type Colony, type EquipKey, type Unit,
} from '../engine/index';

/** The types a colonist may leave as or be equipped as, in the menus' order. */
export const GATE_TYPES: readonly EquipKey[] = ['colonist', 'pioneer', 'soldier', 'dragoon', 'scout', 'missionary'];

const NAME_MAX = 22;
const TOOL_LOT = 20;
const MOST_TOOLS = 100;
const FORT_STAY = 3;

/**
 * Loads a click's worth of good g into u: up to 100, never more than the whole units in
 * store. The amount loaded (taken from the store); 0 when there is nothing whole to load;
 * null when there was some but the hold has no room for it.
 */
export function loadFromStore(c: Colony, u: Unit, g: number): number | null {
  const want = Math.min(LOT, Math.floor(c.s[g] ?? 0));
  if (want <= 0) return 0;
  const got = loadGood(u, g, want);
  if (got <= 0) return null;
  c.s[g] = (c.s[g] ?? 0) - got;
  return got;
}

/** Unloads the whole lot k of u into the store (which may overflow until the turn's spoilage). */
export function unloadLot(c: Colony, u: Unit, k: number): number {
  const lot = u.hold?.[k];
  if (!lot) return 0;
  const got = unloadGood(u, lot.g, lot.q);
  c.s[lot.g] = (c.s[lot.g] ?? 0) + got;
  return got;
}

export interface Kit {
  /** The sub-line: what is taken from the store, or what is missing. */
  line: string;
  ok: boolean;
}

/**
 * What equipping as a type takes from the store, with what the unit carries counted in
 * ([muskets, horses, tools]); ok when store and carried goods cover all of it.
 */
export function kitFor(c: Colony, type: EquipKey, carried: readonly number[] = [0, 0, 0]): Kit {
  if (type === 'missionary') return (c.b.church ?? 0) > 0 ? { line: '', ok: true } : { line: 'braucht eine Kirche', ok: false };
  const need = EQUIP[type];
  const parts: string[] = [];
  let ok = true;
  const goods = [['muskets', GI.muskets, 0], ['horses', GI.horses, 1], ['tools', GI.tools, 2]] as const;
  for (const [name, g, k] of goods) {
    const want = need[name];
    if (!want) continue;
    const have = (c.s[g] ?? 0) + (carried[k] ?? 0);
    if (have < want) ok = false;
    const shown = name === 'tools' ? Math.min(MOST_TOOLS, Math.floor(have / TOOL_LOT) * TOOL_LOT) || TOOL_LOT : want;
    parts.push(`${shown} ${GOODS[g]!.n}`);
  }
  return { line: parts.join(', '), ok };
}

/**
 * Colonist k leaves the colony as a unit of the type, equipped from the store, with no
 * moves left. Behind a palisade three must stay: then the refusal to show. null when the
 * type cannot be equipped or the colonist is the last.
 */
export function leaveAs(c: Colony, k: number, type: EquipKey): Unit | string | null {
  if ((c.b.fort ?? 0) > 0 && c.p.length <= FORT_STAY) return 'Hinter der Palisade müssen mindestens 3 Siedler bleiben.';
  if (!kitFor(c, type).ok) return null;
  const u = leaveColony(c, k, 'colonist');
  if (u && type !== 'colonist') equip(u, type as UnitKey, c);
  return u;
}

/** A person's type name, for the menus' "als {type}". */
export function typeName(type: EquipKey): string {
  return UNITS[type].n;
}

/** A typed colony name: markup characters and quotes left out, trimmed; empty keeps the old name. */
export function cleanName(entry: string, old: string): string {
  const name = entry.replace(/[<>&"]/g, '').trim().slice(0, NAME_MAX).trim();
  return name || old;
}
