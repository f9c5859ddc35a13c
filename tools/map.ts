// npm run map -- [--seed N --type T --mass M --temp X --wet Y] — prints a generated
// map as text, one character per tile, with its legend and a few figures.
import { RES, TEMPS, WETS } from '../page/rules/index';
import { ATTEMPT_STEP, generateMap, mapFigures, mapLegend, mapText } from '../page/world/index';
import { flag, readArgs } from './args';
import { MAP_OPTIONS, seedOption } from './setup-options';

const TOOL = {
  cmd: 'npm run map',
  usage: '[--seed N] [--type T] [--mass M] [--temp X] [--wet Y] [--bare]',
  about: 'Druckt die Karte zum Startwert N als Text (ein Zeichen je Feld, Norden oben),\n' +
    'dazu die Zeichenerklärung und einige Zahlen. Temperatur und Feuchte wie bei npm run game.',
  options: {
    seed: seedOption('Vorgabe 1'),
    ...MAP_OPTIONS,
    bare: flag('nur Gelände und Wasser (ohne Flüsse, Ressourcen, Ruinen, Startplätze)'),
  },
};

// Piped into head or less, the reader may leave early.
process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

const { values: o } = readArgs(TOOL);
const seed = o.seed ?? 1;
const type = o.type ?? 'continent';
const mass = o.mass ?? 2;
const temp = o.temp ?? 1;
const wet = o.wet ?? 1;

// The map generator counts temperature and wetness from −1; the setup's tables from 0.
const map = generateMap(seed, type, mass, temp - 1, wet - 1);
const fig = mapFigures(map);
const ruler = (d: (x: number) => string) => '   ' + Array.from({ length: map.W }, (_, x) => d(x)).join('');
console.log(ruler((x) => (x % 10 === 0 ? String(x / 10) : ' ')));
console.log(ruler((x) => String(x % 10)));
mapText(map, undefined, { bare: o.bare })
  .split('\n')
  .forEach((row, y) => console.log(`${String(y).padStart(2)} ${row}`));
console.log('\n' + mapLegend().map(([c, n]) => `${c.padEnd(3)} ${n}`).join('\n'));
const attempts = (map.seed - seed) / ATTEMPT_STEP + 1;
console.log(`
Landform ${type}, Masse ${mass}, Temperatur ${temp} (${TEMPS[temp]!.n}), Feuchte ${wet} (${WETS[wet]!.n})
Versuche: ${attempts} (Kartenstartwert ${map.seed})
Land: ${fig.land} Felder (${((100 * fig.land) / (map.W * map.H)).toFixed(1)} %), See: ${fig.lakes}, Hügel: ${fig.hills}, Gebirge: ${fig.mountains}, Wald: ${fig.forest}
Flüsse: ${fig.rivers} Quellen, ${fig.riverTiles} Felder; Ruinen: ${fig.ruins}
Startplätze: ${map.starts.map((s) => `(${s.x}, ${s.y})`).join(' ')}
Ressourcen: ${Object.entries(fig.res).map(([k, v]) => `${RES[k as keyof typeof RES].n} ${v}`).join(', ')}`);
