import { describe, expect, test } from 'vitest';
import { EffectBuffer, r, seedEffects } from './effectbuffer';

const SR = 48000;

/** Amplitude (from the RMS) of a filter's steady answer to a sine of f Hz. */
function gainAt(make: (b: EffectBuffer) => (x: number) => number, f: number): number {
  const b = new EffectBuffer(SR, 1);
  const filter = make(b);
  let sum = 0;
  for (let i = 0; i < SR; i++) {
    const y = filter(Math.sin((2 * Math.PI * f * i) / SR));
    if (i >= SR / 2) sum += y * y;
  }
  return Math.sqrt((2 * sum) / (SR / 2));
}

describe('the effect generator', () => {
  test('gives the Park–Miller sequence with multiplier 48271', () => {
    seedEffects(4711);
    let s = 4711;
    for (let i = 0; i < 10000; i++) {
      s = (s * 48271) % 2147483647;
      expect(r()).toBe(s / 2147483647);
    }
  });
});

describe('lay', () => {
  test.each([
    [-1, 1, 0],
    [0, Math.SQRT1_2, Math.SQRT1_2],
    [1, 0, 1],
    [0.5, Math.cos((1.5 * Math.PI) / 4), Math.sin((1.5 * Math.PI) / 4)],
  ])('pan %s puts cos/sin of the equal-power law on L and R', (pan, l, rr) => {
    const b = new EffectBuffer(SR, 0.1);
    b.lay(0.01, 0.05, pan, () => 1);
    const at = Math.floor(0.01 * SR) + 100;
    expect(b.L[at]).toBeCloseTo(l, 6);
    expect(b.R[at]).toBeCloseTo(rr, 6);
    expect(b.L[Math.floor(0.01 * SR) - 1]).toBe(0);
  });

  test('fades linearly over the last min(400, a/4) frames and stops at the buffer end', () => {
    const b = new EffectBuffer(SR, 1);
    b.lay(0, 0.5, -1, () => 1);
    const a = 0.5 * SR;
    expect(b.L[a - 401]).toBe(1);
    expect(b.L[a - 200]).toBeCloseTo(0.5, 6);
    expect(b.L[a - 1]).toBeCloseTo(1 / 400, 6);
    expect(b.L[a]).toBe(0);
    const short = new EffectBuffer(SR, 1);
    short.lay(0, 400 / SR, -1, () => 1);
    expect(short.L[299]).toBe(1);
    expect(short.L[350]).toBeCloseTo(0.5, 6);
    const clipped = new EffectBuffer(SR, 0.1);
    clipped.lay(0.09, 1, -1, (_f, c) => c);
    expect(clipped.L[clipped.n - 1]).toBeGreaterThan(0);
    expect(clipped.L.length).toBe(0.1 * SR);
  });

  test('hands fn the time and frame from the start of its span', () => {
    const b = new EffectBuffer(SR, 0.2);
    const seen: [number, number][] = [];
    b.lay(0.1, 0.01, 0, (f, c) => {
      seen.push([f, c]);
      return 0;
    });
    expect(seen).toHaveLength(0.01 * SR);
    expect(seen[0]).toEqual([0, 0]);
    expect(seen[48]![0]).toBeCloseTo(0.001, 9);
  });
});

describe('filters on a sine', () => {
  test.each([
    ['lp passes low', (b: EffectBuffer) => b.lp(1000), 50, 0.98, 1.01],
    ['lp cuts high', (b: EffectBuffer) => b.lp(200), 8000, 0, 0.06],
    ['hp cuts low', (b: EffectBuffer) => b.hp(2000), 50, 0, 0.05],
    ['hp passes high', (b: EffectBuffer) => b.hp(200), 10000, 0.95, 1.1],
  ])('%s', (_name, make, f, lo, hi) => {
    const g = gainAt(make, f);
    expect(g).toBeGreaterThanOrEqual(lo);
    expect(g).toBeLessThanOrEqual(hi);
  });
});

describe('bp', () => {
  /** |H| of y = (1 − ρ²)x + 2ρ cos(w) y1 − ρ² y2 at frequency f. */
  function expected(fc: number, q: number, f: number): number {
    const w = (2 * Math.PI * fc) / SR;
    const rho = 1 - w / (2 * q);
    const v = (2 * Math.PI * f) / SR;
    const re = 1 - 2 * rho * Math.cos(w) * Math.cos(v) + rho * rho * Math.cos(2 * v);
    const im = 2 * rho * Math.cos(w) * Math.sin(v) - rho * rho * Math.sin(2 * v);
    return (1 - rho * rho) / Math.hypot(re, im);
  }

  test.each([
    [1000, 10, 1000],
    [1000, 10, 100],
    [1000, 10, 8000],
    [3000, 3, 2500],
  ])('a resonator at %s Hz, q %s answers a %s Hz sine as its two poles say', (fc, q, f) => {
    expect(gainAt((b) => b.bp(fc, q), f) / expected(fc, q, f)).toBeCloseTo(1, 2);
  });

  test('rings loudest at its centre', () => {
    const centre = gainAt((b) => b.bp(1000, 10), 1000);
    for (const f of [500, 2000]) expect(centre).toBeGreaterThan(5 * gainAt((b) => b.bp(1000, 10), f));
  });
});
