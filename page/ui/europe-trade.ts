// What the buttons of the home port do: the ship chosen for loading, selling lots and
// whole holds, buying from the market into a ship, boarding, recruiting, training,
// purchases and re-equipping on the quay. Each returns the toast it earns, if any.
import { GOODS, PROF, UNITS, type ProfId, type UnitKey } from '../rules/index';
import {
  G, askPrice, boardDock, boycotted, buy, docked, equipDeal, equipDock, fileUnit, formatWhole,
  holdFree, inPort, leaveCarrier, liftBoycott, loadGood, LOT, purchase, quest, recruit, sailHome, sell, sellFactor, train,
  unitName, type EquipKey, type Lot, type NationState, type Unit,
} from '../engine/index';
import { sfx } from '../sound/index';
import { ui } from './state';

/** A toast to show: plain text and its kind. */
export interface Said {
  t: string;
  k?: 'good' | 'bad';
}

/** The types a person on the quay can be equipped as, in the order the menu lists them. */
export const DOCK_TYPES: readonly EquipKey[] = Object.freeze(['pioneer', 'scout', 'soldier', 'dragoon', 'missionary', 'colonist'] as EquipKey[]);

const human = (): NationState => G.nations[G.human]!;

/** The tax the crown takes of a sale now: none from a nation that is free of it. */
export function saleTax(n: NationState): number {
  return n.free ? 0 : n.tax;
}

/** The ship chosen for loading: kept while it lies in port, else the first seaworthy ship there. */
export function chosenShip(): Unit | null {
  const ships = inPort(G.human);
  const kept = ui.eship;
  if (kept && !kept.dead && ships.includes(kept)) return kept;
  ui.eship = ships.find((s) => !(s.rep ?? 0)) ?? null;
  return ui.eship;
}

/** Chooses a ship in port for loading; one under repair cannot take on anything. */
export function chooseShip(ship: Unit): void {
  if (ship.eu === 'port' && !(ship.rep ?? 0)) ui.eship = ship;
}

/** What a lot would bring at today's price; the sale itself moves the price. */
export function lotEstimate(lot: Lot): number {
  const n = human();
  return lot.q * (n.price[lot.g] ?? 0) * sellFactor(G.human) * (1 - saleTax(n) / 100);
}

/** Whether "Alles verkaufen" has anything to sell. */
export function canSellAll(ship: Unit): boolean {
  return (ship.hold ?? []).some((lot) => !boycotted(G.human, lot.g));
}

function sellOne(ship: Unit, lot: Lot): number {
  const gold = sell(G.human, lot.g, lot.q);
  quest(G.human, 'ship', lot.q, lot.g);
  const hold = ship.hold ?? [];
  const k = hold.indexOf(lot);
  if (k >= 0) hold.splice(k, 1);
  return gold;
}

/** Sells the ship's lot at this place in its hold. */
export function sellLot(ship: Unit, k: number): Said | null {
  const lot = ship.hold?.[k];
  if (!lot) return null;
  if (boycotted(G.human, lot.g)) return { t: 'Der Handel damit ist verboten.' };
  const amount = lot.q;
  const gold = sellOne(ship, lot);
  return { t: `${formatWhole(gold)} Gold für ${formatWhole(amount)} ${GOODS[lot.g]!.n}`, k: 'good' };
}

/** Sells every lot whose good may be traded, in hold order; forbidden lots stay aboard. */
export function sellAll(ship: Unit): Said | null {
  if (!canSellAll(ship)) return null;
  let total = 0;
  for (const lot of [...(ship.hold ?? [])]) if (!boycotted(G.human, lot.g)) total += sellOne(ship, lot);
  return { t: `${formatWhole(total)} Gold eingenommen`, k: 'good' };
}

/** The ship sets sail for the colonies and is no longer the one chosen. */
export function sailShip(ship: Unit): void {
  if (sailHome(ship) && ui.eship === ship) ui.eship = null;
}

/** Room the ship has for a good: its free slots and what its lots of that good lack. */
export function roomFor(ship: Unit, g: number): number {
  let room = Math.max(0, holdFree(ship)) * LOT;
  for (const lot of ship.hold ?? []) if (lot.g === g) room += LOT - lot.q;
  return room;
}

/** How much a click on the market buys: at most a lot, what the gold pays for, what fits. */
export function buyAmount(ship: Unit, g: number): number {
  const price = askPrice(G.human, g);
  const afford = price > 0 ? Math.floor(human().gold / price) : 0;
  return Math.min(LOT, afford, roomFor(ship, g));
}

/** A click on a good of the market: lifts its boycott for the fine, or buys into the chosen ship. */
export function marketClick(g: number): Said | null {
  if (boycotted(G.human, g)) {
    return liftBoycott(G.human, g) ? { t: 'Das Verbot ist aufgehoben.', k: 'good' } : { t: 'Dafür reicht das Gold nicht.' };
  }
  const ship = chosenShip();
  if (!ship) return { t: 'Dafür brauchst du ein Schiff im Hafen.' };
  if (roomFor(ship, g) <= 0) return { t: 'Das Schiff ist voll.' };
  const amount = buyAmount(ship, g);
  if (amount < 1) return { t: 'Das Gold reicht nicht.' };
  if (buy(G.human, g, amount) === amount) loadGood(ship, g, amount);
  return null;
}

/** A passenger of a ship in port goes back onto the quay. */
export function toQuay(u: Unit): void {
  const ship = u.in ? G.units[u.in] : undefined;
  if (!ship || ship.eu !== 'port') return;
  leaveCarrier(u);
  u.eu = 'dock';
  fileUnit(u);
}

/** A unit on the quay boards the chosen ship. */
export function boardChosen(u: Unit): Said | null {
  const ship = chosenShip();
  if (!ship) return { t: 'Dafür brauchst du ein Schiff im Hafen.' };
  if (!boardDock(u, ship)) return { t: 'Das Schiff ist voll.' };
  sfx('laden');
  return null;
}

/** Everyone on the quay boards the chosen ship in the listed order, until one does not fit. */
export function boardAll(): number {
  const ship = chosenShip();
  let k = 0;
  if (!ship) return 0;
  for (const u of docked(G.human)) {
    if (!boardDock(u, ship)) break;
    k++;
  }
  if (k > 0) sfx('laden');
  return k;
}

export function recruitSlot(slot: number): Said {
  return recruit(G.human, slot) ? { t: 'Angeworben. Die Person wartet am Kai.', k: 'good' } : { t: 'Dafür reicht das Gold nicht.' };
}

export function trainProf(prof: ProfId): Said {
  return train(G.human, prof) ? { t: `${PROF[prof]} wartet am Kai.`, k: 'good' } : { t: 'Dafür reicht das Gold nicht.' };
}

export function buyUnit(type: UnitKey): Said {
  return purchase(G.human, type) ? { t: `${UNITS[type].n} gekauft.`, k: 'good' } : { t: 'Dafür reicht das Gold nicht.' };
}

/** One line of the dock menu: re-equipping a person as another type, priced by the market. */
export interface DockOffer {
  type: EquipKey;
  t: string;
  s: string;
  off: boolean;
}

function goodsList(list: readonly [number, number][]): string {
  return list.map(([g, q]) => `${formatWhole(q)} ${GOODS[g]!.n}`).join(' und ');
}

/** The re-equipping offers for a person on the quay, with what each deal buys and sells. */
export function dockOffers(u: Unit): DockOffer[] {
  const gold = human().gold;
  return DOCK_TYPES.filter((type) => type !== u.t).map((type) => {
    const deal = equipDeal(G.human, u, type);
    const t = type === 'colonist' ? 'Ausrüstung abgeben' : `Ausrüsten als ${UNITS[type].n}`;
    if (deal.ban !== null) return { type, t, s: `${deal.ban}: Handel vom König verboten`, off: true };
    const parts: string[] = [];
    if (deal.buyL.length) parts.push(`${goodsList(deal.buyL)} für ${formatWhole(deal.cost)} Gold`);
    if (deal.sellL.length) parts.push(`${goodsList(deal.sellL)} werden verkauft`);
    return { type, t, s: parts.length ? parts.join(', ') : 'kostenlos', off: gold < deal.cost };
  });
}

/** Re-equips the person on the quay as the type. */
export function equipOnDock(u: Unit, type: EquipKey): Said | null {
  const cost = equipDeal(G.human, u, type).cost;
  if (!equipDock(G.human, u, type)) return { t: 'Dafür reicht das Gold nicht.' };
  sfx(cost > 0 ? 'gold' : 'laden');
  return { t: `Am Kai wartet: ${unitName(u)}`, k: 'good' };
}
