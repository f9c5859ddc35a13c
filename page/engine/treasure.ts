// Treasure sold through the crown: how much of its value the nation keeps, by who
// carried it to Europe, the crown's tax and whether the nation still bows to its king.
import { atWarWithKing, europeanNation } from './nations';
import { formatWhole } from './names';
import { has, note } from './queries';
import { removeUnit } from './units';
import type { Unit } from './types';

/** The crown's share in percent: the tax on the nation's own ship, else at least half. */
export function crownShare(u: Unit, carried: boolean): number {
  const tax = europeanNation(u.n)?.tax ?? 0;
  if (carried || has(u.n, 'pirezda')) return tax;
  return Math.min(90, Math.max(50, 2 * tax));
}

/**
 * Sells a treasure train and pays its owner; the train leaves the game. carried is set
 * when the nation's own ship brought it over. Returns the gold received (0 for anything
 * that is not a treasure of a European nation).
 */
export function cashTreasure(u: Unit, carried = false): number {
  const nation = europeanNation(u.n);
  if (!nation || u.t !== 'treasure' || u.dead) return 0;
  const value = Math.max(0, u.val ?? 0);
  // Rebels owe their king nothing.
  const got = atWarWithKing(u.n) ? value : Math.round(value * (1 - crownShare(u, carried) / 100));
  nation.gold += got;
  note(u.n, 'good', `Ein Schatz im Wert von ${formatWhole(value)} Gold wurde verkauft. ${formatWhole(got)} Gold gehen in deine Kasse.`);
  removeUnit(u);
  return got;
}
