// npm run game -- [Optionen] — makes a new game in Node and prints it: by default an
// overview, or what one of the showing options asks for. A new option is a row in
// OPTIONS; a new way of showing the game is a row in SHOWS with its function in its own file.
import { newGame, type Game, type Setup } from '../page/engine/index';
import { flag, int, readArgs, refuse, type Values } from './args';
import { colonyDemo } from './colony-demo';
import { crownDemo } from './crown-demo';
import { europeDemo } from './europe-demo';
import { FIGHT_OPTIONS, FIGHT_REFINES, FIGHT_WORD, fightDemo } from './fight-demo';
import { independenceDemo } from './independence-demo';
import { overview } from './game-overview';
import { RUINS_OPTIONS, ruinsDemo } from './ruins-demo';
import { tribesDemo, villageInfo } from './tribes-demo';
import { GAME_OPTIONS, MAP_OPTIONS, seedOption } from './setup-options';

const OPTIONS = {
  seed: seedOption('ohne Angabe ein zufälliger'),
  ...MAP_OPTIONS,
  ...GAME_OPTIONS,
  ...FIGHT_OPTIONS,
  ...RUINS_OPTIONS,
  json: flag('statt der Übersicht den Spielstand als JSON'),
  'colony-demo': int('R', 'die erste Nation gründet an ihrer Landestelle eine Kolonie, der\n' +
    'Verwalter setzt die Siedler ein; druckt R Runden lang Lager, Arbeit,\nErzeugung und Bau', { lo: 0, hi: 10000 }),
  colonists: int('K', 'bei --colony-demo K freie Siedler mehr; Vorgabe 0', { lo: 0, hi: 31 }),
  tribes: int('T', 'jede Nation gründet eine Kolonie bei einem Stamm (ein Krieg, ein Vertrag, eine\n' +
    'Mission); druckt T Stammesrunden lang Zorn, Kriege, Lieferungen, Bekehrte,\nWachstum, neue Dörfer, Krieger und Kämpfe', { lo: 0, hi: 10000 }),
  village: int('ID', 'Waren des Dorfes mit dieser Nummer und was es jeder Nation für jede Ware zahlt', { lo: 0, hi: 1e9 }),
  europe: flag('die Auswanderer und Preise Europas für die erste Nation beim Spieltempo, dann\n' +
    'eine Überfahrt ihres Schiffes hin und zurück mit Anwerben, Ausbildung und Landung'),
  crown: int('T', 'jede Nation erhält zwei Kolonien, die Glocken läuten und Waren verkaufen; druckt T\n' +
    'Runden lang Gründerväter, Steuerforderungen und Antworten, Boykotte, die Armee des Königs,\n' +
    'Ereignisse, Aufträge und Hilfe der Krone', { lo: 0, hi: 10000 }),
  independence: flag('die Nation des Spielers erhält drei Kolonien (eine im Inland) mit 60 %\n' +
    'Freiheitsbewegung und einigen Soldaten, erklärt die Unabhängigkeit und spielt den Krieg\n' +
    'bis zum Ende; druckt je Runde Kriegswillen, Anerkennung, Verbündete, Landungen, Blockade,\n' +
    'Eroberungen und den Ausgang (mit --diff die Schwierigkeit)'),
};
type GameValues = Values<typeof OPTIONS>;

const TOOL = {
  cmd: 'npm run game',
  usage: '[--seed N] [Wahlen] [--json | --colony-demo R | --fight ATT DEF | --ruins K]',
  about: 'Erzeugt ein neues Spiel (ohne Browser) und druckt es: die Karte mit Startplätzen (1–4,\n' +
    'Nord nach Süd) und Dörfern (ein Buchstabe je Stamm), die Einheiten und den Start jeder\n' +
    'Nation und die Dörfer jedes Stammes mit ihrem Wissen und ihren Wünschen.',
  options: OPTIONS,
  words: FIGHT_WORD,
};

// The ways of showing the game, each asked for by its option; without one, the overview.
const SHOWS: readonly { option: keyof typeof OPTIONS; show: (g: Game, o: GameValues) => string }[] = [
  { option: 'json', show: (g) => JSON.stringify(g) },
  { option: 'colony-demo', show: (g, o) => colonyDemo(g, o['colony-demo']!, o.colonists ?? 0).join('\n') },
  { option: 'europe', show: (g) => europeDemo(g).join('\n') },
  { option: 'tribes', show: (g, o) => tribesDemo(g, o.tribes!).join('\n') },
  { option: 'village', show: (g, o) => villageInfo(g, o.village!).join('\n') },
  { option: 'crown', show: (g, o) => crownDemo(g, o.crown!).join('\n') },
  { option: 'fight', show: (g, o) => fightDemo(g, o, words).join('\n') },
  { option: 'ruins', show: (g, o) => ruinsDemo(g, o.ruins!, !!o.scout).join('\n') },
  { option: 'independence', show: (g) => independenceDemo(g).join('\n') },
];
// Options that only refine one way of showing.
const REFINES: Partial<Record<keyof typeof OPTIONS, keyof typeof OPTIONS>> = {
  colonists: 'colony-demo', ...FIGHT_REFINES, scout: 'ruins',
};

// Piped into head or less, the reader may leave early.
process.stdout.on('error', (e: NodeJS.ErrnoException) => {
  if (e.code !== 'EPIPE') throw e;
  process.exit(0);
});

const { values: o, words } = readArgs(TOOL);
// Only the fight takes a word of its own: the defender after --fight ATT.
if (words.length && o.fight === undefined) refuse(TOOL, `unerwartetes Argument "${words[0]}"`);
const asked = SHOWS.filter((s) => o[s.option] !== undefined);
if (asked.length > 1) refuse(TOOL, `${asked.map((s) => `--${s.option}`).join(' und ')} schließen einander aus`);
for (const [option, needs] of Object.entries(REFINES)) {
  if (o[option as keyof GameValues] !== undefined && o[needs] === undefined) refuse(TOOL, `--${option} gilt nur mit --${needs}`);
}

const setup: Setup = {
  seed: o.seed, type: o.type, mass: o.mass, temp: o.temp, wet: o.wet,
  human: o.human, slot: o.slot, diff: o.diff, len: o.len, name: o.name,
};
const g = newGame(setup);
console.log((asked[0]?.show ?? overview)(g, o));
