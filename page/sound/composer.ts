// The music clock: which piece plays, when a change cuts in (on a phrase, or fast), the
// bars scheduled ahead on the audio clock, the stingers with their ducking, and the
// harp figure of a new turn. All state lives in the engine's music fields.
import { playBar, type Band } from './arrange';
import type { Route, SoundEngine } from './engine';
import { deg } from './notation';
import { MAKE_AHEAD, dropQueued, makeDue, writer } from './notequeue';
import { PIECES, PIECE_LEVELS } from './pieces';
import { CADENCES, STINGERS, type Stinger } from './stingers';

/** How far ahead of the audio clock bars are scheduled, in seconds. */
export const AHEAD = 0.45;
/** Instruments that a stinger lifts an octave in low keys, to keep them bright. */
const HIGH = new Set(['flute', 'fiddle', 'lutelead', 'harp', 'cembalo', 'pan']);
const TRIAD_PANS = [-0.36, 0, 0.36];

/**
 * Asks for a piece. A target intensity given always counts; the playing piece asked for
 * again cancels a pending change; unknown ids are ignored.
 */
export function set(s: SoundEngine, id: string, o: { int?: number; fast?: boolean } = {}): void {
  if (!PIECES[id]) return;
  if (o.int !== undefined) s.tgt = o.int;
  if (id === s.want) return;
  if (id === s.mood) {
    s.want = null;
    s.fast = false;
    return;
  }
  s.want = id;
  s.fast = !!o.fast;
}

/** Fades the current piece's gates to silence from t over d seconds and lets them go. */
export function fadePart(s: SoundEngine, t: number, d: number): void {
  const gates = [s.gate, s.gateR].filter((g): g is GainNode => g !== null) as GainNode[];
  if (!gates.length) return;
  for (const g of gates) {
    const p = g.gain;
    if (typeof p.cancelAndHoldAtTime === 'function') p.cancelAndHoldAtTime(t);
    else p.setValueAtTime(p.value, t);
    p.linearRampToValueAtTime(0, t + d);
  }
  setTimeout(() => gates.forEach((g) => g.disconnect()), (t - s.x.currentTime + d + 0.3) * 1000);
}

/** Makes the wanted piece current, remembering where the old one resumes: its next phrase. */
export function swap(s: SoundEngine): void {
  if (s.mood) s.pos[s.mood] = Math.ceil(s.bar / 8) * 8;
  s.mood = s.want;
  s.want = null;
  s.fast = false;
  s.bar = s.mood ? (s.pos[s.mood] ?? 0) : 0;
  s.gate = null;
  s.gateR = null;
}

function openGates(s: SoundEngine, id: string): void {
  const level = PIECE_LEVELS[id] ?? 1;
  const gate = s.x.createGain();
  gate.gain.value = level;
  gate.connect(s.duck);
  const gateR = s.x.createGain();
  gateR.gain.value = level;
  gateR.connect(s.rev);
  s.gate = gate;
  s.gateR = gateR;
}

/** Schedules the bars due within `ahead` seconds and makes their notes due soon; called every 110 ms. */
export function tick(s: SoundEngine, now = s.x.currentTime, ahead = AHEAD): void {
  if (!(s.vol.musik > 0) && !s.force) {
    s.next = 0;
    dropQueued(s);
    return;
  }
  if (!s.mood && !s.want) return;
  // A suspended clock left the schedule behind: start afresh rather than catch up.
  if (s.next && s.next < now - 0.1) {
    s.next = 0;
    dropQueued(s);
  }
  if (s.want && s.mood && s.fast && s.gate) {
    fadePart(s, now + 0.12, 0.5);
    dropQueued(s, s.gate, now + 0.62);
    s.next = now + 0.22;
    swap(s);
  }
  while (s.next === 0 || s.next < now + ahead) {
    if (s.next === 0) s.next = now + 0.08;
    if (s.want) {
      if (!s.mood) swap(s);
      else if (s.bar % 4 === 0 || s.fast) {
        fadePart(s, s.next, 1.1);
        swap(s);
      }
    }
    s.int += (s.tgt - s.int) * 0.34;
    const piece = PIECES[s.mood!]!;
    if (!s.gate) openGates(s, piece.id);
    const bar = writer(s, s.gate);
    s.next += playBar(bar, piece, s.bar, s.next, s.int, s.gate, 1 + 0.07 * (s.int - 0.5));
    bar.done();
    s.bar++;
  }
  makeDue(s, now + MAKE_AHEAD);
}

/** The key of a cue over the current music: the piece's tonic folded into 56…64. */
export function stingKey(s: SoundEngine): number {
  let k = PIECES[s.mood ?? 'titel']!.key;
  while (k > 64) k -= 12;
  while (k < 56) k += 12;
  return k;
}

/** The notes of a stinger on key k from audio time `start`, played on any band. */
export function stingNotes(band: Band, st: Stinger, k: number, start: number, route: Route): void {
  const b = 60 / st.bpm;
  for (const [ins, d, beat, len, vel] of st.notes) {
    const t = start + beat * b;
    if (ins === 'G') band.bell(k + deg(st.sc, d || 1), t, vel, route);
    else if (ins.length === 1) band.hit(ins, t, vel, route);
    else if (ins === 'strings' || ins === 'choir') {
      [d, d + 2, d + 4].forEach((dd, i) => band.tone(ins, k + deg(st.sc, dd), t, len * b, 1.15 * vel, { ...route, pan: TRIAD_PANS[i] }));
    } else {
      const m = k + deg(st.sc, d) + (HIGH.has(ins) && k < 60 ? 12 : 0) - (ins === 'cellolead' ? 12 : 0);
      band.note(ins, m, t, Math.max(0.1, 0.95 * len * b), vel, route);
    }
  }
}

/** Plays a stinger from `at` (else at once), ducking the music under it; its length in seconds. */
export function stinger(s: SoundEngine, id: string, at?: number): number {
  const st = STINGERS[id];
  if (!st || !(s.vol.ereignis > 0)) return 0;
  const start = at ?? s.x.currentTime + 0.05;
  stingNotes(s, st, stingKey(s), start, { dst: s.sting, rev: s.revS });
  const l = (st.len * 60) / st.bpm;
  const duck = s.duck.gain;
  duck.cancelScheduledValues(start);
  duck.setTargetAtTime(0.24, start, 0.06);
  duck.setTargetAtTime(1, start + 0.9 * l, 0.5);
  s.busy = start + l;
  return l;
}

/** The little harp figure of a new turn, unless a stinger still sounds. */
export function cadence(s: SoundEngine): void {
  const now = s.x.currentTime;
  if (!(s.vol.ereignis > 0) || now < s.busy) return;
  const degrees = CADENCES[s.turn % CADENCES.length]!;
  s.turn++;
  const piece = PIECES[s.mood ?? 'aufbau']!;
  let k = piece.key;
  while (k < 62) k += 12;
  while (k > 73) k -= 12;
  const route = { dst: s.sting, rev: s.revS };
  degrees.forEach((d, i) => s.note('harp', k + deg(piece.sc, d), now + 0.02 + 0.085 * i, 1.2, 0.8, route));
  s.hit('D', now + 0.02, 0.35, route);
}
