// npm run bench [-- name …] — prints the benchmark figures of every section in
// tools/bench/ (or only the named ones). A benchmark prints; it never fails on a time.
import { readdirSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export interface BenchSection {
  name: string;
  run(): Promise<void> | void;
}

const args = process.argv.slice(2);
if (args.includes('--help')) {
  console.log('npm run bench [-- Abschnitt …]   druckt die Messwerte aller (oder der genannten) Abschnitte aus tools/bench/');
  process.exit(0);
}
const dir = resolve(dirname(fileURLToPath(import.meta.url)), 'bench');
const files = readdirSync(dir).filter((f) => f.endsWith('.ts')).sort();
console.log(`Maschine: ${cpus().length} Kerne, ${cpus()[0]?.model ?? '?'}, Node ${process.version}`);
for (const file of files) {
  const section = (await import(pathToFileURL(resolve(dir, file)).href)).default as BenchSection;
  if (args.length && !args.includes(section.name)) continue;
  console.log(`\n== ${section.name}`);
  await section.run();
}
