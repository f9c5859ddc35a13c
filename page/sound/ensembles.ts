// The composite effect makers built from the basic ones: horses, footsteps, water,
// fire, arrows, crowds, drums, volleys, sabres and wheels. Pure code.
import { EffectBuffer, noise, r, resonator, u } from './effectbuffer';
import { hiss, metal, shot, thud, turn, wood, type Envelope } from './toolkit';

const TAU = 2 * Math.PI;
const FLAT: Envelope = () => 1;
const BEATS = [
  [0, 0.8],
  [0.085, 0.65],
  [0.2, 1],
] as const;

/** Horses at a canter: three beats per stride, every beat inside 0…dur. */
export function hoofs(
  b: EffectBuffer, t: number, dur: number, amp: number, horses = 1, env: Envelope = FLAT, noWood = false,
): void {
  const each = amp / Math.sqrt(horses);
  for (let h = 0; h < horses; h++) {
    const stride = u(0.4, 0.47);
    const offset = 0.3 * r();
    const pan = u(-0.55, 0.55);
    for (let s = offset; s < dur; s += stride) {
      for (const [at, level] of BEATS) {
        const beat = s + at + u(-0.012, 0.012);
        if (beat < 0 || beat > dur) continue;
        const e = env(beat / dur);
        thud(b, t + beat, each * level * e, u(82, 120), 42, pan, 1.3);
        if (!noWood && r() < 0.45) wood(b, t + beat, 0.12 * amp * e, u(650, 900), pan);
      }
    }
  }
}

/** Footsteps of one or more men: a thud and a scuff per step. */
export function steps(b: EffectBuffer, t: number, amp: number, count: number, interval: number, men = 1, freq = 88): void {
  const each = amp / Math.sqrt(men);
  for (let k = 0; k < count; k++) {
    for (let m = 0; m < men; m++) {
      const at = t + k * interval + (men > 1 ? u(0, 0.03) : 0);
      thud(b, at, each, freq, 46, u(-0.4, 0.4), 0.9);
      hiss(b, at + 0.02, 0.09, 0.3 * each, 2400, 1100, 0.8, u(-0.4, 0.4));
    }
  }
}

/** Water thrown up and falling back, with droplets. */
export function splash(b: EffectBuffer, t: number, dur: number, amp: number, pan = 0): void {
  hiss(b, t, dur, 1.2 * amp, 2600, 420, 0.5, pan, (x) => Math.min(1, 14 * x) * Math.exp(-3.6 * x));
  hiss(b, t, 0.8 * dur, amp, 520, 190, 0.5, pan, (x) => Math.min(1, 10 * x) * Math.exp(-3 * x));
  for (let i = 0; i < 9 * dur; i++) {
    const at = t + u(0.12, 0.85 * dur);
    const p = u(-0.6, 0.6);
    const f0 = u(380, 1100) / b.sr;
    let phase = 0;
    b.lay(at, 0.07, p, (f) => {
      phase += f0 * (1 + 9 * f);
      return Math.sin(TAU * phase) * Math.sin((Math.PI * f) / 0.07) * 0.09 * amp;
    });
  }
}

/** A blaze: a low roar and crackles. */
export function fire(b: EffectBuffer, t: number, dur: number, amp: number): void {
  hiss(b, t, dur, 0.55 * amp, 260, 340, 0.4, 0, (x) => Math.sin(Math.PI * Math.sqrt(x)));
  for (let i = 0; i < 26 * dur; i++) {
    const at = t + u(0.05, 0.92 * dur);
    const high = b.hp(u(700, 2500));
    const decay = u(90, 300);
    const level = r() ** 3 * 0.9 * amp;
    b.lay(at, 0.05, u(-0.7, 0.7), (f) => high(noise()) * Math.exp(-decay * f) * level);
  }
}

/** An arrow in flight and its strike. */
export function arrow(b: EffectBuffer, t: number, amp: number, pan = 0): void {
  hiss(b, t, 0.28, 0.6 * amp, 3800, 1500, 3, pan, (x) => Math.sin(Math.PI * x) ** 2);
  wood(b, t + 0.25, 0.5 * amp, u(230, 330), -pan);
  thud(b, t + 0.25, 0.35 * amp, 130, 60, -pan, 0.5);
}

/** Frames between fresh values of a crowd voice's slow curves (pitch bend, envelope). */
const CROWD_STEP = 32;

/** A crowd shouting: sawtooth voices through three formants, rising and falling. */
export function crowd(b: EffectBuffer, t: number, dur: number, amp: number, voices = 16, rise = 1.35): void {
  const sr = b.sr;
  const level = (amp * 2.4) / Math.sqrt(voices);
  for (let v = 0; v < voices; v++) {
    const pitch = u(115, 260) / sr;
    const pan = u(-0.85, 0.85);
    const delay = 0.18 * r();
    const [g1, a1, c1] = resonator(u(620, 780), 5, sr);
    const [g2, a2, c2] = resonator(u(1050, 1280), 7, sr);
    const [g3, a3, c3] = resonator(u(2500, 2900), 8, sr);
    let phase = r();
    const span = dur - delay;
    const frames = span * sr;
    let inc = 0, env = 0;
    let p1 = 0, q1 = 0, p2 = 0, q2 = 0, p3 = 0, q3 = 0;
    const d = b.span(t + delay, span);
    for (let c = 0; c < d.length; c++) {
      if (c % CROWD_STEP === 0) {
        const f = (c + CROWD_STEP / 2) / sr;
        const p = Math.min(1, (c + CROWD_STEP / 2) / frames);
        inc = pitch * (1 + (rise - 1) * Math.sin(Math.PI * Math.min(1, 1.25 * p))) * (1 + 0.012 * Math.sin(34 * f));
        env = level * Math.min(1, 9 * p) * Math.pow(1 - p, 0.7);
      }
      phase += inc;
      if (phase >= 1) phase -= 1;
      const x = 0.55 * (2 * phase - 1) + (r() - 0.5) * 0.5;
      // The three formant resonators of EffectBuffer.bp, written out for speed.
      const y1 = g1 * x + a1 * p1 - c1 * q1;
      q1 = p1;
      p1 = y1;
      const y2 = g2 * x + a2 * p2 - c2 * q2;
      q2 = p2;
      p2 = y2;
      const y3 = g3 * x + a3 * p3 - c3 * q3;
      q3 = p3;
      p3 = y3;
      d[c] = (1.5 * y1 + y2 + 0.35 * y3) * env;
    }
    b.add(t + delay, pan, d);
  }
}

/** A side drum roll growing louder. */
export function drumroll(b: EffectBuffer, t: number, hits: number, interval: number, amp: number): void {
  const sr = b.sr;
  const k = 1 - Math.exp((-TAU * 1300) / sr);
  const d34 = Math.exp(-34 / sr), d42 = Math.exp(-42 / sr);
  const [rc, rs] = turn((TAU * 190) / sr);
  for (let h = 0; h < hits; h++) {
    const level = u(0.65, 1) * amp * (0.5 + (0.5 * h) / hits);
    let low = 0, e34 = 0.7 * level, e42 = 0.7 * level, pc = 1, ps = 0;
    const d = b.span(t + h * interval, 0.13);
    for (let c = 0; c < d.length; c++) {
      const n = noise();
      low += (n - low) * k;
      d[c] = (n - low) * e34 + ps * e42;
      const x = pc;
      pc = x * rc - ps * rs;
      ps = ps * rc + x * rs;
      e34 *= d34;
      e42 *= d42;
    }
    b.add(t + h * interval, -0.2, d);
  }
}

/** A ragged volley of muskets or guns spread over `spread` seconds. */
export function volley(b: EffectBuffer, t: number, shots: number, spread: number, amp: number, size = 1): void {
  for (let i = 0; i < shots; i++) {
    const at = i === 0 ? t : t + r() ** 1.4 * spread;
    shot(b, at, (amp * u(0.6, 1)) / shots ** 0.35, size * u(0.88, 1.12), u(-0.75, 0.75));
  }
}

/** Blades clashing. */
export function sabres(b: EffectBuffer, t: number, clashes: number, amp: number): void {
  for (let k = 0; k < clashes; k++) {
    const at = t + k * u(0.11, 0.2);
    const pan = u(-0.6, 0.6);
    hiss(b, at - 0.05, 0.11, 0.4 * amp, 2500, 6000, 2, pan);
    metal(b, at, amp * u(0.6, 1), u(1900, 3300), u(7, 14), pan);
  }
}

/** Wheels rolling over rough ground, with bumps and, when loose, rattling iron. */
export function wheels(b: EffectBuffer, t: number, dur: number, amp: number, freq = 60, rattle = false): void {
  hiss(b, t, dur, 0.9 * amp, 1.8 * freq, 2.2 * freq, 0.6, 0);
  for (let at = u(0, 0.05); at < dur; at += u(0.07, 0.13)) {
    thud(b, t + at, amp * u(0.15, 0.5), freq * u(0.9, 1.4), 30, u(-0.3, 0.3), 1);
    if (rattle && r() < 0.5) metal(b, t + at, 0.13 * amp, u(900, 1500), 16, u(-0.3, 0.3));
  }
}
