// npm run gallery [-- --terrain] [--out FILE] — builds the page and writes one contact
// sheet of every picture the art draws (icons, units of every nation, portraits,
// colonies, villages), or with --terrain the sheet of the map's terrain sprites and marks.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { flag, readArgs, text } from './args';
import { renderGallery, renderTerrainGallery } from './gallery-render';
import { buildPage, ROOT } from './page-build';

const TOOL = {
  cmd: 'npm run gallery',
  usage: '[--terrain] [--out datei.png]',
  about: 'Baut die Seite und schreibt einen Bogen mit allen Bildern der Grafik (Symbole, Einheiten\n' +
    'jeder Nation, Berufe, Kolonien, Dörfer) nach build/gallery.png, mit --terrain den Bogen der\n' +
    'Geländebilder (Bäume, Berge, Hügel, Ruine, Felder, Bodenzeichen, Wellen, Wege, Flüsse,\n' +
    'Ressourcen) nach build/gallery-terrain.png.',
  options: {
    terrain: flag('der Bogen der Geländebilder und -zeichen'),
    out: text('DATEI', 'wohin das Bild geschrieben wird'),
  },
};

const { values: o } = readArgs(TOOL);
const out = resolve(o.out ?? resolve(ROOT, 'build', o.terrain ? 'gallery-terrain.png' : 'gallery.png'));

mkdirSync(resolve(ROOT, 'build'), { recursive: true });
writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
const page = await openChromium({ noWebGL2: true });
try {
  const png = await (o.terrain ? renderTerrainGallery(page) : renderGallery(page));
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
