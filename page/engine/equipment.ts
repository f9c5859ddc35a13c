// What a person carries as equipment (muskets, horses, tools) and changing it: in a
// colony from the store, on the docks in Europe through the market.
import { GI, GOODS, UNITS, type UnitKey } from '../rules/index';
import { askPrice, boycotted, buy, sell } from './market';
import { europeanNation } from './nations';
import type { Colony, NationNo, Unit } from './types';

export type EquipKey = 'soldier' | 'dragoon' | 'scout' | 'pioneer' | 'missionary' | 'colonist';
type Kit = Readonly<Partial<Record<'muskets' | 'horses' | 'tools', number>>>;

/** The goods each person type carries; a pioneer takes at least 20 tools, a missionary needs a church. */
export const EQUIP: Readonly<Record<EquipKey, Kit>> = Object.freeze({
  soldier: Object.freeze({ muskets: 50 }),
  dragoon: Object.freeze({ muskets: 50, horses: 50 }),
  scout: Object.freeze({ horses: 50 }),
  pioneer: Object.freeze({ tools: 20 }),
  missionary: Object.freeze({}),
  colonist: Object.freeze({}),
});

const MUSKETS = GI.muskets;
const HORSES = GI.horses;
const TOOLS = GI.tools;
// The kit's goods in the order a deal on the docks is worked out.
const KIT_GOODS = [['muskets', MUSKETS], ['horses', HORSES], ['tools', TOOLS]] as const;
const ARMED: readonly UnitKey[] = ['soldier', 'dragoon', 'continental', 'contcav'];
const TOOL_LOT = 20;
const MOST_TOOLS = 100;

export function isEquipKey(t: string): t is EquipKey {
  return Object.prototype.hasOwnProperty.call(EQUIP, t);
}

/**
 * The equipment a unit carries now as [muskets, horses, tools]: 50 muskets for any armed person
 * (continental troops included), 50 horses for anyone mounted, a pioneer's tools.
 */
export function carried(u: Unit): number[] {
  return [ARMED.includes(u.t) ? 50 : 0, UNITS[u.t]?.horse ? 50 : 0, u.tools ?? 0];
}

/**
 * Re-equips a person in a colony from its store: the old equipment goes back in, the
 * new is taken out. Refused (false) when the store cannot supply it, or a missionary
 * has no church to be sent from.
 */
export function equip(u: Unit, type: UnitKey, c: Colony): boolean {
  if (!UNITS[u.t]?.person || !isEquipKey(type)) return false;
  const need = EQUIP[type];
  const have = carried(u);
  const s = c.s;
  const short = KIT_GOODS.some(([name, g], k) => (need[name] ?? 0) > (s[g] ?? 0) + have[k]!);
  if (short || (type === 'missionary' && !(c.b.church ?? 0))) return false;
  KIT_GOODS.forEach(([, g], k) => {
    s[g] = (s[g] ?? 0) + have[k]!;
  });
  u.tools = 0;
  if (need.muskets) s[MUSKETS] = (s[MUSKETS] ?? 0) - need.muskets;
  if (need.horses) s[HORSES] = (s[HORSES] ?? 0) - need.horses;
  if (need.tools) {
    const take = Math.min(MOST_TOOLS, Math.floor((s[TOOLS] ?? 0) / TOOL_LOT) * TOOL_LOT);
    s[TOOLS] = (s[TOOLS] ?? 0) - take;
    u.tools = take;
  }
  u.t = type;
  u.mv = Math.min(u.mv, UNITS[type].mv * 3);
  return true;
}

export interface EquipDeal {
  /** Goods to buy: [goods index, amount]. */
  buyL: [number, number][];
  /** Goods to sell: [goods index, amount]. */
  sellL: [number, number][];
  /** Gold for the purchases at the asking price. */
  cost: number;
  /** Name of the first good that the deal needs but the crown forbids; null when none. */
  ban: string | null;
}

/** What re-equipping a unit on the docks would buy and sell; a pioneer leaves with 100 tools. */
export function equipDeal(n: NationNo, u: Unit, type: EquipKey): EquipDeal {
  const deal: EquipDeal = { buyL: [], sellL: [], cost: 0, ban: null };
  const need = isEquipKey(type) ? EQUIP[type] : {};
  const have = carried(u);
  KIT_GOODS.forEach(([name, g], k) => {
    const want = name === 'tools' && need.tools ? MOST_TOOLS : need[name] ?? 0;
    const diff = want - have[k]!;
    if (diff === 0) return;
    if (boycotted(n, g)) deal.ban ??= GOODS[g]!.n;
    if (diff > 0) {
      deal.buyL.push([g, diff]);
      deal.cost += askPrice(n, g) * diff;
    } else deal.sellL.push([g, -diff]);
  });
  return deal;
}

/**
 * Re-equips a person waiting on the docks by trading with the market. Refused (false)
 * unless the type is new to it, no good is forbidden and the gold covers the purchases.
 */
export function equipDock(n: NationNo, u: Unit, type: EquipKey): boolean {
  const nation = europeanNation(n);
  if (!nation || u.n !== n || u.eu !== 'dock' || !UNITS[u.t]?.person) return false;
  if (!isEquipKey(type) || type === u.t) return false;
  const deal = equipDeal(n, u, type);
  if (deal.ban !== null || nation.gold < deal.cost) return false;
  for (const [g, q] of deal.sellL) sell(n, g, q);
  for (const [g, q] of deal.buyL) {
    // The deal was promised at the asking price: should the market balk, the gold goes anyway.
    if (buy(n, g, q) === 0) nation.gold -= askPrice(n, g) * q;
  }
  u.tools = type === 'pioneer' ? MOST_TOOLS : 0;
  u.t = type;
  return true;
}
