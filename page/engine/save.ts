// The saved-game text: the game record as JSON without what is rebuilt or never saved
// (the controller's trace, computer units' cached routes), fractions to three decimals.
// Pure: the same game always gives the same text.
import type { Game } from './types';

function rounded(key: string, value: unknown): unknown {
  if (key === 'trace') return undefined;
  if (key === 'path' && value !== null && typeof value === 'object' && 'g' in value) return undefined;
  if (typeof value === 'number' && !Number.isInteger(value)) return Math.floor(value * 1000 + 0.5) / 1000;
  return value;
}

/** The game as the text a save slot or an exported file holds. */
export function serializeGame(g: Game): string {
  return JSON.stringify(g, rounded);
}
