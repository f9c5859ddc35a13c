// The plucked strings: a delay-line string model with a seeded pluck, one buffer per
// kind and pitch. Pure sample code; the engine caches and plays the buffers.

export interface StringKind {
  /** Seconds of the buffer. */
  readonly seconds: number;
  /** How bright the pluck's noise is (the smoothing step of its low-pass). */
  readonly brightness: number;
  /** Level kept per pass along the string at 132 Hz and above. */
  readonly loss: number;
  /** How much each pass is averaged with the previous sample. */
  readonly damping: number;
}

export const STRINGS: Readonly<Record<string, StringKind>> = Object.freeze({
  lute: Object.freeze({ seconds: 2.2, brightness: 0.46, loss: 0.9965, damping: 0.5 }),
  harp: Object.freeze({ seconds: 3, brightness: 0.34, loss: 0.9982, damping: 0.4 }),
  cembalo: Object.freeze({ seconds: 1.6, brightness: 0.92, loss: 0.9952, damping: 0.1 }),
  bass: Object.freeze({ seconds: 2, brightness: 0.25, loss: 0.9975, damping: 0.55 }),
});

export const hz = (m: number): number => 440 * Math.pow(2, (m - 69) / 12);

/** Fills out (frames at `rate`) with the string of `kind` plucked at MIDI pitch m. */
export function pluck(kind: StringKind, m: number, rate: number, out: Float32Array): void {
  const f = hz(m);
  const len = rate / f - 1 - kind.damping / 2;
  const n = Math.floor(len);
  const c = len - n;
  const size = n + 2;
  const d = new Float64Array(size);
  // The pluck: seeded noise, so every note of a pitch sounds the same.
  let s = 977 * m + 13;
  let h = 0;
  for (let i = 0; i < size; i++) {
    s = (s * 16807) % 2147483647;
    h += (s / 1073741823 - 1 - h) * kind.brightness;
    d[i] = h;
  }
  // Plucking at 18 % of the string removes the harmonics with a node there.
  const p = Math.max(2, Math.floor(0.18 * n));
  for (let i = size - 1; i >= p; i--) d[i]! -= 0.8 * d[i - p]!;
  const v = Math.pow(kind.loss, Math.max(1, 132 / f));
  const half = kind.damping / 2;
  let b = 0;
  let y = 0;
  let peak = 0;
  for (let i = 0; i < out.length; i++) {
    const next = b + 1 === size ? 0 : b + 1;
    const T = d[b]! * c + d[next]! * (1 - c);
    out[i] = T;
    peak = Math.max(peak, Math.abs(T));
    d[b] = (T * (1 - half) + y * half) * v;
    y = T;
    b = next;
  }
  const fade = Math.min(out.length, Math.floor(0.25 * rate));
  const g = peak > 0 ? 1 / peak : 0;
  for (let i = 0; i < out.length; i++) {
    const left = out.length - 1 - i;
    out[i]! *= left < fade ? (g * left) / fade : g;
  }
}
