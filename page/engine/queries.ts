// Small questions asked of the bound game everywhere (whose units, which fathers, the
// pace and the calendar), the news entry, and playing on after the end.
import { FATHERS, PATHS, type FatherId, type PathId } from '../rules/index';
import { dist, type Point } from '../world/index';
import { europeanNation } from './nations';
import { G } from './state';
import type { Colony, NationNo, NewsEntry, Unit } from './types';

export function colonyById(id: number): Colony | null {
  return G.colonies.find((c) => c.id === id) ?? null;
}

/** A nation's units in ascending id order (integer keys iterate in that order). */
export function nUnits(n: NationNo): Unit[] {
  return Object.values(G.units).filter((u) => u.n === n);
}

/** A nation's colonies in founding order. */
export function nCols(n: NationNo): Colony[] {
  return G.colonies.filter((c) => c.n === n);
}

/** A nation's colony nearest the point and nearer than `below`, the first founded on a tie. */
export function nearestColony(n: NationNo, at: Point, below = Infinity): Colony | null {
  let best: Colony | null = null;
  let bestD = below;
  for (const c of nCols(n)) {
    const d = dist(c, at);
    if (d < bestD) {
      best = c;
      bestD = d;
    }
  }
  return best;
}

/** Whether a European nation has elected the father; never for tribes and crowns. */
export function has(n: NationNo, id: FatherId): boolean {
  return europeanNation(n)?.fathers.includes(id) ?? false;
}

// Each father's path and each path's index, looked up once: tile yields ask for the
// count of a path's fathers on every call.
const FATHER_PATH: Readonly<Record<string, number>> = Object.fromEntries(FATHERS.map((f) => [f.id, f.p]));
const PATH_INDEX: Readonly<Record<string, number>> = Object.fromEntries(PATHS.map((q, i) => [q.id, i]));

/** How many of a European nation's fathers belong to the path (index or id). */
export function pathCount(n: NationNo, path: number | PathId): number {
  const nation = europeanNation(n);
  if (!nation) return 0;
  const p = typeof path === 'number' ? path : (PATH_INDEX[path] ?? -1);
  let count = 0;
  for (const f of nation.fathers) if (FATHER_PATH[f] === p) count++;
  return count;
}

export function isHuman(n: NationNo): boolean {
  return n === G.human;
}

// Nation identity lives in nations.ts; these two are asked beside the other queries too.
export { isKing, tribeOf } from './nations';

/** The pace factor; 1 when the record has none. */
export function pc(): number {
  return G.pace > 0 ? G.pace : 1;
}

/** The long, open-ended game. */
export function open(): boolean {
  return pc() === 1;
}

/** Turns played, measured at the long game's pace. */
export function age(): number {
  return G.turn / pc();
}

/** Food a colony needs for a new colonist: 90, 140 or 200 by the pace. */
export function foodNeed(): number {
  return Math.round((200 * pc()) / 10) * 10;
}

/** The date as the player reads it; from 1600 on, two seasons a year. */
export function year(): string {
  if (G.year < 1600) return String(G.year);
  return `${G.year} ${G.season ? 'Herbst' : 'Frühling'}`;
}

/**
 * Adds a news entry when it is for the human nation or for "all"; news of other
 * nations is dropped. The caller's extra fields ride along; returns the entry if kept.
 */
export function note(
  nation: NationNo | 'all',
  kind: string,
  text: string,
  x: number | null = null,
  y: number | null = null,
  extra: Record<string, unknown> = {},
): NewsEntry | null {
  // In a game without a human seat (human −1) nobody reads the news meant for the player.
  if (nation !== 'all' && (nation !== G.human || G.human < 0)) return null;
  const entry: NewsEntry = { kind, text, x: x ?? null, y: y ?? null };
  // A field set to undefined would not survive a save, so it is left out here already.
  for (const [key, value] of Object.entries(extra)) if (value !== undefined) entry[key] = value;
  G.news.push(entry);
  return entry;
}

/** Lets the player play on after the end: free nations leave their war state behind. */
export function goOn(): void {
  G.over = null;
  G.shown = 0;
  for (const nation of G.nations) {
    if (!nation.free) continue;
    nation.rev = null;
    nation.tax = 0;
    nation.boycott = {};
    nation.ally = [];
  }
}
