// Deals a European nation buys from a tribe: a trade treaty, an alliance, or peace.
// A deal is priced and refused here; concluding it pays and records it.
import { TRIBES } from '../rules/index';
import { europeanNation } from './nations';
import { quest } from './quests';
import type { NationNo, TribeStanding } from './types';

export type DealKind = 'treaty' | 'ally' | 'peace';

/** A tribe that has made peace stays wary for a while. */
const PEACE_ANGER = 45;

function refusal(s: TribeStanding, kind: DealKind): string | null {
  if (kind === 'treaty') {
    if (s.war || s.anger > 40) return 'Sie trauen uns noch nicht. Der Zorn muss unter 40 liegen.';
    if (s.treaty) return 'Der Vertrag besteht schon.';
  } else if (kind === 'ally') {
    if (!s.treaty) return 'Erst brauchen wir einen Handelsvertrag.';
    if (s.anger > 20) return 'Der Zorn muss unter 20 liegen.';
    if (s.ally) return 'Wir sind schon verbündet.';
  } else if (!s.war) {
    return 'Es herrscht kein Krieg.';
  }
  return null;
}

/** What the tribe asks of the nation for the deal, or why it refuses. */
export function tribeDeal(nation: NationNo, tribe: number, kind: DealKind): { cost: number } | { no: string } {
  const s = europeanNation(nation)?.tribe[tribe];
  const goal = TRIBES[tribe]?.goal;
  if (!s || !goal) return { no: 'Diesen Stamm gibt es nicht.' };
  const no = refusal(s, kind);
  if (no) return { no };
  let cost = kind === 'treaty' ? 300 : kind === 'ally' ? 600 : 200 + 8 * s.anger;
  // Traders value a treaty and leagues an alliance: they ask less for it.
  if ((kind === 'treaty' && goal === 'trade') || (kind === 'ally' && goal === 'league')) cost *= 0.6;
  return { cost: Math.round(cost / 10) * 10 };
}

/** Concludes the deal when the tribe agrees and the nation can pay; true when done. */
export function doDeal(nation: NationNo, tribe: number, kind: DealKind): boolean {
  const n = europeanNation(nation);
  const s = n?.tribe[tribe];
  const deal = tribeDeal(nation, tribe, kind);
  if (!n || !s || !('cost' in deal) || n.gold < deal.cost) return false;
  n.gold -= deal.cost;
  if (kind === 'treaty') s.treaty = 1;
  else if (kind === 'ally') s.ally = 1;
  else {
    s.war = 0;
    s.anger = Math.min(s.anger, PEACE_ANGER);
  }
  // Only a treaty is ever the king's order.
  if (kind === 'treaty') quest(nation, 'treaty', 1);
  return true;
}
