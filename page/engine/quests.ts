// The king's royal orders: the six kinds he gives, a new order with its deadline, the
// progress that the rules report as it happens, the reward, and the lapse of an old order.
import { GI, GOODS, type GoodId } from '../rules/index';
import { deepFreeze } from '../rules/index';
import { europeanNation } from './nations';
import { note } from './queries';
import { G, R } from './state';
import type { NationNo, Quest, QuestKind } from './types';

/** The orders as the king gives them; a ship order's good is drawn when it is given. */
export const QUESTS: readonly Readonly<Omit<Quest, 'done' | 'until'>>[] = deepFreeze([
  { k: 'mission', n: 1, t: 'Gründe eine Mission in einem Dorf.', gold: 500 },
  { k: 'villagetrade', n: 3, t: 'Verkaufe dreimal Waren an Indianerdörfer.', gold: 700 },
  { k: 'colony', n: 1, t: 'Gründe eine weitere Kolonie.', gold: 600 },
  { k: 'ship', n: 300, t: 'Verkaufe 300 {good} in Europa.', gold: 900, good: 1 },
  { k: 'treaty', n: 1, t: 'Schließe einen Handelsvertrag mit einem Stamm.', gold: 600 },
  { k: 'father', n: 1, t: 'Gewinne einen neuen Gründervater.', gold: 500 },
] satisfies Omit<Quest, 'done' | 'until'>[]);

/** The goods a ship order may ask for. */
export const QUEST_GOODS: readonly number[] = deepFreeze(
  (['rum', 'cigars', 'cloth', 'coats', 'furs', 'tobacco', 'sugar', 'cotton', 'cocoa', 'indigo'] as GoodId[])
    .map((g) => GI[g]),
);

/** How long an order runs. */
export const QUEST_TURNS = 40;

/** The king gives the nation a new order, drawn from QUESTS, and tells it at once. */
export function giveQuest(n: NationNo): Quest | null {
  const nation = europeanNation(n);
  const row = R.pick(QUESTS);
  if (!nation || !row) return null;
  const q: Quest = { ...row, done: 0, until: G.turn + QUEST_TURNS };
  if (q.good) {
    q.g = R.pick(QUEST_GOODS) ?? QUEST_GOODS[0]!;
    q.t = q.t.replace('{good}', GOODS[q.g]!.n);
  }
  nation.quest = q;
  note(n, 'king', `Auftrag des Königs: ${q.t} Belohnung: ${q.gold} Gold. Frist: ${QUEST_TURNS} Runden.`, null, null, { now: 1 });
  return q;
}

/**
 * Progress of the royal order: counts only for an order of that kind (and, for a ship
 * order, of that good). When the count is reached the king pays and the order ends.
 */
export function quest(n: NationNo, kind: QuestKind, amount: number, good?: number): void {
  const nation = europeanNation(n);
  const q = nation?.quest;
  if (!nation || !q || q.k !== kind || !(amount > 0) || !Number.isFinite(amount)) return;
  if (kind === 'ship' && q.g !== good) return;
  q.done += amount;
  if (q.done < q.n) return;
  nation.gold += q.gold;
  nation.quest = null;
  note(n, 'good', `Auftrag erfüllt! Der König zahlt ${q.gold} Gold.`, null, null, { now: 1 });
}

/** An order whose last turn has passed is withdrawn; the start of the nation's turn asks. */
export function lapseQuest(n: NationNo): boolean {
  const nation = europeanNation(n);
  if (!nation?.quest || G.turn <= nation.quest.until) return false;
  nation.quest = null;
  note(n, 'king', 'Die Frist für den Auftrag des Königs ist abgelaufen.');
  return true;
}
