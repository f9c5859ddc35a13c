// npm run map -- --seed N [--type T --mass M --temp X --wet Y] — prints a generated
// map as text, one character per tile, with its legend and a few figures.
import { LANDTYPES, RES, type LandTypeId } from '../page/rules/index';
import { ATTEMPT_STEP, generateMap, mapFigures, mapLegend, mapText } from '../page/world/index';

const HELP = `npm run map -- --seed N [--type T] [--mass M] [--temp X] [--wet Y]

Druckt die Karte zum Startwert N als Text (ein Zeichen je Feld, Norden oben),
dazu die Zeichenerklärung und einige Zahlen.

  --seed N   Startwert der Karte (ganze Zahl, Vorgabe 1)
  --type T   Landform: ${LANDTYPES.map((l) => `${l.id} (${l.n})`).join(', ')}; Vorgabe continent
  --mass M   Landmasse 0 klein, 1 mittel, 2 groß; Vorgabe 2
  --temp X   Temperatur −1 kühl, 0 gemäßigt, 1 warm; Vorgabe 0
  --wet Y    Feuchte −1 trocken, 0 normal, 1 feucht; Vorgabe 0
  --bare     nur Gelände und Wasser (ohne Flüsse, Ressourcen, Ruinen, Startplätze)
  --help     diese Hilfe`;

function fail(text: string): never {
  console.error(`${text}\n\n${HELP}`);
  process.exit(1);
}

function int(name: string, value: string | undefined, fallback: number, lo?: number, hi?: number): number {
  if (value === undefined) return fallback;
  const n = Number(value);
  if (!Number.isInteger(n) || (lo !== undefined && n < lo) || (hi !== undefined && n > hi)) {
    fail(`--${name}: ungültiger Wert "${value}"`);
  }
  return n;
}

// Piped into head or less, the reader may leave early.
process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

// Written out by hand: negative values such as "--temp -1" must read as values, not options.
const FLAGS = new Set(['bare', 'help']);
const VALUES = new Set(['seed', 'type', 'mass', 'temp', 'wet']);
const opts: Record<string, string | undefined> & { bare?: boolean; help?: boolean } = {};
const argv = process.argv.slice(2);
for (let a = 0; a < argv.length; a++) {
  const m = /^--([a-z]+)(?:=(.*))?$/.exec(argv[a]!);
  if (!m) fail(`unerwartetes Argument "${argv[a]}"`);
  const [, name, inline] = m;
  if (FLAGS.has(name!)) opts[name as 'bare' | 'help'] = true;
  else if (VALUES.has(name!)) {
    const value = inline ?? argv[++a];
    if (value === undefined) fail(`--${name}: Wert fehlt`);
    opts[name!] = value;
  } else fail(`unbekannte Option --${name}`);
}
if (opts.help) {
  console.log(HELP);
  process.exit(0);
}
const seed = int('seed', opts.seed, 1);
const type = (opts.type ?? 'continent') as LandTypeId;
if (!LANDTYPES.some((l) => l.id === type)) fail(`--type: unbekannte Landform "${type}"`);
const mass = int('mass', opts.mass, 2, 0, 2);
const temp = int('temp', opts.temp, 0, -1, 1);
const wet = int('wet', opts.wet, 0, -1, 1);

const map = generateMap(seed, type, mass, temp, wet);
const fig = mapFigures(map);
const ruler = (d: (x: number) => string) => '   ' + Array.from({ length: map.W }, (_, x) => d(x)).join('');
console.log(ruler((x) => (x % 10 === 0 ? String(x / 10) : ' ')));
console.log(ruler((x) => String(x % 10)));
mapText(map, undefined, { bare: opts.bare })
  .split('\n')
  .forEach((row, y) => console.log(`${String(y).padStart(2)} ${row}`));
console.log('\n' + mapLegend().map(([c, n]) => `${c.padEnd(3)} ${n}`).join('\n'));
const attempts = (map.seed - seed) / ATTEMPT_STEP + 1;
console.log(`
Landform ${type}, Masse ${mass}, Temperatur ${temp}, Feuchte ${wet}
Versuche: ${attempts} (Kartenstartwert ${map.seed})
Land: ${fig.land} Felder (${((100 * fig.land) / (map.W * map.H)).toFixed(1)} %), See: ${fig.lakes}, Hügel: ${fig.hills}, Gebirge: ${fig.mountains}, Wald: ${fig.forest}
Flüsse: ${fig.rivers} Quellen, ${fig.riverTiles} Felder; Ruinen: ${fig.ruins}
Startplätze: ${map.starts.map((s) => `(${s.x}, ${s.y})`).join(' ')}
Ressourcen: ${Object.entries(fig.res).map(([k, v]) => `${RES[k as keyof typeof RES].n} ${v}`).join(', ')}`);
