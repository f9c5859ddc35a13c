import { beforeEach, describe, expect, test } from 'vitest';
import { EffectPlayer, type EffectHost, type RenderWorker } from './player';
import type { RenderRequest } from './queue';
import { renderSound, type Rendered } from './render';
import { SOUND_IDS, SOUNDS } from './sounds';

/** A stand-in audio context that records what the player starts. */
class FakeContext {
  sampleRate = 8000;
  currentTime = 10;
  started: { buffer: FakeBuffer; when: number; rate: number; gain: number; pan?: number; send: number }[] = [];
  createBuffer(_ch: number, length: number, sampleRate: number): FakeBuffer {
    return new FakeBuffer(length, sampleRate);
  }
  createBufferSource() {
    const started = this.started;
    const node = {
      buffer: null as FakeBuffer | null,
      playbackRate: { value: 1 },
      out: [] as FakeNode[],
      connect(n: FakeNode) {
        this.out.push(n);
        return n;
      },
      start(when: number) {
        const gain = node.out[0] as FakeNode;
        const pan = gain.out.find((n) => n.kind === 'pan');
        const tail = pan ?? gain;
        const send = tail.out.filter((n) => n.kind === 'gain').at(-1)!; // after the fx bus
        started.push({
          buffer: node.buffer!, when, rate: node.playbackRate.value, gain: gain.gain!.value,
          ...(pan && { pan: pan.pan!.value }), send: send.gain!.value,
        });
      },
    };
    return node;
  }
  createGain(): FakeNode {
    return new FakeNode('gain');
  }
  createStereoPanner(): FakeNode {
    return new FakeNode('pan');
  }
}

class FakeNode {
  gain?: { value: number };
  pan?: { value: number };
  out: FakeNode[] = [];
  constructor(readonly kind: string) {
    if (kind === 'gain') this.gain = { value: 1 };
    else this.pan = { value: 0 };
  }
  connect(n: FakeNode): FakeNode {
    this.out.push(n);
    return n;
  }
}

class FakeBuffer {
  channels: Float32Array[] = [];
  constructor(
    readonly length: number,
    readonly sampleRate: number,
  ) {}
  copyToChannel(d: Float32Array, ch: number): void {
    this.channels[ch] = d.slice();
  }
}

class FakeWorker implements RenderWorker {
  posted: RenderRequest[] = [];
  terminated = false;
  onmessage: RenderWorker['onmessage'] = null;
  onerror: RenderWorker['onerror'] = null;
  postMessage(m: RenderRequest): void {
    this.posted.push(m);
  }
  terminate(): void {
    this.terminated = true;
  }
  /** Delivers a rendering as the real worker would. */
  deliver(id: string, variant: number): void {
    const res = renderSound(id, variant, 8000)!;
    this.onmessage?.({ data: res } as MessageEvent<Rendered>);
  }
  fail(): void {
    this.onerror?.({} as ErrorEvent);
  }
}

let ctx: FakeContext;
let host: EffectHost;
let worker: FakeWorker;
let clock: { ms: number; draws: number[]; now(): number; random(): number };

function player(withWorker = true): EffectPlayer {
  return new EffectPlayer(host, withWorker ? () => worker : undefined, clock);
}

beforeEach(() => {
  ctx = new FakeContext();
  host = { x: ctx as unknown as BaseAudioContext, fx: new FakeNode('gain') as unknown as AudioNode, revF: new FakeNode('gain') as unknown as AudioNode, vol: { effekte: 0.8 } };
  worker = new FakeWorker();
  clock = {
    ms: 1000,
    draws: [],
    now() {
      return this.ms;
    },
    random() {
      return this.draws.shift() ?? 0.5;
    },
  };
});

describe('EffectPlayer.play', () => {
  test('cycles through the variants from a random start', () => {
    const p = player(false);
    clock.draws = [0.7]; // start variant floor(0.7·3) = 2, so the first play is variant 0
    const seen: number[] = [];
    for (let i = 0; i < 7; i++) {
      p.play('hammer');
      seen.push(p.k.get('hammer')!);
    }
    expect(seen).toEqual([0, 1, 2, 0, 1, 2, 0]);
    expect(p.b.size).toBe(3);
    const two = player(false);
    for (let i = 0; i < 4; i++) two.play('fahnenruf');
    expect(two.b.size).toBe(2);
  });

  test('plays at the gain of the table, the ±3 % rate, a clamped pan and the reverb send of its kind', () => {
    const p = player(false);
    clock.draws = [0, 1 - 1e-9];
    expect(p.play('a_soldier', { v: 0.5, rate: 2, pan: -3, at: 0.25 })).toBe(SOUNDS.a_soldier!.dur);
    clock.draws = [0, 0];
    p.play('klick', { pan: 0.4 });
    p.play('jubel');
    const [a, k, j] = ctx.started;
    expect(a!.gain).toBeCloseTo(0.9 * 0.5, 9);
    expect(a!.rate).toBeCloseTo(2 * 1.03, 6);
    expect(a!.pan).toBe(-0.9);
    expect(a!.send).toBe(0.3);
    expect(a!.when).toBeCloseTo(10 + 0.004 + 0.25, 9);
    expect(k!.rate).toBeCloseTo(0.97, 9);
    expect(k!.pan).toBeCloseTo(0.4, 9);
    expect(k!.send).toBe(0.1);
    expect(j!.pan).toBeUndefined();
    expect(j!.send).toBe(0.3);
  });

  test('the first "klick" plays a ready sibling instead of waiting', () => {
    const p = player();
    p.warm();
    worker.deliver('klick', 0);
    clock.draws = [0.5]; // start 1, so variant 2 is asked for: not ready
    expect(p.play('klick')).toBe(SOUNDS.klick!.dur);
    expect(ctx.started).toHaveLength(1);
    expect(ctx.started[0]!.buffer).toBe(p.b.get('klick0'));
    expect(worker.posted.filter((m) => m.priority)).toEqual([]);
    expect(p.k.get('klick')).toBe(2);
  });

  test('with no variant ready it waits: played on arrival within 700 ms with `at` reduced', () => {
    const p = player();
    clock.draws = [0];
    expect(p.play('laden', { at: 0.5 })).toBe(SOUNDS.laden!.dur);
    expect(ctx.started).toHaveLength(0);
    expect(worker.posted).toEqual([{ id: 'laden', variant: 1, rate: 8000, priority: true }]);
    clock.ms += 300;
    worker.deliver('laden', 1);
    expect(ctx.started).toHaveLength(1);
    expect(ctx.started[0]!.when).toBeCloseTo(10 + 0.004 + 0.2, 9);
    expect(ctx.started[0]!.buffer).toBe(p.b.get('laden1'));
    // A wait longer than the delay plays at once, not in the past.
    p.play('zu', { at: 0.1 });
    clock.ms += 650;
    worker.deliver('zu', p.k.get('zu')!);
    expect(ctx.started[1]!.when).toBeCloseTo(10 + 0.004, 9);
  });

  test('a result later than 700 ms is stored, not played', () => {
    const p = player();
    p.play('gold');
    const v = p.k.get('gold')!;
    clock.ms += 701;
    worker.deliver('gold', v);
    expect(ctx.started).toHaveLength(0);
    expect(p.b.has('gold' + v)).toBe(true);
    expect(p.wait.size).toBe(0);
    p.play('gold');
    p.play('gold');
    expect(ctx.started).toHaveLength(2); // the stored variant stands in for its siblings
  });

  test.each([0, -0.1])('effects volume %s returns 0 and asks the worker nothing', (vol) => {
    host.vol.effekte = vol;
    const p = player();
    expect(p.play('klick')).toBe(0);
    expect(worker.posted).toEqual([]);
    expect(ctx.started).toEqual([]);
  });

  test('an unknown id returns 0', () => {
    expect(player().play('kanone')).toBe(0);
  });

  test('a worker error moves rendering to the page thread', () => {
    const p = player();
    p.warm();
    p.play('feder');
    expect(p.wait.size).toBe(1);
    worker.fail();
    expect(p.w).toBeUndefined();
    expect(worker.terminated).toBe(true);
    expect(p.wait.size).toBe(0);
    const before = worker.posted.length;
    p.play('feder');
    expect(ctx.started).toHaveLength(1);
    expect(worker.posted.length).toBe(before);
    const key = 'feder' + p.k.get('feder');
    expect((p.b.get(key) as unknown as FakeBuffer).channels[0]).toEqual(renderSound('feder', p.k.get('feder')!, 8000)!.L);
  });

  test('without a worker, or when making it throws, effects render on the page thread', () => {
    const p = new EffectPlayer(host, () => {
      throw new Error('keine Worker');
    }, clock);
    p.warm();
    expect(p.w).toBeUndefined();
    expect(p.play('fehler')).toBe(SOUNDS.fehler!.dur);
    expect(ctx.started).toHaveLength(1);
  });
});

describe('EffectPlayer.warm', () => {
  test('posts every variant once, variant by variant, the k/f/z/g ids first, without priority', () => {
    const p = player();
    p.warm();
    const keys = worker.posted.map((m) => m.id + m.variant);
    const all = SOUND_IDS.flatMap((id) => Array.from({ length: SOUNDS[id]!.variants }, (_, v) => id + v));
    expect([...keys].sort()).toEqual([...all].sort());
    expect(worker.posted.every((m) => !m.priority && m.rate === 8000)).toBe(true);
    const early = (id: string) => /^[kfzg]/.test(id);
    const firstRound = worker.posted.filter((m) => m.variant === 0).map((m) => m.id);
    expect(firstRound).toEqual([...SOUND_IDS.filter(early), ...SOUND_IDS.filter((id) => !early(id))]);
    expect(worker.posted.slice(0, firstRound.length).every((m) => m.variant === 0)).toBe(true);
    for (const id of ['g_colonist', 'g_manowar', 'klick', 'fehler', 'feder', 'fenster', 'fahnenruf', 'flucht', 'zu', 'gold', 'glocke']) {
      expect(keys.indexOf(id + '0')).toBeLessThan(keys.indexOf('laub0'));
    }
    p.warm();
    expect(worker.posted.length).toBe(all.length * 2); // warming twice asks again; the worker skips what it has
  });

  test('without a worker it does nothing', () => {
    const p = player(false);
    p.warm();
    expect(p.b.size).toBe(0);
  });
});
