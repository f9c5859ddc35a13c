// The computer players' constant tables and the two numbers every decision starts from:
// the difficulty level L and the nation's stage of the game.
import { DIFFICULTY, deepFreeze, type BuildingId, type FatherId, type GoodId, type ManufactureId } from '../rules/index';
import { G, age, atWarWithKing, type NationNo } from '../engine/index';

/** How much each father is worth to a nation of the path, one row per path in path order. */
export const FATHER_WEIGHTS: readonly Readonly<Partial<Record<FatherId, number>>>[] = deepFreeze([
  { lindquell: 5, eschvey: 1, vrelling: 3, hamvik: 4, kettelbor: 3 },
  { tessaro: 4, quelmont: 3, argallez: 2, oskridge: 2.5, bovanne: 3 },
  { pirezda: 3, kelvaste: 3, quorridge: 2, marsquey: 1, vintomb: 2 },
  { brennemore: 5, mirqua: 2, wirrendal: 4, munquez: 5, dorrabee: 3 },
  { tolvenhurst: 4, lamberdeen: 4, cavodier: 1.5, almavinde: 2, vantollo: 2 },
]);

/** A manufacturing building the planner picks by the raw goods at hand; CRAFT3 allows the factory. */
export type PlanEntry = BuildingId | 'CRAFT' | 'CRAFT3';

/** What a colony builds, in order, by the nation's path. */
export const BUILD_PLANS: readonly (readonly PlanEntry[])[] = deepFreeze([
  ['docks', 'market', 'stable', 'store', 'CRAFT', 'fort', 'press', 'CRAFT', 'school', 'market', 'CRAFT3', 'fort', 'armory'],
  ['docks', 'store', 'stable', 'CRAFT', 'fort', 'press', 'carpenter', 'CRAFT', 'school', 'armory', 'CRAFT3', 'fort'],
  ['docks', 'fort', 'armory', 'stable', 'CRAFT', 'press', 'store', 'fort', 'CRAFT', 'school', 'armory', 'fort', 'CRAFT3'],
  ['docks', 'press', 'store', 'CRAFT', 'fort', 'press', 'school', 'CRAFT', 'armory', 'fort', 'CRAFT3'],
  ['docks', 'church', 'tavern', 'CRAFT', 'fort', 'press', 'store', 'church', 'CRAFT', 'school', 'armory', 'fort', 'CRAFT3'],
] satisfies PlanEntry[][]);

/** Each manufacturing building with the raw good it works up, in the planner's order of preference. */
export const CRAFT_INPUTS: readonly (readonly [ManufactureId, GoodId])[] = deepFreeze([
  ['rum', 'sugar'], ['cigars', 'tobacco'], ['cloth', 'cotton'], ['coats', 'furs'],
  ['chocolate', 'cocoa'], ['jewelry', 'silver'], ['robes', 'indigo'],
] satisfies [ManufactureId, GoodId][]);

export const PATH_TRADE = 0;
export const PATH_EXPLORE = 1;
export const PATH_MILITARY = 2;
export const PATH_POLITICS = 3;
export const PATH_RELIGION = 4;

/** The computer players' level L, 0 to 4, from the game's difficulty. */
export function level(): number {
  return DIFFICULTY[G.diff]?.ai ?? 2;
}

/** The stage the nation plays at: 3 fighting its king, else 2, 1 or 0 by the age of the game. */
export function stage(n: NationNo, L = level()): number {
  if (atWarWithKing(n)) return 3;
  const a = age();
  if (a > 186 - 14 * L) return 2;
  if (a > 115 - 10 * L) return 1;
  return 0;
}

/** A value of a table by level, the last row standing for anything higher. */
export function byLevel(row: readonly number[], L: number): number {
  return row[Math.max(0, Math.min(row.length - 1, L))]!;
}
