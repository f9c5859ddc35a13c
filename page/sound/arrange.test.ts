import { describe, expect, test } from 'vitest';
import { DRUM_FROM, chord, leadShift, playBar, type Band } from './arrange';
import type { Route } from './engine';
import { PIECES, PIECE_IDS, type Piece } from './pieces';

interface Call {
  fn: 'note' | 'tone' | 'hit' | 'bell';
  what: string;
  m: number;
  t: number;
  dur: number;
  vel: number;
  o: Route;
}

/** A band that plays nothing and writes down every call. */
function recorder(seed = 11): Band & { calls: Call[] } {
  const calls: Call[] = [];
  return {
    calls,
    part: null,
    rnd: () => ((seed = (seed * 16807) % 2147483647) / 2147483647),
    note: (what, m, t, dur, vel, o = {}) => void calls.push({ fn: 'note', what, m, t, dur, vel, o }),
    tone: (what, m, t, dur, vel, o = {}) => void calls.push({ fn: 'tone', what, m, t, dur, vel, o }),
    hit: (what, t, vel, o = {}) => void calls.push({ fn: 'hit', what, m: 0, t, dur: 0, vel, o }),
    bell: (m, t, vel, o = {}) => void calls.push({ fn: 'bell', what: 'G', m, t, dur: 0, vel, o }),
  };
}

function bar(p: Piece, n: number, intensity: number, seed = 11): Call[] {
  const s = recorder(seed);
  playBar(s, p, n, 10, intensity, null);
  return s.calls;
}

const P = (id: string): Piece => PIECES[id]!;
const leadOf = (p: Piece, n: number): string => p.lead[(Math.floor(n / 8) + Math.floor(n / 32)) % p.lead.length]!;
const melody = (calls: Call[], p: Piece, n: number) => calls.filter((c) => c.fn === 'note' && c.what === leadOf(p, n));

describe('chord', () => {
  test.each([
    ['titel', 1, [57, 62, 66]],
    ['titel', 5, [57, 61, 64]],
    ['not', 5, [56, 59, 64]], // the dominant keeps the raised seventh G#
    ['not', 3, [60, 64, 67]], // C E G: the seventh is lowered outside the dominant
    ['krieg', 7, [58, 62, 65]], // B flat D F: the lowered seventh
    ['aufbau', 4, [60, 64, 67]],
  ])('%s on root %i', (id, root, notes) => {
    expect(chord(P(id), root, 62)).toEqual(notes);
  });

  test('every chord of every piece lies within 56–67, ascending', () => {
    for (const id of PIECE_IDS) {
      for (const root of [...P(id).ac, ...P(id).bc]) {
        const g = chord(P(id), root, 62);
        expect([...g].sort((a, b) => a - b)).toEqual(g);
        for (const m of g) expect(m >= 56 && m <= 67, `${id} ${root} ${m}`).toBe(true);
      }
    }
  });
});

describe('playBar', () => {
  test.each(PIECE_IDS)('%s: a bar lasts its beats and every note falls within it or rings on', (id) => {
    const p = P(id);
    const s = recorder();
    const L = playBar(s, p, 3, 10, 0.5, null);
    expect(L).toBeCloseTo((p.beat * 60) / p.bpm, 9);
    for (const c of s.calls) expect(c.t >= 10 && c.t < 10 + L).toBe(true);
  });

  test('at 0.2 a piece that is not full plays bass, a thinned arpeggio and its melody, no pad, only the D drum', () => {
    const p = P('stamm');
    const calls = bar(p, 0, 0.2);
    expect(calls.filter((c) => c.fn === 'tone' && c.what === 'cello')).toHaveLength(1);
    expect(calls.filter((c) => c.what === 'harp')).toHaveLength(4);
    expect(calls.filter((c) => c.what === 'strings')).toHaveLength(0);
    expect(melody(calls, p, 0)).toHaveLength(p.A[0]!.length);
    expect(new Set(calls.filter((c) => c.fn === 'hit').map((c) => c.what))).toEqual(new Set(['D']));
    // With intensity the pad and the full arpeggio come in.
    const full = bar(p, 0, 0.5);
    expect(full.filter((c) => c.what === 'harp')).toHaveLength(8);
    expect(full.filter((c) => c.what === 'strings')).toHaveLength(3);
  });

  test('a plucked bass plays the root and, in four, the fifth on beat three', () => {
    const calls = bar(P('aufbau'), 1, 0.5).filter((c) => c.what === 'bass');
    expect(calls.map((c) => c.m)).toEqual([50, 45]); // D (the dominant of G) and the A under it, kept low
    expect(calls[1]!.t - calls[0]!.t).toBeCloseTo((2 * 60) / 100, 9);
  });

  test.each(Object.entries(DRUM_FROM))('the %s drum plays from intensity %f', (voice, from) => {
    const p: Piece = { ...P('hof'), drum: { [voice]: 'x.o.' } };
    const count = (i: number) => bar(p, 1, i).filter((c) => c.what === voice).length;
    expect(count(from)).toBe(2);
    expect(count(from - 0.01)).toBe(0);
  });

  test('counter-voice: full pieces above 0.72 only, a horn when the leads include one', () => {
    const counter = (id: string, i: number) => bar(P(id), 0, i).filter((c) => c.fn === 'tone' && c.o.pan === 0.3);
    expect(counter('titel', 0.7).length).toBeGreaterThan(0); // 0.7 + 0.08 for a full piece
    expect(counter('titel', 0.7).every((c) => c.what === 'horn')).toBe(true);
    expect(counter('titel', 0.6)).toHaveLength(0);
    expect(counter('hof', 1)).toHaveLength(0);
    expect(counter('klage', 1)).toHaveLength(0);
    for (const c of counter('titel', 0.9)) expect(c.vel).toBe(0.5);
  });

  test('high strings from the B section on, only in pieces that are not full', () => {
    const high = (id: string, n: number, i: number) => bar(P(id), n, i).filter((c) => c.what === 'strings' && c.o.pan === 0.35);
    expect(high('hof', 16, 0.6)).toHaveLength(1);
    expect(high('hof', 24, 0.6)).toHaveLength(1);
    expect(high('hof', 8, 0.6)).toHaveLength(0);
    expect(high('hof', 16, 0.5)).toHaveLength(0);
    expect(high('titel', 16, 0.9)).toHaveLength(0);
    const [h] = high('hof', 16, 0.6);
    expect(h!.m).toBeGreaterThanOrEqual(64);
  });

  test('the melody rests in the second A of later passes while the music is quiet', () => {
    const p = P('aufbau');
    expect(melody(bar(p, 40, 0.5), p, 40)).toHaveLength(0);
    expect(melody(bar(p, 40, 0.6), p, 40).length).toBeGreaterThan(0);
    expect(melody(bar(p, 8, 0.3), p, 8).length).toBeGreaterThan(0);
    expect(melody(bar(p, 32, 0.3), p, 32).length).toBeGreaterThan(0);
  });

  test('the lead changes phrase by phrase and moves into its register', () => {
    const p = P('titel');
    expect([0, 8, 16, 24, 32].map((n) => leadOf(p, n))).toEqual(['horn', 'flute', 'fiddle', 'horn', 'fiddle']);
    const horn = melody(bar(p, 0, 0.5), p, 0);
    expect(horn[0]!.m).toBe(62 - 12);
    expect(leadShift('flute', 57)).toBe(12);
    expect(leadShift('cellolead', 65)).toBe(-12);
    expect(leadShift('fiddle', 50)).toBe(12);
    expect(leadShift('trumpet', 62)).toBe(0);
  });

  test('brass detaches its short notes', () => {
    const p = P('krieg');
    const b = 60 / p.bpm;
    const notes = melody(bar(p, 0, 0.5), p, 0); // 1:1 5_:.5 5_:.5 1:1 3:1 on the horn
    expect(notes.map((c) => c.dur / b)).toEqual([0.94, 0.35, 0.35, 0.94, 0.94].map((x) => expect.closeTo(x, 9)));
    expect(notes.map((c) => c.vel)).toEqual([0.95, 0.78, 0.78, 0.95, 0.78]);
  });

  test('the harmonic minor lowers the seventh in the melody outside the dominant', () => {
    const p = P('not');
    // Bar 7 of A (root 5): 7_ is G#; bar 2 of the lament (root 5) too; nowhere else a G#.
    const g = (n: number) => melody(bar(p, n, 0.5), p, n).map((c) => c.m % 12);
    expect(g(6)).toContain(8);
    for (const n of [0, 1, 2, 4, 5, 7]) expect(g(n)).not.toContain(8);
  });

  test('a drum fill on the last beat of the phrase in four', () => {
    const p = P('krieg');
    const b = 60 / p.bpm;
    const fill = bar(p, 7, 0.5).filter((c) => c.what === 'S' && c.t >= 10 + 3 * b - 1e-9 && c.vel >= 0.4 && c.vel <= 0.85);
    expect(fill.map((c) => c.vel)).toEqual(expect.arrayContaining([0.4, 0.55, 0.7, 0.85]));
    expect(bar(p, 6, 0.5).filter((c) => c.what === 'S' && c.vel === 0.55)).toHaveLength(0);
    expect(bar(p, 7, 0.25).filter((c) => c.what === 'S')).toHaveLength(0);
  });

  test('grace notes only in odd passes', () => {
    const p = P('kongress');
    const graces = (n: number) => {
      let k = 0;
      for (let seed = 0; seed < 20; seed++) k += melody(bar(p, n, 0.6, seed + 1), p, n).filter((c) => c.vel === 0.6).length;
      return k;
    };
    expect(graces(0)).toBe(0);
    expect(graces(32)).toBeGreaterThan(0);
  });

  test('every note goes through the gate and the gate is let go after the bar', () => {
    const s = recorder();
    const gate = {} as AudioNode;
    const seen: (AudioNode | null)[] = [];
    const note = s.note;
    s.note = (...a) => {
      seen.push(s.part);
      note(...a);
    };
    playBar(s, P('tanz'), 0, 0, 0.5, gate);
    expect(seen.length).toBeGreaterThan(0);
    expect(seen.every((g) => g === gate)).toBe(true);
    expect(s.part).toBeNull();
  });
});
