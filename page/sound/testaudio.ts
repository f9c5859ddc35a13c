// For tests only: a stand-in audio context that builds nothing audible but records
// every node made, every connection, every start and every parameter change, so tests
// can follow what the engine schedules on a clock they move by hand.

export class FakeParam {
  value: number;
  readonly events: [string, ...number[]][] = [];
  constructor(value = 0) {
    this.value = value;
  }
  setValueAtTime(v: number, t: number): this {
    this.events.push(['set', v, t]);
    return this;
  }
  linearRampToValueAtTime(v: number, t: number): this {
    this.events.push(['linear', v, t]);
    return this;
  }
  exponentialRampToValueAtTime(v: number, t: number): this {
    this.events.push(['exp', v, t]);
    return this;
  }
  setTargetAtTime(v: number, t: number, c: number): this {
    this.events.push(['target', v, t, c]);
    return this;
  }
  cancelScheduledValues(t: number): this {
    this.events.push(['cancel', t]);
    return this;
  }
  cancelAndHoldAtTime(t: number): this {
    this.events.push(['hold', t]);
    return this;
  }
}

export class FakeNode {
  readonly out: FakeNode[] = [];
  disconnected = false;
  started: number[] = [];
  stopped: number[] = [];
  type = '';
  buffer: unknown = null;
  loop = false;
  loopEnd = 0;
  readonly gain = new FakeParam(1);
  readonly frequency = new FakeParam(440);
  readonly detune = new FakeParam(0);
  readonly Q = new FakeParam(1);
  readonly pan = new FakeParam(0);
  readonly playbackRate = new FakeParam(1);
  readonly threshold = new FakeParam(0);
  readonly ratio = new FakeParam(1);
  readonly attack = new FakeParam(0);
  readonly release = new FakeParam(0);
  constructor(
    readonly kind: string,
    readonly ctx: FakeContext,
  ) {
    ctx.nodes.push(this);
  }
  connect<T>(n: T): T {
    this.out.push(n as unknown as FakeNode);
    return n;
  }
  disconnect(): void {
    this.disconnected = true;
  }
  start(t = 0, _offset?: number): void {
    this.started.push(t);
  }
  stop(t = 0): void {
    this.stopped.push(t);
  }
  setPeriodicWave(): void {}
}

export class FakeBuffer {
  readonly data: Float32Array[];
  constructor(
    readonly numberOfChannels: number,
    readonly length: number,
    readonly sampleRate: number,
  ) {
    this.data = Array.from({ length: numberOfChannels }, () => new Float32Array(length));
  }
  get duration(): number {
    return this.length / this.sampleRate;
  }
  copyToChannel(d: Float32Array, ch: number): void {
    this.data[ch]!.set(d.subarray(0, this.length));
  }
  getChannelData(ch: number): Float32Array {
    return this.data[ch]!;
  }
}

export class FakeContext {
  /** Every node made, in order. */
  readonly nodes: FakeNode[] = [];
  currentTime = 0;
  sampleRate: number;
  state: 'running' | 'suspended' | 'closed' = 'running';
  readonly destination: FakeNode;
  constructor(sampleRate = 8000) {
    this.sampleRate = sampleRate;
    this.destination = new FakeNode('destination', this);
  }
  private make(kind: string): FakeNode {
    return new FakeNode(kind, this);
  }
  createGain() { return this.make('gain'); }
  createOscillator() { return this.make('osc'); }
  createBiquadFilter() { return this.make('filter'); }
  createBufferSource() { return this.make('source'); }
  createStereoPanner() { return this.make('pan'); }
  createConvolver() { return this.make('convolver'); }
  createDynamicsCompressor() { return this.make('compressor'); }
  createPeriodicWave() { return {}; }
  createBuffer(channels: number, length: number, rate: number): FakeBuffer {
    return new FakeBuffer(channels, length, rate);
  }
  resume(): Promise<void> {
    this.state = 'running';
    return Promise.resolve();
  }
  suspend(): Promise<void> {
    this.state = 'suspended';
    return Promise.resolve();
  }
  /** Sources and oscillators started, with their kind and start time. */
  starts(): { node: FakeNode; t: number }[] {
    return this.nodes.flatMap((node) => node.started.map((t) => ({ node, t })));
  }
}

/** The fake as the platform type the engine expects. */
export function fakeContext(sampleRate = 8000): FakeContext & BaseAudioContext {
  return new FakeContext(sampleRate) as unknown as FakeContext & BaseAudioContext;
}
