// The notes of the bars already scheduled, made into audio nodes only shortly before they
// sound: a whole bar at once is some two hundred nodes, which would stall the page for
// several milliseconds in the one tick that schedules it.
import type { Band } from './arrange';
import type { Route, SoundEngine } from './engine';

/** How far ahead of the audio clock queued notes become nodes; a stalled page timer up to this long leaves the music whole. */
export const MAKE_AHEAD = 0.8;

interface Pending {
  t: number;
  gate: AudioNode | null;
  /** The reverb gate of the same piece: a note made after a change still echoes in its own piece. */
  rev: AudioNode | null;
  play: (s: SoundEngine) => void;
}

const queues = new WeakMap<SoundEngine, Pending[]>();

function queueOf(s: SoundEngine): Pending[] {
  let q = queues.get(s);
  if (!q) queues.set(s, (q = []));
  return q;
}

/** A band that writes a bar's notes down for the engine, drawing on the engine's generator. */
export function writer(s: SoundEngine, gate: AudioNode | null, rev: AudioNode | null = s.gateR): Band & { done(): void } {
  const bar: Pending[] = [];
  const add = (t: number, play: (e: SoundEngine) => void): void => void bar.push({ t, gate, rev, play });
  return {
    part: gate,
    rnd: () => s.rnd(),
    note: (ins: string, m: number, t: number, dur: number, vel: number, o?: Route) => add(t, (e) => e.note(ins, m, t, dur, vel, o)),
    tone: (kind: string, m: number, t: number, dur: number, vel: number, o?: Route) => add(t, (e) => e.tone(kind, m, t, dur, vel, o)),
    hit: (kind: string, t: number, vel: number, o?: Route) => add(t, (e) => e.hit(kind, t, vel, o)),
    bell: (m: number, t: number, vel: number, o?: Route) => add(t, (e) => e.bell(m, t, vel, o)),
    done() {
      const q = queueOf(s);
      q.push(...bar);
      q.sort((a, b) => a.t - b.t);
    },
  };
}

/** Makes the queued notes that start before `until`, each through the gates of its piece. */
export function makeDue(s: SoundEngine, until: number): void {
  const q = queueOf(s);
  const current = s.gateR;
  let k = 0;
  while (k < q.length && q[k]!.t < until) {
    const p = q[k++]!;
    s.part = p.gate;
    s.gateR = p.rev;
    p.play(s);
  }
  s.part = null;
  s.gateR = current;
  if (k) q.splice(0, k);
}

/** Forgets queued notes: all of them, or those of one gate from time t on. */
export function dropQueued(s: SoundEngine, gate?: AudioNode | null, from = -Infinity): void {
  const q = queueOf(s);
  if (gate === undefined) q.length = 0;
  else queues.set(s, q.filter((p) => p.gate !== gate || p.t < from));
}

/** How many notes wait to be made. */
export function queued(s: SoundEngine): number {
  return queueOf(s).length;
}
