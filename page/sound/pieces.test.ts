import { describe, expect, test } from 'vitest';
import { VOICES, PLUCKED } from './voices';
import { DRUMS } from './samples';
import { SCALES, barBeats, deg, parseMelody } from './notation';
import { PIECES, PIECE_IDS, PIECE_LEVELS } from './pieces';
import { CADENCES, STINGERS } from './stingers';

const playable = (name: string): boolean => name in VOICES || name in PLUCKED || name === 'pulse';
const DRUM_LETTERS = [...Object.keys(DRUMS), 'G'];

describe('deg', () => {
  test.each([
    ['dur', 1, 0], ['dur', 3, 4], ['dur', 7, 11], ['dur', 8, 12], ['dur', 10, 16], ['dur', 0, -1], ['dur', -2, -5],
    ['moll', 3, 3], ['harm', 7, 11], ['harm', 0, -1], ['dor', 6, 9], ['phr', 2, 1], ['mix', 7, 10], ['mix', 14, 22],
    ['moll', -6, -12],
  ])('%s degree %i is %i semitones', (scale, d, semis) => {
    expect(deg(scale, d)).toBe(semis);
  });
});

describe('parseMelody', () => {
  test.each([
    ['1:1 3:1 5:1.5 4:.5', [[{ d: 1, l: 1 }, { d: 3, l: 1 }, { d: 5, l: 1.5 }, { d: 4, l: 0.5 }]]],
    ['r:2 7_:1 8:1|5:4', [[{ d: null, l: 2 }, { d: 0, l: 1 }, { d: 8, l: 1 }], [{ d: 5, l: 4 }]]],
    ['  2:.25   5_:.75 | r:3 ', [[{ d: 2, l: 0.25 }, { d: -2, l: 0.75 }], [{ d: null, l: 3 }]]],
    ['x:1 3:', [[{ d: null, l: 0 }, { d: null, l: 0 }]]],
  ])('%j', (text, bars) => {
    expect(parseMelody(text)).toEqual(bars);
  });
});

describe('the pieces', () => {
  test('seventeen, each with a level', () => {
    expect(PIECE_IDS).toHaveLength(17);
    expect(Object.keys(PIECE_LEVELS).sort()).toEqual([...PIECE_IDS].sort());
  });

  test.each(PIECE_IDS)('%s: two sections of eight bars filling the metre, known instruments', (id) => {
    const p = PIECES[id]!;
    expect(p.sc in SCALES).toBe(true);
    expect([3, 4, 6]).toContain(p.beat);
    for (const [bars, chords] of [[p.A, p.ac], [p.B, p.bc]] as const) {
      expect(bars).toHaveLength(8);
      expect(chords).toHaveLength(8);
      for (const bar of bars) {
        expect(barBeats(bar)).toBeCloseTo(p.beat, 9);
        for (const n of bar) expect(n.l).toBeGreaterThan(0);
      }
      // A tune, not a drone: every section moves through at least four pitches.
      expect(new Set(bars.flat().map((n) => n.d).filter((d) => d !== null)).size).toBeGreaterThanOrEqual(4);
    }
    for (const name of [...p.lead, p.arp, p.pad, p.bass]) expect(playable(name), name).toBe(true);
    for (const [voice, pattern] of Object.entries(p.drum)) {
      expect(DRUM_LETTERS).toContain(voice);
      expect(pattern).toMatch(/^[xo.]+$/);
    }
  });

  test('shared sections are the same in every piece that uses them', () => {
    const anthem = ['titel', 'bluete', 'aufstand', 'hoffnung', 'triumph', 'klage'];
    for (const id of anthem) expect(PIECES[id]!.a).toBe(PIECES.titel!.a);
    expect(PIECES.krieg!.b).toBe(PIECES.aufstand!.b);
    expect(PIECES.not!.b).toBe(PIECES.klage!.b);
    expect(PIECES.not!.a).not.toBe(PIECES.klage!.a);
  });
});

describe('the stingers', () => {
  const ids = Object.keys(STINGERS);
  test('twenty', () => expect(ids).toHaveLength(20));

  test.each(ids)('%s: its notes end at its length and use only its instruments', (id) => {
    const st = STINGERS[id]!;
    expect(st.sc in SCALES).toBe(true);
    const end = Math.max(...st.notes.map(([, , start, len]) => start + len));
    expect(end).toBeCloseTo(st.len, 9);
    const used = new Set<string>();
    for (const [ins, d, start, len, vel] of st.notes) {
      used.add(ins);
      expect(start).toBeGreaterThanOrEqual(0);
      expect(vel).toBeGreaterThan(0);
      expect(vel).toBeLessThanOrEqual(1);
      if (ins.length === 1) {
        expect(st.kit).toContain(ins);
        expect(DRUM_LETTERS).toContain(ins);
        if (ins !== 'G') expect([d, len]).toEqual([0, 0]);
      } else {
        expect(st.ins).toContain(ins);
        expect(playable(ins), ins).toBe(true);
        expect(len).toBeGreaterThan(0);
      }
    }
    expect([...used].sort()).toEqual([...st.ins, ...st.kit].sort());
  });

  test.each([
    ['sieg', 132, 'dur', 6], ['grossersieg', 120, 'dur', 8], ['niederlage', 76, 'harm', 5.5], ['verlust', 62, 'harm', 7],
    ['angriff', 150, 'harm', 3.5], ['kriegsruf', 112, 'harm', 7], ['landung', 96, 'phr', 7], ['erklaert', 104, 'dur', 10],
    ['gruendung', 104, 'dur', 6], ['vater', 84, 'dur', 6], ['schatz', 140, 'mix', 4.5], ['entdeckung', 88, 'dor', 5.33],
    ['begegnung', 76, 'moll', 5], ['frieden', 84, 'dur', 5], ['steuer', 92, 'harm', 3.5], ['teeparty', 150, 'dur', 4],
    ['wachstum', 120, 'dur', 2.5], ['fertig', 120, 'dur', 2.5], ['freiheit', 112, 'dur', 4], ['warnung', 96, 'phr', 2.5],
  ] as const)('%s: %i beats a minute in %s, %f beats long', (id, bpm, sc, len) => {
    expect(STINGERS[id]).toMatchObject({ bpm, sc, len });
  });

  test('cadences are four rising triples', () => {
    expect(CADENCES).toHaveLength(4);
    for (const c of CADENCES) expect([...c].sort((a, b) => a - b)).toEqual([...c]);
  });
});
