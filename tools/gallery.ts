// npm run gallery [-- --out FILE] — builds the page and writes one contact sheet of every
// picture the art draws (icons, units of every nation, portraits, colonies, villages).
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { readArgs, text } from './args';
import { renderGallery } from './gallery-render';
import { buildPage, ROOT } from './page-build';

const { values: o } = readArgs({
  cmd: 'npm run gallery',
  usage: '[--out datei.png]',
  about: 'Baut die Seite und schreibt einen Bogen mit allen Bildern der Grafik (Symbole, Einheiten\n' +
    'jeder Nation, Berufe, Kolonien, Dörfer).',
  options: { out: text('DATEI', 'Zieldatei; Vorgabe build/gallery.png') },
});
const out = resolve(o.out ?? resolve(ROOT, 'build', 'gallery.png'));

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
