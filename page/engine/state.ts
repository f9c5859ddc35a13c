// The live game: the bound record G, its generator R, and the per-tile indexes of
// units, colonies and villages that make tile look-ups fast. Only bind replaces G;
// every operation that adds, moves or removes one of them files it here.
import { H, W, idx, inb, makeRng, type Rng } from '../world/index';
import { checkGame } from './check';
import type { Colony, Game, Unit, Village } from './types';

const N = W * H;
const NONE: readonly Unit[] = Object.freeze([]);

interface Index {
  /** Units on each tile, in ascending id order, so a loaded game lists them as the saved one did. */
  tiles: Unit[][];
  /** The tile each filed unit is listed on. */
  tileOf: Map<number, number>;
  cols: (Colony | null)[];
  vils: (Village | null)[];
}

/**
 * The bound game. The rules run only while one is bound, so they read it as a Game;
 * before the first game it is null, and code that may run then asks currentGame().
 */
export let G: Game = null as unknown as Game;
let live: Game | null = null;
/** The game's generator over G.rng: every random decision of the rules draws from it. */
export let R: Rng = makeRng({ s: 0 });
let ix: Index = emptyIndex();

function emptyIndex(): Index {
  return {
    tiles: Array.from({ length: N }, () => []),
    tileOf: new Map(),
    cols: new Array<Colony | null>(N).fill(null),
    vils: new Array<Village | null>(N).fill(null),
  };
}

/** The bound game, or null before the first game is started or loaded. */
export function currentGame(): Game | null {
  return live;
}

/** On the map exactly when neither aboard nor in Europe. */
export function onMap(u: Unit): boolean {
  return !u.in && !u.eu;
}

/**
 * Makes g the live game and rebuilds the indexes. A record that is not a sound game
 * is refused (false) and the game bound before stays bound: the new record and its
 * indexes are built apart and made live only when complete.
 */
export function bind(g: unknown): Game | false {
  if (checkGame(g) !== null) return false;
  const game = g as Game;
  const next = emptyIndex();
  // Integer keys iterate in ascending order, so every tile list comes out sorted by id.
  for (const u of Object.values(game.units)) {
    if (!onMap(u)) continue;
    const i = idx(u.x, u.y);
    next.tiles[i]!.push(u);
    next.tileOf.set(u.id, i);
  }
  for (const c of game.colonies) next.cols[idx(c.x, c.y)] = c;
  for (const v of game.villages) next.vils[idx(v.x, v.y)] = v;
  G = game;
  live = game;
  R = makeRng(game.rng);
  ix = next;
  return game;
}

/** The units on a tile, in ascending id order; empty off the map. Read only. */
export function unitsAt(x: number, y: number): readonly Unit[] {
  return inb(x, y) ? ix.tiles[idx(x, y)]! : NONE;
}

/** The colony on tile index i, if any. */
export function colAt(i: number): Colony | null {
  return ix.cols[i] ?? null;
}

/** The village on tile index i, if any. */
export function vilAt(i: number): Village | null {
  return ix.vils[i] ?? null;
}

/**
 * Lists u where its fields say it is: on its tile's list when on the map, on none when
 * aboard or in Europe. Call after every change of a unit's place.
 */
export function fileUnit(u: Unit): void {
  const want = onMap(u) && inb(u.x, u.y) ? idx(u.x, u.y) : -1;
  const have = ix.tileOf.get(u.id) ?? -1;
  const list = have >= 0 ? ix.tiles[have]! : null;
  if (want === have && list && list.includes(u)) return;
  if (list) dropFrom(list, u.id);
  if (want < 0) {
    ix.tileOf.delete(u.id);
    return;
  }
  const to = ix.tiles[want]!;
  let k = to.length;
  while (k > 0 && to[k - 1]!.id > u.id) k--;
  to.splice(k, 0, u);
  ix.tileOf.set(u.id, want);
}

/** Takes u off every tile list (it leaves the game). */
export function unfileUnit(u: Unit): void {
  const have = ix.tileOf.get(u.id);
  if (have === undefined) return;
  dropFrom(ix.tiles[have]!, u.id);
  ix.tileOf.delete(u.id);
}

function dropFrom(list: Unit[], id: number): void {
  const k = list.findIndex((v) => v.id === id);
  if (k >= 0) list.splice(k, 1);
}

export function fileColony(c: Colony): void {
  ix.cols[idx(c.x, c.y)] = c;
}

export function unfileColony(c: Colony): void {
  const i = idx(c.x, c.y);
  if (ix.cols[i] === c) ix.cols[i] = null;
}

export function fileVillage(v: Village): void {
  ix.vils[idx(v.x, v.y)] = v;
}

export function unfileVillage(v: Village): void {
  const i = idx(v.x, v.y);
  if (ix.vils[i] === v) ix.vils[i] = null;
}
