// npm run sim -- --seed N [--turns T --len L --diff D --all-computer --every K] — plays
// a new game headless through the engine's end of turn with the computer players, and
// prints each turn's year and time, every nation's figures, the events, and the ending.
import { NATIONS } from '../page/rules/index';
import { score, year } from '../page/engine/index';
import { takeFaults, type Fault } from '../page/ai/index';
import { flag, int, readArgs } from './args';
import { fmt, median, quantile } from './measure';
import { GAME_OPTIONS, MAP_OPTIONS, seedOption } from './setup-options';
import { watch } from './sim-events';
import { ended, figures, simGame, simTurn, type NationFigures } from './sim-turn';

const OPTIONS = {
  seed: seedOption('Vorgabe 1'),
  turns: int('T', 'höchstens so viele Runden; Vorgabe bis zum Spielende (das lange Spiel endet 1850)', { lo: 1, hi: 5000 }),
  len: GAME_OPTIONS.len,
  diff: GAME_OPTIONS.diff,
  human: GAME_OPTIONS.human,
  'all-computer': flag('kein Platz für einen Menschen: Computerspieler führen alle vier Nationen'),
  every: int('K', 'die Zahlen der Nationen nur jede K-te Runde; Vorgabe 1', { lo: 1, hi: 5000 }),
  ...MAP_OPTIONS,
  json: flag('die Zahlen jeder Runde und die Zusammenfassung als JSON'),
};

const pct = (v: number): string => `${String(Math.round(100 * v)).padStart(3)} %`;
const row = (f: NationFigures): string =>
  `  ${NATIONS[f.n]!.n.padEnd(12)} Kol ${String(f.colonies).padStart(2)} Siedl ${String(f.colonists).padStart(3)} ` +
  `Gold ${String(Math.round(f.gold)).padStart(6)} Väter ${String(f.fathers).padStart(2)} ` +
  `Macht ${String(f.power).padStart(4)} Stufe ${f.stage} Freiheit ${pct(f.liberty)} Kriege ${f.wars}` +
  `${f.tribeWars ? ` Stammeskriege ${f.tribeWars}` : ''}`;

// Piped into head or less, the reader may leave early.
process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

const { values: o } = readArgs({
  cmd: 'npm run sim',
  usage: '[--seed N] [--turns T] [--len L] [--diff D] [--human H | --all-computer] [--every K] [--json]',
  about: 'Spielt ein neues Spiel ohne Browser Runde für Runde durch das Rundenende der Regeln:\n' +
    'die Computerspieler führen jede Nation außer der des Spielers, dessen Platz ruht\n' +
    '(mit --all-computer alle vier). Druckt je Runde Jahr und Zeit des Rundenendes, je Nation\n' +
    'Kolonien, Siedler, Gold, Väter, Macht, Stufe, Freiheit und Kriege, dazu die Ereignisse;\n' +
    'am Ende Ausgang, Punkte, Zeiten und verschluckte Fehler (dann Rückgabewert 1).',
  options: OPTIONS,
});
const seed = o.seed ?? 1;
const every = o.every ?? 1;
const human = o['all-computer'] ? -1 : o.human;
const g = simGame(seed, { len: o.len, diff: o.diff, human, type: o.type, mass: o.mass, temp: o.temp, wet: o.wet });
const watcher = watch(g);
const times: number[] = [];
const late: number[] = [];
const faults: Fault[] = [];
const log: { turn: number; year: string; ms: number; events: string[]; nations?: NationFigures[] }[] = [];
const start = performance.now();
for (let t = 0; t < (o.turns ?? Infinity) && !ended(g); t++) {
  const ms = Object.values(simTurn()).reduce((a, b) => a + b, 0);
  times.push(ms);
  if (g.year >= 1750) late.push(ms);
  faults.push(...takeFaults());
  const events = watcher.events();
  const shown = g.turn % every === 0 || ended(g);
  const nations = shown ? g.nations.map((_, n) => figures(g, n)) : undefined;
  log.push({ turn: g.turn, year: year(), ms, events, ...(nations && { nations }) });
  if (o.json) continue;
  if (shown) {
    console.log(`Runde ${g.turn}, ${year()}, Rundenende ${fmt(ms, 1)} ms`);
    for (const f of nations!) console.log(row(f));
  }
  for (const e of events) console.log(`  * ${year()}: ${e}`);
}
const whole = performance.now() - start;
const outcome = (n: number): string => {
  const nation = g.nations[n]!;
  if (nation.free) return 'unabhängig';
  if (nation.rev) return 'im Krieg mit dem König';
  return n === g.human ? 'Platz des Spielers (ruhte)' : 'Kolonie der Krone';
};
const summary = {
  seed, turns: g.turn, year: year(), over: g.over?.how ?? null,
  ms: { median: median(times), p95: quantile(times, 0.95), p99: quantile(times, 0.99), max: Math.max(...times), whole },
  late: { median: median(late), p99: quantile(late, 0.99) },
  nations: g.nations.map((_, n) => ({ ...figures(g, n), outcome: outcome(n), score: score(n) })),
  faults: faults.length,
};
if (o.json) console.log(JSON.stringify({ turns: log, summary, faults }));
else {
  console.log('');
  console.log(`Zusammenfassung: Startwert ${seed}, ${g.turn} Runden bis ${year()}${g.over ? ` – ${g.over.how}` : ''}`);
  for (const f of summary.nations) console.log(`${row(f)}\n  ${''.padEnd(12)} ${f.outcome}, ${f.score} Punkte`);
  console.log(`  Rundenende: Median ${fmt(summary.ms.median, 1)} ms, 95 % ${fmt(summary.ms.p95, 1)} ms, ` +
    `99 % ${fmt(summary.ms.p99, 1)} ms, höchstens ${fmt(summary.ms.max, 1)} ms; ` +
    (late.length > 0 ? `ab 1750 Median ${fmt(summary.late.median, 1)} ms, 99 % ${fmt(summary.late.p99, 1)} ms; ` : '') +
    `ganzes Spiel ${fmt(whole / 1000, 1)} s`);
  console.log(`  Verschluckte Fehler: ${faults.length}`);
  for (const f of faults.slice(0, 3)) console.log(`  Runde ${f.turn}, ${NATIONS[f.n]?.n}, Einheit ${f.unit}:\n${f.stack}`);
}
if (faults.length > 0) process.exitCode = 1;
