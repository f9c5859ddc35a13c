// The sound subsystem's door: the engine, its instruments and ambience, the effect
// player and the pure effect renderer, the music composer and the music director.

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
export { set, tick, swap, fadePart, stinger, stingNotes, cadence, stingKey, AHEAD } from './composer';
export { warmStep, pieceReady, pieceBuffers, stingerBuffers } from './warmup';
export { judge, threats, hardship, THREAT_RANGE, type Mood } from './judge';
export {
  vol, start, get, setVol, toggle, piece, sfx, sting, scene, direct, ambience, clockTick, createSoundEngine, dir, TICK_MS, type Scene,
} from './director';
export { news, newsSting, battle, consequence, stepSfx } from './news';
export { soundAt, surroundings, useCamera, type Camera } from './place';
export {
  CHANNELS, CHANNEL_NAMES, PIECE_GROUPS, PIECE_HEADING, AUTO_PIECE, MUTE_NAME, STORE_KEY, DEFAULT_SETTINGS,
  readSettings, effective, type Channel, type SoundSettings,
} from './settings';
