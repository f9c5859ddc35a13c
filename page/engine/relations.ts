// Who stands on a tile and who is at war with whom. Hostility is asked from one side:
// a crown's forces fight only their own rebels, yet the rebels' allies fight the crown.
import { idx, inb } from '../world/index';
import { atWarWithKing, isEuropean, isKing, isTribe, kingOf, tribeOf } from './nations';
import { G, colAt, unitsAt } from './state';
import type { NationNo } from './types';

/** The colony's owner on the tile, else the owner of its first unit, else −1. */
export function nationAt(x: number, y: number): NationNo {
  if (!inb(x, y)) return -1;
  const c = colAt(idx(x, y));
  if (c) return c.n;
  return unitsAt(x, y)[0]?.n ?? -1;
}

/** Whether nation a is at war with nation b. Not symmetric where a crown is involved. */
export function hostile(a: NationNo, b: NationNo): boolean {
  if (a === b) return false;
  if (isKing(a)) return b === kingOf(a);
  if (isKing(b)) {
    const k = kingOf(b);
    if (a === k) return true;
    // Powers that recognised the rebels fight their crown, unless at war with their own.
    return isEuropean(a) && !atWarWithKing(a) && (G.nations[k]?.ally?.includes(a) ?? false);
  }
  if (isEuropean(a) && isEuropean(b)) return (G.nations[a]?.rel[b] ?? 0) < 0;
  if (isEuropean(a) && isTribe(b)) return (G.nations[a]?.tribe[tribeOf(b)]?.war ?? 0) > 0;
  if (isTribe(a) && isEuropean(b)) return hostile(b, a);
  return false;
}
