import { describe, expect, test } from 'vitest';
import { EffectBuffer, seedEffects } from './effectbuffer';
import { hoofs } from './ensembles';
import { metal, thud, turn, wood } from './toolkit';

const SR = 48000;

/** Energy of channel L at frequency f over frames from..to (a single DFT bin). */
function energyAt(b: EffectBuffer, f: number, from: number, to: number): number {
  let re = 0;
  let im = 0;
  for (let i = from; i < to; i++) {
    const a = (2 * Math.PI * f * i) / SR;
    re += b.L[i]! * Math.cos(a);
    im += b.L[i]! * Math.sin(a);
  }
  return Math.hypot(re, im) / (to - from);
}

const firstSound = (d: Float32Array): number => d.findIndex((v) => v !== 0);
const lastSound = (d: Float32Array): number => {
  let i = d.length - 1;
  while (i >= 0 && d[i] === 0) i--;
  return i;
};

describe('hoofs', () => {
  test.each([
    [1, 0.3, false],
    [5, 0.62, false],
    [8, 1.3, true],
  ])('%s horses over %s s: every beat starts inside 0…dur', (horses, dur, noWood) => {
    for (let seed = 1; seed < 40; seed++) {
      seedEffects(seed * 7919);
      const t = 0.2;
      const b = new EffectBuffer(SR, 3);
      hoofs(b, t, dur, 1, horses, undefined, noWood);
      // A beat is a thud (5/42 + 0.06 s) and maybe a wood knock (0.22 s) from its start.
      expect(firstSound(b.L)).toBeGreaterThanOrEqual(Math.floor(t * SR));
      expect(lastSound(b.L)).toBeLessThan(Math.floor((t + dur + 0.22) * SR) + 2);
      expect(lastSound(b.L)).toBeGreaterThan(0);
    }
  });

  test('without wood knocks only thuds sound: nothing rings after the last thud', () => {
    seedEffects(99);
    const b = new EffectBuffer(SR, 2);
    hoofs(b, 0, 0.5, 1, 3, undefined, true);
    expect(lastSound(b.L)).toBeLessThan(Math.floor((0.5 + 5 / 42 + 0.06) * SR) + 2);
  });
});

describe('metal', () => {
  test('leaves out partials at or above 15 kHz', () => {
    // At 6 kHz the partials are 6, 8.8, 12.5, 15.4 and 20.5 kHz (±3 %).
    seedEffects(4711);
    const b = new EffectBuffer(SR, 1);
    metal(b, 0, 1, 6000, 9, -1);
    const from = Math.floor(0.05 * SR);
    const to = Math.floor(0.25 * SR);
    const scan = (lo: number, hi: number): number => {
      let best = 0;
      for (let f = lo; f <= hi; f += 10) best = Math.max(best, energyAt(b, f, from, to));
      return best;
    };
    const kept = scan(5800, 6200);
    expect(kept).toBeGreaterThan(0.01);
    expect(scan(12100, 12900)).toBeGreaterThan(kept / 20);
    expect(scan(14900, 15900)).toBeLessThan(kept / 200);
    expect(scan(19800, 21200)).toBeLessThan(kept / 200);
  });

  test('rings for 6/decay seconds', () => {
    seedEffects(1);
    const b = new EffectBuffer(SR, 2);
    metal(b, 0.1, 1, 2600, 12);
    expect(lastSound(b.L)).toBe(Math.floor((0.1 + 0.5) * SR) - 1);
  });
});

describe('thud and wood', () => {
  test.each([
    ['thud', (b: EffectBuffer) => thud(b, 0.1, 1, 95, 40), 5 / 40 + 0.06],
    ['wood', (b: EffectBuffer) => wood(b, 0.1, 1, 420), 0.22],
  ])('%s lasts its span and begins at its time', (_name, make, dur) => {
    seedEffects(5);
    const b = new EffectBuffer(SR, 1);
    make(b);
    expect(firstSound(b.L)).toBeGreaterThanOrEqual(Math.floor(0.1 * SR));
    expect(firstSound(b.L)).toBeLessThan(Math.floor(0.1 * SR) + 3);
    expect(lastSound(b.L)).toBe(Math.floor(0.1 * SR) + Math.floor(dur * SR) - 1);
  });
});

describe('wood', () => {
  test('only the lowest resonance wanders from knock to knock; the upper two sit at 2.37 and 4.1 times freq', () => {
    const lowest: number[] = [];
    for (let seed = 1; seed <= 30; seed++) {
      seedEffects(seed * 1000003);
      const b = new EffectBuffer(SR, 0.3);
      const asked: [number, number][] = [];
      const bp = b.bp.bind(b);
      b.bp = (fc, q) => (asked.push([fc, q]), bp(fc, q));
      wood(b, 0, 1, 400);
      expect(asked).toHaveLength(3);
      const [[f1, q1], ...upper] = asked as [[number, number], [number, number], [number, number]];
      expect(q1).toBe(14);
      expect(f1).toBeGreaterThanOrEqual(0.92 * 400);
      expect(f1).toBeLessThanOrEqual(1.08 * 400);
      expect(upper).toEqual([[2.37 * 400, 12], [4.1 * 400, 9]]);
      lowest.push(f1);
    }
    expect(Math.min(...lowest)).toBeLessThan(0.95 * 400);
    expect(Math.max(...lowest)).toBeGreaterThan(1.05 * 400);
  });
});

describe('turn', () => {
  test.each([0, 0.001, 0.03, 0.1, 0.2])('gives cos and sin of %s rad', (w) => {
    const [c, s] = turn(w);
    expect(Math.abs(c - Math.cos(w))).toBeLessThan(1e-8);
    expect(Math.abs(s - Math.sin(w))).toBeLessThan(1e-8);
  });
});
