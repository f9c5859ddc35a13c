// The arrangement of one bar: bass, arpeggio, pad, the melody with its grace notes and
// counter-voice, high strings and drums, thinned at low intensity and filled at high.
import type { Route } from './engine';
import { deg, onSeventh } from './notation';
import type { Piece } from './pieces';

/** What a bar needs of the engine: its instruments, the music generator and the gate routing. */
export interface Band {
  part: AudioNode | null;
  rnd(): number;
  note(instrument: string, m: number, t: number, dur: number, vel: number, o?: Route): void;
  tone(kind: string, m: number, t: number, dur: number, vel: number, o?: Route): void;
  hit(kind: string, t: number, vel: number, o?: Route): void;
  bell(m: number, t: number, vel: number, o?: Route): void;
}

/** The intensity from which each drum voice plays. */
export const DRUM_FROM: Readonly<Record<string, number>> = Object.freeze({ D: 0.2, T: 0.34, S: 0.38, K: 0.42, R: 0.5, C: 0.6, G: 0.3 });

/** Chord positions of the arpeggio by metre; null a rest. */
const ARP: Readonly<Record<number, readonly (number | null)[]>> = {
  6: [0, 1, 2, 2, 1, 2],
  3: [null, 0, 1, null, 2, 1],
  4: [0, 1, 2, 1, 0, 1, 2, 1],
};
const PAD_PANS = [-0.4, 0, 0.4];
const FILL = [0.4, 0.55, 0.7, 0.85];

/** A key degree in the piece's scale; the harmonic minor keeps its raised seventh only over the dominant. */
function pitch(p: Piece, d: number, root: number): number {
  return p.key + deg(p.sc, d) - (p.sc === 'harm' && onSeventh(d) && root !== 5 ? 1 : 0);
}

/** The triad on a root degree, each note moved by octaves into centre − 6 … centre + 5, ascending. */
export function chord(p: Piece, root: number, centre: number): number[] {
  const notes = [root, root + 2, root + 4].map((d) => {
    let m = pitch(p, d, root);
    while (m > centre + 5) m -= 12;
    while (m < centre - 6) m += 12;
    return m;
  });
  return notes.sort((a, b) => a - b);
}

/** How far a lead instrument is moved to sit in its register for the piece's key. */
export function leadShift(lead: string, key: number): number {
  if (lead === 'cellolead') return key > 59 ? -12 : 0;
  if (lead === 'horn') return key > 60 ? -12 : 0;
  if (lead === 'flute' || lead === 'pan') return key < 61 ? 12 : 0;
  return key < 55 ? 12 : 0;
}

/**
 * Schedules bar n of the piece at audio time t through the gate; its length in seconds.
 * `tempo` scales the piece's pace (the composer lets it breathe ±3.5 % with intensity).
 */
export function playBar(s: Band, p: Piece, n: number, t: number, intensity: number, gate: AudioNode | null, tempo = 1): number {
  s.part = gate;
  const b = 60 / (p.bpm * tempo);
  const phrase = Math.floor(n / 8);
  const d = n % 8;
  const inB = phrase % 4 === 2;
  const pass = Math.floor(phrase / 4);
  const notes = (inB ? p.B : p.A)[d] ?? [];
  const root = (inB ? p.bc : p.ac)[d] ?? 1;
  const L = p.beat * b;
  const I = p.lv ? Math.min(1, intensity + 0.08) : intensity;
  const jitter = (): number => Math.max(0, (s.rnd() - 0.5) * 0.014);

  const g = chord(p, root, 62);
  let y = p.key + deg(p.sc, root);
  while (y > 50) y -= 12;
  while (y < 36) y += 12;

  if (p.bass === 'bass') {
    s.note('bass', y, t, 1.6 * b, 0.75);
    if (p.beat === 4) s.note('bass', y + 7 > 52 ? y - 5 : y + 7, t + 2 * b, 1.4 * b, 0.55);
    if (p.beat === 6) s.note('bass', y, t + 3 * b, 2 * b, 0.5);
  } else if (p.bass === 'cello') {
    s.tone('cello', y, t, 0.95 * L, 0.55 + 0.35 * I, { wet: 0.25 });
  }

  if (p.arp === 'pulse') {
    const step = I > 0.55 ? 0.5 : 1;
    for (let at = 0; at < p.beat; at += step) {
      const whole = at % 1 === 0;
      const m = whole && at % 2 === 1 ? g[0]! : y + 12;
      s.note('pulse', m, t + at * b, step * b, (whole ? 0.62 : 0.42) * (0.5 + 0.5 * I));
    }
  } else {
    const pattern = ARP[p.beat] ?? ARP[4]!;
    const step = L / pattern.length;
    pattern.forEach((k, i) => {
      if (k === null || (I < 0.28 && i % 2 === 1)) return;
      const m = g[k]! + (i === pattern.length - 1 && pass % 2 === 1 ? 12 : 0);
      const vel = (i === 0 ? 0.85 : 0.62) * (0.72 + 0.3 * I);
      s.note(p.arp, m, t + i * step + jitter(), 1.8 * step, vel, { pan: -0.28 });
    });
  }

  if (I > 0.22 && p.pad) {
    g.forEach((m, i) => s.tone(p.pad, m, t, 0.98 * L, (0.45 + 0.55 * I) * (i === 1 ? 0.85 : 1), { pan: PAD_PANS[i], wet: 0.5 }));
  }

  const lead = p.lead[(phrase + pass) % p.lead.length]!;
  if (!(I < 0.6 && pass > 0 && phrase % 4 === 1)) {
    const shift = leadShift(lead, p.key);
    const brass = lead === 'trumpet' || lead === 'horn';
    const counter = p.lv && I > 0.72 && lead !== 'cellolead' ? (p.lead.includes('horn') ? 'horn' : 'strings') : null;
    let at = 0;
    for (const nt of notes) {
      const beats = nt.l;
      if (nt.d === null) {
        at += beats;
        continue;
      }
      const m = pitch(p, nt.d, root) + shift;
      const start = t + at * b + jitter();
      if (pass % 2 === 1 && beats >= 1.5 && s.rnd() < 0.35) {
        s.note(lead, p.key + deg(p.sc, nt.d + 1) + shift, start, 0.12 * b, 0.6);
        s.note(lead, m, start + 0.12 * b, beats * b * 0.92 - 0.12 * b, 0.85);
      } else {
        const dur = brass && beats < 1 ? beats * b * 0.7 : beats * b * 0.94;
        s.note(lead, m, start, dur, at % 2 === 0 ? 0.95 : 0.78);
      }
      if (counter && beats >= 1) {
        let c = g[2]!;
        while (c > m - 2) c -= 12;
        while (c < m - 14) c += 12;
        s.tone(counter, c, start, 0.9 * beats * b, 0.5, { pan: 0.3 });
      }
      at += beats;
    }
  }

  if (I > 0.5 && phrase % 4 >= 2 && !p.lv) {
    const top = g[2]! < 64 ? g[2]! + 12 : g[2]!;
    s.tone('strings', top, t + b, L - b, 0.9, { pan: 0.35 });
  }

  for (const [voice, pattern] of Object.entries(p.drum)) {
    if (I < (DRUM_FROM[voice] ?? 1)) continue;
    const slot = L / pattern.length;
    for (let i = 0; i < pattern.length; i++) {
      const c = pattern[i];
      if (c !== 'x' && c !== 'o') continue;
      if (voice === 'G') {
        s.bell(p.key, t + i * slot, 0.5);
      } else {
        const vel = (c === 'x' ? 1 : 0.6) * (i === 0 ? 1 : 0.78) * (0.55 + 0.5 * I);
        s.hit(voice, t + i * slot + 0.4 * jitter(), vel);
      }
    }
  }

  const fillWith = p.drum.S ? 'S' : p.drum.T ? 'T' : null;
  if (p.beat === 4 && fillWith && d === 7 && I > 0.45) {
    FILL.forEach((vel, k) => s.hit(fillWith, t + 3 * b + (k * b) / 4, vel));
  }

  s.part = null;
  return L;
}
