// The sound engine in Chromium: its mixing graph, the instruments rendered offline, the
// ambience's silence at volume 0, and the effect worker giving the same samples as Node.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { renderSound, type Rendered } from '../page/sound/index';
import { closeBrowsers, openChromium, type OpenPage } from './launch';

let page: OpenPage;
beforeAll(async () => {
  page = await openChromium();
});
afterAll(async () => {
  await page?.close();
  await closeBrowsers();
});

/** A hash of the exact float bits of both channels. */
function hashOf(L: Float32Array, R: Float32Array): number {
  let h = 0;
  for (const d of [L, R]) {
    const bits = new Uint32Array(d.buffer, d.byteOffset, d.length);
    for (let i = 0; i < bits.length; i++) h = (Math.imul(h, 31) + bits[i]!) | 0;
  }
  return h;
}

describe('the engine graph', () => {
  test('buses, reverbs and compressor as built, volumes given at creation, setVol moving bus and send', async () => {
    const g = await page.evaluate(async () => {
      const { SoundEngine } = window.SV.S;
      const x = new OfflineAudioContext(2, 44100, 44100);
      const s = new SoundEngine({ effekte: 0.5 }, { context: x });
      const before = {
        master: s.master.gain.value, musik: s.musik.gain.value, duck: s.duck.gain.value,
        ereignis: s.ereignis.gain.value, sting: s.sting.gain.value, fx: s.fx.gain.value, amb: s.amb.gain.value,
        rev: s.rev.gain.value, revOut: s.revOut.gain.value, revS: s.revS.gain.value, revF: s.revF.gain.value,
        revEvOut: s.revEvOut.gain.value, threshold: s.comp.threshold.value, ratio: s.comp.ratio.value,
        attack: s.comp.attack.value, release: s.comp.release.value,
        impulse: [s.impulse.numberOfChannels, s.impulse.length], vol: { ...s.vol }, seed: s.seed,
      };
      s.setVol('effekte', 0.2);
      s.setVol('ereignis', 0.1);
      await x.startRendering();
      return { before, after: { fx: s.fx.gain.value, revF: s.revF.gain.value, ereignis: s.ereignis.gain.value, revS: s.revS.gain.value, musik: s.musik.gain.value }, vol: { ...s.vol } };
    });
    expect(g.before).toMatchObject({ duck: 1, sting: 1, rev: 1, threshold: -11, ratio: 7, seed: 7 });
    for (const [k, v] of Object.entries({ master: 0.86, release: 0.2, musik: 0.75, ereignis: 0.8, fx: 0.5, amb: 0.6, revOut: 0.55, revS: 0.8, revF: 0.5, revEvOut: 0.5, attack: 0.004 })) {
      expect(g.before[k as keyof typeof g.before], k).toBeCloseTo(v, 6);
    }
    expect(g.before.impulse).toEqual([2, Math.floor(2.3 * 44100)]);
    expect(g.before.vol).toEqual({ musik: 0.75, ereignis: 0.8, effekte: 0.5, umgebung: 0.6 });
    expect(g.vol).toMatchObject({ effekte: 0.2, ereignis: 0.1 });
    expect(g.after.fx).toBeCloseTo(0.2, 3);
    expect(g.after.revF).toBeCloseTo(0.2, 3);
    expect(g.after.ereignis).toBeCloseTo(0.1, 3);
    expect(g.after.revS).toBeCloseTo(0.1, 3);
    expect(g.after.musik).toBeCloseTo(0.75, 6);
  });

  test('every node feeds the one the graph names: buses into master, reverbs into duck and master', async () => {
    const wiring = await page.evaluate(() => {
      const { SoundEngine } = window.SV.S;
      const x = new OfflineAudioContext(2, 4410, 44100);
      const edges: [AudioNode, unknown][] = [];
      const connect = AudioNode.prototype.connect;
      AudioNode.prototype.connect = function (this: AudioNode, ...args: unknown[]) {
        edges.push([this, args[0]]);
        return (connect as (...a: unknown[]) => AudioNode).apply(this, args);
      } as typeof connect;
      const s = (() => {
        try {
          return new SoundEngine({}, { context: x });
        } finally {
          AudioNode.prototype.connect = connect;
        }
      })();
      const names = new Map<unknown, string>([
        [x.destination, 'out'], [s.comp, 'comp'], [s.master, 'master'], [s.musik, 'musik'], [s.duck, 'duck'],
        [s.ereignis, 'ereignis'], [s.sting, 'sting'], [s.fx, 'fx'], [s.amb, 'amb'], [s.rev, 'rev'],
        [s.revOut, 'revOut'], [s.revS, 'revS'], [s.revF, 'revF'], [s.revEvOut, 'revEvOut'],
      ]);
      // The two convolvers are named by where they lead.
      const halls: ConvolverNode[] = [];
      for (const [from, to] of edges) {
        if (from instanceof ConvolverNode) {
          names.set(from, to === s.revOut ? 'musicHall' : to === s.revEvOut ? 'eventHall' : 'hall?');
          halls.push(from);
        }
      }
      return {
        edges: edges.map(([from, to]) => `${names.get(from) ?? '?'} > ${names.get(to) ?? '?'}`).sort(),
        impulse: halls.map((h) => h.buffer === s.impulse),
      };
    });
    expect(wiring.edges).toEqual([
      'amb > master', 'comp > out', 'duck > musik', 'ereignis > master', 'eventHall > revEvOut', 'fx > master',
      'master > comp', 'musicHall > revOut', 'musik > master', 'rev > musicHall', 'revEvOut > master',
      'revF > eventHall', 'revOut > duck', 'revS > eventHall', 'sting > ereignis',
    ]);
    expect(wiring.impulse).toEqual([true, true]);
  });
});

describe('instruments', () => {
  test('a string buffer is normalised, fades to 0 and is cached per kind and pitch', async () => {
    const r = await page.evaluate(() => {
      const { SoundEngine } = window.SV.S;
      const s = new SoundEngine({}, { context: new OfflineAudioContext(2, 4410, 44100) });
      const a = s.string('harp', 57)!;
      const d = a.getChannelData(0);
      let peak = 0;
      for (const v of d) peak = Math.max(peak, Math.abs(v));
      return {
        peak, last: Math.abs(d[d.length - 1]!), len: a.length, same: s.string('harp', 57) === a,
        other: s.string('harp', 58) === a, cached: [...s.bufs.keys()], none: s.string('sitar', 60) === undefined,
      };
    });
    expect(r.peak).toBeCloseTo(1, 5);
    expect(r.last).toBe(0);
    expect(r.len).toBe(3 * 44100);
    expect(r).toMatchObject({ same: true, other: false, none: true });
    expect(r.cached).toEqual(['harp57', 'harp58']);
  });

  test('vibrato only above 0.3 s: a 0.2 s flute makes one oscillator, a 0.5 s flute two', async () => {
    const counts = await page.evaluate(() => {
      const { SoundEngine } = window.SV.S;
      const x = new OfflineAudioContext(2, 44100, 44100);
      const s = new SoundEngine({}, { context: x });
      let n = 0;
      const make = x.createOscillator.bind(x);
      x.createOscillator = () => {
        n++;
        return make();
      };
      const count = (dur: number, kind = 'flute') => {
        n = 0;
        s.tone(kind, 72, 0, dur, 1);
        return n;
      };
      return [count(0.2), count(0.3), count(0.5), count(0.5, 'strings'), count(0.5, 'choir'), count(0.5, 'concert')];
    });
    expect(counts).toEqual([1, 1, 2, 2, 3, 2]);
  });

  test('a harp note asked for 0.5 s rings to 1.6 s; a lute note stops soon after 0.5 s', async () => {
    const levels = await page.evaluate(async () => {
      const { SoundEngine } = window.SV.S;
      const rms = async (instrument: string) => {
        const x = new OfflineAudioContext(1, 3 * 44100, 44100);
        const s = new SoundEngine({}, { context: x });
        s.note(instrument, 60, 0, 0.5, 1, { dst: x.destination, wet: 0 });
        const d = (await x.startRendering()).getChannelData(0);
        const at = (a: number, b: number) => {
          let sum = 0;
          for (let i = Math.floor(a * 44100); i < b * 44100; i++) sum += d[i]! * d[i]!;
          return Math.sqrt(sum / ((b - a) * 44100));
        };
        return [at(0, 0.2), at(1.3, 1.55), at(2.25, 3)];
      };
      return { harp: await rms('harp'), lute: await rms('lute') };
    });
    expect(levels.harp[1]).toBeGreaterThan(0.05 * levels.harp[0]!);
    expect(levels.harp[2]).toBe(0);
    expect(levels.lute[1]).toBeLessThan(0.001 * levels.lute[0]!);
  });

  test('every voice, drum and bell sounds and none clips', async () => {
    const peaks = await page.evaluate(async () => {
      const { SoundEngine, VOICES, PLUCKED, DRUMS } = window.SV.S;
      const out: Record<string, number> = {};
      const names = [...Object.keys(VOICES), ...Object.keys(PLUCKED), 'pulse'];
      for (const name of [...names, ...Object.keys(DRUMS).map((k) => 'hit ' + k), 'bell', 'glide']) {
        const x = new OfflineAudioContext(1, 44100, 44100);
        const s = new SoundEngine({}, { context: x });
        const o = { dst: x.destination, wet: 0 };
        if (name.startsWith('hit ')) s.hit(name.slice(4), 0, 1, o);
        else if (name === 'bell') s.bell(67, 0, 1, o);
        else if (name === 'glide') s.glide(0, 0.3, 1600, 950, 0.5, o);
        else s.note(name, 60, 0, 0.5, 1, o);
        const d = (await x.startRendering()).getChannelData(0);
        let p = 0;
        for (const v of d) p = Math.max(p, Math.abs(v));
        out[name] = p;
      }
      return out;
    });
    for (const [name, p] of Object.entries(peaks)) {
      expect(p, name).toBeGreaterThan(0.005);
      expect(p, name).toBeLessThan(1);
    }
  });
});

describe('ambience', () => {
  test('at ambience volume 0 the beds follow but no gulls, birds or battle are scheduled', async () => {
    const r = await page.evaluate(async () => {
      const { SoundEngine } = window.SV.S;
      const random = Math.random;
      const run = async (umgebung: number) => {
        const x = new OfflineAudioContext(2, 2 * 44100, 44100);
        const s = new SoundEngine({ umgebung }, { context: x });
        let glides = 0;
        const fx: string[] = [];
        s.glide = () => void glides++;
        s.sfx = (id: string) => (fx.push(id), 1);
        Math.random = () => 0.001; // every chance taken
        try {
          for (let i = 0; i < 20; i++) {
            s.ambient(1, 1, 0, 1);
            s.ambient(1, 0, 1, 0);
          }
        } finally {
          Math.random = random;
        }
        await x.startRendering();
        return { glides, fx, sea: s.beds!.sea.gain.value, wind: s.beds!.wind.gain.value, bufs: [...s.bufs.keys()] };
      };
      return { silent: await run(0), heard: await run(0.6) };
    });
    expect(r.silent.glides).toBe(0);
    expect(r.silent.fx).toEqual([]);
    expect(r.silent.sea).toBeGreaterThan(0.05);
    expect(r.silent.wind).toBeGreaterThan(0.02);
    expect(r.silent.bufs).toEqual(['brown']);
    expect(r.heard.glides).toBeGreaterThan(40);
    expect(r.heard.fx.length).toBe(20);
    expect(new Set(r.heard.fx)).toEqual(new Set(['a_artillery']));
  });
});

describe('effects in the page', () => {
  const KEYS: [string, number, number][] = [
    ['klick', 1, 44100],
    ['a_regular', 2, 48000],
    ['g_galleon', 0, 44100],
    ['jubel', 1, 96000],
  ];

  test('the effect worker renders the same samples as Node', async () => {
    const got = await page.evaluate(async (keys) => {
      const { startEffectWorker } = window.SV.S;
      const w = startEffectWorker();
      const results = await new Promise<Rendered[]>((done) => {
        const out: Rendered[] = [];
        w.onmessage = (e: MessageEvent<Rendered>) => {
          out.push(e.data);
          if (out.length === keys.length) done(out);
        };
        for (const [id, variant, rate] of keys) w.postMessage({ id, variant, rate });
      });
      w.terminate();
      return results.map((res) => ({ key: res.key, sr: res.sr, L: [...res.L], R: [...res.R] }));
    }, KEYS);
    expect(got.map((g) => g.key)).toEqual(KEYS.map(([id, v]) => id + v));
    for (const [i, [id, variant, rate]] of KEYS.entries()) {
      const node = renderSound(id, variant, rate)!;
      const g = got[i]!;
      expect(g.sr).toBe(node.sr);
      expect(hashOf(Float32Array.from(g.L), Float32Array.from(g.R))).toBe(hashOf(node.L, node.R));
    }
  });

  test('the engine made at the first gesture has its worker and warms every variant', async () => {
    const r = await page.evaluate(async () => {
      const { createSoundEngine } = window.SV.S;
      const s = createSoundEngine({ musik: 0.3 })!;
      const state = { worker: !!s.kl.w, musik: s.vol.musik, live: s.x instanceof AudioContext };
      await new Promise((done) => setTimeout(done, 1500));
      const rendered = s.kl.b.size;
      await (s.x as AudioContext).close();
      return { ...state, rendered };
    });
    expect(r).toMatchObject({ worker: true, musik: 0.3, live: true });
    expect(r.rendered).toBeGreaterThan(10);
  });

  test('the player warms every variant in the worker and plays them', async () => {
    const r = await page.evaluate(async () => {
      const { SoundEngine, startEffectWorker, SOUNDS } = window.SV.S;
      const x = new AudioContext();
      const s = new SoundEngine({}, { context: x, makeWorker: startEffectWorker });
      s.kl.warm();
      const all = Object.values(SOUNDS).reduce((n, snd) => n + snd.variants, 0);
      const t0 = performance.now();
      while (s.kl.b.size < all && performance.now() - t0 < 60000) await new Promise((done) => setTimeout(done, 100));
      const played = s.sfx('klick', { pan: 0.5 });
      const worker = !!s.kl.w;
      await x.close();
      return { size: s.kl.b.size, all, played, worker };
    });
    expect(r.worker).toBe(true);
    expect(r.size).toBe(r.all);
    expect(r.played).toBeCloseTo(0.16, 9);
  });
});
