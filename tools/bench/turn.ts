// All-computer games from 1492 to 1850 as the product plays them, saving after every
// turn: the end of turn with the save text (median, 95th and 99th percentile, maximum;
// over the whole game and from 1750), each phase's share, whole-game time, save size and
// the time to write and to load a save. Goals: from 1750 median ≤ 30 ms and 99 % ≤ 100 ms;
// a whole game ≤ 60 s.
import { cpus } from 'node:os';
import { G, bind, serializeGame } from '../../page/engine/index';
import { fmt, median, quantile } from '../measure';
import { ended, simGame, simTurn } from '../sim-turn';

const SEEDS = [1, 2, 3];
const LEVELS = [2, 4];
const LOAD_EVERY = 25;
// The phases in the order the end of turn runs them, and the save after it.
const PHASES: Record<string, string> = {
  orders: 'Befehle des Spielers',
  computers: 'Computernationen',
  advance: 'Kalender, Stämme, Königskriege',
  start: 'Rundenbeginn des Spielers',
  after: 'Befehle danach',
  save: 'Speichertext',
};

interface Run {
  all: number[];
  late: number[];
  share: Record<string, number>;
  games: number[];
  size: number[];
  save: number[];
  load: number[];
}

function play(run: Run, seed: number, diff: number, len: number): void {
  const g = simGame(seed, { human: -1, diff, len });
  const start = performance.now();
  while (!ended(g)) {
    const ms = simTurn();
    const t = performance.now();
    const text = serializeGame(G);
    ms.save = performance.now() - t;
    run.save.push(ms.save);
    run.size.push(text.length);
    if (g.turn % LOAD_EVERY === 0) {
      const l = performance.now();
      bind(JSON.parse(text));
      run.load.push(performance.now() - l);
      bind(g);
    }
    let sum = 0;
    for (const [phase, v] of Object.entries(ms)) {
      run.share[phase] = (run.share[phase] ?? 0) + v;
      sum += v;
    }
    run.all.push(sum);
    if (g.year >= 1750) run.late.push(sum);
  }
  run.games.push(performance.now() - start);
}

const line = (v: number[]): string =>
  `Median ${fmt(median(v), 1)} ms, 95 % ${fmt(quantile(v, 0.95), 1)} ms, 99 % ${fmt(quantile(v, 0.99), 1)} ms, ` +
  `höchstens ${fmt(Math.max(...v), 1)} ms`;

function report(title: string, run: Run): void {
  const total = Object.values(run.share).reduce((a, b) => a + b, 0);
  console.log(title);
  console.log(`  Rundenende mit Speichertext, ganzes Spiel: ${line(run.all)}`);
  if (run.late.length) console.log(`  ab 1750: ${line(run.late)}   (Ziel: Median ≤ 30 ms, 99 % ≤ 100 ms)`);
  for (const [phase, label] of Object.entries(PHASES)) {
    console.log(`    ${label.padEnd(32)} ${fmt((100 * (run.share[phase] ?? 0)) / total, 1)} %`);
  }
  console.log(`  Ganzes Spiel: ${run.games.map((ms) => `${fmt(ms / 1000, 1)} s`).join(', ')}   (Ziel ≤ 60 s)`);
  console.log(`  Speichertext: Median ${fmt(median(run.size) / 1024, 0)} KiB, höchstens ${fmt(Math.max(...run.size) / 1024, 0)} KiB; ` +
    `serializeGame Median ${fmt(median(run.save), 2)} ms; laden (JSON + bind) Median ${fmt(median(run.load), 2)} ms`);
}

const fresh = (): Run => ({ all: [], late: [], share: {}, games: [], size: [], save: [], load: [] });

export default {
  name: 'rundenende',
  run() {
    console.log(`${cpus().length} Kerne; Spiele nur mit Computerspielern, Tempo 1 bis 1850, Startwerte ${SEEDS.join(', ')}`);
    for (const diff of LEVELS) {
      const run = fresh();
      for (const seed of SEEDS) play(run, seed, diff, 2);
      report(`Stufe ${diff}, ${SEEDS.length} lange Spiele:`, run);
    }
    const short = fresh();
    play(short, SEEDS[0]!, 2, 0);
    report('Ein kurzes Spiel (Tempo 0,45), Stufe 2:', short);
  },
};
