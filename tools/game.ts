// npm run game -- --seed N [setup choices] — makes a new game in Node and prints it:
// the map with start places and villages, each nation's units and start, each tribe's
// villages with what they teach and want.
import { parseArgs } from 'node:util';
import {
  CAPITAL_NAME, DIFFICULTY, GOODS, LANDMASS, LANDTYPES, LENGTHS, NATIONS, PATHS, PROF, TEMPS, TRIBES, TRIBE_GOALS,
  UNITS, VILLAGE_NAME, WETS, type LandTypeId,
} from '../page/rules/index';
import { cargoUnits, mapLegend, mapText, newGame, nUnits, type Setup, type Unit } from '../page/engine/index';
import { colonyDemo } from './colony-demo';

// One mark per tribe, letters the map's own symbols leave free.
const TRIBE_MARK = 'ABCDFHIJ';
const list = (choices: readonly { n: string }[]): string => choices.map((c, i) => `${i} ${c.n}`).join(', ');

const HELP = `npm run game -- --seed N [Wahlen]

Erzeugt ein neues Spiel (ohne Browser) und druckt es: die Karte mit Startplätzen (1–4,
Nord nach Süd) und Dörfern (ein Buchstabe je Stamm), die Einheiten und den Start jeder
Nation und die Dörfer jedes Stammes mit ihrem Wissen und ihren Wünschen.

  --seed N    Startwert des Spiels (ganze Zahl; ohne Angabe ein zufälliger)
  --type T    Landform: ${LANDTYPES.map((l) => l.id).join(', ')}; Vorgabe continent
  --mass M    Landmasse: ${list(LANDMASS)}; Vorgabe 2
  --temp X    Temperatur: ${list(TEMPS)}; Vorgabe 1
  --wet Y     Feuchte: ${list(WETS)}; Vorgabe 1
  --human H   Nation des Spielers: ${list(NATIONS)}; Vorgabe 0
  --slot S    Startplatz des Spielers 0 (Norden) bis 3 (Süden); ohne Angabe gelost
  --diff D    Schwierigkeit: ${list(DIFFICULTY)}; Vorgabe 2
  --len L     Spieldauer: ${list(LENGTHS)}; Vorgabe 2
  --name T    Titel des Spielers; Vorgabe Vizekönig
  --json      statt der Übersicht den Spielstand als JSON
  --colony-demo T  die erste Nation gründet an ihrer Landestelle eine Kolonie, der
              Verwalter setzt die Siedler ein; druckt T Runden lang Lager, Arbeit,
              Erzeugung und Bau
  --colonists K    bei --colony-demo K freie Siedler mehr; Vorgabe 0
  --help      diese Hilfe`;

function fail(text: string): never {
  console.error(`${text}\n\n${HELP}`);
  process.exit(1);
}

function int(name: string, value: string | undefined, lo: number, hi: number): number | undefined {
  if (value === undefined) return undefined;
  const n = Number(value);
  if (!Number.isInteger(n) || n < lo || n > hi) fail(`--${name}: ungültiger Wert "${value}"`);
  return n;
}

process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

let opts;
try {
  opts = parseArgs({
    options: Object.fromEntries([
      ...['seed', 'type', 'mass', 'temp', 'wet', 'human', 'slot', 'diff', 'len', 'name', 'colony-demo', 'colonists'].map((k) => [k, { type: 'string' }]),
      ['json', { type: 'boolean' }],
      ['help', { type: 'boolean' }],
    ]) as Record<string, { type: 'string' | 'boolean' }>,
    allowNegative: true,
  }).values as Record<string, string | boolean | undefined>;
} catch (e) {
  fail((e as Error).message);
}
if (opts.help) {
  console.log(HELP);
  process.exit(0);
}
const str = (k: string): string | undefined => (typeof opts[k] === 'string' ? (opts[k] as string) : undefined);
const type = str('type') as LandTypeId | undefined;
if (type !== undefined && !LANDTYPES.some((l) => l.id === type)) fail(`--type: unbekannte Landform "${type}"`);
const setup: Setup = {
  seed: int('seed', str('seed'), -(2 ** 31), 2 ** 31 - 1),
  type,
  mass: int('mass', str('mass'), 0, LANDMASS.length - 1),
  temp: int('temp', str('temp'), 0, TEMPS.length - 1),
  wet: int('wet', str('wet'), 0, WETS.length - 1),
  human: int('human', str('human'), 0, 3),
  slot: int('slot', str('slot'), 0, 3),
  diff: int('diff', str('diff'), 0, DIFFICULTY.length - 1),
  len: int('len', str('len'), 0, LENGTHS.length - 1),
  name: str('name'),
};

const g = newGame(setup);
const demoTurns = int('colony-demo', str('colony-demo'), 0, 10000);
if (demoTurns !== undefined) {
  console.log(colonyDemo(g, demoTurns, int('colonists', str('colonists'), 0, 31) ?? 0).join('\n'));
  process.exit(0);
}
if (opts.json) {
  console.log(JSON.stringify(g));
  process.exit(0);
}

const m = g.map;
const marks: Record<number, string> = {};
for (const v of g.villages) marks[v.y * m.W + v.x] = TRIBE_MARK[v.tribe]!;
const ruler = (d: (x: number) => string): string => '   ' + Array.from({ length: m.W }, (_, x) => d(x)).join('');
const lines: string[] = [];
const out = (s = ''): void => void lines.push(s);

out(`Solvanei – neues Spiel, Startwert ${g.seed} (Kartenstartwert ${m.seed})`);
out(`${LANDTYPES.find((l) => l.id === m.type)!.n}, Landmasse ${LANDMASS[m.mass]!.n}, ${TEMPS[m.temp + 1]!.n}, ` +
  `${WETS[m.wet + 1]!.n}; ${DIFFICULTY[g.diff]!.n}; Tempo ${g.pace.toLocaleString('de-DE')}; ${g.name} von ${NATIONS[g.human]!.n}; ${g.year}`);
out();
out(ruler((x) => (x % 10 === 0 ? String(x / 10) : ' ')));
out(ruler((x) => String(x % 10)));
mapText(m, marks).split('\n').forEach((row, y) => out(`${String(y).padStart(2)} ${row}`));
out();
out(mapLegend().map(([c, n]) => `${c} ${n}`).join(' · '));
out(TRIBES.map((t, k) => `${TRIBE_MARK[k]} ${t.n}`).join(' · '));

const unitText = (u: Unit): string => {
  const about = [...(u.prof !== 'free' ? [PROF[u.prof]] : []), ...(u.tools ? [`${u.tools} Werkzeuge`] : [])];
  const pax = cargoUnits(u).map(unitText);
  return `${UNITS[u.t].n} #${u.id}${about.length ? ` (${about.join(', ')})` : ''}` +
    `${pax.length ? ` mit ${pax.join(' und ')}` : ''}`;
};

out();
out('Nationen');
for (const nation of g.nations) {
  const slot = m.starts.findIndex((s) => s.x === nation.start.x && s.y === nation.start.y) + 1;
  const who = nation.i === g.human ? ` (${g.name}, Spieler)` : '';
  out(`  ${NATIONS[nation.i]!.n}${who}: Startplatz ${slot} bei (${nation.start.x}, ${nation.start.y}), ` +
    `Weg ${PATHS[nation.path]!.n}, ${nation.gold} Gold, ${nation.seen.reduce((a, b) => a + b, 0)} Felder erkundet`);
  for (const u of nUnits(nation.i).filter((v) => !v.in)) out(`    ${unitText(u)} bei (${u.x}, ${u.y})`);
  out(`    Auswanderer am Kai: ${nation.pool.map((p) => PROF[p]).join(', ')}`);
}

out();
out('Stämme');
for (const [k, tribe] of TRIBES.entries()) {
  const own = g.villages.filter((v) => v.tribe === k);
  const home = g.tribes[k]?.home;
  out(`  ${TRIBE_MARK[k]} ${tribe.n} (Technik ${tribe.tech}; ${TRIBE_GOALS[tribe.goal]}) ` +
    `Heimat ${home ? `(${home.x}, ${home.y})` : '–'}, ${own.length} von ${tribe.nv} Dörfern`);
  for (const v of own) {
    const kind = v.cap ? CAPITAL_NAME : VILLAGE_NAME[tribe.tech]!;
    out(`    ${kind} bei (${v.x}, ${v.y}): ${v.pop} Einwohner, lehrt ${PROF[v.skill]}, ` +
      `will ${v.want.map((w) => GOODS[w]!.n).join(', ')}`);
  }
}
console.log(lines.join('\n'));
