// The sound's face to the page: the player's settings, the engine made at the first
// key or pointer press, the 110 ms timer that runs the music clock and the ambience,
// and which piece plays for the open screen and the state of the game.
import { currentGame, onMap, type Game } from '../engine/index';
import { set, stinger, tick } from './composer';
import { SoundEngine, type Volumes } from './engine';
import { judge } from './judge';
import { PIECES } from './pieces';
import { ear, screenSize, surroundings } from './place';
import type { EffectOptions } from './player';
import { CHANNELS, effective, effectiveVolumes, loadSettings, saveSettings, type Channel } from './settings';
import { pieceReady, warmStep } from './warmup';
import { startEffectWorker } from './worker-source';

/** The player's sound settings, read once at load. */
export const vol = loadSettings();

export type Scene = 'start' | 'europe' | 'cong' | 'colony' | 'stamm' | 'reich' | null;
const SCENES = new Set<string>(['start', 'europe', 'cong', 'colony', 'stamm', 'reich']);
/** Screens with a piece of their own, and its intensity. */
const SCENE_PIECES: Readonly<Record<string, readonly [string, number]>> = { europe: ['hof', 0.5], cong: ['kongress', 0.55], stamm: ['stamm', 0.5], reich: ['reich', 0.6] };
const SETBACKS = new Set(['verlust', 'niederlage', 'landung']);
const LUCK = new Set(['sieg', 'grossersieg', 'vater', 'schatz', 'gruendung', 'frieden', 'freiheit']);
export const TICK_MS = 110;
/** A tick that took less than this (ms) also makes one instrument buffer, where the page has no idle callbacks. */
const WARM_AFTER_MS = 1;
/** Idle time (ms) enough for the dearest buffer, a bell. */
const IDLE_MS = 12;
/** Seconds the first piece waits for its buffers at most. */
const FIRST_WAIT = 3;
let firstAsked: number | null = null;

/** What the director remembers; for the page's life, never saved with the game. */
export const dir = {
  scene: null as Scene,
  /** Running score of recent luck, −5…5. */
  fortune: 0,
  /** The last mood chosen, the turn it was chosen in and its priority. */
  mood: null as string | null,
  moodT: -9,
  moodP: 0,
  /** The turn last seen and the player's movable units at its start. */
  turn: null as number | null,
  units: 1,
};

let engine: SoundEngine | null = null;

/** An engine with the given volumes and effect pre-rendering started; none without audio. */
export function createSoundEngine(v: Partial<Volumes> = {}): SoundEngine | null {
  if (typeof AudioContext === 'undefined') return null;
  const s = new SoundEngine(v, { makeWorker: startEffectWorker });
  if (s.x instanceof AudioContext) void s.x.resume().catch(() => undefined);
  s.kl.warm();
  return s;
}

const hidden = (): boolean => typeof document !== 'undefined' && document.hidden;

/**
 * One beat of the music clock: the bars due, then, when that was quick and `warm` is set,
 * one more of the instrument buffers the music will need. The very first piece waits
 * (at most FIRST_WAIT seconds) until its buffers are made, so that its first bars do not
 * stall the page computing strings.
 */
export function clockTick(s: SoundEngine, warm = true): void {
  const t0 = performance.now();
  if (s.mood || !s.want) firstAsked = null;
  else firstAsked ??= s.x.currentTime;
  if (firstAsked === null || pieceReady(s, s.want!) || s.x.currentTime - firstAsked > FIRST_WAIT) tick(s);
  if (warm && performance.now() - t0 < WARM_AFTER_MS) warmStep(s);
}

type IdleHost = { requestIdleCallback?: (f: (d: { timeRemaining(): number }) => void, o?: { timeout: number }) => number };

/** Makes the buffers in the page's idle time where it has some; whether it does. */
function warmWhenIdle(s: SoundEngine): boolean {
  const ric = (globalThis as IdleHost).requestIdleCallback;
  if (typeof ric !== 'function') return false;
  const step = (d: { timeRemaining(): number }): void => {
    while (d.timeRemaining() > IDLE_MS && warmStep(s));
    ric(step, { timeout: 2000 });
  };
  ric(step, { timeout: 2000 });
  return true;
}

function running(s: SoundEngine): void {
  let ticks = 0;
  const idle = warmWhenIdle(s);
  setInterval(() => {
    if (hidden() || (s.x as AudioContext).state !== 'running') return;
    clockTick(s, !idle);
    if (++ticks % 3 === 0) ambience(s);
  }, TICK_MS);
  if (typeof document === 'undefined') return;
  document.addEventListener('visibilitychange', () => {
    const x = s.x as AudioContext;
    if (document.hidden) void x.suspend?.().catch(() => undefined);
    else void x.resume?.().catch(() => undefined);
  });
}

/** Called at every key and pointer press: the first one makes the engine, later ones wake it. */
export function start(): void {
  if (engine) {
    const x = engine.x as AudioContext;
    if (x.state === 'suspended' && !hidden()) void x.resume().catch(() => undefined);
    return;
  }
  try {
    engine = createSoundEngine(effectiveVolumes(vol));
  } catch {
    engine = null; // a platform that refuses an audio context: the game plays silent
  }
  if (!engine) return;
  direct();
  running(engine);
}

export function get(): SoundEngine | null {
  return engine;
}

/** Moves the engine's channels to their effective volumes and stores the settings. */
function apply(): void {
  if (engine) {
    for (const c of CHANNELS) {
      const e = effective(vol, c);
      if (engine.vol[c] !== e) engine.setVol(c, e);
    }
  }
  saveSettings(vol);
}

/** Sets a channel volume or `stumm` (0…1). */
export function setVol(name: Channel | 'stumm', value: number): void {
  if (typeof value !== 'number' || !Number.isFinite(value)) return;
  vol[name] = Math.min(1, Math.max(0, value));
  apply();
}

/** Switches a channel on or off; a bare call flips it. Whether it is on now. */
export function toggle(name: Channel, on = !!vol.aus[name]): boolean {
  if (on) delete vol.aus[name];
  else vol.aus[name] = 1;
  apply();
  return on;
}

/** Chooses the background piece ("auto" for the one that fits); it cuts in at once. */
export function piece(id: string): void {
  if (id !== 'auto' && !Object.hasOwn(PIECES, id)) return;
  vol.stueck = id;
  saveSettings(vol);
  dir.mood = null;
  dir.moodT = -9;
  dir.moodP = 0;
  direct();
  if (engine?.want) engine.fast = true;
}

/** Plays a sound effect; its length in seconds, 0 without sound. */
export function sfx(id: string, o?: EffectOptions): number {
  return engine ? engine.sfx(id, o) : 0;
}

/** Plays a stinger (from audio time `at`, else at once); setbacks and luck move the fortune. */
export function sting(id: string, at?: number): number {
  if (!engine) return 0;
  if (SETBACKS.has(id)) dir.fortune -= 1.6;
  else if (LUCK.has(id)) dir.fortune += 1.2;
  return stinger(engine, id, at);
}

/** The open screen's scene (none when no dialog stands over the map). */
export function scene(name: string | null): void {
  dir.scene = name !== null && SCENES.has(name) ? (name as Scene) : null;
  direct();
}

/** The player's units that may still act this turn. */
function movable(g: Game): number {
  let n = 0;
  for (const u of Object.values(g.units)) if (u.n === g.human && onMap(u) && u.mv > 0 && !u.ord && u.skip !== g.turn) n++;
  return n;
}

/** Asks the engine for the piece that fits the screen and the game, at the intensity of the moment. */
export function direct(): void {
  if (!engine) return;
  if (vol.stueck !== 'auto' && Object.hasOwn(PIECES, vol.stueck)) {
    set(engine, vol.stueck, { int: 0.65 });
    return;
  }
  const g = currentGame();
  if (dir.scene === 'start' || !g) {
    set(engine, 'titel', { int: 0.6 });
    return;
  }
  const own = dir.scene ? SCENE_PIECES[dir.scene] : undefined;
  if (own) {
    set(engine, own[0], { int: own[1] });
    return;
  }
  const j = judge(dir.fortune);
  // A calmer mood does not push aside one chosen this turn or the last.
  let m = j.m;
  if (dir.mood && m !== dir.mood && j.p <= dir.moodP && dir.moodT >= g.turn - 1) m = dir.mood;
  if (m !== dir.mood) {
    dir.mood = m;
    dir.moodT = g.turn;
    dir.moodP = j.p;
  }
  const n = movable(g);
  if (dir.turn !== g.turn) {
    dir.turn = g.turn;
    dir.units = Math.max(1, n);
    dir.fortune *= 0.86;
  }
  dir.units = Math.max(dir.units, n);
  const progress = 1 - n / dir.units;
  let i = j.i - 0.1 + 0.34 * progress;
  if (dir.scene === 'colony') i = Math.min(i, 0.4);
  set(engine, m, { int: Math.min(1, Math.max(0.2, i)), fast: j.p >= 6 });
}

/** The ambience for what the camera shows, damped while a dialog stands over the map. */
export function ambience(s: SoundEngine): void {
  const g = currentGame();
  if (!g || dir.scene === 'start') {
    s.ambient(0.5, 0, 0, 0);
    return;
  }
  const { w, h } = screenSize();
  const near = surroundings(g, ear.cam, w, h);
  const l = dir.scene ? 0.4 : 1;
  s.ambient(Math.min(1, 1.5 * near.sea) * l, near.forest * l, g.nations[g.human]?.rev ? 1 : 0, near.cold * l);
}
