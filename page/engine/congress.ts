// The founding fathers in congress: the price of the next father in bells, the choice of
// who comes next, the election in the nation's turn, what a father does the moment he
// joins, and what the fathers of one political path bring together.
import { FATHERS, FI, PATHS, synVal, type FatherId, type PathId } from '../rules/index';
import { drawEmigrant } from './crossing';
import { atWarWithKing, europeanNation } from './nations';
import { isHuman, nCols, nUnits, note, pathCount, pc } from './queries';
import { quest } from './quests';
import { G } from './state';
import { coastal, reveal } from './tiles';
import { addUnit } from './units';
import type { NationNo } from './types';

const QUELMONT_SIGHT = 4;

/** Percent the nation gains from its fathers of the path: their number × the path's synergy at this pace. */
export function pathBonus(n: NationNo, path: number | PathId): number {
  const p = typeof path === 'number' ? PATHS[path] : PATHS.find((q) => q.id === path);
  return p ? pathCount(n, path) * synVal(p.id, pc()) : 0;
}

/** Bells the nation's next father costs; each father raises the price. */
export function fatherCost(n: NationNo): number {
  const k = europeanNation(n)?.fathers.length ?? 0;
  return Math.round((60 + 46 * k + 3.2 * k * k) * pc());
}

/** The fathers the nation has not elected, in table order. */
export function fatherChoices(n: NationNo): FatherId[] {
  const nation = europeanNation(n);
  return nation ? FATHERS.filter((f) => !nation.fathers.includes(f.id)).map((f) => f.id) : [];
}

/** The nation chooses whom the bells go to next; false for a father already elected or unknown. */
export function chooseFather(n: NationNo, id: FatherId): boolean {
  const nation = europeanNation(n);
  if (!nation || !(id in FI) || nation.fathers.includes(id)) return false;
  nation.pending = id;
  return true;
}

/**
 * The congress step of the nation's turn: with a father chosen and the bells for him,
 * he joins (one a turn). Without a choice the human is asked once. Returns who joined.
 */
export function electFather(n: NationNo): FatherId | null {
  const nation = europeanNation(n);
  if (!nation || atWarWithKing(n) || nation.fathers.length >= FATHERS.length) return null;
  const id = nation.pending;
  if (id === null || nation.fathers.includes(id)) {
    nation.pending = null;
    if (isHuman(n) && !nation.askF) {
      note(n, 'father', 'Der Kongress wartet auf deine Wahl des nächsten Gründervaters.', null, null, { ask: 'father', now: 1 });
      nation.askF = 1;
    }
    return null;
  }
  const cost = fatherCost(n);
  if (nation.bells < cost) return null;
  nation.bells -= cost;
  nation.fathers.push(id);
  nation.pending = null;
  nation.askF = 0;
  applyFather(n, id);
  return id;
}

/** A father joins: the news, the king's order counter, and what he does at once. */
export function applyFather(n: NationNo, id: FatherId): void {
  const nation = europeanNation(n);
  const f = FATHERS[FI[id]];
  if (!nation || !f) return;
  note(n, 'father', `${f.n} tritt dem Kongress bei. ${f.t}`, null, null, { now: 1, pic: 'father' });
  quest(n, 'father', 1);
  switch (id) {
    case 'eschvey':
      nation.boycott = {};
      break;
    case 'quelmont':
      for (const c of G.colonies) reveal(n, c.x, c.y, QUELMONT_SIGHT);
      break;
    case 'vintomb': {
      const c = nCols(n).find((col) => coastal(col.x, col.y));
      if (c) addUnit(n, 'frigate', c.x, c.y);
      break;
    }
    case 'mirqua':
      for (const t of nation.tribe) {
        t.anger = 0;
        t.war = 0;
      }
      break;
    case 'tolvenhurst':
      nation.pool = nation.pool.map((p) => (p === 'criminal' || p === 'servant' ? drawEmigrant(n) : p));
      break;
    case 'vantollo':
      for (const u of nUnits(n)) if (u.prof === 'convert') u.prof = 'free';
      for (const c of nCols(n)) for (const p of c.p) if (p.prof === 'convert') p.prof = 'free';
      break;
    default:
      // Every other father works where his rule is applied.
      break;
  }
}
