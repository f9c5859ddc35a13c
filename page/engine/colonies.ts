// Colonies as pieces of the game: the record a new colony starts with, filed by tile.
import { NG, START_BUILDINGS } from '../rules/index';
import { G, fileColony } from './state';
import type { Colony, NationNo } from './types';

/**
 * A new, empty colony of nation n on (x, y), added to the game and its tile index;
 * founding rules (where it may stand, its road, the founder joining) are the caller's.
 */
export function addColony(n: NationNo, x: number, y: number, name: string): Colony {
  const c: Colony = {
    id: G.next++, n, n0: n, name, x, y, p: [], s: new Array<number>(NG).fill(0),
    b: Object.fromEntries(START_BUILDINGS.map((b) => [b, 1])), q: [], ham: 0, lib: 0,
    auto: n === G.human ? 0 : 1, born: G.turn, sellOn: {},
  };
  G.colonies.push(c);
  fileColony(c);
  return c;
}
