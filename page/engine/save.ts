// The saved-game text: the game record as JSON without what is rebuilt or never saved
// (the controller's trace, computer units' cached routes), fractions to three decimals.
// Pure: the same game always gives the same text.
import type { Game } from './types';

const round = (x: number): number => Math.floor(x * 1000 + 0.5) / 1000;

function wholeList(list: readonly unknown[]): boolean {
  for (const v of list) if (!Number.isInteger(v)) return false;
  return true;
}

// A rounded copy of what JSON writes. The map's per-tile lists hold whole numbers and
// pass uncopied: a replacer called for each of their values made saving three times slower.
function prepared(value: unknown): unknown {
  if (typeof value === 'number') return Number.isInteger(value) ? value : round(value);
  if (typeof value !== 'object' || value === null) return value;
  if (Array.isArray(value)) return wholeList(value) ? value : value.map(prepared);
  const out: Record<string, unknown> = {};
  for (const [key, v] of Object.entries(value)) {
    if (key === 'trace') continue;
    if (key === 'path' && v !== null && typeof v === 'object' && 'g' in v) continue;
    out[key] = prepared(v);
  }
  return out;
}

/** The game as the text a save slot or an exported file holds. */
export function serializeGame(g: Game): string {
  return JSON.stringify(prepared(g));
}
