// Goods in a carrier's hold: lots of up to 100 of one good, one lot per slot, kept in
// loading order. These only move goods in and out of the hold; the caller takes them
// from, or puts them into, a store or the market.
import { NG } from '../rules/index';
import { holdFree } from './units';
import type { Unit } from './types';

/** The most one slot holds of a good. */
export const LOT = 100;

/**
 * Loads up to q of good g: first tops up the unit's lots of g that are not full, in
 * list order, then opens new lots while slots are free. Returns the amount loaded.
 */
export function loadGood(u: Unit, g: number, q: number): number {
  const hold = u.hold;
  if (!hold || !(q > 0) || !Number.isInteger(g) || g < 0 || g >= NG) return 0;
  // What went in is counted apart from what is left, so that "as much as fits" (an
  // endless amount) reports the amount loaded.
  let left = q;
  let loaded = 0;
  for (const lot of hold) {
    if (left <= 0) break;
    if (lot.g !== g || lot.q >= LOT) continue;
    const add = Math.min(LOT - lot.q, left);
    lot.q += add;
    left -= add;
    loaded += add;
  }
  for (let free = holdFree(u); left > 0 && free > 0; free--) {
    const add = Math.min(LOT, left);
    hold.push({ g, q: add });
    left -= add;
    loaded += add;
  }
  return loaded;
}

/** Takes up to q of good g out of the unit's lots in list order; empty lots are dropped. Returns the amount taken. */
export function unloadGood(u: Unit, g: number, q: number): number {
  const hold = u.hold;
  if (!hold || !(q > 0)) return 0;
  let left = q;
  let taken = 0;
  for (const lot of hold) {
    if (left <= 0) break;
    if (lot.g !== g) continue;
    const take = Math.min(lot.q, left);
    lot.q -= take;
    left -= take;
    taken += take;
  }
  // In place, so that whoever holds the list sees the lots that are left.
  let keep = 0;
  for (const lot of hold) if (lot.q > 0) hold[keep++] = lot;
  hold.length = keep;
  return taken;
}
