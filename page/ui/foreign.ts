// The dialog at another European nation's colony: attack it, sell the whole hold there
// at half of Europe's price without tax, or move on. Crown-held colonies are the
// controller's business and open nothing here.
import { NATIONS, UNITS } from '../rules/index';
import { G, isKing, type Colony, type Unit } from '../engine/index';
import { formatWhole } from './format';
import { esc } from './html';
import { screens } from './screens';
import { ask, toast, type Choice } from './shell';
import { hooks } from './state';

const HALF = 0.5;

function atWar(a: number, b: number): boolean {
  return (G.nations[a]?.rel[b] ?? 0) < 0;
}

/** What the hold fetches at the colony: each lot at half of the nation's sale price in Europe. */
export function cargoValue(u: Unit): number {
  const prices = G.nations[u.n]?.price ?? [];
  return Math.round((u.hold ?? []).reduce((sum, lot) => sum + lot.q * (prices[lot.g] ?? 0) * HALF, 0));
}

/** Sells the whole hold to the colony: the gold goes to the nation untaxed, the unit's moves end. */
export function sellCargo(u: Unit): number {
  const gold = cargoValue(u);
  const nation = G.nations[u.n];
  if (nation) nation.gold += gold;
  u.hold = [];
  u.mv = 0;
  return gold;
}

/** The choices of unit u at colony c. */
export function foreignChoices(u: Unit, c: Colony): Choice[] {
  const war = atWar(u.n, c.n);
  const out: Choice[] = [];
  if ((UNITS[u.t]?.a ?? 0) > 0) out.push({ t: 'Angreifen', f: () => screens.fight?.(u, c.x, c.y, !war) });
  if ((u.hold?.length ?? 0) > 0) {
    out.push({
      t: 'Ladung verkaufen',
      s: 'zum halben Preis Europas, ohne Steuer',
      off: war,
      f: () => {
        toast(`${formatWhole(sellCargo(u))} Gold erhalten`, 'good');
        hooks.changed?.();
      },
    });
  }
  out.push({ t: 'Weiterziehen' });
  return out;
}

/** The foreign-colony dialog; nothing for a colony the crown holds. */
export function foreign(u: Unit, c: Colony): void {
  if (isKing(c.n)) return;
  const people = NATIONS[c.n]?.adj ?? '';
  ask(esc(c.name), `Kolonie der ${esc(people)}, ${formatWhole(c.p.length)} Einwohner.`, foreignChoices(u, c));
}

screens.foreign = foreign;
