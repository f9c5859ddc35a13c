import { describe, expect, test } from 'vitest';
import { BROWN_JOIN, DRUMS, bellFill, brownFill, impulseFill } from './samples';
import { STRINGS, hz, pluck } from './strings';

const RATE = 44100;
/** A seeded stand-in for the platform's random numbers. */
const seeded = (s: number) => () => (s = (s * 16807) % 2147483647) / 2147483647;

/** The strongest period (in frames) between lo and hi, by autocorrelation. */
function period(d: Float32Array, from: number, lo: number, hi: number): number {
  let best = lo;
  let bestSum = -Infinity;
  for (let p = lo; p <= hi; p++) {
    let sum = 0;
    for (let i = from; i < from + 4000; i++) sum += d[i]! * d[i + p]!;
    if (sum > bestSum) [best, bestSum] = [p, sum];
  }
  return best;
}

describe('pluck', () => {
  test.each(Object.keys(STRINGS).flatMap((kind) => [[kind, 45], [kind, 69]] as [string, number][]))('%s at %s: peak 1, fading to 0, at its pitch, the same every time', (kind, m) => {
    const k = STRINGS[kind]!;
    const a = new Float32Array(Math.floor(k.seconds * RATE));
    pluck(k, m, RATE, a);
    let peak = 0;
    for (const v of a) peak = Math.max(peak, Math.abs(v));
    expect(peak).toBeCloseTo(1, 6);
    expect(Math.abs(a[a.length - 1]!)).toBe(0);
    const quarter = Math.floor(0.25 * RATE);
    const fadeStart = a.length - quarter;
    expect(Math.abs(a[fadeStart + Math.floor(quarter / 2)]!)).toBeLessThanOrEqual(0.5 * peak + 1e-6);
    const p = RATE / hz(m);
    expect(Math.abs(period(a, 2000, Math.floor(p * 0.8), Math.ceil(p * 1.2)) - p)).toBeLessThan(1.5);
    const b = new Float32Array(a.length);
    pluck(k, m, RATE, b);
    expect(b).toEqual(a);
  });
});

describe('generated waveforms', () => {
  test('the brown-noise loop joins without a seam: its start continues its loop end', () => {
    const d = new Float32Array(6 * RATE);
    brownFill(seeded(3))(d, RATE);
    const loopEnd = d.length - BROWN_JOIN;
    expect(d[0]).toBeCloseTo(d[loopEnd]!, 6);
    expect(Math.abs(d[1]! - d[loopEnd + 1]!)).toBeLessThan(0.01);
  });

  test('the reverb impulse decays to nothing and grows darker', () => {
    const d = new Float32Array(Math.floor(2.3 * RATE));
    impulseFill(seeded(5))(d, RATE);
    const energy = (from: number, to: number) => d.slice(from, to).reduce((s, v) => s + v * v, 0);
    const fifth = Math.floor(d.length / 5);
    expect(energy(4 * fifth, 5 * fifth)).toBeLessThan(0.01 * energy(0, fifth));
    expect(Math.abs(d[d.length - 1]!)).toBeLessThan(1e-6);
    // Brightness: the energy of the frame-to-frame steps against the energy itself.
    const bright = (from: number, to: number) => {
      let steps = 0;
      for (let i = from + 1; i < to; i++) steps += (d[i]! - d[i - 1]!) ** 2;
      return steps / energy(from, to);
    };
    expect(bright(0, fifth)).toBeGreaterThan(0.9);
    expect(bright(4 * fifth, 5 * fifth)).toBeLessThan(0.45 * bright(0, fifth));
  });

  test('a bell fades over its last 4000 frames', () => {
    const d = new Float32Array(Math.floor(3.6 * RATE));
    bellFill(60)(d, RATE);
    expect(Math.abs(d[d.length - 1]!)).toBe(0);
    expect(Math.abs(d[d.length - 2000]!)).toBeLessThan(0.5 * 0.3);
    expect(Math.max(...d.slice(0, 4000).map(Math.abs))).toBeGreaterThan(0.3);
  });

  test.each(Object.keys(DRUMS).map((k) => [k]))('drum %s starts loud and dies away', (kind) => {
    const drum = DRUMS[kind]!;
    const d = new Float32Array(Math.floor(drum.len * RATE));
    drum.fill(seeded(9))(d, RATE);
    const head = Math.max(...d.slice(0, 2000).map(Math.abs));
    const tail = Math.max(...d.slice(-200).map(Math.abs));
    expect(head).toBeGreaterThan(0.1);
    expect(tail).toBeLessThan(0.05 * head);
  });
});
