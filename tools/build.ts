// npm run build:page — writes build/spiel.html.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { buildPage, ROOT } from './page-build';

const args = process.argv.slice(2);
if (args.includes('--help')) {
  console.log('npm run build:page [-- --dev]   schreibt build/spiel.html (--dev: nicht verkleinert)');
  process.exit(0);
}
const html = await buildPage({ minify: !args.includes('--dev') });
mkdirSync(resolve(ROOT, 'build'), { recursive: true });
const out = resolve(ROOT, 'build', 'spiel.html');
writeFileSync(out, html);
console.log(`build/spiel.html: ${Buffer.byteLength(html)} Bytes`);
