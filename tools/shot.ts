// npm run shot -- --seed N [--zoom Z] [--x X --y Y] [--gl|--2d] [--type T] [--out FILE]
// Builds the page, opens it in headless Chromium at 1440 × 900, makes the game of the
// seed, waits until every visible chunk is rendered and writes a PNG to build/.
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { buildPage, ROOT } from './page-build';
import { writeFileSync } from 'node:fs';

const args = process.argv.slice(2);
if (args.includes('--help')) {
  console.log(`npm run shot -- [--seed N] [--zoom Z] [--x X --y Y] [--gl|--2d] [--type continent|two|fjord|islands] [--grid] [--out datei.png]
  Bildschirmfoto der Karte eines Seeds bei 1440 × 900 nach build/ (Standard: Seed 1, Zoom 104,
  Kamera auf dem ersten Startplatz, GPU-Pfad; --2d erzwingt den 2D-Weg).`);
  process.exit(0);
}
const opt = (name: string): string | undefined => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 ? args[i + 1] : undefined;
};
const num = (name: string): number | undefined => (opt(name) === undefined ? undefined : Number(opt(name)));

const seed = num('seed') ?? 1;
const zoom = num('zoom') ?? num('z') ?? 104;
const flat = args.includes('--2d');
const type = opt('type') ?? 'continent';
const grid = args.includes('--grid');
const spot = { x: num('x'), y: num('y') };
const out = resolve(ROOT, 'build', opt('out') ?? `shot-${seed}-${type}-z${zoom}-${flat ? '2d' : 'gl'}${spot.x !== undefined ? `-${spot.x}-${spot.y}` : ''}.png`);

mkdirSync(resolve(ROOT, 'build'), { recursive: true });
writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
const page = await openChromium({ noWebGL2: flat, width: 1440, height: 900 });
try {
  const info = await page.evaluate(
    ({ seed, zoom, type, spot, grid }) => {
      const { C, R } = window.SV;
      C.newGame({ seed, type: type as 'continent' });
      R.prepare();
      R.cam.z = zoom;
      R.view.grid = grid;
      const s = C.G.map.starts[0]!;
      R.center(spot.x ?? s.x - 8, spot.y ?? s.y, true);
      return { gpu: R.gpuPath(), level: R.chunkLevel() };
    },
    { seed, zoom, type, spot, grid },
  );
  // Polled from here: functions defined inside the page script would need the bundler's helpers.
  while ((await page.evaluate(() => window.SV.R.missingChunks())) > 0) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 100));
  await page.screenshot(out);
  console.log(`${out} (${info.gpu ? 'GPU' : '2D'}, Stufe ${info.level})`);
  if (page.errors.length) console.log('Fehler der Seite:\n' + page.errors.join('\n'));
} finally {
  await page.close();
  await closeBrowsers();
}
