// The basic sound makers of the effect toolkit: gunshot, thud, hiss, metal, wood and
// creak, each laid into an EffectBuffer from the effect generator. Pure code.
// Each fills a span in its own loop; exponential decays run as per-frame products
// (the same curve as exp(), far cheaper).
import { EffectBuffer, noise, r, u } from './effectbuffer';

const TAU = 2 * Math.PI;
export type Envelope = (x: number) => number;

/** Frames between fresh values of a shot's sweeping blast filter and boom pitch. */
const SHOT_STEP = 32;

/** A black-powder shot: crack, blast, boom, rumble and two echoes off the land. */
export function shot(b: EffectBuffer, t: number, amp: number, size = 1, pan = 0): void {
  const sr = b.sr;
  const s = u(0.92, 1.08) / size;
  const kHigh = 1 - Math.exp((-TAU * 1800) / sr);
  let low = 0, blast = 0, rumble = 0, kBlast = 0;
  // The boom turns as a phasor whose step is refreshed with its falling pitch.
  let bc = 1, bs = 0, rc = 1, rs = 0;
  const boomBase = (TAU * (44 / size) * 1.3) / sr;
  const boomSweep = (TAU * 130 * s) / sr;
  const boomGain = 0.35 + 0.35 * size;
  const d75 = Math.exp(-75 / sr), d13 = Math.exp((-13 * s) / sr), d8 = Math.exp((-8 * s) / sr);
  const d32 = Math.exp((-3.2 * s) / sr);
  let e75 = 1, e13 = 1, e8 = 1, e32 = 1;
  const attack = 1400 / sr;
  const d = b.span(t, 0.5 + 0.75 * size);
  // The sweeps' own decays, taken at the middle of each step and advanced a step at a time.
  let sweep26 = Math.exp((-26 * s * SHOT_STEP) / 2 / sr), sweep30 = Math.exp((-30 * SHOT_STEP) / 2 / sr);
  const step26 = Math.exp((-26 * s * SHOT_STEP) / sr), step30 = Math.exp((-30 * SHOT_STEP) / sr);
  for (let c = 0; c < d.length; c++) {
    if (c % SHOT_STEP === 0) {
      kBlast = 1 - Math.exp((-TAU * (180 + 5200 * s * sweep26)) / sr);
      const step = boomBase + boomSweep * sweep30;
      sweep26 *= step26;
      sweep30 *= step30;
      rc = Math.cos(step);
      rs = Math.sin(step);
    }
    const h = noise();
    low += (h - low) * kHigh;
    blast += (h - blast) * kBlast;
    rumble += (h - rumble) * 0.035;
    const x = bc;
    bc = x * rc - bs * rs;
    bs = bs * rc + x * rs;
    const v = 0.55 * (h - low) * e75 + 1.5 * blast * e13 + bs * e8 * boomGain + 0.9 * rumble * e32;
    d[c] = amp * Math.min(1, attack * c) * v;
    e75 *= d75; e13 *= d13; e8 *= d8; e32 *= d32;
  }
  b.add(t, pan, d);
  echo(b, t + 0.17 * u(0.9, 1.15), 0.16 * amp, -0.8 * pan);
  echo(b, t + 0.31 * u(0.9, 1.15), 0.09 * amp, -0.8 * pan);
}

function echo(b: EffectBuffer, t: number, level: number, pan: number): void {
  const k = 1 - Math.exp((-TAU * 700) / b.sr);
  const dec = Math.exp(-9 / b.sr);
  const attack = 60 / b.sr;
  let y = 0;
  let e = level * 2;
  const d = b.span(t, 0.5);
  for (let c = 0; c < d.length; c++) {
    y += (noise() - y) * k;
    d[c] = y * e * Math.min(1, attack * c);
    e *= dec;
  }
  b.add(t, pan, d);
}

/** cos and sin of a small angle (below about 0.2 rad) from their series: no sine per frame. */
export function turn(w: number): [number, number] {
  const w2 = w * w;
  return [1 - (w2 / 2) * (1 - (w2 / 12) * (1 - w2 / 30)), w * (1 - (w2 / 6) * (1 - w2 / 20))];
}

/** A dull blow: a falling sine and a puff of low noise. */
export function thud(b: EffectBuffer, t: number, amp: number, freq = 95, decay = 40, pan = 0, noisiness = 1): void {
  const sr = b.sr;
  const fr = (TAU * freq * u(0.92, 1.08)) / sr;
  const k = 1 - Math.exp((-TAU * 900 * u(0.8, 1.2)) / sr);
  const dDrop = Math.exp(-70 / sr), dTone = Math.exp(-decay / sr), dNoise = Math.exp((-1.6 * decay) / sr);
  let drop = 0.8 * fr, eTone = 1, eNoise = 1.5 * noisiness, y = 0;
  // The falling sine turns as a phasor, its step taken from the series of cos and sin.
  let pc = 1, ps = 0;
  const attack = 900 / sr;
  const d = b.span(t, 5 / decay + 0.06);
  for (let c = 0; c < d.length; c++) {
    const [rc, rs] = turn(fr + drop);
    const x = pc;
    pc = x * rc - ps * rs;
    ps = ps * rc + x * rs;
    y += (noise() - y) * k;
    d[c] = (ps * eTone + y * eNoise) * Math.min(1, attack * c) * amp;
    drop *= dDrop; eTone *= dTone; eNoise *= dNoise;
  }
  b.add(t, pan, d);
}

const HISS_ENV: Envelope = (x) => Math.sin(Math.PI * Math.pow(x, 0.6));
/** Frames between fresh resonator coefficients and envelope values of a sweep. */
const STEP = 32;

/** Noise through a resonator sweeping exponentially from f0 to f1 Hz. */
export function hiss(
  b: EffectBuffer, t: number, dur: number, amp: number, f0: number, f1: number,
  q = 1, pan = 0, env: Envelope = HISS_ENV,
): void {
  const frames = dur * b.sr;
  const ratio = Math.log(f1 / f0);
  const w0 = (TAU * f0) / b.sr;
  let y1 = 0, y2 = 0, g = 0, a1 = 0, a2 = 0, e = 0;
  const d = b.span(t, dur);
  for (let c = 0; c < d.length; c++) {
    // The sweep and the envelope are slow: their values are refreshed every STEP frames.
    if (c % STEP === 0) {
      const x = c / frames;
      const w = w0 * Math.exp(ratio * x);
      const rho = 1 - w / (2 * q + 1);
      a2 = rho * rho;
      a1 = 2 * rho * Math.cos(w);
      g = 1 - a2;
      e = env(Math.min(1, (c + STEP / 2) / frames)) * amp;
    }
    const y = g * noise() + a1 * y1 - a2 * y2;
    y2 = y1;
    y1 = y;
    d[c] = y * e;
  }
  b.add(t, pan, d);
}

const METAL_RATIOS = [1, 1.47, 2.09, 2.56, 3.41];

/** A struck piece of metal: five inharmonic partials and a tick. */
export function metal(b: EffectBuffer, t: number, amp: number, freq = 2600, decay = 9, pan = 0): void {
  const sr = b.sr;
  const amps: number[] = [], cos: number[] = [], sin: number[] = [], rc: number[] = [], rs: number[] = [];
  for (const ratio of METAL_RATIOS) {
    const f = freq * ratio * u(0.97, 1.03);
    const ph = 6 * r();
    const a = u(0.3, 1) / Math.sqrt(ratio);
    if (f >= 15000) continue;
    amps.push(a);
    cos.push(Math.cos(ph));
    sin.push(Math.sin(ph));
    rc.push(Math.cos((TAU * f) / sr));
    rs.push(Math.sin((TAU * f) / sr));
  }
  const k = amps.length;
  const dRing = Math.exp(-decay / sr), dTick = Math.exp(-220 / sr);
  let eRing = 0.32 * amp, eTick = 0.5 * amp;
  const attack = 2500 / sr;
  const d = b.span(t, 6 / decay);
  for (let c = 0; c < d.length; c++) {
    // Each partial turns as a phasor, so no sine is taken per frame.
    let sum = 0;
    for (let i = 0; i < k; i++) {
      const x = cos[i]!, y = sin[i]!;
      sum += amps[i]! * y;
      cos[i] = x * rc[i]! - y * rs[i]!;
      sin[i] = y * rc[i]! + x * rs[i]!;
    }
    d[c] = sum * eRing * Math.min(1, attack * c) + (r() - 0.5) * eTick;
    eRing *= dRing;
    eTick *= dTick;
  }
  b.add(t, pan, d);
}

/** A knock on wood: a 4 ms burst through three body resonances. */
export function wood(b: EffectBuffer, t: number, amp: number, freq = 420, pan = 0): void {
  // Only the lowest resonance wanders from knock to knock; the upper two stay with freq.
  const r1 = b.bp(freq * u(0.92, 1.08), 14), r2 = b.bp(2.37 * freq, 12), r3 = b.bp(4.1 * freq, 9);
  const burst = 0.004 * b.sr;
  const g = 3 * amp;
  const d = b.span(t, 0.22);
  for (let c = 0; c < d.length; c++) {
    const x = c < burst ? noise() : 0;
    d[c] = (1.7 * r1(x) + 1.1 * r2(x) + 0.7 * r3(x)) * g;
  }
  b.add(t, pan, d);
}

/** Frames between fresh values of a creak's slow curves (speed and swell). */
const CREAK_STEP = 32;

/** A squeak of wood on wood: stick-slip impulses through two resonances. */
export function creak(b: EffectBuffer, t: number, dur: number, amp: number, rate = 46, pan = 0): void {
  const sr = b.sr;
  const depth = u(0.5, 1.1);
  const r1 = b.bp(u(480, 620), 9), r2 = b.bp(u(1150, 1500), 11);
  let phase = 0, inc = 0, swell = 0;
  const d = b.span(t, dur);
  for (let c = 0; c < d.length; c++) {
    if (c % CREAK_STEP === 0) {
      const f = (c + CREAK_STEP / 2) / sr;
      inc = (rate * (1 + depth * Math.sin((3.1 * f) / dur) + 0.2 * Math.sin(31 * f))) / sr;
      swell = 4 * amp * Math.sin((Math.PI * Math.min(f, dur)) / dur);
    }
    phase += inc;
    let x = 0;
    if (phase >= 1) {
      phase -= 1;
      x = u(0.6, 1.2);
    }
    d[c] = (2.4 * r1(x) + 1.5 * r2(x)) * swell;
  }
  b.add(t, pan, d);
}
