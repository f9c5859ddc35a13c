// EffectPlayer: plays sound effects through the effects bus. Variants are rendered in
// the effect worker (or on the page thread without one), cached for good, and played
// in turn; a variant not ready yet lends a ready sibling or is awaited up to 700 ms.
import type { RenderRequest } from './queue';
import { renderSound, soundKey, type Rendered } from './render';
import { SOUND_IDS, SOUNDS, type Sound } from './sounds';

export interface EffectOptions {
  /** Volume factor. */
  v?: number;
  /** Playback-rate factor. */
  rate?: number;
  pan?: number;
  /** Delay in seconds. */
  at?: number;
}

/** What the player needs of the engine. */
export interface EffectHost {
  x: BaseAudioContext;
  fx: AudioNode;
  revF: AudioNode;
  vol: { effekte: number };
}

/** The part of a worker the player uses. */
export interface RenderWorker {
  postMessage(message: RenderRequest): void;
  onmessage: ((e: MessageEvent<Rendered>) => void) | null;
  onerror: ((e: ErrorEvent) => void) | null;
  terminate(): void;
}

export interface PlayerClock {
  /** Milliseconds, for the 700 ms wait. */
  now(): number;
  /** Uniform in [0, 1): start variants and the ±3 % rate. */
  random(): number;
}

/** How long a play waits for its variant from the worker. */
export const WAIT_MS = 700;
/** Ids with a larger reverb send besides the attacks. */
const ROOMY = new Set(['sinken', 'jubel', 'brand', 'fahnenruf']);
/** Ids warmed first in every variant round: the sounds of moves, clicks and windows. */
const EARLY = /^[kfzg]/;

export class EffectPlayer {
  /** Rendered buffers by key. */
  readonly b = new Map<string, AudioBuffer>();
  /** The last variant played per id. */
  readonly k = new Map<string, number>();
  /** What to do when the worker delivers a key. */
  readonly wait = new Map<string, (buffer: AudioBuffer) => void>();
  /** The render worker; absent when it could not be made or failed. */
  w: RenderWorker | undefined;
  private booted = false;

  constructor(
    readonly s: EffectHost,
    private readonly makeWorker: (() => RenderWorker) | undefined,
    private readonly clock: PlayerClock = { now: () => performance.now(), random: Math.random },
  ) {}

  /** Starts the worker once; a worker that errs is dropped and effects render here. */
  boot(): void {
    if (this.booted) return;
    this.booted = true;
    try {
      this.w = this.makeWorker?.();
    } catch {
      this.w = undefined;
    }
    const w = this.w;
    if (!w) return;
    w.onmessage = (e) => {
      const buffer = this.pack(e.data);
      this.b.set(e.data.key, buffer);
      const then = this.wait.get(e.data.key);
      this.wait.delete(e.data.key);
      then?.(buffer);
    };
    w.onerror = () => {
      if (this.w === w) this.w = undefined;
      this.wait.clear();
      w.terminate();
    };
  }

  /** Plays the next variant of an effect; its duration in seconds, or 0 when nothing plays. */
  play(id: string, o: EffectOptions = {}): number {
    const sound = SOUNDS[id];
    if (!sound || !(this.s.vol.effekte > 0)) return 0;
    this.boot();
    const prev = this.k.get(id) ?? Math.floor(this.clock.random() * sound.variants);
    const variant = (prev + 1) % sound.variants;
    this.k.set(id, variant);
    const key = soundKey(id, variant);
    let buffer = this.b.get(key);
    if (!buffer && this.w) {
      for (let v = 0; v < Math.min(3, sound.variants) && !buffer; v++) buffer = this.b.get(soundKey(id, v));
      if (!buffer) {
        const asked = this.clock.now();
        this.wait.set(key, (arrived) => {
          const waited = this.clock.now() - asked;
          if (waited <= WAIT_MS) this.start(id, sound, arrived, { ...o, at: Math.max(0, (o.at ?? 0) - waited / 1000) });
        });
        this.w.postMessage({ id, variant, rate: this.s.x.sampleRate, priority: true });
        return sound.dur;
      }
    }
    this.start(id, sound, buffer ?? this.make(id, variant), o);
    return sound.dur;
  }

  /** Queues every variant for the worker, the first variant of the common sounds first. */
  warm(): void {
    this.boot();
    const w = this.w;
    if (!w) return;
    const early = SOUND_IDS.filter((id) => EARLY.test(id));
    const late = SOUND_IDS.filter((id) => !EARLY.test(id));
    const most = Math.max(...SOUND_IDS.map((id) => SOUNDS[id]!.variants));
    for (let variant = 0; variant < most; variant++) {
      for (const id of [...early, ...late]) {
        if (variant < SOUNDS[id]!.variants) w.postMessage({ id, variant, rate: this.s.x.sampleRate });
      }
    }
  }

  /** Renders a variant on the page thread and keeps it. */
  make(id: string, variant: number): AudioBuffer {
    const buffer = this.pack(renderSound(id, variant, this.s.x.sampleRate)!);
    this.b.set(soundKey(id, variant), buffer);
    return buffer;
  }

  private pack(res: Rendered): AudioBuffer {
    const buffer = this.s.x.createBuffer(2, res.L.length, res.sr);
    buffer.copyToChannel(res.L, 0);
    buffer.copyToChannel(res.R, 1);
    return buffer;
  }

  private start(id: string, sound: Sound, buffer: AudioBuffer, o: EffectOptions): void {
    const x = this.s.x;
    const src = x.createBufferSource();
    src.buffer = buffer;
    src.playbackRate.value = (o.rate ?? 1) * (0.97 + 0.06 * this.clock.random());
    const gain = x.createGain();
    gain.gain.value = sound.gain * (o.v ?? 1);
    src.connect(gain);
    let tail: AudioNode = gain;
    if (o.pan !== undefined) {
      const pan = x.createStereoPanner();
      pan.pan.value = Math.max(-0.9, Math.min(0.9, o.pan));
      gain.connect(pan);
      tail = pan;
    }
    tail.connect(this.s.fx);
    const send = x.createGain();
    send.gain.value = id.startsWith('a_') || ROOMY.has(id) ? 0.3 : 0.1;
    tail.connect(send);
    send.connect(this.s.revF);
    src.start(x.currentTime + 0.004 + (o.at ?? 0));
  }
}
