// The eight native tribes, what each of them seeks, and the names of their settlements.
// Tribe numbers 0 to 7 index TRIBES; on the map a tribe acts as nation tribe + 4.
import { deepFreeze } from './freeze';

export type TribeGoal = 'trade' | 'tribute' | 'peace' | 'league' | 'war' | 'land';

export interface Tribe {
  readonly n: string;
  // Technology level 0 to 3.
  readonly tech: number;
  readonly c: string;
  // Base gold of the treasure won by destroying one of its villages.
  readonly loot: number;
  readonly goal: TribeGoal;
  // Villages placed at the start of a game.
  readonly nv: number;
}

export const TRIBES: readonly Tribe[] = deepFreeze([
  { n: 'Inka', tech: 3, loot: 6400, goal: 'trade', nv: 6, c: '#c7a13a' },
  { n: 'Azteken', tech: 2, loot: 4000, goal: 'tribute', nv: 7, c: '#9c3f2c' },
  { n: 'Arawak', tech: 1, loot: 1100, goal: 'peace', nv: 7, c: '#3f8f8a' },
  { n: 'Irokesen', tech: 1, loot: 1100, goal: 'league', nv: 8, c: '#4c7a3a' },
  { n: 'Cherokee', tech: 1, loot: 1100, goal: 'trade', nv: 8, c: '#7a5aa0' },
  { n: 'Apachen', tech: 0, loot: 900, goal: 'war', nv: 6, c: '#a65f2b' },
  { n: 'Sioux', tech: 0, loot: 900, goal: 'land', nv: 7, c: '#6b7a86' },
  { n: 'Tupi', tech: 0, loot: 900, goal: 'land', nv: 7, c: '#5b8f5a' },
] satisfies Tribe[]);

// The sentence shown when a tribe is first met and in the tribe lists.
export const TRIBE_GOALS: Readonly<Record<TribeGoal, string>> = deepFreeze({
  trade: 'Sie wollen vor allem handeln.',
  tribute: 'Sie erwarten Geschenke und Respekt.',
  peace: 'Sie wollen in Frieden leben.',
  league: 'Sie suchen Verbündete gegen ihre Feinde.',
  war: 'Sie suchen Ruhm im Krieg.',
  land: 'Sie verteidigen ihr Land gegen Siedler.',
});

// Kind of settlement by technology level; also the label of its defence bonus in a fight.
export const VILLAGE_NAME: readonly string[] = deepFreeze(['Lager', 'Dorf', 'Stadt', 'Stadt']);
// A tribe's capital is named so instead, whatever its technology.
export const CAPITAL_NAME = 'Hauptort';

// Loot varies by up to this share either way; a capital yields this many times as much.
export const LOOT_SWING = 0.1;
export const LOOT_CAPITAL = 2;
