// PIECES: the seventeen background pieces — key, scale, tempo, metre, the two melodies
// with a chord per bar, the instruments and drum patterns — and their output levels.
import { LAMENT_B, MARCH_B, MELODIES, THEME_A, THEME_B } from './melodies';
import { parseMelody, type MelodyNote, type ScaleName } from './notation';

export interface Piece {
  id: string;
  /** MIDI number of the tonic. */
  key: number;
  sc: ScaleName;
  bpm: number;
  /** Beats per bar: 3, 4 or 6. */
  beat: number;
  /** The melody texts of the sections and their bars. */
  a: string;
  b: string;
  A: MelodyNote[][];
  B: MelodyNote[][];
  /** Chord root degree of each bar. */
  ac: readonly number[];
  bc: readonly number[];
  /** Lead instruments, taken in turn phrase by phrase. */
  lead: readonly string[];
  arp: string;
  pad: string;
  bass: string;
  /** Drum voice → pattern over the bar: "x" a hit, "o" a softer hit, "." a rest. */
  drum: Readonly<Record<string, string>>;
  /** A full piece: louder arrangement, counter-voice, no high strings. */
  lv: boolean;
}

const THEME_A_CHORDS = [1, 4, 1, 5, 6, 4, 5, 1];
const THEME_B_CHORDS = [4, 5, 3, 6, 2, 5, 1, 1];
const LAMENT_B_CHORDS = [1, 5, 6, 5, 4, 1, 5, 1];
const MARCH_B_CHORDS = [1, 5, 1, 5, 6, 4, 5, 5];

type Row = [
  id: string, key: number, sc: ScaleName, bpm: number, beat: number,
  a: string, ac: number[], b: string, bc: number[],
  lead: string[], arp: string, pad: string, bass: string, drum: Record<string, string>, lv: boolean,
];

const own = (id: string, s: 'a' | 'b'): string => MELODIES[id]?.[s] ?? '';

const ROWS: Row[] = [
  ['titel', 62, 'dur', 84, 4, THEME_A, THEME_A_CHORDS, THEME_B, THEME_B_CHORDS,
    ['horn', 'flute', 'fiddle'], 'harp', 'strings', 'cello', { T: 'x...............' }, true],
  ['see', 64, 'dor', 208, 6, own('see', 'a'), [1, 7, 1, 5, 1, 4, 5, 1], own('see', 'b'), [1, 7, 1, 4, 1, 5, 5, 1],
    ['fiddle', 'flute', 'concert'], 'lute', 'strings', 'bass', { T: 'x..o..', K: '..x..x', R: 'xxxxxx' }, false],
  ['aufbau', 67, 'dur', 100, 4, own('aufbau', 'a'), [1, 5, 6, 4, 1, 4, 5, 1], own('aufbau', 'b'), [4, 1, 4, 5, 6, 3, 4, 5],
    ['flute', 'lutelead', 'fiddle'], 'lute', 'strings', 'bass', { K: 'x...x...', R: '..x...x.' }, false],
  ['tanz', 62, 'dur', 152, 3, own('tanz', 'a'), [1, 1, 4, 5, 1, 4, 5, 1], own('tanz', 'b'), [6, 3, 4, 1, 6, 2, 5, 5],
    ['fiddle', 'flute', 'concert'], 'lute', 'strings', 'bass', { T: 'x.....', K: '..x.x.', R: 'x.xxx.' }, false],
  ['bluete', 62, 'dur', 118, 4, THEME_A, THEME_A_CHORDS, THEME_B, THEME_B_CHORDS,
    ['fiddle', 'horn', 'flute'], 'lute', 'strings', 'cello',
    { T: 'x.......x.......', K: '....x.......x...', R: '..x...x...x...x.' }, true],
  ['not', 57, 'harm', 70, 4, own('not', 'a'), [1, 6, 4, 5, 1, 6, 5, 1], LAMENT_B, LAMENT_B_CHORDS,
    ['cellolead', 'fiddle', 'flute'], 'harp', 'strings', 'cello', { T: 'x...............' }, false],
  ['gefahr', 50, 'phr', 92, 4, own('gefahr', 'a'), [1, 1, 2, 1, 1, 1, 2, 1], own('gefahr', 'b'), [1, 1, 2, 2, 1, 1, 2, 1],
    ['cellolead', 'horn'], 'pulse', 'strings', 'cello',
    { D: 'x..x............', T: '........o..o....', R: 'x.x.x.x.x.x.x.x.' }, false],
  ['krieg', 60, 'harm', 116, 4, own('krieg', 'a'), [1, 1, 6, 5, 1, 4, 5, 1], MARCH_B, MARCH_B_CHORDS,
    ['horn', 'trumpet', 'fiddle'], 'pulse', 'strings', 'cello',
    { D: 'x.......x.......', S: 'x..xx.x.x..xx.xx', T: '....o.......o.o.' }, true],
  ['stammkrieg', 57, 'dor', 126, 4, own('stammkrieg', 'a'), [1, 1, 7, 1, 1, 4, 7, 1],
    own('stammkrieg', 'b'), [1, 7, 1, 7, 1, 4, 7, 1], ['pan', 'horn'], 'pulse', 'strings', 'cello',
    { D: 'x..x..x.x..x..x.', T: '..o..o....o.o.oo', R: 'x.xxx.xxx.xxx.xx' }, false],
  ['stamm', 57, 'moll', 72, 4, own('stamm', 'a'), [1, 1, 7, 1, 4, 1, 7, 1], own('stamm', 'b'), [1, 4, 1, 4, 1, 7, 7, 1],
    ['pan', 'flute'], 'harp', 'strings', 'cello', { D: 'x.......o...x...', R: '..x...x...x...xx' }, false],
  ['reich', 55, 'dor', 186, 6, own('reich', 'a'), [1, 7, 1, 7, 4, 1, 7, 1], own('reich', 'b'), [1, 7, 1, 4, 1, 7, 1, 1],
    ['pan', 'flute', 'horn'], 'lute', 'choir', 'cello', { D: 'x..x.o', T: '..o..o', R: 'x.xx.x' }, false],
  ['hof', 58, 'dur', 126, 3, own('hof', 'a'), [1, 4, 5, 1, 6, 2, 5, 1], own('hof', 'b'), [5, 1, 5, 1, 4, 1, 5, 1],
    ['cembalo', 'flute', 'fiddle'], 'cembaloarp', 'strings', 'cello', {}, false],
  ['kongress', 65, 'dur', 68, 4, own('kongress', 'a'), [1, 5, 6, 3, 4, 1, 2, 5], own('kongress', 'b'), [1, 4, 1, 5, 6, 4, 5, 1],
    ['horn', 'cellolead'], 'harp', 'strings', 'cello', { T: 'o...............' }, false],
  ['aufstand', 62, 'harm', 122, 4, THEME_A, THEME_A_CHORDS, MARCH_B, MARCH_B_CHORDS,
    ['horn', 'trumpet', 'fiddle'], 'pulse', 'strings', 'cello',
    { D: 'x.....x.x.......', S: 'x.xxx.x.x.xxx.xx', T: '....o.......o.oo' }, true],
  ['hoffnung', 62, 'dur', 128, 4, THEME_A, THEME_A_CHORDS, THEME_B, THEME_B_CHORDS,
    ['trumpet', 'horn', 'fiddle'], 'pulse', 'choir', 'cello',
    { D: 'x.......x.....x.', S: 'x..xx.x.x..xx.xx', T: '....o.......o...', R: '..x...x...x...x.' }, true],
  ['triumph', 62, 'dur', 92, 4, THEME_A, THEME_A_CHORDS, THEME_B, THEME_B_CHORDS,
    ['trumpet', 'horn'], 'harp', 'choir', 'cello',
    { D: 'x.......x.......', S: '............xxxx', C: 'x...............', G: 'x.......x.......' }, true],
  ['klage', 59, 'harm', 56, 4, THEME_A, THEME_A_CHORDS, LAMENT_B, LAMENT_B_CHORDS,
    ['cellolead', 'fiddle'], 'harp', 'choir', 'cello', { D: 'x...............' }, false],
];

export const PIECES: Readonly<Record<string, Piece>> = Object.freeze(
  Object.fromEntries(
    ROWS.map(([id, key, sc, bpm, beat, a, ac, b, bc, lead, arp, pad, bass, drum, lv]) => [
      id,
      Object.freeze({ id, key, sc, bpm, beat, a, b, A: parseMelody(a), B: parseMelody(b), ac, bc, lead, arp, pad, bass, drum, lv }),
    ]),
  ),
);

export const PIECE_IDS: readonly string[] = ROWS.map((r) => r[0]);

/** The gain of each piece's output, evening out how loud the arrangements come out. */
export const PIECE_LEVELS: Readonly<Record<string, number>> = Object.freeze({
  titel: 1.28, see: 1, aufbau: 0.9, tanz: 1, bluete: 1.33, not: 1.05, gefahr: 0.83, krieg: 1,
  stammkrieg: 0.62, stamm: 0.56, reich: 0.59, hof: 1.12, kongress: 1.23, aufstand: 0.84,
  hoffnung: 0.84, triumph: 1.05, klage: 0.87,
});
