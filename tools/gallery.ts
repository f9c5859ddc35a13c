// npm run gallery [-- --out FILE] — builds the page and writes one contact sheet of every
// picture the art draws (icons, units of every nation, portraits, colonies, villages).
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { renderGallery } from './gallery-render';
import { buildPage, ROOT } from './page-build';

const args = process.argv.slice(2);
if (args.includes('--help')) {
  console.log(`npm run gallery [-- --out datei.png]
  Baut die Seite und schreibt einen Bogen mit allen Bildern der Grafik (Symbole, Einheiten
  jeder Nation, Berufe, Kolonien, Dörfer) nach build/gallery.png.`);
  process.exit(0);
}
const at = args.indexOf('--out');
const out = resolve(at >= 0 && args[at + 1] ? args[at + 1]! : resolve(ROOT, 'build', 'gallery.png'));

mkdirSync(resolve(ROOT, 'build'), { recursive: true });
writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
const page = await openChromium({ noWebGL2: true });
try {
  const png = await renderGallery(page);
  mkdirSync(dirname(out), { recursive: true });
  writeFileSync(out, png);
  console.log(`${out}: ${png.length} Bytes`);
  if (page.errors.length) {
    console.log('Fehler der Seite:\n' + page.errors.join('\n'));
    process.exitCode = 1;
  }
} finally {
  await page.close();
  await closeBrowsers();
}
