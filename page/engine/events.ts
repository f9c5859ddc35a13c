// Small random events at the start of a nation's turn: a rich harvest, a fire in a store,
// a fashion in Europe, a volunteer, a stirring speech, a storm that holds a ship.
import { GI, GOODS, NATIONS, PROF, UNITS, deepFreeze, type GoodId, type ProfId } from '../rules/index';
import { libCap } from './colony';
import { dockUnit } from './europe';
import { atWarWithKing, europeanNation } from './nations';
import { nCols, nUnits, note, pc } from './queries';
import { G, R, onMap } from './state';
import type { NationNo } from './types';

export type EventId = 'harvest' | 'fire' | 'fashion' | 'volunteer' | 'speech' | 'storm';

export interface GameEvent {
  readonly id: EventId;
  readonly t: string;
}

export const EVENTS: readonly GameEvent[] = deepFreeze([
  { id: 'harvest', t: 'Eine reiche Ernte in {colony}: 60 Nahrung zusätzlich.' },
  { id: 'fire', t: 'Ein Feuer im Lager von {colony} vernichtet {amount} {good}.' },
  { id: 'fashion', t: '{good} ist in Europa in Mode. Der Preis steigt auf {price}.' },
  { id: 'volunteer', t: 'In {home} wartet ein Freiwilliger: {profession}.' },
  { id: 'speech', t: 'Eine mitreißende Rede in {colony} stärkt die Freiheitsbewegung.' },
  { id: 'storm', t: 'Ein Sturm hält unser Schiff fest ({type}).' },
] satisfies GameEvent[]);

const FIRST_TURN = 8;
const CHANCE = 0.035;
const HARVEST = 60;
const FIRE_SHARE = 0.3;
const FIRE_LEAST = 10;
const FASHION_RISE = 3;
const SPEECH_LIB = 12;
const FASHION_GOODS: readonly number[] = deepFreeze(
  (['rum', 'cigars', 'cloth', 'coats', 'chocolate', 'sugar', 'tobacco', 'furs', 'cocoa', 'indigo'] as GoodId[])
    .map((g) => GI[g]),
);
const VOLUNTEERS: readonly ProfId[] = deepFreeze(['farmer', 'carpenter', 'fish', 'lumber', 'preacher', 'smith']);

/** What an event did: its news text and where it happened. */
export interface EventOutcome {
  text: string;
  x: number | null;
  y: number | null;
  eu?: number;
}

// A choice among nothing spends no chance: the event simply finds nothing to act on.
const pickOf = <T>(list: readonly T[]): T | undefined => (list.length > 0 ? R.pick(list) : undefined);

const fill = (id: EventId, parts: Record<string, string | number>): string =>
  EVENTS.find((e) => e.id === id)!.t.replace(/\{(\w+)\}/g, (_, k: string) => String(parts[k]));

/** Applies one event to the nation; null when it found nothing to act on. */
export function applyEvent(n: NationNo, id: EventId): EventOutcome | null {
  const nation = europeanNation(n);
  if (!nation) return null;
  switch (id) {
    case 'harvest': {
      const c = pickOf(nCols(n));
      if (!c) return null;
      c.s[GI.food] = (c.s[GI.food] ?? 0) + HARVEST;
      return { text: fill(id, { colony: c.name }), x: c.x, y: c.y };
    }
    case 'fire': {
      const c = pickOf(nCols(n));
      if (!c) return null;
      let g = 0;
      for (let k = 1; k < c.s.length; k++) if ((c.s[k] ?? 0) > (c.s[g] ?? 0)) g = k;
      const amount = Math.floor((c.s[g] ?? 0) * FIRE_SHARE);
      if (amount < FIRE_LEAST) return null;
      c.s[g]! -= amount;
      return { text: fill(id, { colony: c.name, amount, good: GOODS[g]!.n }), x: c.x, y: c.y };
    }
    case 'fashion': {
      const g = R.pick(FASHION_GOODS)!;
      const ceiling = GOODS[g]!.e[2];
      const price = nation.price[g] ?? GOODS[g]!.e[0];
      // A price already at its ceiling cannot rise, and the news would be wrong.
      if (price >= ceiling) return null;
      nation.price[g] = Math.min(ceiling, price + FASHION_RISE);
      return { text: fill(id, { good: GOODS[g]!.n, price: nation.price[g]! }), x: null, y: null };
    }
    case 'volunteer': {
      const prof = R.pick(VOLUNTEERS)!;
      dockUnit(n, prof);
      return { text: fill(id, { home: NATIONS[n]!.home, profession: PROF[prof] }), x: null, y: null, eu: 1 };
    }
    case 'speech': {
      const c = pickOf(nCols(n).filter((col) => col.p.length > 3));
      if (!c) return null;
      c.lib = Math.min(libCap(c), c.lib + SPEECH_LIB);
      return { text: fill(id, { colony: c.name }), x: c.x, y: c.y };
    }
    case 'storm': {
      const ship = pickOf(nUnits(n).filter((u) => UNITS[u.t]?.sea && onMap(u) && u.mv > 0));
      if (!ship) return null;
      ship.mv = 0;
      return { text: fill(id, { type: UNITS[ship.t].n }), x: ship.x, y: ship.y };
    }
  }
}

/** Now and then, from the eighth turn and not in the war with the king, an event happens. */
export function randomEvent(n: NationNo): EventOutcome | null {
  if (!europeanNation(n) || atWarWithKing(n) || G.turn < FIRST_TURN) return null;
  if (R() >= CHANCE / pc()) return null;
  const row = R.pick(EVENTS);
  const out = row ? applyEvent(n, row.id) : null;
  if (out) note(n, 'event', out.text, out.x, out.y, out.eu ? { eu: out.eu } : {});
  return out;
}
