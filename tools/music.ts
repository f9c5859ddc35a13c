// npm run music -- --piece ID --intensity X [--seconds 60] [--out F.wav] | --all
// Plays the live composer in headless Chromium into an OfflineAudioContext, its clock
// called every 110 ms of audio time, and writes WAV files; --all renders every piece at
// three intensities, every stinger over three pieces, the cadence and two changes.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { closeBrowsers, openChromium, type OpenPage } from '../e2e/launch';
import { flag, int, oneOf, readArgs, real, refuse, text } from './args';
import { fmt, median, worst } from './measure';
import type { Cue, Take } from './music-page';
import './node-worker';
import { buildPage, ROOT } from './page-build';
import { pageScript, runInPage } from './page-script';
import { floats, peakDb, rmsDb, wav } from './wav';

const { PIECE_IDS, STINGERS } = await import('../page/sound/index');

const TOOL = {
  cmd: 'npm run music',
  usage: '--piece ID --intensity X [--seconds S] [--out F.wav] [--rate HZ] [--solo] | --all [--seconds S]',
  about: 'Spielt den Komponisten live in Chromium (OfflineAudioContext, Takt alle 110 ms) und schreibt WAV-Dateien\n' +
    '(16 Bit stereo, Vorgabe build/music). --all: jedes Stück bei Intensität 0,2, 0,5 und 0,9, jeder Stinger\n' +
    'über „titel“, „krieg“ und „reich“, die Kadenz, ein normaler und ein schneller Stückwechsel.',
  options: {
    piece: oneOf('ID', 'das Stück', PIECE_IDS),
    intensity: real('X', 'Intensität 0 bis 1; Vorgabe 0,5', { lo: 0, hi: 1 }),
    seconds: real('S', 'Länge je Stück in Sekunden, 2 bis 600; Vorgabe 60', { lo: 2, hi: 600 }),
    out: text('F.wav', 'Zieldatei (mit --all: Zielverzeichnis)'),
    rate: int('HZ', 'Abtastrate 8000 bis 96000; Vorgabe 44100, mit --all 24000', { lo: 8000, hi: 96000, clamp: true }),
    all: flag('alles rendern (siehe oben)'),
    solo: flag('nur die Melodie (die Noten der Führungsinstrumente), zum Ansehen im Spektrogramm'),
  },
};
const { values: o } = readArgs(TOOL);
if (!o.all && !o.piece) refuse(TOOL, '--piece oder --all angeben');
if (o.all && o.piece) refuse(TOOL, '--piece und --all schließen einander aus');
const seconds = o.seconds ?? 60;
const rate = o.rate ?? (o.all ? 24000 : 44100);

interface Job {
  file: string;
  cues: Cue[];
  seconds: number;
}

const jobs: Job[] = [];
if (o.piece) {
  const i = o.intensity ?? 0.5;
  jobs.push({ file: resolve(ROOT, o.out ?? `build/music/${o.piece}-${Math.round(i * 100)}.wav`), cues: [{ at: 0, piece: o.piece, int: i }], seconds });
} else {
  const dir = resolve(ROOT, o.out ?? 'build/music');
  for (const id of PIECE_IDS) {
    for (const i of [0.2, 0.5, 0.9]) jobs.push({ file: resolve(dir, `${id}-${i * 100}.wav`), cues: [{ at: 0, piece: id, int: i }], seconds });
  }
  for (const [id, st] of Object.entries(STINGERS)) {
    const l = (st.len * 60) / st.bpm;
    for (const over of ['titel', 'krieg', 'reich']) {
      jobs.push({ file: resolve(dir, `sting-${id}-${over}.wav`), cues: [{ at: 0, piece: over, int: 0.5 }, { at: 3, sting: id }], seconds: 3 + l + 3 });
    }
  }
  jobs.push({ file: resolve(dir, 'kadenz.wav'), cues: [{ at: 0, piece: 'aufbau', int: 0.4 }, { at: 3, cadence: true }, { at: 6, cadence: true }], seconds: 9 });
  jobs.push({ file: resolve(dir, 'wechsel.wav'), cues: [{ at: 0, piece: 'titel', int: 0.5 }, { at: 6, piece: 'krieg', int: 0.7 }], seconds: 30 });
  jobs.push({ file: resolve(dir, 'wechsel-schnell.wav'), cues: [{ at: 0, piece: 'titel', int: 0.5 }, { at: 6, piece: 'krieg', int: 0.7, fast: true }], seconds: 20 });
}

async function run(page: OpenPage, script: string): Promise<void> {
  // Kept on window: a strict bundle's own names end with its evaluation.
  await runInPage(page, script, 'void (window.__music = __music)');
  for (const job of jobs) {
    const r = await runInPage<Take>(page, '', `__music.take(${JSON.stringify(job.cues)}, ${job.seconds}, ${rate}, true, ${!!o.solo})`);
    const ch = [floats(r.L), floats(r.R)];
    mkdirSync(dirname(job.file), { recursive: true });
    writeFileSync(job.file, wav(ch, rate));
    const name = job.file.replace(ROOT + '/', '');
    console.log(
      `${name.padEnd(36)} ${fmt(r.ms, 0).padStart(6)} ms  Spitze ${peakDb(ch).padStart(8)}  RMS ${rmsDb(ch).padStart(8)}  ` +
      `${fmt(job.seconds, 1)} s  tick ${fmt(median(r.ticks), 2)}/${fmt(worst(r.ticks), 2)} ms  ${fmt(r.nodes / Math.max(1, r.bars), 0)} Knoten/Takt`,
    );
  }
}

writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
const page = await openChromium({ initScript: 'window.__name = (f) => f;' });
try {
  await run(page, await pageScript('music-page.ts', '__music'));
} finally {
  await page.close();
  await closeBrowsers();
}
