// The sound subsystem's door: the engine, its instruments and ambience, the effect
// player and the pure effect renderer.
import { SoundEngine, type Volumes } from './engine';
import { startEffectWorker } from './worker-source';

export { SoundEngine, DEFAULT_VOLUMES, type Volumes, type Route, type PlayOptions, type EngineOptions } from './engine';
export { EffectPlayer, WAIT_MS, type EffectOptions } from './player';
export { SOUNDS, SOUND_IDS, type Sound } from './sounds';
export { renderSound, soundKey, MAX_RATE, type Rendered } from './render';
export { STRINGS, hz, pluck, type StringKind } from './strings';
export { VOICES, PLUCKED } from './voices';
export { DRUMS, BELL_SECONDS, bellFill, brownFill, impulseFill, whiteFill, type Fill } from './samples';
export { EFFECT_WORKER_SOURCE, startEffectWorker } from './worker-source';
export { SCALES, deg, parseMelody, type MelodyNote, type ScaleName } from './notation';
export { PIECES, PIECE_IDS, PIECE_LEVELS, type Piece } from './pieces';
export { STINGERS, CADENCES, type Stinger, type StingNote } from './stingers';
export { chord, playBar, DRUM_FROM } from './arrange';
export { set, tick, swap, fadePart, stinger, cadence, stingKey, AHEAD } from './composer';

/**
 * The engine for the page, made at the player's first key or pointer press (browsers
 * allow audio only after a gesture): resumed, effect pre-rendering started. Nothing
 * where the platform has no audio context.
 */
export function createSoundEngine(vol: Partial<Volumes> = {}): SoundEngine | null {
  if (typeof AudioContext === 'undefined') return null;
  const s = new SoundEngine(vol, { makeWorker: startEffectWorker });
  if (s.x instanceof AudioContext) void s.x.resume().catch(() => undefined);
  s.kl.warm();
  return s;
}
