// A computer nation's dealings with the other powers: wars begun against weaker
// neighbours, peace made or offered to the human, and peace, treaties and alliances
// bought from the tribes.
import { NATIONS } from '../rules/index';
import { dist } from '../world/index';
import {
  G, R, age, atWarWithKing, declareWar, doDeal, europeanNation, has, makePeace, nCols, note, power, type NationNo,
} from '../engine/index';
import { PATH_MILITARY, PATH_POLITICS, PATH_RELIGION, PATH_TRADE } from './tables';

const OFFER_GAP = 10;

// One of the nation's colonies lies within 8 of one of the other's.
function neighbours(n: NationNo, k: NationNo): boolean {
  const theirs = nCols(k);
  return nCols(n).some((c) => theirs.some((d) => dist(c, d) <= 8));
}

/** The nation's diplomacy for the turn; nothing while it fights its king. */
export function diplomacyTurn(n: NationNo, L: number): void {
  const nation = europeanNation(n);
  if (!nation || atWarWithKing(n)) return;
  const military = nation.path === PATH_MILITARY;
  for (let k = 0; k < G.nations.length; k++) {
    if (k === n || !nation.met[k]) continue;
    const a = power(n);
    const s = power(k);
    if ((nation.rel[k] ?? 0) >= 0) {
      if (neighbours(n, k) && L >= 1 && age() > 50 && a > s * (2.6 - 0.25 * L) + 8 &&
        R() < (military ? 0.03 : 0.008) * (has(k, 'dorrabee') ? 0.2 : 1)) {
        declareWar(n, k);
      }
      continue;
    }
    if (R() < 0.05 || (a < 0.7 * s && R() < 0.2) || has(k, 'dorrabee')) {
      if (k === G.human) offerPeace(n, k);
      else makePeace(n, k);
    }
  }
  for (let t = 0; t < nation.tribe.length; t++) {
    const s = nation.tribe[t]!;
    if (!s.met) continue;
    if (s.war && !military && s.anger < 70 && nation.gold > 1200 && R() < 0.2) doDeal(n, t, 'peace');
    const peaceful = nation.path === PATH_TRADE || nation.path === PATH_RELIGION || nation.path === PATH_POLITICS;
    if (!s.treaty && !s.war && s.anger < 35 && nation.gold > 1500 && peaceful && R() < 0.1) doDeal(n, t, 'treaty');
    if (s.treaty && !s.ally && nation.gold > 3000 && s.anger < 18 && R() < 0.05) doDeal(n, t, 'ally');
  }
}

// At most one offer every ten turns; a nation that never offered may offer now.
function offerPeace(n: NationNo, human: NationNo): void {
  const nation = europeanNation(n)!;
  if (nation.offer !== undefined && G.turn - nation.offer <= OFFER_GAP) return;
  nation.offer = G.turn;
  note(human, 'peace', `Die ${NATIONS[n]!.adj} bieten Frieden an.`, null, null, { ask: 'peace', from: n });
}
