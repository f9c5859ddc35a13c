// Who a nation number stands for: the four European nations (0–3), the tribes on the map
// (4–11), the crowns' forces (12–15), and each European nation's advantages as the rules
// apply them. Every rule that asks which nation it deals with asks here.
import { DUTCH_SELL, ENGLAND_SEA, FRANCE_FURS, FRANCE_TRADE, SPAIN_NATIONS, SPAIN_VILLAGE } from '../rules/index';
import { G } from './state';
import type { NationNo, NationState } from './types';

export const ENGLAND = 0;
export const FRANCE = 1;
export const SPAIN = 2;
export const NETHERLANDS = 3;

const EUROPEANS = 4;
const FIRST_TRIBE = 4;
const FIRST_CROWN = 12;
const CROWNS_END = 16;

export function isEuropean(n: NationNo): boolean {
  return Number.isInteger(n) && n >= 0 && n < EUROPEANS;
}

/** A tribe acting on the map: tribe index + 4. */
export function isTribe(n: NationNo): boolean {
  return Number.isInteger(n) && n >= FIRST_TRIBE && n < FIRST_CROWN;
}

/** A crown's forces: 12 + the nation they belong to. */
export function isKing(n: NationNo): boolean {
  return Number.isInteger(n) && n >= FIRST_CROWN && n < CROWNS_END;
}

/** The nation number under which a tribe (index into TRIBES) acts on the map. */
export function tribeNation(tribe: number): NationNo {
  return tribe + FIRST_TRIBE;
}

/** The tribe index of a tribe's nation number. */
export function tribeOf(n: NationNo): number {
  return n - FIRST_TRIBE;
}

/** The European nation whose crown a crown's force serves. */
export function kingOf(n: NationNo): NationNo {
  return n - FIRST_CROWN;
}

/** The number under which the king's forces against nation n act. */
export function crownOf(n: NationNo): NationNo {
  return n + FIRST_CROWN;
}

/** The record of a European nation; undefined for tribes, crowns and anything else. */
export function europeanNation(n: NationNo): NationState | undefined {
  return isEuropean(n) ? G.nations[n] : undefined;
}

/** Whether the nation has declared independence and not yet won it. */
export function atWarWithKing(n: NationNo): boolean {
  const nation = europeanNation(n);
  return !!nation && nation.rev !== null && !nation.free;
}

/** What sets a European nation apart in the rules; neutral values for everyone else. */
export interface Advantage {
  /** Factor on the crosses its colonies gather (England's larger emigration). */
  readonly crosses: number;
  /** Extra moves per turn for its ships. */
  readonly shipMoves: number;
  /** Percent in naval combat against a European nation or a crown force. */
  readonly sea: number;
  /** Factor on every increase of a tribe's anger against it (its settling). */
  readonly anger: number;
  /** Percent villages pay more for its goods. */
  readonly villageTrade: number;
  /** Percent more furs from its trappers. */
  readonly furs: number;
  /** Percent when attacking a unit that stands in a native village. */
  readonly villageAttack: number;
  /** Percent in any combat against a European nation or a crown force. */
  readonly nations: number;
  /** Percent on every sale in Europe. */
  readonly sell: number;
}

const PLAIN: Advantage = Object.freeze({
  crosses: 1, shipMoves: 0, sea: 0, anger: 1, villageTrade: 0, furs: 0, villageAttack: 0, nations: 0, sell: 0,
});

/** The advantages by nation number 0–3. */
export const ADVANTAGES: readonly Advantage[] = Object.freeze([
  Object.freeze({ ...PLAIN, crosses: 4 / 3, shipMoves: 1, sea: ENGLAND_SEA }),
  Object.freeze({ ...PLAIN, anger: 0.5, villageTrade: FRANCE_TRADE, furs: FRANCE_FURS }),
  Object.freeze({ ...PLAIN, villageAttack: SPAIN_VILLAGE, nations: SPAIN_NATIONS }),
  Object.freeze({ ...PLAIN, sell: DUTCH_SELL }),
]);

/** The nation's advantages; a tribe or crown has none. */
export function advantage(n: NationNo): Advantage {
  return isEuropean(n) ? ADVANTAGES[n]! : PLAIN;
}
