// The music in Chromium: no audio before the player's first press and exactly one engine
// after it, the music clock running on the page's timer, and the composer's bars rendered
// offline without silence, clipping or broken samples.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, openChromium, type OpenPage } from './launch';

let page: OpenPage;
beforeAll(async () => {
  page = await openChromium();
});
afterAll(async () => {
  await page?.close();
  await closeBrowsers();
});

describe('the music at the first press', () => {
  test('no engine before it, one after it, and the clock plays a piece', async () => {
    expect(await page.evaluate(() => window.SV.S.get() === null)).toBe(true);
    await page.pw!.mouse.click(5, 5);
    await page.pw!.keyboard.press('Shift');
    const first = await page.evaluate(() => {
      const s = window.SV.S.get();
      (window as unknown as { firstEngine: unknown }).firstEngine = s;
      return s !== null;
    });
    expect(first).toBe(true);
    await page.pw!.keyboard.press('Shift');
    await page.pw!.waitForFunction(() => (window.SV.S.get()?.bar ?? 0) > 0, undefined, { timeout: 15000 });
    const state = await page.evaluate(() => {
      const { get, PIECES } = window.SV.S;
      const s = get()!;
      return {
        same: s === (window as unknown as { firstEngine: unknown }).firstEngine,
        context: (s.x as AudioContext).state,
        known: !!s.mood && s.mood in PIECES,
        ahead: s.next - s.x.currentTime,
      };
    });
    expect(state.same).toBe(true);
    expect(state.context).toBe('running');
    expect(state.known).toBe(true);
    expect(state.ahead).toBeGreaterThan(0);
    expect(page.errors).toEqual([]);
  });
});

describe('the composer rendered offline', () => {
  test.each([
    ['krieg', 0.9],
    ['hof', 0.2],
    ['reich', 0.6],
  ])('%s at %f: sound in every second, no clipping, no broken samples', async (id, int) => {
    const r = await page.evaluate(
      async ([id, int]) => {
        const S = window.SV.S;
        const sr = 22050;
        const seconds = 10;
        const x = new OfflineAudioContext(2, seconds * sr, sr);
        const s = new S.SoundEngine({ musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 }, { context: x });
        s.int = int as number;
        S.set(s, id as string, { int: int as number });
        while (S.warmStep(s));
        for (let t = 0; t < seconds - 0.2; t += 0.11) {
          const at = Math.floor((t * sr) / 128) * (128 / sr);
          void x.suspend(at).then(() => {
            S.tick(s);
            void x.resume();
          });
        }
        const b = await x.startRendering();
        let peak = 0;
        let broken = 0;
        const quiet: number[] = [];
        for (let c = 0; c < 2; c++) {
          const d = b.getChannelData(c);
          for (let k = 0; k < seconds; k++) {
            let e = 0;
            for (let i = k * sr; i < (k + 1) * sr; i++) {
              const v = d[i]!;
              if (!Number.isFinite(v)) broken++;
              else {
                peak = Math.max(peak, Math.abs(v));
                e += v * v;
              }
            }
            if (c === 0) quiet.push(Math.sqrt(e / sr));
          }
        }
        return { peak, broken, rms: quiet };
      },
      [id, int] as const,
    );
    expect(r.broken).toBe(0);
    expect(r.peak).toBeLessThan(1);
    expect(r.peak).toBeGreaterThan(0.02);
    // The first bar starts within 0.1 s; after that no second is silent.
    for (const v of r.rms.slice(1)) expect(v).toBeGreaterThan(0.002);
  });
});
