// npm run screens [-- --only NAME] — the built page in headless Chromium at 1440 × 900 (2D
// map path): named states of the interface, one PNG each in build/screens/. Each screen's
// states live in a screens-*.ts file of their own; this runner only opens, waits and shoots.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { readArgs, someOf } from './args';
import { buildPage, ROOT } from './page-build';
import { settle, type ScreenState } from './screens-kit';
import { SHELL_STATES } from './screens-shell';
import { EUROPE_STATES } from './screens-europe';
import { COLONY_STATES } from './screens-colony';
import { START_STATES } from './screens-start';

const STATES: readonly ScreenState[] = [...SHELL_STATES, ...EUROPE_STATES, ...COLONY_STATES, ...START_STATES];

const TOOL = {
  cmd: 'npm run screens',
  usage: '[--only NAME,…]',
  about: 'Bildschirmfotos der Oberfläche in Chromium (1440 × 900, 2D-Karte) nach build/screens/,\n' +
    'je ein benannter Zustand. Zustände: ' + STATES.map((s) => s.name).join(', '),
  options: {
    only: someOf('NAME', 'nur diese Zustände (durch Kommas getrennt)', STATES.map((s) => s.name)),
  },
};
const { values: o } = readArgs(TOOL);
const chosen = o.only ? STATES.filter((s) => o.only!.includes(s.name)) : STATES;

const dir = resolve(ROOT, 'build', 'screens');
mkdirSync(dir, { recursive: true });
writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
let failed = 0;
try {
  for (const s of chosen) {
    const page = await openChromium({ noWebGL2: true, width: s.width ?? 1440, height: s.height ?? 900, initScript: s.init });
    try {
      await s.run(page);
      await settle(page);
      const file = resolve(dir, `${s.name}.png`);
      await page.screenshot(file);
      const errors = page.errors.length ? `  Fehler: ${page.errors.join(' | ')}` : '';
      if (errors) failed++;
      console.log(`${file} — ${s.about}${errors}`);
    } finally {
      await page.close();
    }
  }
} finally {
  await closeBrowsers();
}
process.exit(failed ? 1 : 0);
