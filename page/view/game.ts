// The game the view draws: the record given to prepare, read directly and never
// changed. What a settlement means for the terrain (no trees around it, no badge
// under a colony) is looked up here by tile.
import { idx } from '../world/index';
import type { TerrainMap } from './maprecord';

export interface Place {
  readonly x: number;
  readonly y: number;
}

/** The parts of the game record the terrain reads. */
export interface ViewGame {
  readonly map: TerrainMap;
  readonly colonies: readonly Place[];
  readonly villages: readonly Place[];
}

export let game: ViewGame | null = null;

export function setGame(g: ViewGame | null): void {
  game = g;
}

/** Tile indexes of the colonies, and of colonies and villages together. */
export function settlementTiles(g: ViewGame): { colonies: Set<number>; all: Set<number> } {
  const colonies = new Set(g.colonies.map((c) => idx(c.x, c.y)));
  const all = new Set(colonies);
  for (const v of g.villages) all.add(idx(v.x, v.y));
  return { colonies, all };
}
