// The 21 goods with their market numbers, and the non-goods outputs of production.
// A good is referred to everywhere by its index in GOODS.
import { deepFreeze } from './freeze';

export type GoodId =
  | 'food' | 'sugar' | 'tobacco' | 'cotton' | 'furs' | 'lumber' | 'ore' | 'silver' | 'cocoa' | 'indigo'
  | 'horses' | 'rum' | 'cigars' | 'cloth' | 'coats' | 'chocolate' | 'robes' | 'jewelry' | 'trade'
  | 'tools' | 'muskets';

// Outputs of work that never enter the goods store.
export type NonGood = 'hammers' | 'bells' | 'crosses' | 'teach';

// Market numbers: base price, lowest, highest, buy mark-up, buying step, selling step,
// drift per turn, sale weight exponent.
export type Econ = readonly [number, number, number, number, number, number, number, number];

export interface Good {
  readonly id: GoodId;
  readonly n: string;
  readonly c: string;
  readonly e: Econ;
}

function good(id: GoodId, n: string, e: Econ, c: string): Good {
  return { id, n, c, e };
}

export const GOODS: readonly Good[] = deepFreeze([
  good('food', 'Nahrung', [2, 1, 6, 7, 3, 2, -1, 0], '#c9a24a'),
  good('sugar', 'Zucker', [5, 3, 7, 1, 4, 6, -8, 1], '#e9e2d0'),
  good('tobacco', 'Tabak', [4, 2, 5, 1, 4, 8, -10, 1], '#8a6a35'),
  good('cotton', 'Baumwolle', [4, 2, 5, 1, 4, 6, -11, 1], '#f3f0e8'),
  good('furs', 'Pelze', [5, 2, 6, 1, 4, 20, -13, 1], '#7b4d2a'),
  good('lumber', 'Holz', [2, 2, 2, 4, 3, 2, 0, 0], '#a8743a'),
  good('ore', 'Erz', [4, 2, 6, 2, 2, 4, -7, 0], '#6d6a68'),
  good('silver', 'Silber', [20, 2, 20, 0, 8, 1, -8, 2], '#cfd6dc'),
  good('cocoa', 'Kakao', [4, 2, 6, 1, 4, 7, -9, 1], '#5d3620'),
  good('indigo', 'Indigo', [4, 2, 6, 1, 4, 7, -9, 1], '#33488f'),
  good('horses', 'Pferde', [3, 2, 11, 0, 3, 2, -3, 0], '#9a6b42'),
  good('rum', 'Rum', [12, 2, 20, 0, 4, 4, -12, 1], '#b5651d'),
  good('cigars', 'Zigarren', [12, 2, 20, 0, 4, 4, -11, 1], '#6b4423'),
  good('cloth', 'Stoffe', [12, 2, 20, 0, 4, 4, -13, 1], '#b9485a'),
  good('coats', 'Mäntel', [12, 2, 20, 0, 4, 4, -11, 1], '#5b3a24'),
  good('chocolate', 'Schokolade', [12, 2, 20, 0, 4, 4, -11, 1], '#4a2815'),
  good('robes', 'Gewänder', [21, 5, 28, 0, 4, 3, -10, 1], '#6a3d8f'),
  good('jewelry', 'Schmuck', [30, 8, 36, 0, 5, 2, -8, 2], '#e2b93b'),
  good('trade', 'Handelswaren', [2, 2, 12, 0, 2, 3, 4, 0], '#3e8a7b'),
  good('tools', 'Werkzeuge', [2, 2, 9, 0, 2, 2, 5, 0], '#58626b'),
  good('muskets', 'Musketen', [3, 2, 20, 0, 2, 2, 6, 0], '#3b3f46'),
]);

export const NG = GOODS.length;

export const GI: Readonly<Record<GoodId, number>> = deepFreeze(
  Object.fromEntries(GOODS.map((g, i) => [g.id, i])) as Record<GoodId, number>,
);

// Goods whose names are plurals, so that a sentence about them takes the plural verb:
// "Werkzeuge verderben", but "Zucker verdirbt".
const PLURAL_GOODS: readonly GoodId[] = deepFreeze(['furs', 'horses', 'cigars', 'cloth', 'coats', 'robes', 'trade', 'tools', 'muskets']);

/** The verb for good index g: the singular form, or the plural when the good's name is a plural. */
export function goodVerb(g: number, singular: string, plural: string): string {
  const id = GOODS[g]?.id;
  return id && PLURAL_GOODS.includes(id) ? plural : singular;
}

export const NON_GOODS: readonly NonGood[] = deepFreeze(['hammers', 'bells', 'crosses', 'teach']);

// Factor on the selling step: selling pushes a price down more slowly than buying raises it.
export const PRICE_SLOWDOWN = 1.6;
