// Putting a ship's passengers ashore: onto the tile asked for, else the first free land
// beside the ship, all of them or those the player picks.
import { DIRS, cargoUnits, colAt, idx, inb, isSea, unboard, unitName, unitsAt, vilAt, type Point, type Unit } from '../engine/index';
import { ask, esc, toast } from '../ui/index';
import { refresh } from './selection';

/** Land where a unit of this nation may go ashore: no village, no foreign unit or colony. */
function landable(n: number, x: number, y: number): boolean {
  if (!inb(x, y)) return false;
  const i = idx(x, y);
  if (isSea(i) || vilAt(i)) return false;
  const c = colAt(i);
  if (c && c.n !== n) return false;
  return unitsAt(x, y).every((v) => v.n === n);
}

function goAshore(units: readonly Unit[], at: Point): void {
  for (const u of units) {
    unboard(u, at.x, at.y);
    u.mv = 0;
  }
  toast(units.length === 1 ? 'An Land gegangen.' : 'Alle sind an Land. Ab der nächsten Runde können sie ziehen.');
  refresh();
}

/** Lands the given passengers (else all) on the given tile (else the first free neighbour). */
export function landUnits(ship: Unit, tile?: Point | null, units?: readonly Unit[] | null): void {
  const aboard = units ?? cargoUnits(ship);
  if (aboard.length === 0) return;
  const spots = tile ? [tile] : DIRS.map(([dx, dy]) => ({ x: ship.x + dx, y: ship.y + dy }));
  const at = spots.find((p) => landable(ship.n, p.x, p.y));
  if (!at) {
    toast('Hier kann niemand an Land gehen. Das Schiff muss direkt neben der Küste liegen.');
    return;
  }
  if (units || aboard.length === 1) {
    goAshore(aboard, at);
    return;
  }
  ask('An Land gehen?', 'Wer geht von Bord?', [
    { t: 'Alle', f: () => goAshore(aboard, at) },
    ...aboard.map((u) => ({ t: esc(unitName(u)), f: () => goAshore([u], at) })),
    { t: 'Niemand' },
  ]);
}
