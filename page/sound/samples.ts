// The engine's generated mono and stereo waveforms: drums, bells, the reverb impulse,
// white and brown noise. Pure sample code over a random source given by the caller.
import { hz } from './strings';

export type Random = () => number;
/** Fills the frames of a buffer at `rate`. */
export type Fill = (out: Float32Array, rate: number) => void;

export interface Drum {
  /** Seconds of the buffer. */
  readonly len: number;
  readonly gain: number;
  readonly pan: number;
  readonly wet: number;
  readonly fill: (rnd: Random) => Fill;
}

const TAU = 2 * Math.PI;

/** One-pole high-pass of noise: noise minus its low-pass with coefficient k. */
function highNoise(rnd: Random, k: number): () => number {
  let low = 0;
  return () => {
    const n = 2 * rnd() - 1;
    low += (n - low) * k;
    return n - low;
  };
}

export const DRUMS: Readonly<Record<string, Drum>> = Object.freeze({
  // bass drum
  D: { len: 1.1, gain: 0.62, pan: 0, wet: 0.3, fill: (rnd) => (out, rate) => {
    let ph = 0;
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      ph += (TAU * (48 + 62 * Math.exp(-22 * s))) / rate;
      out[i] = Math.sin(ph) * Math.exp(-4.6 * s) + (rnd() - 0.5) * 0.5 * Math.exp(-85 * s);
    }
  } },
  // tom
  T: { len: 0.6, gain: 0.42, pan: 0.18, wet: 0.18, fill: (rnd) => (out, rate) => {
    let ph = 0;
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      ph += (TAU * (92 + 46 * Math.exp(-28 * s))) / rate;
      out[i] = Math.sin(ph) * Math.exp(-8 * s) + (rnd() - 0.5) * 0.4 * Math.exp(-110 * s);
    }
  } },
  // snare
  S: { len: 0.28, gain: 0.2, pan: -0.1, wet: 0.18, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.35);
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      out[i] = n() * 0.8 * Math.exp(-19 * s) + Math.sin(TAU * 190 * s) * 0.55 * Math.exp(-30 * s);
    }
  } },
  // wood click
  K: { len: 0.12, gain: 0.13, pan: 0.3, wet: 0.18, fill: () => (out, rate) => {
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      out[i] = (0.6 * Math.sin(TAU * 860 * s) + 0.4 * Math.sin(TAU * 1370 * s)) * Math.exp(-62 * s);
    }
  } },
  // rattle
  R: { len: 0.11, gain: 0.1, pan: -0.35, wet: 0.18, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.6);
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      out[i] = n() * Math.min(1, 120 * s) * Math.exp(-46 * s);
    }
  } },
  // cymbal
  C: { len: 2.4, gain: 0.17, pan: 0, wet: 0.3, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.5);
    for (let i = 0; i < out.length; i++) out[i] = n() * Math.exp((-2.1 * i) / rate) * 0.8;
  } },
});

/** Partials of the bell: ratio to the note, amplitude, decay per second. */
const BELL = [
  [0.5, 0.5, 1.1], [1, 1, 1.4], [1.19, 0.55, 1.9], [1.5, 0.4, 2.3], [2, 0.55, 2.6], [2.74, 0.25, 4], [3.76, 0.16, 6],
] as const;
export const BELL_SECONDS = 3.6;

/** A bell struck at MIDI pitch m, faded over its last 4000 frames. */
export const bellFill = (m: number): Fill => (out, rate) => {
  const f = hz(m);
  const fade = Math.min(4000, out.length);
  out.fill(0);
  for (const [ratio, a, decay] of BELL) {
    // Each partial turns as a decaying phasor: a bell per pitch costs no sine per frame.
    const w = (TAU * f * ratio) / rate;
    const k = Math.exp(-decay / rate);
    const rc = Math.cos(w) * k;
    const rs = Math.sin(w) * k;
    let x = a * 0.3;
    let y = 0;
    for (let i = 0; i < out.length; i++) {
      out[i]! += y;
      const nx = x * rc - y * rs;
      y = y * rc + x * rs;
      x = nx;
    }
  }
  for (let i = out.length - fade; i < out.length; i++) out[i]! *= (out.length - 1 - i) / fade;
};

/** One channel of the reverb impulse: noise growing darker, decaying as (1 − p)^2.6. */
export const impulseFill = (rnd: Random): Fill => (out) => {
  let h = 0;
  for (let i = 0; i < out.length; i++) {
    const p = i / out.length;
    h += (2 * rnd() - 1 - h) * (0.55 - 0.42 * p);
    out[i] = h * Math.pow(1 - p, 2.6);
  }
};

export const whiteFill = (rnd: Random): Fill => (out) => {
  for (let i = 0; i < out.length; i++) out[i] = 2 * rnd() - 1;
};

/** Frames over which the brown-noise loop's end is cross-faded into its start. */
export const BROWN_JOIN = 8000;

/** Brown noise whose first frames are cross-faded with its last, so it loops without a seam. */
export const brownFill = (rnd: Random): Fill => (out) => {
  let v = 0;
  for (let i = 0; i < out.length; i++) {
    v += (2 * rnd() - 1 - v) * 0.12;
    out[i] = 3 * v;
  }
  const len = out.length;
  const join = Math.min(BROWN_JOIN, Math.floor(len / 2));
  for (let i = 0; i < join; i++) out[i] = out[i]! * (i / join) + out[len - join + i]! * (1 - i / join);
};
