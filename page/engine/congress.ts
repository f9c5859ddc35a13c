// The founding fathers in congress: what the fathers of one political path bring together.
import { PATHS, synVal } from '../rules/index';
import { pathCount, pc } from './queries';
import type { NationNo } from './types';

/** Percent the nation gains from its fathers of the path: their number × the path's synergy at this pace. */
export function pathBonus(n: NationNo, path: number): number {
  const p = PATHS[path];
  return p ? pathCount(n, path) * synVal(p.id, pc()) : 0;
}
