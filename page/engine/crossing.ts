// Europe beyond the sea lanes: the emigrants waiting on the docks and how they come.
import { TRAIN, type ProfId } from '../rules/index';
import { has } from './queries';
import { R } from './state';
import type { NationNo } from './types';

const EXPERTS = Object.keys(TRAIN) as ProfId[];

/**
 * A profession for the recruit pool: criminals and servants (none with the father who
 * lets the nation choose), mostly free colonists, else an expert drawn evenly.
 */
export function drawEmigrant(n: NationNo): ProfId {
  const r = R();
  if (!has(n, 'tolvenhurst')) {
    if (r < 0.22) return 'criminal';
    if (r < 0.5) return 'servant';
  }
  if (r < 0.72) return 'free';
  return R.pick(EXPERTS) ?? 'free';
}
