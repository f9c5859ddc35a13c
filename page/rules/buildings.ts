// The colony buildings: 20 families, each an ordered list of levels. A colony stores
// the level it has built per family; level k is entry k - 1 of the family's lv.
import { deepFreeze } from './freeze';

export type ManufactureId = 'rum' | 'cigars' | 'cloth' | 'coats' | 'chocolate' | 'robes' | 'jewelry';
export type BuildingId =
  | 'fort' | 'hall' | 'carpenter' | 'smith' | ManufactureId | 'armory' | 'docks' | 'school' | 'church'
  | 'press' | 'store' | 'stable' | 'market' | 'tavern';

export interface BuildingLevel {
  readonly n: string;
  readonly h: number;
  readonly t: number;
  readonly p: number;
  readonly slots?: number;
  readonly out?: number;
  readonly in?: number;
  // Forts: defence bonus in percent.
  readonly def?: number;
  // Printing press: bonus on the colony's liberty bells in percent.
  readonly bells?: number;
}

export interface Building {
  readonly id: BuildingId;
  readonly n: string;
  readonly lv: readonly BuildingLevel[];
}

type Extra = Omit<BuildingLevel, 'n' | 'h' | 't' | 'p'>;

function level(n: string, h: number, t: number, p: number, extra: Extra = {}): BuildingLevel {
  return { n, h, t, p, ...extra };
}

// Workshop, shop and factory: the pattern every manufacturing family shares; the
// factory turns 6 input into 9 output per worker.
function manufacture(id: ManufactureId, names: readonly [string, string, string], factoryPop = 8): Building {
  return {
    id,
    n: names[0],
    lv: [
      level(names[0], 64, 0, 1, { slots: 3, out: 3, in: 3 }),
      level(names[1], 64, 20, 4, { slots: 3, out: 6, in: 6 }),
      level(names[2], 160, 100, factoryPop, { slots: 3, out: 9, in: 6 }),
    ],
  };
}

export const MANUFACTURES: readonly ManufactureId[] = deepFreeze([
  'rum', 'cigars', 'cloth', 'coats', 'chocolate', 'robes', 'jewelry',
]);

export const BUILDINGS: readonly Building[] = deepFreeze([
  {
    id: 'fort', n: 'Befestigung', lv: [
      level('Palisade', 64, 0, 3, { def: 100 }),
      level('Fort', 120, 100, 4, { def: 150 }),
      level('Festung', 320, 200, 8, { def: 200 }),
    ],
  },
  { id: 'hall', n: 'Rathaus', lv: [level('Rathaus', 64, 0, 1, { slots: 3, out: 3 })] },
  {
    id: 'carpenter', n: 'Zimmerei', lv: [
      level('Zimmerei', 39, 0, 1, { slots: 3, out: 3, in: 3 }),
      level('Sägewerk', 52, 0, 3, { slots: 3, out: 6, in: 6 }),
    ],
  },
  {
    id: 'smith', n: 'Schmiede', lv: [
      level('Schmiede', 64, 0, 1, { slots: 3, out: 3, in: 3 }),
      level('Große Schmiede', 64, 20, 4, { slots: 3, out: 6, in: 6 }),
      level('Eisenhütte', 240, 100, 8, { slots: 3, out: 9, in: 6 }),
    ],
  },
  manufacture('rum', ['Brennstube', 'Brennerei', 'Rumfabrik']),
  manufacture('cigars', ['Tabakstube', 'Tabakladen', 'Zigarrenfabrik']),
  manufacture('cloth', ['Webstube', 'Weberei', 'Tuchfabrik']),
  manufacture('coats', ['Kürschnerstube', 'Kürschnerei', 'Pelzfabrik'], 6),
  manufacture('chocolate', ['Schokoladenstube', 'Schokoladenküche', 'Schokoladenfabrik']),
  manufacture('robes', ['Nähstube', 'Schneiderei', 'Gewandmanufaktur']),
  manufacture('jewelry', ['Silberstube', 'Silberschmiede', 'Schmuckmanufaktur']),
  {
    id: 'armory', n: 'Waffenkammer', lv: [
      level('Waffenkammer', 52, 0, 1, { slots: 3, out: 3, in: 3 }),
      level('Magazin', 120, 50, 8, { slots: 3, out: 6, in: 6 }),
      level('Arsenal', 240, 100, 8, { slots: 3, out: 9, in: 6 }),
    ],
  },
  {
    id: 'docks', n: 'Hafen', lv: [
      level('Hafen', 52, 0, 1),
      level('Trockendock', 80, 50, 4),
      level('Werft', 240, 100, 8),
    ],
  },
  {
    id: 'school', n: 'Schule', lv: [
      level('Schulhaus', 64, 0, 4, { slots: 1 }),
      level('Kolleg', 160, 50, 8, { slots: 2 }),
      level('Universität', 200, 100, 10, { slots: 3 }),
    ],
  },
  {
    id: 'church', n: 'Kirche', lv: [
      level('Kirche', 64, 0, 3, { slots: 3, out: 3 }),
      level('Kathedrale', 176, 100, 16, { slots: 3, out: 6 }),
    ],
  },
  {
    id: 'press', n: 'Druckerei', lv: [
      level('Druckerei', 52, 20, 1, { bells: 50 }),
      level('Zeitung', 120, 50, 4, { bells: 100 }),
    ],
  },
  {
    id: 'store', n: 'Lagerhaus', lv: [
      level('Lagerhaus', 80, 0, 1),
      level('Großes Lagerhaus', 80, 20, 1),
      level('Speicherstadt', 160, 60, 6),
    ],
  },
  { id: 'stable', n: 'Stall', lv: [level('Stall', 64, 0, 1)] },
  {
    id: 'market', n: 'Markt', lv: [
      level('Markt', 70, 0, 3),
      level('Handelskontor', 160, 50, 5),
    ],
  },
  { id: 'tavern', n: 'Gasthaus', lv: [level('Gasthaus', 60, 0, 2)] },
] satisfies Building[]);

export const BI: Readonly<Record<BuildingId, Building>> = deepFreeze(
  Object.fromEntries(BUILDINGS.map((b) => [b.id, b])) as Record<BuildingId, Building>,
);

// What a new colony stands with from its founding day.
export const START_BUILDINGS: readonly BuildingId[] = deepFreeze([
  'hall', 'carpenter', 'smith', 'rum', 'cigars', 'cloth', 'coats',
]);
