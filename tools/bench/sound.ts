// The sound: renderSound per effect variant in Node (median of 5), the ten slowest, the
// whole pre-rendering of `warm`, the memory of every rendered buffer, the first-use cost
// of each cached instrument buffer, and the same renders in the page's effect worker.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import {
  BELL_SECONDS, DRUMS, SOUND_IDS, SOUNDS, STRINGS, bellFill, brownFill, impulseFill, pluck, renderSound, whiteFill,
  type Fill,
} from '../../page/sound/index';
import { buildPage, ROOT } from '../page-build';
import { fmt, median, timings } from '../measure';

const RATE = 44100;
const variants = SOUND_IDS.flatMap((id) => Array.from({ length: SOUNDS[id]!.variants }, (_, v) => [id, v] as const));

function nodeRenders(): void {
  const rows = variants.map(([id, v]) => ({ key: id + v, ms: median(timings(5, () => renderSound(id, v, RATE))) }));
  rows.sort((a, b) => b.ms - a.ms);
  const total = rows.reduce((s, r) => s + r.ms, 0);
  console.log(`renderSound in Node bei ${fmt(RATE)} Hz, Median aus 5, ${rows.length} Varianten:`);
  console.log(`  längste ${rows[0]!.key} ${fmt(rows[0]!.ms, 1)} ms (Ziel ≤ 100), Median ${fmt(median(rows.map((r) => r.ms)), 1)} ms`);
  console.log(`  die zehn langsamsten: ${rows.slice(0, 10).map((r) => `${r.key} ${fmt(r.ms, 1)}`).join(', ')}`);
  console.log(`  warm (alle Varianten nacheinander): ${fmt(total, 0)} ms`);
  for (const rate of [44100, 48000]) {
    const bytes = variants.reduce((s, [id]) => s + Math.floor(Math.min(rate, 48000) * SOUNDS[id]!.dur) * 2 * 4, 0);
    console.log(`  Speicher aller Puffer bei ${fmt(rate)} Hz: ${fmt(bytes / 1048576, 1)} MB`);
  }
}

function fillTime(seconds: number, fill: Fill, rate = 48000): number {
  return median(timings(5, () => fill(new Float32Array(Math.floor(seconds * rate)), rate)));
}

function firstUse(): void {
  const cases: [string, number][] = [
    ...Object.entries(STRINGS).map(([kind, k]) => [`Saite ${kind} (m 48)`, fillTime(k.seconds, (d, r) => pluck(k, 48, r, d))] as [string, number]),
    ['Glocke (m 67)', fillTime(BELL_SECONDS, bellFill(67))],
    ...Object.entries(DRUMS).map(([k, d]) => [`Trommel ${k}`, fillTime(d.len, d.fill(Math.random))] as [string, number]),
    ['Nachhall-Impuls (2 Kanäle)', 2 * fillTime(2.3, impulseFill(Math.random))],
    ['Braunes Rauschen 6 s', fillTime(6, brownFill(Math.random))],
    ['Weißes Rauschen 2 s', fillTime(2, whiteFill(Math.random))],
  ];
  console.log('Erstes Erzeugen der Instrumentenpuffer (Node, 48 000 Hz, Median aus 5):');
  console.log('  ' + cases.map(([name, ms]) => `${name} ${fmt(ms, 2)} ms`).join(', '));
}

async function workerRenders(): Promise<void> {
  writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
  const page = await openChromium();
  try {
    const r = await page.evaluate(async (list) => {
      const w = window.SV.S.startEffectWorker();
      const times: [string, number][] = [];
      const t0 = performance.now();
      await new Promise<void>((done) => {
        let last = t0;
        w.onmessage = (e: MessageEvent<{ key: string }>) => {
          const now = performance.now();
          times.push([e.data.key, now - last]);
          last = now;
          if (times.length === list.length) done();
        };
        for (const [id, variant] of list) w.postMessage({ id, variant, rate: 44100 });
      });
      w.terminate();
      return { total: performance.now() - t0, times };
    }, variants.map(([id, v]) => [id, v] as [string, number]));
    r.times.sort((a, b) => b[1] - a[1]);
    console.log(`Effekt-Worker in Chromium, alle ${r.times.length} Varianten nacheinander: ${fmt(r.total, 0)} ms`);
    console.log(`  die zehn langsamsten: ${r.times.slice(0, 10).map(([k, ms]) => `${k} ${fmt(ms, 1)}`).join(', ')}`);
  } finally {
    await page.close();
    await closeBrowsers();
  }
}

export default {
  name: 'sound',
  async run() {
    nodeRenders();
    firstUse();
    await workerRenders();
  },
};
