// Which founding father a computer nation works towards: its own path's fathers first,
// weighed by how much they help it from the second level on, with a little chance.
import { FATHERS } from '../rules/index';
import { europeanNation, type NationNo } from '../engine/index';
import { FATHER_WEIGHTS, level } from './tables';

const OWN_PATH = 100;

/** The father to work towards, or null when all are elected. */
export function pickFather(n: NationNo, random: () => number): (typeof FATHERS)[number]['id'] | null {
  const nation = europeanNation(n);
  if (!nation) return null;
  const L = level();
  let best: (typeof FATHERS)[number]['id'] | null = null;
  let bestValue = -Infinity;
  for (const f of FATHERS) {
    if (nation.fathers.includes(f.id)) continue;
    const value = (f.p === nation.path ? OWN_PATH : 0) + (L >= 1 ? (FATHER_WEIGHTS[f.p]?.[f.id] ?? 0) : 0) + random() * 2;
    if (value > bestValue) {
      bestValue = value;
      best = f.id;
    }
  }
  return best;
}
