// Browser side of `npm run music` and the music benchmark, bundled into the page beside
// window.SV: plays the live composer into an OfflineAudioContext, calling its clock every
// 110 ms of audio time as the director's timer would, and measures what each call costs.
import type * as Sound from '../page/sound/index';

type S = typeof Sound;
type Engine = InstanceType<S['SoundEngine']>;

/** Something to do at an audio time of the render. */
export interface Cue {
  at: number;
  piece?: string;
  int?: number;
  fast?: boolean;
  sting?: string;
  cadence?: boolean;
}

export interface Take {
  /** Base64 of the two channels' float samples; empty when only measured. */
  L: string;
  R: string;
  /** Page-thread milliseconds of each tick, and of the ticks that scheduled a bar. */
  ticks: number[];
  barTicks: number[];
  /** Audio nodes made, and the bars scheduled. */
  nodes: number;
  bars: number;
  /** Milliseconds the offline rendering took. */
  ms: number;
}

const sound = (): S => (window as unknown as { SV: { S: S } }).SV.S;

function encode(d: Float32Array): string {
  const bytes = new Uint8Array(d.buffer, d.byteOffset, d.byteLength);
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

/** Counts every node the context makes. */
function counted(x: OfflineAudioContext): { n: number } {
  const count = { n: 0 };
  const proto = BaseAudioContext.prototype as unknown as Record<string, unknown>;
  for (const name of Object.getOwnPropertyNames(BaseAudioContext.prototype)) {
    if (!name.startsWith('create') || name === 'createBuffer' || name === 'createPeriodicWave') continue;
    const make = proto[name] as (...a: unknown[]) => unknown;
    (x as unknown as Record<string, unknown>)[name] = (...a: unknown[]) => {
      count.n++;
      return make.apply(x, a);
    };
  }
  return count;
}

/**
 * Renders `seconds` of the music from the cues (the first usually asks for a piece) at the
 * director's default volumes. With `keep` false only the costs come back.
 */
export async function take(cues: Cue[], seconds: number, sr: number, keep = true, solo = false): Promise<Take> {
  const S = sound();
  const x = new OfflineAudioContext(2, Math.ceil(seconds * sr), sr);
  const nodes = counted(x);
  const s: Engine = new S.SoundEngine({ musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 }, { context: x });
  if (solo) {
    // Only the melody: notes of the piece's lead instruments; accompaniment, drums and bells fall silent.
    const note = s.note.bind(s);
    s.note = (ins, m, t, dur, vel, o) => {
      if (s.mood && S.PIECES[s.mood]!.lead.includes(ins)) note(ins, m, t, dur, vel, o);
    };
    s.tone = () => undefined;
    s.hit = () => undefined;
    s.bell = () => undefined;
  }
  const ticks: number[] = [];
  const barTicks: number[] = [];
  let bars = 0;
  const block = 128 / sr;
  const todo = [...cues].sort((a, b) => a.at - b.at);
  const apply = (c: Cue): void => {
    if (c.piece) {
      if (!s.mood && !s.want) s.int = c.int ?? 0.5;
      S.set(s, c.piece, { int: c.int, fast: c.fast });
    }
    if (c.sting) S.stinger(s, c.sting);
    if (c.cadence) S.cadence(s);
  };
  const made = nodes.n;
  let last = -1;
  for (let t = 0; t < seconds - 0.2; t += 0.11) {
    const at = Math.floor(t / block) * block;
    if (at <= last) continue;
    last = at;
    void x.suspend(at).then(() => {
      while (todo.length && todo[0]!.at <= x.currentTime + 1e-9) apply(todo.shift()!);
      const before = s.bar;
      const t0 = performance.now();
      S.clockTick(s, false);
      const ms = performance.now() - t0;
      // The page makes the instrument buffers in its idle time: one between two ticks here.
      S.warmStep(s);
      ticks.push(ms);
      if (s.bar !== before) barTicks.push(ms);
      bars += Math.max(0, s.bar - before);
      void x.resume();
    });
  }
  const t0 = performance.now();
  const b = await x.startRendering();
  const ms = performance.now() - t0;
  return {
    L: keep ? encode(b.getChannelData(0)) : '',
    R: keep ? encode(b.getChannelData(1)) : '',
    ticks,
    barTicks,
    nodes: nodes.n - made,
    bars,
    ms,
  };
}

/** The page-thread cost of judging the bound game and directing a live engine, in ms per call. */
export function direction(rounds: number): { judge: number[]; direct: number[] } {
  const S = sound();
  S.start();
  // Over the map, not the start screen: the whole choice is made.
  S.scene(null);
  const judge: number[] = [];
  const direct: number[] = [];
  for (let i = 0; i < rounds; i++) {
    let t = performance.now();
    S.judge(S.dir.fortune);
    judge.push(performance.now() - t);
    t = performance.now();
    S.direct();
    direct.push(performance.now() - t);
  }
  return { judge, direct };
}

type C = typeof import('../page/engine/index');

/**
 * Binds a late game to direct: turn 240, 24 colonies of eight for each nation spread over
 * the land, 150 units of each nation on the map, every tribe met; at war with nation 1
 * when asked (the judge stops early then), else at peace (it weighs every colony's food).
 */
export function lateGame(war: boolean): { colonies: number; units: number } {
  const C = (window as unknown as { SV: { C: C } }).SV.C;
  const g = C.newGame({ seed: 11 });
  g.turn = 240;
  const land: [number, number][] = [];
  for (let i = 0; i < C.W * C.H; i++) if (!g.map.w[i]) land.push([i % C.W, Math.floor(i / C.W)]);
  let k = 0;
  const next = (): [number, number] => land[(k = (k + 7919) % land.length)]!;
  for (let n = 0; n < 4; n++) {
    for (let c = 0; c < 24; c++) {
      const [x, y] = next();
      if (C.colAt(C.idx(x, y))) continue;
      const col = C.addColony(n, x, y, `Kolonie ${n}-${c}`);
      for (let p = 0; p < 8; p++) col.p.push({ prof: 'free', job: p < 4 ? 0 : null, tile: p < 4 ? p : null });
      col.s[0] = 40;
    }
    const types = ['soldier', 'dragoon', 'colonist', 'pioneer', 'artillery', 'scout'] as const;
    for (let u = 0; u < 150; u++) {
      const [x, y] = next();
      C.addUnit(n, types[u % types.length]!, x, y);
    }
  }
  const human = g.nations[g.human]!;
  human.gold = 3000;
  for (const t of human.tribe) Object.assign(t, { met: 1, anger: 30 });
  if (war) {
    const enemy = g.human === 1 ? 2 : 1;
    human.rel[enemy] = -1;
    g.nations[enemy]!.rel[g.human] = -1;
    human.warT = g.turn - 3;
  }
  return { colonies: g.colonies.length, units: Object.keys(g.units).length };
}

/**
 * Page-thread cost of each tick on a live AudioContext (silent: music volume 0, scheduling
 * forced), the clock stepped by hand 110 ms at a time so the notes land in the future,
 * after every buffer of the piece is made: what a bar costs while the game runs.
 */
export async function live(id: string, int: number, seconds: number): Promise<{ ticks: number[]; barTicks: number[] }> {
  const S = sound();
  const x = new AudioContext({ latencyHint: 'playback' });
  const s: Engine = new S.SoundEngine({ musik: 0, ereignis: 0, effekte: 0, umgebung: 0 }, { context: x });
  s.force = true;
  s.int = int;
  S.set(s, id, { int });
  while (S.warmStep(s));
  const ticks: number[] = [];
  const barTicks: number[] = [];
  const t0 = x.currentTime + 0.5;
  for (let t = 0; t < seconds; t += 0.11) {
    const before = s.bar;
    const a = performance.now();
    S.tick(s, t0 + t);
    const ms = performance.now() - a;
    ticks.push(ms);
    if (s.bar !== before) barTicks.push(ms);
    // Let the page breathe now and then, as the timer would.
    if (ticks.length % 20 === 0) await new Promise((r) => setTimeout(r, 0));
  }
  await x.close();
  return { ticks, barTicks };
}
