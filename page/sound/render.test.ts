import { describe, expect, test } from 'vitest';
import { makeRenderQueue } from './queue';
import { keySeed, renderSound, type Rendered } from './render';
import { SOUND_IDS, SOUNDS } from './sounds';

const LIMIT = 0.95 * Math.tanh(1.5);
const KEYS: [string, number, number][] = [
  ['klick', 0, 44100],
  ['klick', 2, 48000],
  ['fehler', 0, 44100],
  ['g_cavalry', 1, 44100],
  ['g_caravel', 2, 22050],
  ['a_regular', 0, 48000],
  ['jubel', 1, 44100],
  ['glocke', 0, 32000],
];

const peakOf = (res: Rendered, to: number): number => {
  let p = 0;
  for (let i = 0; i < to; i++) p = Math.max(p, Math.abs(res.L[i]!), Math.abs(res.R[i]!));
  return p;
};

describe('renderSound', () => {
  test.each(KEYS)('%s variant %s at %s Hz: the same samples twice, and through the worker queue', (id, variant, rate) => {
    const a = renderSound(id, variant, rate)!;
    renderSound('a_frigate', 1, rate); // another render in between must not matter
    const b = renderSound(id, variant, rate)!;
    expect(b.key).toBe(id + variant);
    expect(b.L).toEqual(a.L);
    expect(b.R).toEqual(a.R);
    const posted: Rendered[] = [];
    const ticks: (() => void)[] = [];
    const q = makeRenderQueue((res) => posted.push(res), (tick) => ticks.push(tick));
    q.add({ id, variant, rate });
    while (ticks.length) ticks.shift()!();
    expect(posted).toHaveLength(1);
    expect(posted[0]!.L).toEqual(a.L);
    expect(posted[0]!.R).toEqual(a.R);
  });

  test('variants of one id differ', () => {
    const a = renderSound('klick', 0, 44100)!;
    const b = renderSound('klick', 1, 44100)!;
    expect(b.L).not.toEqual(a.L);
  });

  test.each(SOUND_IDS.map((id) => [id]))('%s: peaks at 0.95·tanh(1.5) outside the end fade, length floor(sr·dur), silent at the end', (id) => {
    const sound = SOUNDS[id]!;
    for (let v = 0; v < sound.variants; v++) {
      const res = renderSound(id, v, 44100)!;
      const n = Math.floor(44100 * sound.dur);
      expect(res.L.length).toBe(n);
      expect(res.R.length).toBe(n);
      const fadeFrom = n - Math.floor(0.05 * 44100);
      // The limiter drives the loudest point to 0.95·tanh(1.5); none of the table's peaks lies in the fade.
      expect(peakOf(res, fadeFrom)).toBeCloseTo(LIMIT, 6);
      expect(peakOf(res, n)).toBeLessThanOrEqual(LIMIT + 1e-7);
      expect(Math.abs(res.L[n - 1]!)).toBe(0);
      expect(Math.abs(res.R[n - 1]!)).toBe(0);
      // Inside the last 50 ms the linear fade bounds every sample.
      const fade = n - fadeFrom;
      for (let i = fadeFrom; i < n; i++) {
        const most = (LIMIT * (n - 1 - i)) / fade + 1e-7;
        expect(Math.abs(res.L[i]!)).toBeLessThanOrEqual(most);
        expect(Math.abs(res.R[i]!)).toBeLessThanOrEqual(most);
      }
    }
  });

  test.each([
    [96000, 48000],
    [48000, 48000],
    [44100, 44100],
    [192000, 48000],
  ])('a context at %s Hz gets %s Hz samples, the same as a context at that rate (end fade included)', (rate, sr) => {
    const res = renderSound('zu', 0, rate)!;
    expect(res.sr).toBe(sr);
    expect(res.L.length).toBe(Math.floor(sr * SOUNDS.zu!.dur));
    const direct = renderSound('zu', 0, sr)!;
    expect(res.L).toEqual(direct.L);
    expect(res.R).toEqual(direct.R);
  });

  test('an unknown id renders nothing', () => {
    expect(renderSound('kanone', 0, 44100)).toBeUndefined();
  });

  test.each([
    ['klick0', 56915],
    ['zu1', 1000 + ((((7 * 31 + 122) * 31 + 117) * 31 + 49) % 99991)],
  ])('the generator for %s starts at %s', (key, seed) => {
    expect(keySeed(key)).toBe(seed);
  });
});

describe('the worker queue', () => {
  test('renders one request per tick, priority first, and skips keys it rendered', () => {
    const posted: string[] = [];
    const ticks: (() => void)[] = [];
    const q = makeRenderQueue((res) => posted.push(res.key), (tick) => ticks.push(tick));
    q.add({ id: 'klick', variant: 0, rate: 8000 });
    expect(ticks).toHaveLength(1);
    q.add({ id: 'zu', variant: 0, rate: 8000 });
    q.add({ id: 'klick', variant: 0, rate: 8000 });
    q.add({ id: 'fenster', variant: 1, rate: 8000, priority: true });
    expect(ticks).toHaveLength(1);
    ticks.shift()!();
    expect(posted).toEqual(['fenster1']);
    expect(ticks).toHaveLength(1);
    ticks.shift()!();
    ticks.shift()!();
    expect(posted).toEqual(['fenster1', 'klick0', 'zu0']);
    // The second klick0 is skipped: the tick finds nothing new and the queue goes idle.
    ticks.shift()!();
    expect(posted).toEqual(['fenster1', 'klick0', 'zu0']);
    expect(ticks).toHaveLength(0);
    expect(q.waiting).toBe(0);
    q.add({ id: 'zu', variant: 0, rate: 8000 });
    q.add({ id: 'zu', variant: 1, rate: 8000 });
    expect(ticks).toHaveLength(1);
    ticks.shift()!();
    expect(posted).toEqual(['fenster1', 'klick0', 'zu0', 'zu1']);
  });
});
