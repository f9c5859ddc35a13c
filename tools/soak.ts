// npm run soak -- --games K [--seed S --len L --diff D --jobs J] — plays K all-computer
// games over a fixed table of lengths and levels, each to its end (the long game to 1850),
// checking the record after every turn and the save, load and continue at three turns
// in fresh processes; one seed is played twice and must end identical. A failure prints
// seed, turn, check, first bad path and the command that replays it, and exits with 1.
import { spawn } from 'node:child_process';
import { LENGTHS } from '../page/rules/index';
import { int, readArgs, type Option } from './args';
import { fmt } from './measure';
import { playGame, type GameResult, type SoakPlan } from './soak-game';
import { seedOption } from './setup-options';

// Every length with every level, in an order that changes both from one game to the next.
const TABLE: readonly [len: number, diff: number][] = [
  [0, 0], [1, 1], [2, 2], [0, 3], [1, 4], [2, 0], [0, 1], [1, 2], [2, 3], [0, 4], [1, 0], [2, 1], [0, 2], [1, 3], [2, 4],
];

// "k/J": this process plays the games i with i mod J = k.
const part: Option<[number, number]> = {
  arg: 'k/J',
  help: 'nur die Spiele i mit i mod J = k (für die Prozesse von --jobs)',
  read: (t) => {
    const m = /^(\d+)\/(\d+)$/.exec(t.trim());
    const k = Number(m?.[1]);
    const of = Number(m?.[2]);
    return m && of >= 1 && k < of ? { ok: true, value: [k, of] } : { ok: false, why: `"${t}" ist nicht k/J mit k < J` };
  },
};

const { values: o } = readArgs({
  cmd: 'npm run soak',
  usage: '[--games K] [--seed S] [--len L] [--diff D] [--jobs J]',
  about: 'Dauerprobe: spielt K Spiele nur mit Computerspielern bis zu ihrem Ende (das lange bis 1850),\n' +
    'über eine feste Tafel von Spieldauern und Schwierigkeiten, und prüft nach jeder Runde den\n' +
    'Spielstand; an drei Runden je Spiel wird gespeichert und in einem frischen Prozess geladen\n' +
    'und 10 Runden weitergespielt: Es muss derselbe Spielstand herauskommen. Ein Fehler nennt\n' +
    'Startwert, Runde, Prüfung, die erste falsche Stelle und den Befehl zum Nachspielen.',
  options: {
    games: int('K', 'so viele Spiele; Vorgabe 3', { lo: 1, hi: 100000 }),
    seed: seedOption('Startwert des ersten Spiels, die folgenden zählen hoch; Vorgabe 1'),
    len: int('L', 'nur diese Spieldauer (0 kurz, 1 mittel, 2 lang) statt der Tafel', { lo: 0, hi: LENGTHS.length - 1 }),
    diff: int('D', 'nur diese Schwierigkeit (0 bis 4) statt der Tafel', { lo: 0, hi: 4 }),
    jobs: int('J', 'so viele Prozesse spielen nebeneinander; Vorgabe 1', { lo: 1, hi: 64 }),
    part,
  },
});

const games = o.games ?? 3;
const first = o.seed ?? 1;
const jobs = o.jobs ?? 1;

function planOf(i: number): SoakPlan {
  const [len, diff] = TABLE[i % TABLE.length]!;
  return { seed: first + i, len: o.len ?? len, diff: o.diff ?? diff };
}

const again = (s: SoakPlan): string => `npm run soak -- --games 1 --seed ${s.seed} --len ${s.len} --diff ${s.diff}`;

function tell(i: number, r: GameResult): void {
  const s = r.plan;
  const head = `Spiel ${i + 1}/${games}: Startwert ${s.seed}, ${LENGTHS[s.len]!.n}, Stufe ${s.diff}: ${r.turns} Runden in ${fmt(r.ms / 1000, 1)} s`;
  if (!r.fail) {
    console.log(`${head} – in Ordnung`);
    return;
  }
  console.log(`${head} – FEHLER\n  Startwert ${s.seed}, Runde ${r.fail.turn}, Prüfung: ${r.fail.check}\n  Stelle: ${r.fail.path}\n` +
    `  Nachspielen: ${again(s)}`);
}

async function playPart(k: number, of: number): Promise<number> {
  let failed = 0;
  for (let i = k; i < games; i += of) {
    const r = await playGame(planOf(i));
    tell(i, r);
    if (r.fail) failed++;
    else if (i === 0) {
      // The same seed once more, without the saves: the game must end the same.
      const twice = await playGame(planOf(i), false);
      if (twice.text !== r.text) {
        failed++;
        console.log(`  Startwert ${r.plan.seed}: zwei Läufe enden verschieden (Prüfung: Wiederholbarkeit)\n  Nachspielen: ${again(r.plan)}`);
      } else console.log(`  Startwert ${r.plan.seed} zweimal gespielt: gleiches Ende`);
    }
  }
  return failed;
}

function child(k: number): Promise<number> {
  return new Promise((done) => {
    const args = [...process.execArgv, process.argv[1]!, ...process.argv.slice(2).filter((a, j, all) =>
      a !== '--jobs' && all[j - 1] !== '--jobs'), '--part', `${k}/${jobs}`];
    const p = spawn(process.execPath, args, { stdio: ['ignore', 'inherit', 'inherit'] });
    p.on('close', (code) => done(code ?? 1));
  });
}

const start = performance.now();
let failed: number;
if (o.part) {
  failed = await playPart(...o.part);
} else if (jobs > 1) {
  const codes = await Promise.all(Array.from({ length: jobs }, (_, k) => child(k)));
  failed = codes.filter((c) => c !== 0).length;
} else failed = await playPart(0, 1);
if (!o.part) {
  console.log(`Dauerprobe: ${games} Spiele in ${fmt((performance.now() - start) / 1000, 0)} s – ` +
    (failed ? `${failed} ${jobs > 1 ? 'Prozesse' : 'Spiele'} mit Fehlern` : 'alle in Ordnung'));
}
process.exitCode = failed ? 1 : 0;
