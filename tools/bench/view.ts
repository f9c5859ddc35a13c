// The map view in the engines players get without a GPU: headless Chromium (SwiftShader)
// and WebKitGTK (the host's own engine, WebGL2 on llvmpipe, under Xvfb; composed without GL
// as the game's window does on software GL, and once with GL for comparison), each with the
// shaded ground kept on regardless and with the path the speed trial picks (the 2D ground
// where software GL is too slow). Per engine and path: prepare, chunk times with
// cold and warm tree pictures, 300 frames at 1440 × 900 with 200 units on screen, the
// fog rebuild and the minimap, and 10 s sweeps in the page's frame loop (a pan over
// cached chunks; a pan with zooming over chunks not drawn yet): median, 95 %, longest
// frame and how many took longer than 50 ms.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { fmt } from '../measure';
import { buildPage, ROOT } from '../page-build';
import { pageScript, runInPage } from '../page-script';
import type { Stats, Sweep } from '../view-sweep';

interface Result {
  setup: { gpu: boolean; trial: number; prepare: number; units: number };
  frames: { frame: Stats; fog: Stats; minimap: Stats };
  chunks: Record<string, { cold: number; warm: number }>;
  pan: Sweep;
  cold: Sweep;
  error?: string;
}

const SEED = 11;
const expr = (shaded: boolean): string => `__sweep.all(${SEED}, ${shaded})`;
const ms = (v: number): string => `${fmt(v, 1)} ms`;
const line = (s: Stats): string =>
  `Median ${ms(s.median)}, 95 % ${ms(s.p95)}, längstes ${ms(s.max)}, über 50 ms: ${s.over50} von ${s.n}`;

function report(engine: string, r: Result): void {
  if (r.error) {
    console.log(`-- ${engine}: Fehler ${r.error}`);
    return;
  }
  const trial = r.setup.trial ? `nach der Probe (kleiner Chunk ${ms(r.setup.trial)})` : 'erzwungen';
  console.log(`-- ${engine}, ${r.setup.gpu ? 'GPU-Pfad' : '2D-Pfad'} ${trial}`);
  console.log(`prepare: ${ms(r.setup.prepare)}`);
  console.log(
    'Chunk (erstes Mal mit Baumbildern / erneut): ' +
      Object.entries(r.chunks).map(([L, c]) => `${L} px ${ms(c.cold)} / ${ms(c.warm)}`).join(', '),
  );
  console.log(`Bild mit ${r.setup.units} Einheiten, Chunks im Speicher, 300 Bilder: ${line(r.frames.frame)}`);
  console.log(`Nebel neu: Median ${ms(r.frames.fog.median)}; Minikarte: Median ${ms(r.frames.minimap.median)}`);
  console.log(`Schwenk 10 s, Chunks im Speicher: ${line(r.pan.gaps)}`);
  console.log(`Schwenk und Zoom 10 s, Chunks neu (${r.cold.rendered} gezeichnet): ${line(r.cold.gaps)}`);
}

async function chromium(script: string, shaded: boolean): Promise<void> {
  const page = await openChromium({ width: 1440, height: 900 });
  try {
    report('Chromium', await runInPage<Result>(page, script, expr(shaded)));
  } finally {
    await page.close();
  }
}

/** `gpu` stands for the game's SOLVANEI_GPU: unset, the window probes its GL as the game does. */
function webkit(scriptFile: string, shaded: boolean, gpu?: 'always'): void {
  const page = resolve(ROOT, 'build', 'spiel.html');
  // Debian's own Python, which carries python3-gi (another python3 may come first on PATH).
  const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const args = ['-a', '-s', '-screen 0 1600x1000x24', python, resolve(ROOT, 'tools', 'webkit-bench.py'), page, scriptFile, expr(shaded)];
  if (gpu) args.push(`--gpu=${gpu}`);
  try {
    const out = execFileSync('xvfb-run', args, { encoding: 'utf8', timeout: 240000, stdio: ['ignore', 'pipe', 'ignore'] });
    report(gpu ? 'WebKitGTK, mit GL zusammengesetzt (SOLVANEI_GPU=always)' : 'WebKitGTK', JSON.parse(out.trim().split('\n').pop()!) as Result);
  } catch (e) {
    console.log(`-- WebKitGTK: nicht gemessen (${String(e).split('\n')[0]}); braucht xvfb, python3-gi, gir1.2-webkit2-4.1`);
  }
}

export default {
  name: 'kartenansicht',
  async run() {
    const file = resolve(ROOT, 'build', 'spiel.html');
    if (!existsSync(file)) writeFileSync(file, await buildPage({ minify: true }));
    const script = await pageScript('view-sweep.ts', '__sweep');
    mkdirSync(resolve(ROOT, 'build'), { recursive: true });
    const scriptFile = resolve(ROOT, 'build', 'view-sweep.js');
    writeFileSync(scriptFile, script);
    try {
      for (const shaded of [true, false]) await chromium(script, shaded);
    } finally {
      await closeBrowsers();
    }
    for (const shaded of [true, false]) webkit(scriptFile, shaded);
    // What the probe spares a player on software GL.
    webkit(scriptFile, false, 'always');
  },
};
