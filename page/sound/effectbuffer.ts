// The effect generator and the stereo sample buffer every effect recipe writes into,
// with its placing (`lay`) and its small filters. Pure: no audio context, no clock.

/**
 * Generator state of the effect renderer; reset before every rendering. An Int32Array
 * keeps it a 32-bit integer for the compiler, so the step below stays in integer
 * arithmetic (several times faster than doubles in the page's engine).
 */
const state = new Int32Array([4711]);

/** Resets the effect generator (Park–Miller, multiplier 48271). */
export function seedEffects(s: number): void {
  state[0] = s;
}

/** A fresh value in [0, 1). */
export function r(): number {
  // state·48271 mod (2^31 − 1) by Schrage's split (2^31 − 1 = 48271·44488 + 3399): every
  // partial product fits 32 bits, and the numbers are those of the plain product and remainder.
  const s = state[0]!;
  const hi = (s / 44488) | 0;
  let x = (Math.imul(48271, s - Math.imul(hi, 44488)) - Math.imul(3399, hi)) | 0;
  if (x < 0) x = (x + 2147483647) | 0;
  state[0] = x;
  return x / 2147483647;
}

/** A fresh value between a and b. */
export function u(a: number, b: number): number {
  return a + r() * (b - a);
}

/** A fresh noise sample in −1…1. */
export function noise(): number {
  return 2 * r() - 1;
}

export type Filter = (x: number) => number;
/** A sample at time f (seconds from the start of its span) and frame c. */
export type SampleFn = (f: number, c: number) => number;

export class EffectBuffer {
  readonly n: number;
  readonly L: Float32Array<ArrayBuffer>;
  readonly R: Float32Array<ArrayBuffer>;
  private scratch: Float64Array | undefined;

  constructor(
    readonly sr: number,
    duration: number,
  ) {
    this.n = Math.floor(sr * duration);
    this.L = new Float32Array(this.n);
    this.R = new Float32Array(this.n);
  }

  /** Adds fn over dur seconds from t, faded out at its end, at an equal-power pan. */
  lay(t: number, dur: number, pan: number, fn: SampleFn): void {
    const d = this.span(t, dur);
    const inv = 1 / this.sr;
    for (let c = 0; c < d.length; c++) d[c] = fn(c * inv, c);
    this.add(t, pan, d);
  }

  /**
   * The scratch frames of what fits from t for dur seconds. The makers fill it in their
   * own loops (far faster than a call per frame) and hand it to `add`; it is reused.
   */
  span(t: number, dur: number): Float64Array {
    const a = Math.max(0, Math.min(this.n - Math.floor(t * this.sr), Math.floor(dur * this.sr)));
    this.scratch ??= new Float64Array(this.n);
    return this.scratch.subarray(0, a).fill(0);
  }

  /** Adds filled span frames at t with `lay`'s end fade and pan law. */
  add(t: number, pan: number, d: Float64Array): void {
    const a = d.length;
    const start = Math.floor(t * this.sr);
    const fade = Math.min(400, a / 4);
    const fadeFrom = a - fade;
    const gl = Math.cos(((pan + 1) * Math.PI) / 4);
    const gr = Math.sin(((pan + 1) * Math.PI) / 4);
    const { L, R } = this;
    const from = Math.max(0, -start);
    const body = Math.max(from, Math.min(a, Math.floor(fadeFrom) + 1));
    for (let c = from; c < body; c++) {
      const v = d[c]!;
      L[start + c]! += v * gl;
      R[start + c]! += v * gr;
    }
    for (let c = body; c < a; c++) {
      const v = (d[c]! * (a - c)) / fade;
      L[start + c]! += v * gl;
      R[start + c]! += v * gr;
    }
  }

  /** One-pole low-pass at fc Hz. */
  lp(fc: number): Filter {
    const k = 1 - Math.exp((-2 * Math.PI * fc) / this.sr);
    let y = 0;
    return (x) => (y += (x - y) * k);
  }

  /** The input minus its one-pole low-pass at fc Hz. */
  hp(fc: number): Filter {
    const low = this.lp(fc);
    return (x) => x - low(x);
  }

  /** Two-pole resonator at fc Hz with quality q. */
  bp(fc: number, q: number): Filter {
    const [g, a1, a2] = resonator(fc, q, this.sr);
    let y1 = 0;
    let y2 = 0;
    return (x) => {
      const y = g * x + a1 * y1 - a2 * y2;
      y2 = y1;
      y1 = y;
      return y;
    };
  }
}

/** The coefficients (input gain, first and second feedback) of `bp`'s resonator. */
export function resonator(fc: number, q: number, sr: number): [number, number, number] {
  const w = (2 * Math.PI * fc) / sr;
  const rho = 1 - w / (2 * q);
  return [1 - rho * rho, 2 * rho * Math.cos(w), rho * rho];
}
