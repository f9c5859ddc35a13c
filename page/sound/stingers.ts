// STINGERS: the short event cues that answer victories, losses, foundings and news, each
// note as [instrument, degree, start beat, beats, velocity]; CADENCES, the turn figure.
import type { ScaleName } from './notation';

/** instrument, degree, start in beats, length in beats, velocity. A one-letter drum has degree and length 0; G is a bell. */
export type StingNote = readonly [string, number, number, number, number];

export interface Stinger {
  bpm: number;
  sc: ScaleName;
  /** The instruments with pitch. */
  ins: readonly string[];
  /** Drum letters and G for bells. */
  kit: string;
  /** Length in beats: where the last note ends. */
  len: number;
  notes: readonly StingNote[];
}

const sting = (bpm: number, sc: ScaleName, ins: string[], kit: string, len: number, notes: StingNote[]): Stinger =>
  Object.freeze({ bpm, sc, ins, kit, len, notes });

export const STINGERS: Readonly<Record<string, Stinger>> = Object.freeze({
  // A fanfare climbing to the high third.
  sieg: sting(132, 'dur', ['trumpet', 'horn'], 'SDC', 6, [
    ['trumpet', 5, 0, 0.5, 0.8], ['trumpet', 5, 0.5, 0.25, 0.7], ['trumpet', 5, 0.75, 0.25, 0.7],
    ['trumpet', 8, 1, 1, 0.9], ['trumpet', 7, 2, 0.5, 0.8], ['trumpet', 8, 2.5, 0.5, 0.85], ['trumpet', 10, 3, 3, 1],
    ['horn', 1, 0, 1, 0.7], ['horn', 5, 1, 2, 0.7], ['horn', 3, 3, 3, 0.8],
    ['D', 0, 0, 0, 1], ['S', 0, 0.5, 0, 0.6], ['S', 0, 0.75, 0, 0.6], ['D', 0, 1, 0, 0.9], ['D', 0, 3, 0, 1], ['C', 0, 3, 0, 0.9],
  ]),
  // Triplet calls, the choir and bells on the last chord.
  grossersieg: sting(120, 'dur', ['trumpet', 'horn', 'choir'], 'DCSG', 8, [
    ['trumpet', 5, 0, 0.33, 0.8], ['trumpet', 5, 0.33, 0.33, 0.75], ['trumpet', 5, 0.67, 0.33, 0.8],
    ['trumpet', 8, 1, 1.5, 0.95], ['trumpet', 7, 2.5, 0.5, 0.8], ['trumpet', 6, 3, 0.5, 0.8], ['trumpet', 7, 3.5, 0.5, 0.85],
    ['trumpet', 8, 4, 4, 1],
    ['horn', 1, 0, 1, 0.7], ['horn', 3, 1, 1.5, 0.75], ['horn', 5, 2.5, 1.5, 0.75], ['horn', 1, 4, 4, 0.85],
    ['choir', 1, 4, 4, 0.8],
    ['D', 0, 0, 0, 1], ['S', 0, 0.33, 0, 0.6], ['S', 0, 0.67, 0, 0.7], ['D', 0, 1, 0, 0.9], ['D', 0, 4, 0, 1],
    ['C', 0, 4, 0, 1], ['G', 1, 4, 0, 0.7], ['G', 5, 5, 0, 0.6], ['G', 8, 6, 0, 0.6],
  ]),
  // The horn falls, the cello answers low.
  niederlage: sting(76, 'harm', ['horn', 'cellolead', 'strings'], 'D', 5.5, [
    ['horn', 5, 0, 1, 0.8], ['horn', 4, 1, 1, 0.75], ['horn', 3, 2, 1, 0.7], ['horn', 2, 3, 1, 0.7],
    ['cellolead', 1, 0, 2, 0.7], ['cellolead', 7, 2, 2, 0.7], ['cellolead', 1, 4, 1.5, 0.75],
    ['strings', 1, 4, 1.5, 0.7],
    ['D', 0, 0, 0, 0.9], ['D', 0, 4, 0, 0.8],
  ]),
  // A tolling bell over a falling line.
  verlust: sting(62, 'harm', ['cellolead', 'choir'], 'GD', 7, [
    ['cellolead', 5, 0, 1.5, 0.8], ['cellolead', 4, 1.5, 0.5, 0.7], ['cellolead', 3, 2, 1, 0.75],
    ['cellolead', 2, 3, 1, 0.7], ['cellolead', 0, 4, 1, 0.7], ['cellolead', 1, 5, 2, 0.8],
    ['choir', 1, 0, 3, 0.7], ['choir', 4, 3, 2, 0.7], ['choir', 1, 5, 2, 0.75],
    ['G', 1, 0, 0, 0.7], ['G', 1, 3, 0, 0.6], ['G', 1, 5, 0, 0.6], ['D', 0, 0, 0, 0.8], ['D', 0, 5, 0, 0.7],
  ]),
  // The charge: four rising notes over a roll.
  angriff: sting(150, 'harm', ['horn'], 'SD', 3.5, [
    ['horn', -2, 0, 0.5, 0.8], ['horn', 1, 0.5, 0.5, 0.85], ['horn', 3, 1, 0.5, 0.9], ['horn', 5, 1.5, 2, 1],
    ['S', 0, 0, 0, 0.6], ['S', 0, 0.25, 0, 0.5], ['S', 0, 0.5, 0, 0.6], ['S', 0, 0.75, 0, 0.65],
    ['S', 0, 1, 0, 0.7], ['S', 0, 1.25, 0, 0.8], ['D', 0, 0, 0, 0.9], ['D', 0, 1.5, 0, 1],
  ]),
  // A call to arms: horn and trumpet over a held minor chord.
  kriegsruf: sting(112, 'harm', ['horn', 'trumpet', 'strings'], 'DCS', 7, [
    ['horn', 1, 0, 1.5, 0.85], ['horn', 1, 1.5, 0.5, 0.75], ['horn', 5, 2, 2, 0.9], ['horn', 1, 4, 3, 0.85],
    ['trumpet', 5, 0, 1.5, 0.75], ['trumpet', 5, 1.5, 0.5, 0.7], ['trumpet', 8, 2, 1, 0.9],
    ['trumpet', 7, 3, 1, 0.85], ['trumpet', 8, 4, 3, 0.95],
    ['strings', 1, 4, 3, 0.8],
    ['D', 0, 0, 0, 1], ['S', 0, 1.5, 0, 0.6], ['S', 0, 1.75, 0, 0.7], ['D', 0, 2, 0, 0.9],
    ['D', 0, 4, 0, 1], ['C', 0, 4, 0, 0.8],
  ]),
  // The crown lands: the flat second creeping in.
  landung: sting(96, 'phr', ['cellolead', 'horn', 'strings'], 'DC', 7, [
    ['cellolead', 1, 0, 1, 0.8], ['cellolead', 2, 1, 1, 0.8], ['cellolead', 1, 2, 2, 0.8],
    ['horn', 5, 3, 1, 0.8], ['horn', 6, 4, 1, 0.85], ['horn', 5, 5, 2, 0.8],
    ['strings', 1, 0, 3, 0.7], ['strings', 2, 3, 1, 0.7], ['strings', 1, 4, 3, 0.75],
    ['D', 0, 0, 0, 0.9], ['D', 0, 1, 0, 0.7], ['D', 0, 2, 0, 0.8], ['D', 0, 3, 0, 1], ['C', 0, 3, 0, 0.7], ['D', 0, 5, 0, 0.9],
  ]),
  // The declaration: a full call, choir and bells on the last long chord.
  erklaert: sting(104, 'dur', ['horn', 'trumpet', 'choir'], 'GDCS', 10, [
    ['trumpet', 1, 0, 0.5, 0.8], ['trumpet', 5, 0.5, 0.5, 0.85], ['trumpet', 8, 1, 2, 0.95], ['trumpet', 7, 3, 0.5, 0.8],
    ['trumpet', 6, 3.5, 0.5, 0.8], ['trumpet', 5, 4, 1, 0.85], ['trumpet', 8, 5, 1, 0.9], ['trumpet', 10, 6, 4, 1],
    ['horn', 1, 0, 3, 0.75], ['horn', 4, 3, 1, 0.75], ['horn', 5, 4, 2, 0.8], ['horn', 1, 6, 4, 0.85],
    ['choir', 4, 3, 1, 0.7], ['choir', 5, 4, 2, 0.75], ['choir', 1, 6, 4, 0.85],
    ['D', 0, 0, 0, 1], ['S', 0, 0.5, 0, 0.6], ['S', 0, 0.75, 0, 0.7], ['D', 0, 1, 0, 0.9], ['S', 0, 5.5, 0, 0.6],
    ['S', 0, 5.75, 0, 0.75], ['D', 0, 6, 0, 1], ['C', 0, 6, 0, 1], ['G', 1, 6, 0, 0.7], ['G', 5, 7, 0, 0.6], ['G', 8, 8, 0, 0.6],
  ]),
  // A colony is founded: the lute opens, the flute sings on.
  gruendung: sting(104, 'dur', ['lutelead', 'flute', 'strings'], 'G', 6, [
    ['lutelead', 1, 0, 0.5, 0.8], ['lutelead', 3, 0.5, 0.5, 0.75], ['lutelead', 5, 1, 0.5, 0.8], ['lutelead', 8, 1.5, 0.5, 0.85],
    ['flute', 5, 2, 1, 0.8], ['flute', 6, 3, 0.5, 0.75], ['flute', 5, 3.5, 0.5, 0.75], ['flute', 8, 4, 2, 0.9],
    ['strings', 4, 2, 2, 0.65], ['strings', 1, 4, 2, 0.7],
    ['G', 1, 4, 0, 0.6],
  ]),
  // A founding father takes his seat.
  vater: sting(84, 'dur', ['horn', 'strings', 'harp'], 'G', 6, [
    ['harp', 1, 0, 0.5, 0.7], ['harp', 3, 0.5, 0.5, 0.7], ['harp', 5, 1, 0.5, 0.7], ['harp', 8, 1.5, 0.5, 0.75],
    ['horn', -2, 0, 1, 0.75], ['horn', 1, 1, 1.5, 0.8], ['horn', 2, 2.5, 0.5, 0.75], ['horn', 3, 3, 3, 0.9],
    ['strings', 4, 1, 2, 0.65], ['strings', 1, 3, 3, 0.75],
    ['G', 1, 3, 0, 0.6],
  ]),
  // Treasure: a harp run and a bright mixolydian call.
  schatz: sting(140, 'mix', ['harp', 'trumpet'], 'GR', 4.5, [
    ['harp', 1, 0, 0.25, 0.7], ['harp', 3, 0.25, 0.25, 0.7], ['harp', 5, 0.5, 0.25, 0.7],
    ['harp', 8, 0.75, 0.25, 0.75], ['harp', 10, 1, 0.25, 0.75], ['harp', 12, 1.25, 0.25, 0.8],
    ['trumpet', 5, 1.5, 0.5, 0.85], ['trumpet', 7, 2, 0.5, 0.8], ['trumpet', 8, 2.5, 2, 0.95],
    ['R', 0, 0, 0, 0.6], ['R', 0, 0.5, 0, 0.6], ['R', 0, 1, 0, 0.7], ['R', 0, 1.5, 0, 0.8],
    ['G', 8, 2.5, 0, 0.6], ['G', 5, 3, 0, 0.5],
  ]),
  // Something new: the dorian sixth, a harp glint and voices.
  entdeckung: sting(88, 'dor', ['flute', 'harp', 'choir'], '', 5.33, [
    ['harp', 1, 0, 0.33, 0.7], ['harp', 5, 0.33, 0.33, 0.7], ['harp', 9, 0.67, 0.33, 0.75],
    ['flute', 5, 0, 0.67, 0.75], ['flute', 6, 0.67, 0.67, 0.8], ['flute', 8, 1.33, 2, 0.85],
    ['flute', 7, 3.33, 0.5, 0.7], ['flute', 8, 3.83, 1.5, 0.8],
    ['choir', 1, 0, 2, 0.65], ['choir', 4, 2, 1.33, 0.65], ['choir', 1, 3.33, 2, 0.7],
  ]),
  // A first meeting: a pan pipe tune over a soft drum.
  begegnung: sting(76, 'moll', ['pan'], 'DR', 5, [
    ['pan', 1, 0, 1, 0.8], ['pan', 3, 1, 0.5, 0.75], ['pan', 4, 1.5, 0.5, 0.75], ['pan', 5, 2, 1, 0.85],
    ['pan', 3, 3, 0.5, 0.75], ['pan', 1, 3.5, 1.5, 0.8],
    ['D', 0, 0, 0, 0.8], ['R', 0, 1, 0, 0.5], ['R', 0, 1.5, 0, 0.5], ['D', 0, 2, 0, 0.7], ['R', 0, 3, 0, 0.5], ['D', 0, 3.5, 0, 0.7],
  ]),
  // Peace: the plagal close, a harp rising.
  frieden: sting(84, 'dur', ['flute', 'strings', 'harp'], 'G', 5, [
    ['flute', 3, 0, 1, 0.8], ['flute', 2, 1, 0.5, 0.7], ['flute', 1, 1.5, 0.5, 0.7], ['flute', 5, 2, 1, 0.8], ['flute', 8, 3, 2, 0.85],
    ['strings', 4, 0, 2, 0.65], ['strings', 1, 2, 3, 0.7],
    ['harp', 1, 2, 0.5, 0.65], ['harp', 3, 2.5, 0.5, 0.65], ['harp', 5, 3, 0.5, 0.65], ['harp', 8, 3.5, 0.5, 0.7],
    ['G', 1, 3, 0, 0.5],
  ]),
  // The crown's demand: a dry harpsichord fall and a stern horn.
  steuer: sting(92, 'harm', ['cembalo', 'horn'], 'D', 3.5, [
    ['cembalo', 5, 0, 0.5, 0.8], ['cembalo', 4, 0.5, 0.5, 0.75], ['cembalo', 3, 1, 0.5, 0.75],
    ['cembalo', 2, 1.5, 0.5, 0.75], ['cembalo', 0, 2, 0.5, 0.8], ['cembalo', 1, 2.5, 1, 0.85],
    ['horn', 1, 0, 2, 0.7], ['horn', -2, 2, 1.5, 0.75],
    ['D', 0, 0, 0, 0.8], ['D', 0, 2.5, 0, 0.9],
  ]),
  // Tea in the harbour: a cheeky jig on the fiddle.
  teeparty: sting(150, 'dur', ['fiddle'], 'SR', 4, [
    ['fiddle', 5, 0, 0.5, 0.8], ['fiddle', 3, 0.5, 0.5, 0.7], ['fiddle', 5, 1, 0.5, 0.8], ['fiddle', 8, 1.5, 0.5, 0.85],
    ['fiddle', 7, 2, 0.5, 0.75], ['fiddle', 5, 2.5, 0.5, 0.7], ['fiddle', 8, 3, 1, 0.9],
    ['S', 0, 0, 0, 0.6], ['R', 0, 0.5, 0, 0.5], ['S', 0, 1, 0, 0.6], ['R', 0, 1.5, 0, 0.5],
    ['S', 0, 2, 0, 0.6], ['R', 0, 2.5, 0, 0.5], ['S', 0, 3, 0, 0.7],
  ]),
  // A colony grows: three lute notes and the flute above.
  wachstum: sting(120, 'dur', ['lutelead', 'flute'], '', 2.5, [
    ['lutelead', 1, 0, 0.5, 0.75], ['lutelead', 3, 0.5, 0.5, 0.75], ['lutelead', 5, 1, 0.5, 0.8],
    ['flute', 6, 1, 0.5, 0.7], ['flute', 8, 1.5, 1, 0.8],
  ]),
  // Something is finished: a little run up to the octave.
  fertig: sting(120, 'dur', ['lutelead'], 'K', 2.5, [
    ['lutelead', 5, 0, 0.5, 0.75], ['lutelead', 6, 0.5, 0.5, 0.7], ['lutelead', 7, 1, 0.5, 0.75], ['lutelead', 8, 1.5, 1, 0.85],
    ['K', 0, 0, 0, 0.6], ['K', 0, 1.5, 0, 0.7],
  ]),
  // Liberty grows: a trumpet call and voices.
  freiheit: sting(112, 'dur', ['trumpet', 'choir'], 'SDG', 4, [
    ['trumpet', -2, 0, 0.5, 0.8], ['trumpet', 1, 0.5, 0.5, 0.85], ['trumpet', 3, 1, 0.5, 0.85], ['trumpet', 5, 1.5, 2.5, 0.95],
    ['choir', 1, 1.5, 2.5, 0.75],
    ['S', 0, 0, 0, 0.6], ['S', 0, 0.25, 0, 0.7], ['D', 0, 1.5, 0, 0.9], ['G', 1, 1.5, 0, 0.6],
  ]),
  // A warning: the cello's flat second.
  warnung: sting(96, 'phr', ['cellolead'], 'D', 2.5, [
    ['cellolead', 1, 0, 0.5, 0.8], ['cellolead', 2, 0.5, 0.5, 0.85], ['cellolead', 1, 1, 1.5, 0.8],
    ['D', 0, 0, 0, 0.9], ['D', 0, 1, 0, 0.8],
  ]),
});

/** The turn figure's degree triples, used in turn. */
export const CADENCES: readonly (readonly [number, number, number])[] = Object.freeze([
  [1, 3, 5],
  [3, 5, 8],
  [5, 7, 9],
  [5, 8, 10],
]);
