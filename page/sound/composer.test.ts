import { describe, expect, test } from 'vitest';
import { cadence, set, stingKey, stinger, tick } from './composer';
import { SoundEngine } from './engine';
import { PIECES } from './pieces';
import { STINGERS } from './stingers';
import { MAKE_AHEAD, queued } from './notequeue';
import { fakeContext, type FakeNode } from './testaudio';

function engine() {
  const x = fakeContext();
  const s = new SoundEngine({ musik: 1, ereignis: 1, effekte: 1, umgebung: 1 }, { context: x });
  return { s, x };
}

/** Runs the 110 ms timer until `until` returns true (or 400 ticks); the audio time reached. */
function run(s: SoundEngine, x: { currentTime: number }, until: () => boolean): number {
  for (let i = 0; i < 400 && !until(); i++) {
    x.currentTime += 0.11;
    tick(s);
  }
  return x.currentTime;
}

describe('changing pieces', () => {
  test('a piece asked for at bar 5 starts when the bar counter reaches 8, on the old bar boundary', () => {
    const { s, x } = engine();
    set(s, 'aufbau');
    tick(s);
    run(s, x, () => s.bar === 5);
    set(s, 'tanz');
    let boundary = 0;
    run(s, x, () => {
      if (s.mood === 'aufbau') boundary = s.bar === 8 ? s.next : 0;
      return s.mood === 'tanz';
    });
    expect(s.pos.aufbau).toBe(8);
    expect(boundary).toBeGreaterThan(0);
    // The old gate fades from that boundary over 1.1 s.
    const faded = (x.nodes as FakeNode[]).filter((n) => n.gain.events.some(([k, v, t]) => k === 'linear' && v === 0 && Math.abs(t! - boundary - 1.1) < 1e-9));
    expect(faded).toHaveLength(2);
  });

  test('with fast the new piece starts 0.22 s after the next tick, the old one fading within 0.12 s', () => {
    const { s, x } = engine();
    set(s, 'aufbau');
    tick(s);
    run(s, x, () => s.bar === 5);
    const oldGate = s.gate as unknown as FakeNode;
    set(s, 'krieg', { fast: true });
    x.currentTime += 0.11;
    const now = x.currentTime;
    const made = x.nodes.length;
    tick(s);
    expect(s.mood).toBe('krieg');
    expect(oldGate.gain.events).toContainEqual(['hold', now + 0.12]);
    expect(oldGate.gain.events).toContainEqual(['linear', 0, now + 0.62]);
    const firstStart = Math.min(...x.nodes.slice(made).flatMap((n) => n.started));
    expect(firstStart).toBeCloseTo(now + 0.22, 2);
  });

  test('returning to a piece resumes it at the phrase after the one it had reached', () => {
    const { s, x } = engine();
    set(s, 'hof');
    tick(s);
    run(s, x, () => s.bar === 13);
    set(s, 'gefahr', { fast: true });
    run(s, x, () => s.mood === 'gefahr');
    expect(s.pos.hof).toBe(16);
    run(s, x, () => s.bar === 3);
    set(s, 'hof', { fast: true });
    run(s, x, () => s.mood === 'hof');
    expect(s.bar).toBe(17); // bar 16 is already scheduled
    expect(s.pos.gefahr).toBe(8);
  });

  test('music volume 0 stops scheduling at once and the piece resumes at the bar reached', () => {
    const { s, x } = engine();
    set(s, 'see');
    tick(s);
    run(s, x, () => s.bar === 6);
    s.vol.musik = 0;
    const made = x.nodes.length;
    run(s, x, () => x.currentTime > 30);
    expect(x.nodes.length).toBe(made);
    expect(s.next).toBe(0);
    expect(s.bar).toBe(6);
    s.vol.musik = 0.5;
    const now = x.currentTime + 0.11;
    run(s, x, () => s.bar > 6);
    expect(s.mood).toBe('see');
    expect(Math.min(...x.nodes.slice(made).flatMap((n) => n.started))).toBeCloseTo(now + 0.08, 2);
  });

  test('a clock that stood still restarts the schedule instead of catching up', () => {
    const { s, x } = engine();
    set(s, 'tanz');
    tick(s);
    run(s, x, () => s.bar === 3);
    x.currentTime += 60;
    tick(s);
    expect(s.bar).toBe(4);
    expect(s.next).toBeGreaterThan(x.currentTime);
    expect(s.next).toBeLessThan(x.currentTime + 0.08 + 2);
  });

  test('intensity eases towards its target and moves the tempo', () => {
    const { s, x } = engine();
    set(s, 'tanz', { int: 1 });
    tick(s);
    expect(s.int).toBeCloseTo(0.5 + 0.5 * 0.34, 9);
    run(s, x, () => s.bar === 12);
    expect(s.int).toBeGreaterThan(0.99);
    const L = (3 * 60) / (152 * (1 + 0.07 * 0.5));
    const before = s.next;
    run(s, x, () => s.bar === 13);
    expect(s.next - before).toBeCloseTo(L, 3);
  });

  test('a bar\'s notes become audio nodes only shortly before they sound, each exactly once', () => {
    const { s, x } = engine();
    set(s, 'krieg', { int: 0.9 });
    tick(s);
    const startsBy = () => x.starts().map((e) => e.t);
    expect(Math.max(...startsBy())).toBeLessThan(x.currentTime + MAKE_AHEAD);
    expect(queued(s)).toBeGreaterThan(0);
    const seen = new Set<FakeNode>(x.starts().map((e) => e.node));
    for (let i = 0; i < 60; i++) {
      x.currentTime += 0.11;
      tick(s);
      for (const { node, t } of x.starts()) {
        if (seen.has(node)) continue;
        seen.add(node);
        // Made before it sounds, but not long before.
        expect(t).toBeGreaterThanOrEqual(x.currentTime);
        expect(t).toBeLessThan(x.currentTime + MAKE_AHEAD);
      }
    }
    expect(x.nodes.filter((n) => n.kind === 'osc' && n.started.length > 1)).toHaveLength(0);
  });

  test('a fast change forgets the notes the old piece would have played after its fade', () => {
    const { s, x } = engine();
    set(s, 'bluete', { int: 0.9 });
    tick(s);
    run(s, x, () => s.bar === 2);
    const old = s.gate;
    set(s, 'krieg', { fast: true });
    x.currentTime += 0.11;
    const now = x.currentTime;
    tick(s);
    run(s, x, () => x.currentTime > now + 3);
    const reaches = (n: FakeNode, goal: FakeNode, depth = 0): boolean =>
      n === goal || (depth < 8 && n.out.some((o) => reaches(o, goal, depth + 1)));
    const after = x.starts().filter(({ t }) => t > now + 0.62 + 1e-9);
    expect(after.length).toBeGreaterThan(0);
    expect(after.filter(({ node }) => reaches(node, old as unknown as FakeNode))).toEqual([]);
    expect(after.filter(({ node }) => reaches(node, s.gate as unknown as FakeNode)).length).toBeGreaterThan(0);
  });

  test('a late tick that cuts in fast keeps the old piece\'s last notes and their echo in the old piece', () => {
    const { s, x } = engine();
    set(s, 'bluete', { int: 0.9 });
    tick(s);
    run(s, x, () => s.bar === 2);
    const old = s.gate as unknown as FakeNode;
    set(s, 'krieg', { fast: true });
    x.currentTime += 0.35; // the page was busy for a moment
    const made = x.nodes.length;
    tick(s);
    const reaches = (n: FakeNode, goal: FakeNode, depth = 0): boolean =>
      n === goal || (depth < 8 && n.out.some((o) => reaches(o, goal, depth + 1)));
    const voices = (x.nodes as FakeNode[]).slice(made).filter((n) => n.started.length > 0);
    const oldOnes = voices.filter((n) => reaches(n, old));
    expect(oldOnes.length).toBeGreaterThan(0);
    expect(oldOnes.filter((n) => reaches(n, s.gateR as unknown as FakeNode)).length).toBe(0);
  });

  test.each([
    // playing, wanted, asked, options → wanted, fast, target
    ['hof', null, 'hof', {}, null, false, 0.5],
    ['hof', 'krieg', 'hof', {}, null, false, 0.5],
    ['hof', 'krieg', 'krieg', { fast: true }, 'krieg', false, 0.5],
    ['hof', null, 'krieg', { fast: true, int: 0.9 }, 'krieg', true, 0.9],
    ['hof', null, 'hof', { int: 0.3 }, null, false, 0.3],
    ['hof', null, 'walzer', { int: 0.9 }, null, false, 0.5],
    [null, null, 'titel', {}, 'titel', false, 0.5],
  ] as const)('set: playing %s, wanted %s, asked %s %j', (mood, want, id, o, wantAfter, fast, tgt) => {
    const { s } = engine();
    s.mood = mood;
    s.want = want;
    set(s, id, o);
    expect([s.want, s.fast, s.tgt]).toEqual([wantAfter, fast, tgt]);
  });
});

describe('stingers and the cadence', () => {
  test.each([
    ['krieg', 60], ['gefahr', 62], ['reich', 67], ['kongress', 65], ['aufbau', 67], [null, 62],
  ])('during %s the stinger tonic is %i', (mood, k) => {
    const { s } = engine();
    s.mood = mood;
    expect(stingKey(s)).toBe(k);
    stinger(s, 'freiheit');
    expect(s.bufs.has('bell' + k)).toBe(true);
  });

  test.each(Object.keys(STINGERS))('%s lasts its beats at its tempo and ducks the music', (id) => {
    const { s, x } = engine();
    x.currentTime = 5;
    const l = stinger(s, id, 6);
    const st = STINGERS[id]!;
    expect(l).toBeCloseTo((st.len * 60) / st.bpm, 9);
    expect(s.busy).toBeCloseTo(6 + l, 9);
    expect(s.duck.gain as unknown).toHaveProperty('events', [
      ['cancel', 6],
      ['target', 0.24, 6, 0.06],
      ['target', 1, 6 + 0.9 * l, 0.5],
    ]);
  });

  test('nothing at event volume 0 or for an unknown id', () => {
    const { s, x } = engine();
    expect(stinger(s, 'hurra')).toBe(0);
    s.vol.ereignis = 0;
    const made = x.nodes.length;
    expect(stinger(s, 'sieg')).toBe(0);
    cadence(s);
    expect(x.nodes.length).toBe(made);
  });

  test('stinger notes go to the event bus, not through the piece', () => {
    const { s, x } = engine();
    const made = x.nodes.length;
    stinger(s, 'fertig');
    const sting = s.sting as unknown as FakeNode;
    const fed = (x.nodes as FakeNode[]).slice(made).filter((n) => n.out.includes(sting));
    expect(fed.length).toBe(STINGERS.fertig!.notes.length);
  });

  test('the cadence is silent while a stinger sounds and turns through its figures after', () => {
    const { s, x } = engine();
    s.mood = 'hof';
    const l = stinger(s, 'sieg');
    x.currentTime += l / 2;
    const made = x.nodes.length;
    cadence(s);
    expect(x.nodes.length).toBe(made);
    expect(s.turn).toBe(0);
    x.currentTime += l;
    cadence(s);
    cadence(s);
    expect(s.turn).toBe(2);
    // Hof is in B flat: the figure sits on 70, the second one starts on the third (D 74).
    expect([...s.bufs.keys()].filter((k) => k.startsWith('harp')).sort()).toEqual(['harp70', 'harp74', 'harp77', 'harp82']);
    expect(PIECES.hof!.key).toBe(58);
  });
});
