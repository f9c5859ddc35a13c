// The new-game setup as command-line options, on the setup record's own scales (table
// indexes: temperature and wetness 0, 1, 2), shared by the map and the game tools.
import { DIFFICULTY, LANDMASS, LANDTYPES, LENGTHS, NATIONS, TEMPS, WETS, type LandTypeId } from '../page/rules/index';
import { int, oneOf, text } from './args';

const list = (choices: readonly { n: string }[]): string => choices.map((c, i) => `${i} ${c.n}`).join(', ');
const last = (choices: readonly unknown[]): number => choices.length - 1;
const LAND = LANDTYPES.map((l) => `${l.id} (${l.n})`);
const SEEDS = { lo: -(2 ** 31), hi: 2 ** 31 - 1 };

export const seedOption = (fallback: string): ReturnType<typeof int> =>
  int('N', `Startwert (ganze Zahl); ${fallback}`, SEEDS);

/** What shapes the map. */
export const MAP_OPTIONS = {
  type: oneOf<LandTypeId>('T', `Landform: ${LAND.slice(0, 2).join(', ')},\n${LAND.slice(2).join(', ')}; Vorgabe continent`,
    LANDTYPES.map((l) => l.id)),
  mass: int('M', `Landmasse: ${list(LANDMASS)}; Vorgabe 2`, { lo: 0, hi: last(LANDMASS) }),
  temp: int('X', `Temperatur: ${list(TEMPS)}; Vorgabe 1`, { lo: 0, hi: last(TEMPS) }),
  wet: int('Y', `Feuchte: ${list(WETS)}; Vorgabe 1`, { lo: 0, hi: last(WETS) }),
};

/** The rest of a new game's setup. */
export const GAME_OPTIONS = {
  human: int('H', `Nation des Spielers: ${list(NATIONS)}; Vorgabe 0`, { lo: 0, hi: last(NATIONS) }),
  slot: int('S', 'Startplatz des Spielers 0 (Norden) bis 3 (Süden); ohne Angabe gelost', { lo: 0, hi: 3 }),
  diff: int('D', `Schwierigkeit: ${list(DIFFICULTY)}; Vorgabe 2`, { lo: 0, hi: last(DIFFICULTY) }),
  len: int('L', `Spieldauer: ${list(LENGTHS)}; Vorgabe 2`, { lo: 0, hi: last(LENGTHS) }),
  name: text('T', 'Titel des Spielers; Vorgabe Vizekönig'),
};
