// npm run build:page — writes build/spiel.html.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { flag, readArgs } from './args';
import { buildPage, ROOT } from './page-build';

const { values: o } = readArgs({
  cmd: 'npm run build:page',
  usage: '[--dev]',
  about: 'Schreibt build/spiel.html.',
  options: { dev: flag('nicht verkleinert') },
});
const html = await buildPage({ minify: !o.dev });
mkdirSync(resolve(ROOT, 'build'), { recursive: true });
const out = resolve(ROOT, 'build', 'spiel.html');
writeFileSync(out, html);
console.log(`build/spiel.html: ${Buffer.byteLength(html)} Bytes`);
