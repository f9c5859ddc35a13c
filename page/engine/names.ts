// How the game names a unit and writes a whole number in its news: the words the
// rules put into messages, which the interface shows the same way.
import { PROF, UNITS } from '../rules/index';
import type { Unit } from './types';

const whole = new Intl.NumberFormat('de-DE', { maximumFractionDigits: 0 });

/** Rounded to a whole number with German digit grouping: 1234.6 → "1.235". */
export function formatWhole(v: number): string {
  return whole.format(Math.round(v) || 0);
}

/** A unit's display name: a treasure by its value, a colonist by its trade, a veteran by rank. */
export function unitName(u: Unit): string {
  if (u.t === 'treasure') return `Schatz (${formatWhole(u.val ?? 0)} Gold)`;
  if (u.t === 'colonist') return PROF[u.prof] ?? 'Siedler';
  const type = UNITS[u.t]?.n ?? u.t;
  if ((u.t === 'soldier' || u.t === 'dragoon') && u.prof === 'soldier') return `Veteranen: ${type}`;
  return u.dmg ? `${type} (beschädigt)` : type;
}
