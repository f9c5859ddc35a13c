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

/** The per-frame factor of a decay e^(−k·s): decays run as products, not exp() per frame. */
const per = (k: number, rate: number): number => Math.exp(-k / rate);

export const DRUMS: Readonly<Record<string, Drum>> = Object.freeze({
  // bass drum
  D: { len: 1.1, gain: 0.62, pan: 0, wet: 0.3, fill: (rnd) => (out, rate) => {
    const d22 = per(22, rate), d46 = per(4.6, rate), d85 = per(85, rate);
    let ph = 0, e22 = 1, e46 = 1, e85 = 0.5;
    for (let i = 0; i < out.length; i++) {
      ph += (TAU * (48 + 62 * e22)) / rate;
      out[i] = Math.sin(ph) * e46 + (rnd() - 0.5) * e85;
      e22 *= d22; e46 *= d46; e85 *= d85;
    }
  } },
  // tom
  T: { len: 0.6, gain: 0.42, pan: 0.18, wet: 0.18, fill: (rnd) => (out, rate) => {
    const d28 = per(28, rate), d8 = per(8, rate), d110 = per(110, rate);
    let ph = 0, e28 = 1, e8 = 1, e110 = 0.4;
    for (let i = 0; i < out.length; i++) {
      ph += (TAU * (92 + 46 * e28)) / rate;
      out[i] = Math.sin(ph) * e8 + (rnd() - 0.5) * e110;
      e28 *= d28; e8 *= d8; e110 *= d110;
    }
  } },
  // snare
  S: { len: 0.28, gain: 0.2, pan: -0.1, wet: 0.18, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.35);
    const d19 = per(19, rate), d30 = per(30, rate);
    let e19 = 0.8, e30 = 0.55;
    for (let i = 0; i < out.length; i++) {
      out[i] = n() * e19 + Math.sin((TAU * 190 * i) / rate) * e30;
      e19 *= d19; e30 *= d30;
    }
  } },
  // wood click
  K: { len: 0.12, gain: 0.13, pan: 0.3, wet: 0.18, fill: () => (out, rate) => {
    const d62 = per(62, rate);
    let e = 1;
    for (let i = 0; i < out.length; i++) {
      const s = i / rate;
      out[i] = (0.6 * Math.sin(TAU * 860 * s) + 0.4 * Math.sin(TAU * 1370 * s)) * e;
      e *= d62;
    }
  } },
  // rattle
  R: { len: 0.11, gain: 0.1, pan: -0.35, wet: 0.18, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.6);
    const d46 = per(46, rate);
    let e = 1;
    for (let i = 0; i < out.length; i++) {
      out[i] = n() * Math.min(1, (120 * i) / rate) * e;
      e *= d46;
    }
  } },
  // cymbal
  C: { len: 2.4, gain: 0.17, pan: 0, wet: 0.3, fill: (rnd) => (out, rate) => {
    const n = highNoise(rnd, 0.5);
    const d = per(2.1, rate);
    let e = 0.8;
    for (let i = 0; i < out.length; i++) {
      out[i] = n() * e;
      e *= d;
    }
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

/** Frames between exact values of the impulse's decay curve; linear in between. */
const IMPULSE_STEP = 64;

/** One channel of the reverb impulse: noise growing darker, decaying as (1 − p)^2.6. */
export const impulseFill = (rnd: Random): Fill => (out) => {
  const n = out.length;
  let h = 0;
  for (let block = 0; block < n; block += IMPULSE_STEP) {
    const end = Math.min(n, block + IMPULSE_STEP);
    const g0 = Math.pow(1 - block / n, 2.6);
    const slope = (Math.pow(1 - end / n, 2.6) - g0) / IMPULSE_STEP;
    for (let i = block; i < end; i++) {
      h += (2 * rnd() - 1 - h) * (0.55 - (0.42 * i) / n);
      out[i] = h * (g0 + slope * (i - block));
    }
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
