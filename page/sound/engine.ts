// SoundEngine: the page's one audio context, its mixing graph (four buses, the ducking
// stage, two reverbs, a compressor), the buffer cache, routing and the music state.
// The instruments and the ambience live in their own files and play through `out`.
import { ambient, type Beds } from './ambience';
import { bell, glide, hit, note, string, tone } from './instruments';
import { EffectPlayer, type EffectOptions, type RenderWorker } from './player';
import { impulseFill, whiteFill, type Fill } from './samples';
import { hz } from './strings';

export interface Volumes {
  musik: number;
  ereignis: number;
  effekte: number;
  umgebung: number;
}

export const DEFAULT_VOLUMES: Readonly<Volumes> = Object.freeze({ musik: 0.75, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 });

/** Where a voice goes: pan, destination, reverb send level and reverb. */
export interface Route {
  pan?: number;
  dst?: AudioNode;
  /** Reverb send level: 0.35 when not given, none when exactly 0. */
  wet?: number;
  rev?: AudioNode;
}

export interface PlayOptions extends Route {
  rate?: number;
  /** Seconds after which the note is damped and then stopped. */
  cut?: number;
}

export interface EngineOptions {
  /** A context to play into (an OfflineAudioContext in tests and tools); else a new AudioContext. */
  context?: BaseAudioContext;
  /** Makes the effect worker; without it effects render on the page thread. */
  makeWorker?: () => RenderWorker;
}

export class SoundEngine {
  readonly x: BaseAudioContext;
  readonly vol: Volumes;
  /** Generated mono buffers by name. */
  readonly bufs = new Map<string, AudioBuffer>();
  readonly kl: EffectPlayer;

  readonly comp: DynamicsCompressorNode;
  readonly master: GainNode;
  readonly musik: GainNode;
  readonly duck: GainNode;
  readonly ereignis: GainNode;
  readonly sting: GainNode;
  readonly fx: GainNode;
  readonly amb: GainNode;
  readonly impulse: AudioBuffer;
  /** Music reverb: its send and its return into `duck`. */
  readonly rev: GainNode;
  readonly revOut: GainNode;
  /** Event reverb: sends of the event and effect buses, return into `master`. */
  readonly revS: GainNode;
  readonly revF: GainNode;
  readonly revEvOut: GainNode;

  // The music state, driven by the composer and the director.
  /** The current piece's output and reverb gates while a bar is scheduled. */
  part: AudioNode | null = null;
  gateR: AudioNode | null = null;
  seed = 7;
  mood: string | null = null;
  next = 0;
  bar = 0;
  int = 0.5;
  tgt = 0.5;
  turn = 0;
  gate: AudioNode | null = null;
  want: string | null = null;
  fast = false;
  /** Per piece, the bar to resume it at. */
  pos: Record<string, number> = {};
  busy = 0;
  force = false;

  /** The ambience beds once started. */
  beds: Beds | null = null;
  /** Custom waves of the voices, built once per kind. */
  readonly waves = new Map<string, PeriodicWave>();

  constructor(vol: Partial<Volumes> = {}, opts: EngineOptions = {}) {
    this.x = opts.context ?? new AudioContext({ latencyHint: 'playback' });
    this.vol = { ...DEFAULT_VOLUMES, ...vol };
    const x = this.x;
    const gain = (value: number, to: AudioNode): GainNode => {
      const g = x.createGain();
      g.gain.value = value;
      g.connect(to);
      return g;
    };
    this.comp = x.createDynamicsCompressor();
    this.comp.threshold.value = -11;
    this.comp.ratio.value = 7;
    this.comp.attack.value = 0.004;
    this.comp.release.value = 0.2;
    this.comp.connect(x.destination);
    this.master = gain(0.86, this.comp);
    this.musik = gain(this.vol.musik, this.master);
    this.duck = gain(1, this.musik);
    this.ereignis = gain(this.vol.ereignis, this.master);
    this.sting = gain(1, this.ereignis);
    this.fx = gain(this.vol.effekte, this.master);
    this.amb = gain(this.vol.umgebung, this.master);

    const frames = Math.floor(2.3 * x.sampleRate);
    this.impulse = x.createBuffer(2, frames, x.sampleRate);
    for (let ch = 0; ch < 2; ch++) {
      const data = new Float32Array(frames);
      impulseFill(Math.random)(data, x.sampleRate);
      this.impulse.copyToChannel(data, ch);
    }
    const musicHall = x.createConvolver();
    musicHall.buffer = this.impulse;
    this.revOut = gain(0.55, this.duck);
    musicHall.connect(this.revOut);
    this.rev = gain(1, musicHall);
    const eventHall = x.createConvolver();
    eventHall.buffer = this.impulse;
    this.revEvOut = gain(0.5, this.master);
    eventHall.connect(this.revEvOut);
    this.revS = gain(this.vol.ereignis, eventHall);
    this.revF = gain(this.vol.effekte, eventHall);

    this.kl = new EffectPlayer(this, opts.makeWorker);
  }

  /** The music generator: the next value in (0, 1). */
  rnd(): number {
    this.seed = (this.seed * 16807) % 2147483647;
    return this.seed / 2147483647;
  }

  hz(m: number): number {
    return hz(m);
  }

  /** A cached mono buffer of `seconds`, filled once. */
  buf(name: string, seconds: number, fill: Fill): AudioBuffer {
    let b = this.bufs.get(name);
    if (!b) {
      const frames = Math.max(1, Math.floor(seconds * this.x.sampleRate));
      const data = new Float32Array(frames);
      fill(data, this.x.sampleRate);
      b = this.x.createBuffer(1, frames, this.x.sampleRate);
      b.copyToChannel(data, 0);
      this.bufs.set(name, b);
    }
    return b;
  }

  /** Plays a buffer at t with a gain, routed by `out`; with `cut` it is damped from t + cut. */
  play(buffer: AudioBuffer, t: number, gain: number, o: PlayOptions = {}): AudioBufferSourceNode {
    const src = this.x.createBufferSource();
    src.buffer = buffer;
    src.playbackRate.value = o.rate ?? 1;
    const g = this.x.createGain();
    g.gain.setValueAtTime(gain, t);
    src.connect(g);
    this.out(g, o);
    src.start(t);
    if (o.cut !== undefined) {
      g.gain.setTargetAtTime(0, t + o.cut, 0.09);
      src.stop(t + o.cut + 0.6);
    }
    return src;
  }

  /** Routes a voice: optional pan, dry to dst, the piece's gate or `duck`, and a reverb send. */
  out(node: AudioNode, o: Route = {}): void {
    let n = node;
    if (o.pan) {
      const p = this.x.createStereoPanner();
      p.pan.value = o.pan;
      n.connect(p);
      n = p;
    }
    n.connect(o.dst ?? this.part ?? this.duck);
    if (o.wet === 0) return;
    const send = this.x.createGain();
    send.gain.value = o.wet ?? 0.35;
    n.connect(send);
    send.connect(o.rev ?? (this.part && this.gateR) ?? this.rev);
  }

  /** Sets a volume and moves its bus (and its event-reverb send) there smoothly. */
  setVol(name: keyof Volumes, value: number): void {
    this.vol[name] = value;
    const now = this.x.currentTime;
    const buses: Record<keyof Volumes, GainNode[]> = {
      musik: [this.musik],
      ereignis: [this.ereignis, this.revS],
      effekte: [this.fx, this.revF],
      umgebung: [this.amb],
    };
    for (const bus of buses[name]) bus.gain.setTargetAtTime(value, now, 0.05);
  }

  /** Plays a sound effect; its duration in seconds, or 0. */
  sfx(id: string, o?: EffectOptions): number {
    return this.kl.play(id, o);
  }

  /** A 2-second white-noise buffer. */
  noise(): AudioBuffer {
    return this.buf('noise', 2, whiteFill(Math.random));
  }

  string(kind: string, m: number): AudioBuffer | undefined {
    return string(this, kind, m);
  }

  tone(kind: string, m: number, t: number, dur: number, vel: number, o: Route = {}): void {
    tone(this, kind, m, t, dur, vel, o);
  }

  hit(kind: string, t: number, vel: number, o: Route = {}): void {
    hit(this, kind, t, vel, o);
  }

  bell(m: number, t: number, vel: number, o: Route = {}): void {
    bell(this, m, t, vel, o);
  }

  note(instrument: string, m: number, t: number, dur: number, vel: number, o: Route = {}): void {
    note(this, instrument, m, t, dur, vel, o);
  }

  glide(t: number, dur: number, f0: number, f1: number, amp: number, o: Route = {}): void {
    glide(this, t, dur, f0, f1, amp, o);
  }

  ambient(sea: number, forest: number, war: number, cold: number): void {
    ambient(this, sea, forest, war, cold);
  }
}
