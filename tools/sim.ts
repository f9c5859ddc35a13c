// npm run sim -- --seed N --turns T [--len L --diff D --json] — plays whole turns of a new
// game headless through the engine's end of turn, with a fixed opening standing in for
// the players, and prints each turn's year, time and every nation's figures.
import { NATIONS } from '../page/rules/index';
import { year } from '../page/engine/index';
import { flag, int, readArgs } from './args';
import { fmt, median, quantile } from './measure';
import { GAME_OPTIONS, MAP_OPTIONS, seedOption } from './setup-options';
import { figures, simGame, simTurn, type NationFigures } from './sim-turn';

const OPTIONS = {
  seed: seedOption('Vorgabe 1'),
  turns: int('T', 'so viele Runden spielen; Vorgabe 100', { lo: 1, hi: 5000 }),
  len: GAME_OPTIONS.len,
  diff: GAME_OPTIONS.diff,
  human: GAME_OPTIONS.human,
  ...MAP_OPTIONS,
  json: flag('die Zahlen jeder Runde und die Zusammenfassung als JSON'),
};

const row = (f: NationFigures): string =>
  `  ${NATIONS[f.n]!.n.padEnd(12)} Kol ${f.colonies} Siedl ${String(f.colonists).padStart(3)} ` +
  `Gold ${String(Math.round(f.gold)).padStart(6)} Steuer ${String(f.tax).padStart(2)} % ` +
  `Väter ${String(f.fathers).padStart(2)} Kreuze ${String(f.crosses).padStart(3)} ` +
  `Schiffe ${f.atSea}/${f.crossing}/${f.inPort} Kai ${f.quay} Verbote ${f.boycotts} Stammeskriege ${f.tribeWars}`;

// Piped into head or less, the reader may leave early.
process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

const { values: o } = readArgs({
  cmd: 'npm run sim',
  usage: '[--seed N] [--turns T] [--len L] [--diff D] [--json]',
  about: 'Spielt ein neues Spiel ohne Browser Runde für Runde durch das Rundenende der Regeln.\n' +
    'Bis es Computerspieler gibt, spielt jede Nation eine feste Eröffnung: landen und an der\n' +
    'nächsten Küstenstelle eine Kolonie gründen, Pioniere pflügen und bauen Straßen, Schiffe\n' +
    'fahren selbst, Gründerväter in Tabellenfolge, Steuerforderungen an den Spieler angenommen.\n' +
    'Druckt je Runde Jahr, Zeit des Rundenendes und je Nation Kolonien, Siedler, Gold, Steuer,\n' +
    'Väter, Kreuze, Schiffe (auf See/unterwegs/im Hafen), Kai, Handelsverbote, Stammeskriege.',
  options: OPTIONS,
});
const seed = o.seed ?? 1;
const g = simGame(seed, { len: o.len, diff: o.diff, human: o.human, type: o.type, mass: o.mass, temp: o.temp, wet: o.wet });
const times: number[] = [];
const log: { turn: number; year: string; ms: number; nations: NationFigures[] }[] = [];
for (let t = 0; t < (o.turns ?? 100) && !g.over; t++) {
  const ms = Object.values(simTurn()).reduce((a, b) => a + b, 0);
  times.push(ms);
  const nations = g.nations.map((_, n) => figures(g, n));
  log.push({ turn: g.turn, year: year(), ms, nations });
  if (!o.json) {
    console.log(`Runde ${g.turn}, ${year()}, Rundenende ${fmt(ms, 1)} ms`);
    for (const f of nations) console.log(row(f));
  }
}
const summary = {
  seed, turns: g.turn, year: year(), over: g.over?.how ?? null,
  ms: { median: median(times), p95: quantile(times, 0.95), max: Math.max(...times) },
  nations: g.nations.map((_, n) => figures(g, n)),
};
if (o.json) console.log(JSON.stringify({ turns: log, summary }));
else {
  console.log('');
  console.log(`Zusammenfassung: Startwert ${seed}, ${g.turn} Runden bis ${year()}${g.over ? ` – ${g.over.how}` : ''}`);
  console.log(`  Rundenende: Median ${fmt(summary.ms.median, 1)} ms, 95 % ${fmt(summary.ms.p95, 1)} ms, ` +
    `höchstens ${fmt(summary.ms.max, 1)} ms`);
  for (const f of summary.nations) {
    console.log(row(f));
    console.log(`  ${''.padEnd(12)} Auswanderer ${f.emigrants}, in Europa verkauft ${f.sold} Einheiten`);
  }
}
