// Trade with native villages: what a village has to sell, what it pays for a good,
// selling to it, buying from it and gifts. Prices follow its wants and its tribe's mood.
import { GI, GOODS, JOBS, TRIBES, type GoodId } from '../rules/index';
import { DIRS, inb, idx } from '../world/index';
import { angerTribe } from './actions';
import { loadGood, unloadGood } from './cargo';
import { tech } from './combat';
import { advantage } from './nations';
import { quest } from './quests';
import { G, R } from './state';
import { isSea, terr } from './tiles';
import { holdFree } from './units';
import type { NationNo, Unit, Village } from './types';

const FOOD = GI.food;
const LUMBER = GI.lumber;
const SILVER = GI.silver;
const MUSKETS = GI.muskets;
const HORSES = GI.horses;
const MOST = 100;
// Europe's goods are worth more to a village than their price in Europe.
const UNIT_VALUE: Readonly<Record<number, number>> = {
  [GI.muskets]: 11, [GI.horses]: 8, [GI.tools]: 7, [GI.trade]: 8,
};
const WANT_FACTOR = [1.6, 1.25, 1];
const OTHER_FACTOR = 0.55;
// The goods a village comes to want once it has what it wanted.
const NEW_WANTS: readonly number[] = (
  ['trade', 'tools', 'cloth', 'rum', 'cigars', 'coats', 'jewelry', 'robes', 'chocolate'] as GoodId[]
).map((g) => GI[g]);
// Turns a village stays stocked up after buying, and out of goods after selling.
const SATED_TURNS = 8;
const SOLD_OUT_TURNS = 6;
// The good each land yield position grows into.
const RAW_GOOD: readonly number[] = Array.from({ length: 10 }, (_, p) => {
  const out = JOBS.find((j) => j.raw === p)?.out as GoodId | undefined;
  return out ? GI[out] : -1;
});

/**
 * What the village sells: up to three [goods index, amount], the most valuable first,
 * from what its neighbouring tiles yield. Never silver, nothing below 20.
 */
export function villageStock(v: Village): [number, number][] {
  const sum = new Array<number>(GOODS.length).fill(0);
  for (const [dx, dy] of DIRS) {
    const x = v.x + dx;
    const y = v.y + dy;
    if (!inb(x, y)) continue;
    const i = idx(x, y);
    if (isSea(i)) {
      sum[FOOD]! += 2;
      continue;
    }
    const yields = terr(i).y ?? [];
    for (let p = 0; p < 10; p++) {
      const g = RAW_GOOD[p]!;
      if (g >= 0 && g !== LUMBER) sum[g]! += yields[p] ?? 0;
    }
  }
  const skill = 3 + tech(v);
  const out: [number, number][] = [];
  sum.forEach((raw, g) => {
    const q = Math.min(MOST, Math.round((raw * skill) / 5) * 5);
    if (q >= 20 && g !== SILVER) out.push([g, q]);
  });
  out.sort((a, b) => b[1] * GOODS[b[0]]!.e[0] - a[1] * GOODS[a[0]]!.e[0]);
  return out.slice(0, 3);
}

function recently(turn: number | undefined, turns: number): boolean {
  return turn !== undefined && G.turn - turn < turns;
}

/** The gold the village pays nation for amount of good. */
export function villageOffer(v: Village, good: number, amount: number, nation: NationNo): number {
  const value = UNIT_VALUE[good] ?? GOODS[good]?.e[0] ?? 0;
  const rank = v.want.indexOf(good);
  const standing = G.nations[nation]?.tribe[v.tribe];
  let f = rank >= 0 && rank < WANT_FACTOR.length ? WANT_FACTOR[rank]! : OTHER_FACTOR;
  f *= 1 + 0.12 * tech(v);
  if (standing?.treaty) f *= 1.2;
  f *= 1 + advantage(nation).villageTrade / 100;
  f *= 1 - (standing?.anger ?? 0) / 250;
  if (recently(v.sat, SATED_TURNS)) f *= 0.6;
  return Math.round(value * amount * f);
}

/**
 * Sells up to 100 of the good the unit carries to the village; returns the gold
 * received (0 when it carries none). The village turns to wanting something else.
 */
export function tradeSell(u: Unit, v: Village, good: number): number {
  const nation = G.nations[u.n];
  if (!nation) return 0;
  const amount = unloadGood(u, good, MOST);
  if (amount <= 0) return 0;
  const gold = villageOffer(v, good, amount, u.n);
  nation.gold += gold;
  if (good === MUSKETS) v.arms += amount >= 50 ? 2 : 1;
  if (good === HORSES) v.horses += 1;
  angerTribe(v.tribe, u.n, -5);
  v.sat = G.turn;
  // A want drawn again would stand twice in the list; the new one is one it lacks.
  const wants = v.want.filter((g) => g !== good);
  const fresh = R.pick(NEW_WANTS.filter((g) => !wants.includes(g)));
  if (fresh !== undefined) wants.push(fresh);
  v.want = wants.slice(0, 3);
  u.mv = 0;
  quest(u.n, 'villagetrade', 1);
  return gold;
}

/**
 * Buys amount of the good from the village: the gold paid, 0 when the nation's gold or
 * the unit's hold falls short, −1 when the village sold too recently to have goods again.
 */
export function tradeBuy(u: Unit, v: Village, good: number, amount: number): number {
  const nation = G.nations[u.n];
  const price = Math.round((GOODS[good]?.e[0] ?? 0) * amount * 0.55);
  if (!nation || !(amount > 0) || nation.gold < price || holdFree(u) < 1) return 0;
  if (recently(v.bought, SOLD_OUT_TURNS)) return -1;
  nation.gold -= price;
  loadGood(u, good, amount);
  v.bought = G.turn;
  u.mv = 0;
  return price;
}

/** Gives the village up to 100 of the good; calms the tribe by the gift's worth. Returns the amount. */
export function gift(u: Unit, v: Village, good: number): number {
  const amount = unloadGood(u, good, MOST);
  const base = GOODS[good]?.e[0] ?? 0;
  const tribute = TRIBES[v.tribe]?.goal === 'tribute' ? 1.6 : 1;
  if (amount > 0) angerTribe(v.tribe, u.n, -(amount / 100) * Math.min(22, 6 + 1.2 * base) * tribute);
  u.mv = 0;
  return amount;
}
