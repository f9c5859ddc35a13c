// npm run bench [-- name …] — prints the benchmark figures of every section in
// tools/bench/ (or only the named ones). A benchmark prints; it never fails on a time.
import { readdirSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { readArgs } from './args';
import './node-worker';

export interface BenchSection {
  name: string;
  run(): Promise<void> | void;
}

const dir = resolve(dirname(fileURLToPath(import.meta.url)), 'bench');
const files = readdirSync(dir).filter((f) => f.endsWith('.ts')).sort();
const sections: BenchSection[] = [];
for (const file of files) sections.push((await import(pathToFileURL(resolve(dir, file)).href)).default as BenchSection);
const names = sections.map((s) => s.name);

const { words } = readArgs({
  cmd: 'npm run bench',
  usage: '[ABSCHNITT …]',
  about: 'Druckt die Messwerte aller (oder der genannten) Abschnitte aus tools/bench/.\n' +
    'Ein Messwert lässt nichts scheitern; er wird nur gedruckt.',
  options: {},
  words: {
    arg: 'ABSCHNITT',
    help: `nur diese Abschnitte: ${names.join(', ')}`,
    read: (t) => (names.includes(t)
      ? { ok: true, value: t }
      : { ok: false, why: `unbekannter Abschnitt "${t}" (möglich: ${names.join(', ')})` }),
  },
});
console.log(`Maschine: ${cpus().length} Kerne, ${cpus()[0]?.model ?? '?'}, Node ${process.version}`);
for (const section of sections) {
  if (words.length && !words.includes(section.name)) continue;
  console.log(`\n== ${section.name}`);
  await section.run();
}
