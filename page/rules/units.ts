// The 23 unit types, keyed by unit-type key. A person's unit type is what it carries
// (tools, horses, muskets); its profession is what it knows.
import { deepFreeze } from './freeze';

export type UnitKey =
  | 'colonist' | 'pioneer' | 'missionary' | 'scout' | 'soldier' | 'dragoon' | 'continental' | 'contcav'
  | 'regular' | 'cavalry' | 'artillery' | 'treasure' | 'wagon' | 'caravel' | 'merchantman' | 'galleon'
  | 'privateer' | 'frigate' | 'manowar' | 'brave' | 'armedbrave' | 'mountedbrave' | 'mountedwarrior';

// Flags are 0 or 1 and always present; cost, h and t are absent where the unit cannot
// be bought or built.
export interface UnitType {
  readonly n: string;
  readonly mv: number;
  readonly a: number;
  readonly d: number;
  readonly person: number;
  readonly horse: number;
  readonly mil: number;
  readonly art: number;
  readonly ind: number;
  readonly sea: number;
  readonly hold: number;
  readonly cost?: number;
  readonly h?: number;
  readonly t?: number;
}

type Flag = 'person' | 'horse' | 'mil' | 'art' | 'ind' | 'sea';

interface Extra {
  hold?: number;
  cost?: number;
  h?: number;
  t?: number;
}

function unit(n: string, mv: number, a: number, d: number, flags: readonly Flag[], extra: Extra = {}): UnitType {
  const has = (f: Flag): number => (flags.includes(f) ? 1 : 0);
  return {
    n, mv, a, d,
    person: has('person'), horse: has('horse'), mil: has('mil'), art: has('art'), ind: has('ind'), sea: has('sea'),
    hold: extra.hold ?? 0,
    ...(extra.cost !== undefined && { cost: extra.cost }),
    ...(extra.h !== undefined && { h: extra.h }),
    ...(extra.t !== undefined && { t: extra.t }),
  };
}

export const UNITS: Readonly<Record<UnitKey, UnitType>> = deepFreeze({
  colonist: unit('Siedler', 1, 0, 1, ['person']),
  pioneer: unit('Pioniere', 1, 0, 1, ['person']),
  missionary: unit('Missionar', 2, 0, 1, ['person']),
  scout: unit('Kundschafter', 4, 1, 1, ['person', 'horse']),
  soldier: unit('Soldaten', 1, 2, 2, ['person', 'mil']),
  dragoon: unit('Dragoner', 4, 3, 3, ['person', 'mil', 'horse']),
  continental: unit('Kontinentalarmee', 1, 4, 4, ['person', 'mil']),
  contcav: unit('Kontinentalreiterei', 4, 5, 5, ['person', 'mil', 'horse']),
  regular: unit('Königliche Infanterie', 1, 5, 5, ['mil']),
  cavalry: unit('Königliche Kavallerie', 4, 6, 6, ['mil', 'horse']),
  // Only the starting price: each nation's artillery price rises with every purchase.
  artillery: unit('Artillerie', 1, 7, 5, ['mil', 'art'], { cost: 500, h: 192, t: 40 }),
  treasure: unit('Schatzzug', 1, 0, 0, []),
  wagon: unit('Planwagen', 2, 0, 1, [], { hold: 2, h: 40, t: 0 }),
  caravel: unit('Karavelle', 4, 0, 2, ['sea'], { hold: 2, cost: 1000, h: 128, t: 40 }),
  merchantman: unit('Handelsschiff', 5, 0, 6, ['sea'], { hold: 4, cost: 2000, h: 192, t: 80 }),
  galleon: unit('Galeone', 6, 0, 10, ['sea'], { hold: 6, cost: 3000, h: 320, t: 100 }),
  privateer: unit('Kaperschiff', 8, 8, 8, ['sea'], { hold: 2, cost: 2000, h: 256, t: 120 }),
  frigate: unit('Fregatte', 6, 16, 16, ['sea'], { hold: 4, cost: 5000, h: 512, t: 200 }),
  manowar: unit('Linienschiff', 5, 24, 24, ['sea'], { hold: 6 }),
  brave: unit('Krieger', 1, 1, 1, ['mil', 'ind']),
  armedbrave: unit('Krieger mit Musketen', 1, 2, 2, ['mil', 'ind']),
  mountedbrave: unit('Berittene Krieger', 4, 2, 2, ['mil', 'ind', 'horse']),
  mountedwarrior: unit('Berittene Krieger mit Musketen', 4, 3, 3, ['mil', 'ind', 'horse']),
});

export const UNIT_KEYS: readonly UnitKey[] = deepFreeze(Object.keys(UNITS) as UnitKey[]);
