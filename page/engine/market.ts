// Each European nation's market in its home port: sale prices that sink under sales and
// climb under purchases through a traffic account, the turn's drift, taxes and boycotts.
// Prices stay whole numbers: they only ever move by one gold.
import { GOODS, PRICE_SLOWDOWN, synVal } from '../rules/index';
import { advantage, atWarWithKing, europeanNation } from './nations';
import { has, pathCount, pc } from './queries';
import { G } from './state';
import type { NationNo } from './types';

const CHUNK = 50;

/** Whether the crown forbids trade in the good for the nation. */
export function boycotted(n: NationNo, g: number): boolean {
  return europeanNation(n)?.boycott[g] !== undefined;
}

/** What a sale brings before tax, as a factor: the Dutch bonus and the trade path's fathers. */
export function sellFactor(n: NationNo): number {
  return 1 + (advantage(n).sell + pathCount(n, 'trade') * synVal('trade', pc())) / 100;
}

/** The price of one unit bought in Europe: the sale price plus the good's mark-up. */
export function askPrice(n: NationNo, g: number): number {
  const price = europeanNation(n)?.price[g];
  const e = GOODS[g]?.e;
  return price === undefined || !e ? 0 : price + 1 + e[3];
}

/** One price step from the good's traffic account, at most one per call. */
export function adjustPrice(n: NationNo, g: number): void {
  const nation = europeanNation(n);
  const e = GOODS[g]?.e;
  if (!nation || !e) return;
  const sellStep = e[5] * 100 * PRICE_SLOWDOWN;
  const buyStep = e[4] * 100;
  const traffic = nation.traffic[g] ?? 0;
  const price = nation.price[g] ?? e[0];
  if (traffic >= sellStep) {
    nation.traffic[g] = traffic - sellStep;
    if (price > e[1]) nation.price[g] = price - 1;
  } else if (traffic <= -buyStep) {
    nation.traffic[g] = traffic + buyStep;
    if (price < e[2]) nation.price[g] = price + 1;
  }
}

/**
 * Sells amount of the good in Europe and pays the nation; a large sale goes in chunks,
 * each at the price the one before left. weight scales how hard the sale presses the
 * price (a colony market's sales press half as hard). Returns the gold received.
 */
export function sell(n: NationNo, g: number, amount: number, weight = 1): number {
  const nation = europeanNation(n);
  const e = GOODS[g]?.e;
  // An endless amount would never run out of chunks.
  if (!nation || !e || !Number.isFinite(amount) || amount <= 0 || boycotted(n, g)) return 0;
  const press = 2 ** e[7] * weight;
  let gross = 0;
  for (let left = amount; left > 0; left -= CHUNK) {
    const chunk = Math.min(CHUNK, left);
    gross += chunk * (nation.price[g] ?? e[0]);
    nation.traffic[g] = (nation.traffic[g] ?? 0) + chunk * press;
    adjustPrice(n, g);
  }
  // A nation at war with its crown, or free of it, pays it no more taxes.
  const tax = atWarWithKing(n) || nation.free ? 0 : nation.tax;
  const gold = Math.round(gross * sellFactor(n) * (1 - tax / 100));
  nation.gold += gold;
  nation.sold[g] = (nation.sold[g] ?? 0) + amount;
  return gold;
}

/** Buys amount of the good, all or nothing; untaxed. Returns the amount bought or 0. */
export function buy(n: NationNo, g: number, amount: number): number {
  const nation = europeanNation(n);
  if (!nation || !GOODS[g] || !(amount > 0) || boycotted(n, g)) return 0;
  const cost = askPrice(n, g) * amount;
  if (cost > nation.gold) return 0;
  nation.gold -= cost;
  nation.traffic[g] = (nation.traffic[g] ?? 0) - amount;
  adjustPrice(n, g);
  return amount;
}

/**
 * The market's turn: boycotts that have run out are lifted, and every good's traffic
 * drifts, so colonial goods recover from sales and manufactures slowly cheapen.
 */
export function marketTurn(n: NationNo): void {
  const nation = europeanNation(n);
  if (!nation) return;
  for (const key of Object.keys(nation.boycott)) {
    if ((nation.boycott[key] ?? 0) <= G.turn) delete nation.boycott[key];
  }
  const recover = has(n, 'kettelbor') ? 2.5 : 1.25;
  GOODS.forEach((good, g) => {
    const drift = good.e[6];
    const f = drift < 0 ? recover : 1;
    nation.traffic[g] = (nation.traffic[g] ?? 0) + drift * f * (good.e[7] > 0 ? 2 : 1);
    adjustPrice(n, g);
  });
}
