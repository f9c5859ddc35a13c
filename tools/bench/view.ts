// The map view in headless Chromium, on both paths (GPU-shaded and 2D ground):
// prepare time, time per chunk at each level, and the cost of a frame at 1440 × 900
// once the visible chunks are cached (median and 95th percentile over 300 frames), and
// of frames while the zoom changes within one level.
import { existsSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { buildPage, ROOT } from '../page-build';
import { fmt, median, quantile } from '../measure';

const ms = (v: number): string => `${fmt(v, 1)} ms`;

async function measure(flat: boolean): Promise<void> {
  const page = await openChromium({ noWebGL2: flat, width: 1440, height: 900 });
  try {
    const r = await page.evaluate(() => {
      const { C, R } = window.SV;
      C.newGame({ seed: 11 });
      let t = performance.now();
      R.prepare();
      const first = performance.now() - t;
      t = performance.now();
      R.prepare();
      const again = performance.now() - t;
      // Each chunk read back by one pixel, so the time includes finishing its drawing.
      const chunks: Record<number, number[]> = {};
      for (const L of R.CHUNK_LEVELS) {
        chunks[L] = [];
        for (let i = 0; i < 5; i++) {
          t = performance.now();
          const c = R.renderChunk(3 + i, 4 + (i % 3), L);
          c.getContext('2d')!.getImageData(0, 0, 1, 1);
          chunks[L]!.push(performance.now() - t);
        }
      }
      R.cam.z = 104;
      const s = C.G.map.starts[1]!;
      R.center(s.x - 10, s.y, true);
      return { first, again, chunks, gpu: R.gpuPath(), cores: navigator.hardwareConcurrency };
    });
    while ((await page.evaluate(() => window.SV.R.missingChunks())) > 0) await new Promise((res) => setTimeout(res, 30));
    const frames = await page.evaluate(() => {
      const { R } = window.SV;
      const map = document.getElementById('map') as HTMLCanvasElement;
      const g = map.getContext('2d')!;
      const script: number[] = [];
      const drawn: number[] = [];
      let time = performance.now();
      for (let i = 0; i < 300; i++) {
        time += 16.7;
        const t0 = performance.now();
        R.frame(time);
        const t1 = performance.now();
        g.getImageData(0, 0, 1, 1);
        drawn.push(performance.now() - t0);
        script.push(t1 - t0);
      }
      return { script, drawn, rendered: R.renderedLastFrame, w: map.width, h: map.height };
    });
    // Zooming within one level: every frame composes the chunks anew at a new scale.
    const zooming = await page.evaluate(() => {
      const { R } = window.SV;
      const g = (document.getElementById('map') as HTMLCanvasElement).getContext('2d')!;
      const out: number[] = [];
      let time = performance.now();
      for (let i = 0; i < 120; i++) {
        R.cam.z = 140 + (i % 20) * 0.5;
        time += 16.7;
        const t0 = performance.now();
        R.frame(time);
        g.getImageData(0, 0, 1, 1);
        out.push(performance.now() - t0);
      }
      R.cam.z = 104;
      return { out, rendered: R.renderedLastFrame };
    });
    // The display's own cadence while the loop draws: 16.7 ms as long as frames keep up.
    const gaps: number[] = await page.pw!.evaluate(`new Promise((done) => {
      const times = [];
      function step(t) { times.push(t); if (times.length < 301) requestAnimationFrame(step); else done(times.slice(1).map((v, i) => v - times[i])); }
      requestAnimationFrame(step);
    })`);
    console.log(`-- ${r.gpu ? 'GPU-Pfad' : '2D-Pfad'} (Browser meldet ${r.cores} Kerne)`);
    console.log(`prepare: erstes Mal ${ms(r.first)}, erneut ${ms(r.again)}`);
    for (const [L, v] of Object.entries(r.chunks)) {
      console.log(`Chunk bei ${L} px/Feld: Median ${ms(median(v))}, schlechtester ${ms(Math.max(...v))}`);
    }
    console.log(
      `Bild ${frames.w} × ${frames.h}, alle Chunks im Speicher (${frames.rendered} neu gezeichnet): ` +
        `Skript Median ${ms(median(frames.script))}, 95 % ${ms(quantile(frames.script, 0.95))}; ` +
        `bis fertig gezeichnet Median ${ms(median(frames.drawn))}, 95 % ${ms(quantile(frames.drawn, 0.95))}`,
    );
    console.log(
      `Zoomen (Zoom 140 bis 150, ${zooming.rendered} Chunks zuletzt neu): ` +
        `Median ${ms(median(zooming.out))}, 95 % ${ms(quantile(zooming.out, 0.95))}`,
    );
    console.log(`Bildabstand im laufenden Betrieb (300 Bilder): Median ${ms(median(gaps))}, 95 % ${ms(quantile(gaps, 0.95))}`);
  } finally {
    await page.close();
  }
}

export default {
  name: 'kartenansicht',
  async run() {
    const file = resolve(ROOT, 'build', 'spiel.html');
    if (!existsSync(file)) writeFileSync(file, await buildPage({ minify: true }));
    console.log(`Maschine: ${cpus().length} Kerne`);
    try {
      await measure(false);
      await measure(true);
    } finally {
      await closeBrowsers();
    }
  },
};
