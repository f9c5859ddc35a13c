// The instruments the composer plays: plucked strings, oscillator voices, drums, bells,
// the `note` dispatcher and `glide`. Expensive waveforms are cached in the engine.
import type { Route, SoundEngine } from './engine';
import { BELL_SECONDS, DRUMS, bellFill } from './samples';
import { STRINGS, hz, pluck } from './strings';
import { FORMANTS, PLUCKED, VOICES } from './voices';

/** The buffer of a plucked string of `kind` at pitch m, made once per kind and pitch. */
export function string(s: SoundEngine, kind: string, m: number): AudioBuffer | undefined {
  const k = STRINGS[kind];
  if (!k) return undefined;
  return s.buf(kind + m, k.seconds, (out, rate) => pluck(k, m, rate, out));
}

function waveOf(s: SoundEngine, kind: string, harmonics: readonly number[]): PeriodicWave {
  let w = s.waves.get(kind);
  if (!w) {
    const imag = new Float32Array([0, ...harmonics]);
    w = s.x.createPeriodicWave(new Float32Array(imag.length), imag);
    s.waves.set(kind, w);
  }
  return w;
}

/** An oscillator voice of `kind` from t for dur seconds at velocity vel. */
export function tone(s: SoundEngine, kind: string, m: number, t: number, dur: number, vel: number, o: Route): void {
  const v = VOICES[kind];
  if (!v) return;
  const x = s.x;
  const f = hz(m);
  const e = t + dur;
  const stop = e + 1.6 * v.release;
  const h = vel * v.gain;
  const env = x.createGain();
  const top = t + Math.min(v.attack, dur / 2);
  env.gain.setValueAtTime(0, t);
  env.gain.linearRampToValueAtTime(h, top);
  env.gain.setValueAtTime(h, Math.max(top, e - 0.02));
  env.gain.setTargetAtTime(0, e - 0.01, v.release / 3);

  // The one filter stage: the oscillators feed `input`, which ends in `env`.
  let input: AudioNode = env;
  if (v.lowpass) {
    const lp = x.createBiquadFilter();
    lp.type = 'lowpass';
    lp.frequency.value = Math.min(v.lowpass * (0.7 + 0.5 * vel), 9000);
    lp.Q.value = 0.6;
    lp.connect(env);
    input = lp;
    if (v.peak) {
      const pk = x.createBiquadFilter();
      pk.type = 'peaking';
      pk.frequency.value = v.peak;
      pk.gain.value = 7;
      pk.Q.value = 1.1;
      pk.connect(lp);
      input = pk;
    }
  } else if (v.sweep) {
    const [a, b, c] = v.sweep;
    const lp = x.createBiquadFilter();
    lp.type = 'lowpass';
    lp.Q.value = 0.8;
    lp.frequency.setValueAtTime(a, t);
    lp.frequency.linearRampToValueAtTime(b * (0.6 + 0.5 * vel), t + 0.09);
    lp.frequency.setTargetAtTime(c, t + 0.1, 0.25);
    lp.connect(env);
    input = lp;
  } else if (v.formants) {
    const split = x.createGain();
    for (const [fc, q, w] of FORMANTS) {
      const bp = x.createBiquadFilter();
      bp.type = 'bandpass';
      bp.frequency.value = fc;
      bp.Q.value = q;
      const g = x.createGain();
      g.gain.value = 2.2 * w;
      split.connect(bp).connect(g).connect(env);
    }
    input = split;
  }

  let vibrato: GainNode | undefined;
  if (v.vib && dur > 0.3) {
    const lfo = x.createOscillator();
    lfo.frequency.value = v.vib[0] + 0.5 * s.rnd();
    vibrato = x.createGain();
    vibrato.gain.setValueAtTime(0, t);
    vibrato.gain.linearRampToValueAtTime(f * v.vib[1], t + Math.min(0.5, 0.6 * dur));
    lfo.connect(vibrato);
    lfo.start(t);
    lfo.stop(stop);
  }
  for (const cents of v.detune ? [-v.detune, v.detune] : [0]) {
    const osc = x.createOscillator();
    if (v.harmonics) osc.setPeriodicWave(waveOf(s, kind, v.harmonics));
    else osc.type = 'sawtooth';
    osc.frequency.value = f;
    osc.detune.value = cents;
    vibrato?.connect(osc.frequency);
    osc.connect(input);
    osc.start(t);
    osc.stop(stop);
  }

  if (v.breath) {
    const src = x.createBufferSource();
    src.buffer = s.noise();
    src.loop = true;
    const bp = x.createBiquadFilter();
    bp.type = 'bandpass';
    bp.frequency.value = 2 * f;
    bp.Q.value = 2.5;
    const g = x.createGain();
    g.gain.setValueAtTime(v.breath * vel * 2.2, t);
    g.gain.setTargetAtTime(v.breath * vel * 0.7, t + 0.05, 0.06);
    g.gain.setTargetAtTime(0, e, 0.05);
    src.connect(bp).connect(g);
    s.out(g, o);
    src.start(t, s.rnd());
    src.stop(stop);
  }
  s.out(env, o);
}

/** The buffer of a drum kind, made once. */
export function drumBuffer(s: SoundEngine, kind: string): AudioBuffer | undefined {
  const d = DRUMS[kind];
  return d && s.buf('drum' + kind, d.len, d.fill(Math.random));
}

/** A drum hit of kind D, T, S, K, R or C; the caller's pan, wet and destination win. */
export function hit(s: SoundEngine, kind: string, t: number, vel: number, o: Route): void {
  const d = DRUMS[kind];
  if (!d) return;
  s.play(drumBuffer(s, kind)!, t, vel * d.gain, { ...o, pan: o.pan ?? d.pan, wet: o.wet ?? d.wet });
}

/** The buffer of a bell at pitch m, made once. */
export function bellBuffer(s: SoundEngine, m: number): AudioBuffer {
  return s.buf('bell' + m, BELL_SECONDS, bellFill(m));
}

/** A bell at pitch m. */
export function bell(s: SoundEngine, m: number, t: number, vel: number, o: Route): void {
  s.play(bellBuffer(s, m), t, vel * 0.3, { ...o, wet: o.wet ?? 0.5 });
}

/** A note of any instrument: plucked strings, the short "pulse", else an oscillator voice. */
export function note(s: SoundEngine, instrument: string, m: number, t: number, dur: number, vel: number, o: Route): void {
  const plucked = PLUCKED[instrument];
  if (plucked) {
    const [kind, level] = plucked;
    const buffer = string(s, kind, m)!;
    const cut = Math.max(dur, instrument === 'harp' ? 1.6 : 0.28);
    s.play(buffer, t, vel * level, { ...o, cut, wet: o.wet ?? 0.3 });
  } else if (instrument === 'pulse') {
    tone(s, 'cello', m, t, Math.min(dur, 0.13), 0.8 * vel, { ...o, wet: o.wet ?? 0.2 });
  } else {
    tone(s, instrument, m, t, dur, vel, o);
  }
}

/** A triangle sweeping exponentially from f0 to f1 Hz: gull cries and bird chirps. */
export function glide(s: SoundEngine, t: number, dur: number, f0: number, f1: number, amp: number, o: Route): void {
  const x = s.x;
  const osc = x.createOscillator();
  osc.type = 'triangle';
  osc.frequency.setValueAtTime(f0, t);
  osc.frequency.exponentialRampToValueAtTime(f1, t + dur);
  const g = x.createGain();
  g.gain.setValueAtTime(0, t);
  g.gain.linearRampToValueAtTime(amp, t + dur / 4);
  g.gain.linearRampToValueAtTime(0, t + dur);
  osc.connect(g);
  s.out(g, o);
  osc.start(t);
  osc.stop(t + dur + 0.02);
}
