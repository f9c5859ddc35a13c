// The choices of a new game's setup: difficulty, length, land type, temperature,
// wetness and land mass. The setup record stores an index into each (a land type by id).
import { lengthText } from './calendar';
import { deepFreeze } from './freeze';

export interface Choice {
  /** Name shown on the setup screen. */
  readonly n: string;
  /** Description shown beside it. */
  readonly t: string;
}

export interface DifficultyChoice extends Choice {
  /** How well the computer players play, 0 to 4. */
  readonly ai: number;
}

export const DIFFICULTY: readonly DifficultyChoice[] = deepFreeze([
  { n: 'Entdecker', t: 'Gegner planen kurz und greifen selten an.', ai: 0 },
  { n: 'Siedler', t: 'Gegner wirtschaften ordentlich.', ai: 1 },
  { n: 'Eroberer', t: 'Gegner nutzen Schwächen aus.', ai: 2 },
  { n: 'Gouverneur', t: 'Gegner planen voraus, der König landet an der schwächsten Stelle.', ai: 3 },
  { n: 'Vizekönig', t: 'Gegner und König spielen, so gut sie können.', ai: 4 },
]);

export interface LengthChoice extends Choice {
  /** The pace factor that scales costs and times of the game. */
  readonly f: number;
}

export const LENGTHS: readonly LengthChoice[] = deepFreeze([
  // The shorter games end in the calendar's last year: their length is told from it.
  { n: 'Kurz', f: 0.45, t: lengthText(0.45) },
  { n: 'Mittel', f: 0.7, t: lengthText(0.7) },
  { n: 'Lang', f: 1, t: lengthText(1) },
]);

export type LandTypeId = 'continent' | 'two' | 'fjord' | 'islands';

export interface LandTypeChoice extends Choice {
  /** The value handed to the map generator. */
  readonly id: LandTypeId;
}

export const LANDTYPES: readonly LandTypeChoice[] = deepFreeze([
  { id: 'continent', n: 'Großkontinent', t: 'Eine riesige zusammenhängende Landmasse mit Seen und Gebirgen.' },
  { id: 'two', n: 'Zwei Kontinente', t: 'Nord und Süd, verbunden durch eine Landbrücke.' },
  { id: 'fjord', n: 'Zerklüftete Küste', t: 'Ein Kontinent mit tiefen Buchten und Halbinseln.' },
  { id: 'islands', n: 'Inselwelt', t: 'Viele Inseln. Ohne Schiffe geht nichts.' },
]);

/** Temperature; the map generator receives index − 1. */
export const TEMPS: readonly Choice[] = deepFreeze([
  { n: 'Kühl', t: 'Mehr Nadelwald und Tundra im Norden' },
  { n: 'Gemäßigt', t: 'Viel Mischwald und Ackerland' },
  { n: 'Warm', t: 'Mehr Grasland und Savanne' },
]);

/** Wetness; the map generator receives index − 1. */
export const WETS: readonly Choice[] = deepFreeze([
  { n: 'Trocken', t: 'Mehr Prärie, etwas Wüste, weniger Wald' },
  { n: 'Normal', t: 'Ausgewogen' },
  { n: 'Feucht', t: 'Mehr Wald, Flüsse und Marschland' },
]);

export interface MassChoice {
  readonly n: string;
  /** Share of all tiles the generator aims to make land. */
  readonly f: number;
}

export const LANDMASS: readonly MassChoice[] = deepFreeze([
  { n: 'Klein', f: 0.34 },
  { n: 'Mittel', f: 0.44 },
  { n: 'Groß', f: 0.54 },
]);
