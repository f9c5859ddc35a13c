// Putting a unit on a tile without a step: returning from Europe, landing from a
// carrier, being carried off after a fight. The unit is filed on its new tile and a
// European owner explores around it.
import { inb } from '../world/index';
import { G, fileUnit } from './state';
import { reveal, sight } from './tiles';
import type { Unit } from './types';

/**
 * Takes u off its carrier's passenger list, so that it takes no slot there and is not
 * lost with the carrier later; nothing for a unit that is not aboard.
 */
export function leaveCarrier(u: Unit): void {
  if (!u.in) return;
  const pax = G.units[u.in]?.pax;
  const k = pax ? pax.indexOf(u.id) : -1;
  if (k >= 0) pax!.splice(k, 1);
  u.in = 0;
}

/** Whoever is aboard u stands where u stands, as from the moment of boarding. */
export function carryAlong(u: Unit): void {
  for (const id of u.pax ?? []) {
    const p = G.units[id];
    if (p?.in !== u.id) continue;
    p.x = u.x;
    p.y = u.y;
    carryAlong(p);
  }
}

function putOn(u: Unit, x: number, y: number): void {
  u.x = x;
  u.y = y;
  carryAlong(u);
  fileUnit(u);
  reveal(u.n, x, y, sight(u));
}

/** Moves u to (x, y) at no cost, from wherever it is: another tile, a carrier or Europe. */
export function placeUnit(u: Unit, x: number, y: number): void {
  // A record kept after its unit left the game must not come back onto a tile list.
  if (u.dead || !inb(x, y)) return;
  leaveCarrier(u);
  u.eu = 0;
  putOn(u, x, y);
}

/** Takes u off its carrier onto (x, y); its moves are the caller's to set. */
export function unboard(u: Unit, x: number, y: number): void {
  if (u.dead || !inb(x, y)) return;
  leaveCarrier(u);
  putOn(u, x, y);
}
