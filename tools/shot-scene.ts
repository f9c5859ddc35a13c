// The hand-made world of `npm run shot -- --scene units`, built inside the page: every
// unit type of each nation on bands of every climate, ships on a strait, stacks of two
// to five with every order letter, colonies of 1 and 14 colonists, one village of each
// tribe, pioneers at work, roads, fields, a river, a ruin and badges, and a fog edge.
// Bundled on its own and run in the page by tools/shot.ts; returns the camera spots.
import type * as Engine from '../page/engine/index';
import type * as Rules from '../page/rules/index';
import type * as View from '../page/view/index';

type C = typeof Engine;
type UnitKey = Rules.UnitKey;

export interface Spot {
  name: string;
  x: number;
  y: number;
  z: number;
  /** Unit to select before the picture, by id. */
  sel?: number;
}

function sv(): { C: C; D: typeof Rules; R: typeof View } {
  return (window as unknown as { SV: { C: C; D: typeof Rules; R: typeof View } }).SV;
}

const LAND: readonly UnitKey[] = [
  'colonist', 'pioneer', 'missionary', 'scout', 'soldier', 'dragoon', 'continental', 'contcav',
  'artillery', 'treasure', 'wagon',
];
const SHIPS: readonly UnitKey[] = ['caravel', 'merchantman', 'galleon', 'privateer', 'frigate', 'manowar'];
const NATIVE: readonly UnitKey[] = ['brave', 'armedbrave', 'mountedbrave', 'mountedwarrior'];
const ORDERS = ['fort', 'sentry', 'goto', 'auto', 'plow', 'road'] as const;

// Left to right the bands of climate (type, forest, relief): every ground a unit may stand on.
const BANDS: readonly [number, number, number][] = [
  [0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0], [5, 0, 0], [6, 0, 0], [7, 0, 0], [8, 0, 0],
  [0, 1, 0], [2, 1, 0], [4, 0, 1], [5, 1, 0], [2, 0, 2], [7, 1, 0], [3, 1, 0], [6, 1, 0], [1, 1, 0],
];

export function buildScene(seed: number): Spot[] {
  const { C } = sv();
  const g = C.newGame({ seed });
  const m = g.map;
  const { W, H } = C;
  // Everything ocean, then the land drawn below.
  for (let i = 0; i < W * H; i++) {
    m.w[i] = 1;
    m.t[i] = 2;
    m.k[i] = 0;
    m.f[i] = 0;
    m.riv[i] = 0;
    m.res[i] = null;
    m.road[i] = 0;
    m.plow[i] = 0;
  }
  for (const k of Object.keys(m.ruin)) delete m.ruin[k];
  const land = (x: number, y: number, t = 2, f = 0, k = 0): void => {
    const i = C.idx(x, y);
    m.w[i] = 0;
    m.t[i] = t;
    m.f[i] = f;
    m.k[i] = k;
  };
  // The unit field: rows 4 to 11, columns 3 to 20, in bands of climate.
  for (let y = 4; y <= 11; y++) for (let x = 3; x <= 20; x++) land(x, y, ...BANDS[x - 3]!);
  // A strait for the ships on rows 12 and 13, then the settled land from row 14 to 30.
  for (let y = 14; y <= 30; y++) for (let x = 3; x <= 30; x++) land(x, y, x < 12 ? 2 : x < 20 ? 4 : 3, (x + y) % 7 === 0 ? 1 : 0);
  for (let x = 21; x <= 30; x++) for (let y = 4; y <= 13; y++) land(x, y, 3, y % 3 === 0 ? 1 : 0);
  // Roads: a corner, a lone road tile, a road into the large colony; fields; a river to the strait.
  for (const [x, y] of [[5, 16], [6, 16], [7, 16], [7, 17], [7, 18], [13, 21], [9, 21], [10, 21], [11, 21]] as const) m.road[C.idx(x, y)] = 1;
  for (const [x, y] of [[4, 20], [5, 20], [4, 21], [12, 20], [12, 19]] as const) m.plow[C.idx(x, y)] = 1;
  for (let y = 22; y >= 15; y--) m.riv[C.idx(16, y)] = 1;
  m.riv[C.idx(16, 14)] = 1;
  m.ruin[String(C.idx(18, 17))] = 1;
  const badges: [number, number, Rules.ResKey][] = [
    [20, 15, 'wheat'], [21, 15, 'oasis'], [22, 15, 'cotton'], [23, 15, 'tobacco'], [24, 15, 'sugar'], [25, 15, 'minerals'],
    [21, 17, 'beaver'], [22, 17, 'game'], [23, 17, 'timber'], [24, 17, 'silver'], [25, 17, 'ore'], [26, 17, 'cocoa'], [27, 17, 'indigo'],
    [20, 12, 'fish'],
  ];
  for (const [x, y, r] of badges) m.res[C.idx(x, y)] = r;
  for (let y = 0; y < H; y++) {
    let c = -1;
    for (let x = 0; x < W; x++) if (!m.w[C.idx(x, y)]) c = x;
    m.coast[y] = c;
  }
  g.units = {};
  g.colonies = [];
  g.villages = [];
  C.bind(g);
  // Every land type of each nation, one row per nation; the natives and the crown below.
  for (let n = 0; n < 4; n++) LAND.forEach((t, i) => C.addUnit(n, t, 3 + i, 4 + n, { face: n % 2 ? -1 : 1 }));
  [...NATIVE, ...NATIVE].forEach((t, i) => C.addUnit(4 + (i % 8), t, 3 + i, 9));
  (['regular', 'cavalry', 'artillery'] as const).forEach((t, i) => C.addUnit(12, t, 12 + i, 9));
  C.addUnit(0, 'soldier', 15, 9, { prof: 'soldier' });
  C.addUnit(0, 'dragoon', 16, 9, { prof: 'soldier' });
  C.addUnit(0, 'artillery', 17, 9, { dmg: 1 });
  for (let n = 0; n < 4; n++) SHIPS.forEach((t, i) => C.addUnit(n, t, 3 + i + 7 * (n % 2), 12 + (n >> 1)));
  C.addUnit(12, 'manowar', 17, 12);
  // Stacks of two to five on row 15, the top unit carrying each order in turn.
  ORDERS.forEach((ord, i) => {
    const x = 4 + i;
    for (let k = 0; k < 1 + (i % 4); k++) C.addUnit(0, 'colonist', x, 15);
    C.addUnit(0, 'soldier', x, 15, { ord });
  });
  // Another nation's stacks: alone with an order (no letter), and two with one.
  C.addUnit(1, 'soldier', 10, 15, { ord: 'fort' });
  C.addUnit(1, 'soldier', 11, 15, { ord: 'fort' });
  C.addUnit(1, 'colonist', 11, 15);
  // A frigate and two soldiers on the coast of the strait.
  C.addUnit(0, 'frigate', 19, 13);
  C.addUnit(0, 'soldier', 19, 13);
  C.addUnit(0, 'soldier', 19, 13);
  // Colonies of 1 and 14, the large one with a unit selected inside.
  const small = C.addColony(0, 5, 18, 'Neu-Anfang');
  small.p.push({ prof: 'free', job: 0, tile: 0 });
  const big = C.addColony(0, 9, 18, 'Hafenstadt am Fluss');
  for (let i = 0; i < 14; i++) big.p.push({ prof: i % 3 ? 'free' : 'farmer', job: 0, tile: i % 8 });
  big.b.stockade = 2;
  C.addUnit(0, 'soldier', 9, 18, { ord: 'fort' });
  const inside = C.addUnit(0, 'dragoon', 9, 18);
  C.addColony(1, 13, 18, 'Fremde Wacht').p.push({ prof: 'free', job: 0, tile: 0 });
  // One village of each tribe (every level of technology), capitals on even tribes.
  for (let t = 0; t < 8; t++) C.addVillage(t, 4 + 2 * t, 24, t % 2 === 0);
  // Pioneers at work: ploughing open land, clearing forest, building roads, an expert.
  const i0 = C.idx(4, 27);
  land(4, 27, 2, 0);
  land(6, 27, 4, 1);
  C.addUnit(0, 'pioneer', 4, 27, { ord: 'plow', tools: 60, wk: `plow${i0}`, w: 2 });
  C.addUnit(0, 'pioneer', 6, 27, { ord: 'plow', tools: 40 });
  C.addUnit(0, 'pioneer', 8, 27, { ord: 'road', tools: 20 });
  C.addUnit(0, 'pioneer', 10, 27, { ord: 'road', tools: 80, prof: 'pioneer', wk: `road${C.idx(10, 27)}`, w: 2 });
  C.addUnit(1, 'pioneer', 12, 27, { ord: 'plow', tools: 40 });
  // Explored: all but a ragged band in the east, so a fog edge runs through the map.
  const seen = g.nations[g.human]!.seen;
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) seen[C.idx(x, y)] = x < 24 + ((y * 7) % 5) - (y > 20 ? 3 : 0) ? 1 : 0;
  }
  return [
    { name: 'einheiten', x: 10.6, y: 8.4, z: 60 },
    { name: 'einheiten-nah', x: 8, y: 6.5, z: 150 },
    { name: 'stapel', x: 10.5, y: 16.2, z: 104, sel: inside.id },
    { name: 'doerfer', x: 12, y: 25, z: 60 },
    { name: 'arbeit-60', x: 9, y: 27, z: 60 },
    { name: 'arbeit-160', x: 7, y: 27.2, z: 160 },
    { name: 'nebel', x: 23.5, y: 18, z: 60 },
    { name: 'klein', x: 14, y: 16, z: 24 },
  ];
}
