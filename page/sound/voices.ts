// VOICES: the oscillator voices of the music — wave, envelope, level, vibrato and the
// one filter stage each has. Pure table.

export interface Voice {
  /** Sine harmonics of a custom wave; absent for a sawtooth. */
  readonly harmonics?: readonly number[];
  readonly attack: number;
  readonly release: number;
  readonly gain: number;
  /** Vibrato rate (Hz) and depth (share of the frequency). */
  readonly vib?: readonly [number, number];
  /** Level of breath noise. */
  readonly breath?: number;
  /** Detune ± cents: two oscillators. */
  readonly detune?: number;
  readonly lowpass?: number;
  /** Peaking filter before the low-pass. */
  readonly peak?: number;
  /** Low-pass sweep: start, peak at 0.09 s, settling value. */
  readonly sweep?: readonly [number, number, number];
  readonly formants?: boolean;
}

export const VOICES: Readonly<Record<string, Voice>> = Object.freeze({
  flute: { harmonics: [1, 0.34, 0.12, 0.05], attack: 0.07, release: 0.14, gain: 0.2, vib: [5.2, 0.006], breath: 0.035 },
  pan: { harmonics: [1, 0.08, 0.2, 0.02], attack: 0.05, release: 0.25, gain: 0.22, vib: [4.6, 0.005], breath: 0.09 },
  concert: { harmonics: [1, 0.7, 0.55, 0.6, 0.35, 0.4, 0.2, 0.15], attack: 0.04, release: 0.1, gain: 0.085, detune: 5, lowpass: 3400 },
  fiddle: { attack: 0.06, release: 0.12, gain: 0.075, vib: [5.8, 0.007], lowpass: 3000, peak: 1100 },
  cellolead: { attack: 0.12, release: 0.25, gain: 0.11, vib: [5, 0.006], lowpass: 1300, peak: 420 },
  cello: { attack: 0.09, release: 0.25, gain: 0.085, lowpass: 640 },
  strings: { attack: 0.35, release: 0.7, gain: 0.032, detune: 8, lowpass: 1500 },
  choir: { attack: 0.4, release: 0.8, gain: 0.06, vib: [4.6, 0.005], detune: 7, formants: true },
  horn: { attack: 0.06, release: 0.2, gain: 0.13, sweep: [420, 1500, 900] },
  trumpet: { attack: 0.03, release: 0.13, gain: 0.085, vib: [5, 0.003], sweep: [900, 4200, 2600] },
});

/** The plucked instruments of `note`: string kind and level. */
export const PLUCKED: Readonly<Record<string, readonly [string, number]>> = Object.freeze({
  lute: ['lute', 0.13],
  lutelead: ['lute', 0.3],
  harp: ['harp', 0.17],
  cembalo: ['cembalo', 0.17],
  cembaloarp: ['cembalo', 0.075],
  bass: ['bass', 0.34],
});

/** Formant band-passes of the choir: centre, quality, weight. */
export const FORMANTS = [
  [620, 5, 1],
  [1080, 7, 0.6],
  [2650, 9, 0.22],
] as const;
