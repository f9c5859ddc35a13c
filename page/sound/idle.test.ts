import { afterAll, expect, test, vi } from 'vitest';
import { SoundEngine } from './engine';
import { FakeContext, fakeContext } from './testaudio';

afterAll(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

test('the first piece waits at most 3 s for its buffers, then starts with what there is', async () => {
  const { clockTick } = await import('./director');
  const x = fakeContext();
  const s = new SoundEngine({}, { context: x });
  s.want = 'hof';
  for (; x.currentTime <= 3; x.currentTime += 0.11) clockTick(s, false);
  expect(s.mood).toBeNull();
  expect(s.bufs.has('cembalo70')).toBe(false);
  x.currentTime += 0.11;
  clockTick(s, false);
  expect(s.mood).toBe('hof');
});

test('where the page has idle time the buffers are made there, not on the music timer', async () => {
  vi.resetModules();
  vi.useFakeTimers();
  const idle: ((d: { timeRemaining(): number }) => void)[] = [];
  vi.stubGlobal('requestIdleCallback', (f: (d: { timeRemaining(): number }) => void) => idle.push(f));
  vi.stubGlobal('AudioContext', class extends FakeContext {});
  const D = await import('./director');
  const { pieceBuffers } = await import('./warmup');
  D.start();
  const s = D.get()!;
  s.want = 'hof';
  const made = () => pieceBuffers('hof').filter(([name]) => s.bufs.has(name)).length;
  vi.advanceTimersByTime(1100);
  expect(made()).toBe(0);
  expect(s.mood).toBeNull();
  // A short idle period is too short for any buffer; a long one makes several.
  idle.shift()!({ timeRemaining: () => 5 });
  expect(made()).toBe(0);
  let left = 60;
  idle.shift()!({ timeRemaining: () => left-- });
  expect(made()).toBeGreaterThan(3);
  for (let i = 0; i < 50 && idle.length; i++) idle.shift()!({ timeRemaining: () => 50 });
  vi.advanceTimersByTime(220);
  expect(s.mood).toBe('hof');
});
