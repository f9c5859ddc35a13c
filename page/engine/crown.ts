// The king's hand on a colonial nation until it declares independence: his clock, tax
// demands and their answers, boycotts and their fines, the army he gathers at home, and
// the aid he sends to a computer nation about to fail.
import { GOODS, NATIONS, UNITS, type ProfId } from '../rules/index';
import { libCap } from './colony';
import { dockUnit } from './europe';
import { atWarWithKing, europeanNation } from './nations';
import { age, has, isHuman, nCols, nUnits, note, pc } from './queries';
import { giveQuest } from './quests';
import { G, R } from './state';
import type { NationNo, TaxDemand } from './types';

const DEMAND_CHANCE = 0.7;
const TAX_CEILING = 60;
// A computer nation will not pay more tax on a good that brought it less than this.
const REFUSE_BELOW = 500;
const REFUSE_CHANCE = 0.12;
const QUEST_CHANCE = 0.55;
const THROWN = 100;
const REFUSAL_LIB = 6;
const ESCHVEY_TURNS = 10;
/** The end turn of a boycott that lasts until the fine is paid. */
export const FOREVER = 9999;
const FINE_FACTOR = 120;
const AID_FROM = 25;
const AID_GAP = 10;
const AID_GOLD = 400;
const AID_EXPERTS: readonly ProfId[] = ['farmer', 'carpenter', 'fish'];

/**
 * The good whose sales in Europe brought the most (amount sold × present price), the
 * first on a tie, with that value; value 0 when the nation has sold nothing. A good
 * under boycott is no longer sold: a refusal over it would cost the goods and change nothing.
 */
export function bestSeller(n: NationNo): { g: number; value: number } {
  const nation = europeanNation(n);
  let best = { g: 0, value: 0 };
  if (!nation) return best;
  for (let g = 0; g < GOODS.length; g++) {
    if (nation.boycott[g] !== undefined) continue;
    const value = (nation.sold[g] ?? 0) * (nation.price[g] ?? 0);
    if (value > best.value) best = { g, value };
  }
  return best;
}

/** The king acts in the start of the nation's turn, when his clock runs out. */
export function kingTurn(n: NationNo): void {
  const nation = europeanNation(n);
  // Nor in a finished game: the turn that crushed the rebellion brings no tax demand with the ending.
  if (!nation || atWarWithKing(n) || nation.free || (isHuman(n) && G.over)) return;
  const king = nation.king;
  king.next -= 1;
  if (king.next > 0) return;
  king.next = Math.max(3, Math.round(R.int(13, 20) * pc()));
  const cols = nCols(n);
  if (cols.length === 0) return;

  const wantsTax = R() < DEMAND_CHANCE && nation.tax < TAX_CEILING;
  const best = bestSeller(n);
  // With nothing ever sold there is no good to tax; the king arms instead.
  if (wantsTax && best.value > 0) {
    const demand: TaxDemand = { up: R.int(1, 4), g: best.g };
    if (isHuman(n)) {
      note(n, 'king', `Die Krone verlangt ${demand.up} % mehr Steuern.`, null, null, { ask: 'tax', d: demand, now: 1 });
    } else {
      const refuse = best.value < REFUSE_BELOW || R() < REFUSE_CHANCE;
      taxAnswer(n, demand, !refuse);
    }
  } else {
    king.inf += 2;
    king.cav += 1;
    king.art += 1;
    if (R() < 0.4) king.ships += 1;
    note(n, 'king', 'Der König verstärkt seine Truppen für die Solvanei.');
  }

  const colonists = cols.reduce((sum, c) => sum + c.p.length, 0);
  if (age() > 60 && king.inf < 12 + 0.5 * colonists) {
    king.inf += 2;
    if (R() < 0.5) king.cav += 1;
    if (R() < 0.5) king.art += 1;
  }

  if (isHuman(n) && !nation.quest && R() < QUEST_CHANCE) giveQuest(n);
}

/**
 * The nation's answer to a tax demand. Accepted, the tax rises; refused, the colonies
 * throw the good into the sea and the crown forbids trade in it.
 */
export function taxAnswer(n: NationNo, demand: TaxDemand, accept: boolean): boolean {
  const nation = europeanNation(n);
  const good = GOODS[demand?.g];
  if (!nation || !good || !Number.isFinite(demand.up) || demand.up <= 0) return false;
  if (accept) {
    nation.tax += demand.up;
    note(n, 'king', `Die Steuer steigt auf ${nation.tax} %.`);
    return true;
  }
  nation.boycott[demand.g] = has(n, 'eschvey') ? G.turn + ESCHVEY_TURNS : FOREVER;
  for (const c of nCols(n)) {
    const held = c.s[demand.g] ?? 0;
    if (held <= 0) continue;
    c.s[demand.g] = Math.max(0, held - THROWN);
    c.lib = Math.min(libCap(c), c.lib + REFUSAL_LIB);
  }
  note(n, 'king', `Unsere Leute werfen ${good.n} ins Meer! Die Krone verbietet den Handel damit, dafür wächst die Freiheitsbewegung.`);
  return true;
}

/** The fine that lifts a boycott: the good's starting price × 120. */
export function boycottFine(g: number): number {
  return (GOODS[g]?.e[0] ?? 0) * FINE_FACTOR;
}

/** Pays the fine and lifts the boycott; false when there is none or the gold is short. */
export function liftBoycott(n: NationNo, g: number): boolean {
  const nation = europeanNation(n);
  if (!nation || nation.boycott[g] === undefined) return false;
  const fine = boycottFine(g);
  if (nation.gold < fine) return false;
  nation.gold -= fine;
  delete nation.boycott[g];
  return true;
}

/** The people of a nation: colonists in its colonies and its persons wherever they are. */
export function nationPeople(n: NationNo): number {
  let k = 0;
  for (const c of nCols(n)) k += c.p.length;
  for (const u of nUnits(n)) if (UNITS[u.t]?.person) k++;
  return k;
}

/**
 * A computer nation that is about to fail gets settlers, an expert, a soldier, a ship if
 * it has none to carry them, and gold. An independent nation's king no longer helps.
 */
export function crownAid(n: NationNo): boolean {
  const nation = europeanNation(n);
  if (!nation || isHuman(n) || atWarWithKing(n) || nation.free || G.turn < AID_FROM) return false;
  if (nation.aidT !== undefined && G.turn - nation.aidT < AID_GAP) return false;
  if (nCols(n).length >= 3 || nationPeople(n) >= 6) return false;
  dockUnit(n, 'free');
  dockUnit(n, 'free');
  dockUnit(n, R.pick(AID_EXPERTS) ?? 'farmer');
  dockUnit(n, 'soldier');
  if (!nUnits(n).some((u) => UNITS[u.t]?.sea && (UNITS[u.t]?.hold ?? 0) > 0)) dockUnit(n, 'free', 'caravel');
  nation.gold = Math.max(nation.gold, AID_GOLD);
  nation.aidT = G.turn;
  note(G.human, 'europe', `Die Krone von ${NATIONS[n]!.n} schickt den geschwächten Siedlern Verstärkung.`);
  return true;
}
