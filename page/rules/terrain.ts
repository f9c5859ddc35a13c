// What a tile is: the open-land, forest, relief and water records, and the special
// resources a tile can carry. Built once at load, frozen.
import { deepFreeze } from './freeze';

/** Yield per land job, by the job's raw number: food, sugar, tobacco, cotton, furs,
 *  lumber, ore, silver, cocoa, indigo. Fishing is not in it; it works only on water. */
export type Yields = readonly number[];

export interface TerrainRecord {
  /** Display name. */
  readonly n: string;
  /** Whole moves to enter the tile. */
  readonly mv: number;
  /** Defence bonus in percent for a unit standing there. */
  readonly def: number;
  /** Land only: the yield of each land job. */
  readonly y?: Yields;
  /** Water only: the base food of a fisherman. */
  readonly fish?: number;
}

export interface LandRecord extends TerrainRecord {
  readonly y: Yields;
}

export interface WaterRecord extends TerrainRecord {
  readonly fish: number;
}

const land = (n: string, mv: number, def: number, y: number[]): LandRecord => ({ n, mv, def, y });
const water = (n: string): WaterRecord => ({ n, mv: 1, def: 0, fish: 3 });

/** Open land by climate type (the map's `t`, 0 to 7). */
export const TERRAIN: readonly LandRecord[] = deepFreeze([
  land('Tundra', 1, 0, [2, 0, 0, 0, 0, 0, 2, 0, 0, 0]),
  land('Wüste', 1, 0, [1, 0, 0, 1, 0, 0, 2, 0, 0, 0]),
  land('Ebene', 1, 0, [4, 0, 0, 2, 0, 0, 1, 0, 0, 1]),
  land('Prärie', 1, 0, [2, 0, 0, 3, 0, 0, 0, 0, 0, 2]),
  land('Grasland', 1, 0, [2, 0, 3, 0, 0, 0, 0, 0, 0, 1]),
  land('Savanne', 1, 0, [3, 3, 0, 0, 0, 0, 0, 0, 1, 3]),
  land('Marsch', 2, 25, [2, 0, 2, 0, 0, 0, 2, 0, 0, 0]),
  land('Sumpf', 2, 25, [2, 2, 0, 0, 0, 0, 2, 0, 2, 0]),
]);

/** The same climate types when the tile carries forest. */
export const FOREST: readonly LandRecord[] = deepFreeze([
  land('Nadelwald der Tundra', 2, 50, [1, 0, 0, 0, 3, 2, 1, 0, 0, 0]),
  land('Buschland', 1, 50, [1, 0, 0, 1, 2, 1, 1, 0, 0, 0]),
  land('Mischwald', 2, 50, [2, 0, 0, 1, 3, 3, 0, 0, 0, 0]),
  land('Laubwald', 2, 50, [1, 0, 0, 1, 2, 2, 0, 0, 0, 0]),
  land('Nadelwald', 2, 50, [1, 0, 1, 0, 2, 3, 0, 0, 0, 0]),
  land('Tropenwald', 2, 50, [2, 1, 0, 0, 2, 2, 0, 0, 2, 0]),
  land('Auwald', 3, 50, [1, 0, 1, 0, 2, 2, 1, 0, 0, 0]),
  land('Regenwald', 3, 75, [1, 1, 0, 0, 1, 2, 1, 0, 3, 0]),
]);

export const HILL: LandRecord = deepFreeze(land('Hügel', 2, 100, [1, 0, 0, 0, 0, 0, 4, 0, 0, 0]));
export const MOUNTAIN: LandRecord = deepFreeze(land('Gebirge', 3, 150, [0, 0, 0, 0, 0, 0, 4, 1, 0, 0]));
export const ARCTIC: LandRecord = deepFreeze(land('Arktis', 2, 0, [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]));
export const OCEAN: WaterRecord = deepFreeze(water('Meer'));
export const SEALANE: WaterRecord = deepFreeze(water('Seeweg nach Europa'));
export const LAKE: WaterRecord = deepFreeze(water('See'));

/** Position of fishing, beyond the ten land jobs of a yield vector. */
export const FISHING = 10;

export interface ResRecord {
  /** Display name. */
  readonly n: string;
  /** Position in the yield vector that the bonus adds to (10 for fishing). */
  readonly g: number;
  /** Bonus in units per turn. */
  readonly v: number;
}

export type ResKey =
  | 'oasis' | 'wheat' | 'cotton' | 'tobacco' | 'sugar' | 'minerals' | 'fish'
  | 'beaver' | 'game' | 'timber' | 'silver' | 'ore' | 'cocoa' | 'indigo';

/** Special resources, keyed by the string the map stores; the key order is part of the table. */
export const RES: Readonly<Record<ResKey, ResRecord>> = deepFreeze({
  oasis: { n: 'Oase', g: 0, v: 3 },
  wheat: { n: 'Weizen', g: 0, v: 4 },
  cotton: { n: 'Beste Baumwolle', g: 3, v: 6 },
  tobacco: { n: 'Bester Tabak', g: 2, v: 6 },
  sugar: { n: 'Bester Zucker', g: 1, v: 7 },
  minerals: { n: 'Mineralien', g: 6, v: 4 },
  fish: { n: 'Fischgrund', g: FISHING, v: 5 },
  beaver: { n: 'Biber', g: 4, v: 6 },
  game: { n: 'Wild', g: 4, v: 6 },
  timber: { n: 'Bestes Holz', g: 5, v: 6 },
  silver: { n: 'Silberader', g: 7, v: 6 },
  ore: { n: 'Erzader', g: 6, v: 6 },
  cocoa: { n: 'Bester Kakao', g: 8, v: 6 },
  indigo: { n: 'Bester Indigo', g: 9, v: 6 },
});
