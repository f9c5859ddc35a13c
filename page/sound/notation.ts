// The composer's note text: the scales, degrees as semitones above the key, and the
// melody text "degree:beats" per note, "|" between bars, "r" a rest, "5_" an octave down.

/** Semitone offsets of the degrees 1–7. */
export const SCALES: Readonly<Record<string, readonly number[]>> = Object.freeze({
  dur: [0, 2, 4, 5, 7, 9, 11],
  moll: [0, 2, 3, 5, 7, 8, 10],
  harm: [0, 2, 3, 5, 7, 8, 11],
  dor: [0, 2, 3, 5, 7, 9, 10],
  phr: [0, 1, 3, 5, 7, 8, 10],
  mix: [0, 2, 4, 5, 7, 9, 10],
});

export type ScaleName = 'dur' | 'moll' | 'harm' | 'dor' | 'phr' | 'mix';

/** Degree d (1 the tonic, 8 the octave, 0 and below under the tonic) as semitones above the key. */
export function deg(scale: string, d: number): number {
  const steps = SCALES[scale] ?? SCALES.dur!;
  const r = d - 1;
  return steps[((r % 7) + 7) % 7]! + 12 * Math.floor(r / 7);
}

/** Whether a degree falls on the seventh step of its octave: the step the harmonic minor lowers outside the dominant. */
export function onSeventh(d: number): boolean {
  return (((d - 1) % 7) + 7) % 7 === 6;
}

/** One note of a melody: its degree (null for a rest) and its length in beats. */
export interface MelodyNote {
  d: number | null;
  l: number;
}

/**
 * Bars of a melody text. A note that cannot be read comes out as a rest of no length,
 * which the tables' tests catch as a bar of the wrong length.
 */
export function parseMelody(text: string): MelodyNote[][] {
  return text.split('|').map((bar) =>
    bar
      .trim()
      .split(/\s+/)
      .filter((w) => w.length > 0)
      .map((w): MelodyNote => {
        const [dText = '', lText = ''] = w.split(':');
        const l = Number(lText);
        const length = Number.isFinite(l) && l > 0 ? l : 0;
        if (dText === 'r') return { d: null, l: length };
        const low = dText.endsWith('_');
        const d = Number(low ? dText.slice(0, -1) : dText);
        if (!Number.isInteger(d) || dText === '' || length === 0) return { d: null, l: 0 };
        return { d: low ? d - 7 : d, l: length };
      }),
  );
}

/** The beats of a bar. */
export function barBeats(bar: readonly MelodyNote[]): number {
  return bar.reduce((s, n) => s + n.l, 0);
}
