// One game of the soak: an all-computer game played to its end, checked after every
// turn, saved and reloaded at three turns with the next ten turns played again from the
// save in a fresh Node process, which must end with the same text.
import { spawn } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LENGTHS, endTurnAt } from '../page/rules/index';
import { makeRng } from '../page/world/index';
import { G, bind, serializeGame } from '../page/engine/index';
import { takeFaults } from '../page/ai/index';
import { checkRecord } from './soak-checks';
import { ended, simGame, simTurn } from './sim-turn';

export interface SoakPlan {
  seed: number;
  len: number;
  diff: number;
}

export interface GameResult {
  plan: SoakPlan;
  turns: number;
  ms: number;
  /** The text of the game at its end. */
  text: string;
  /** What went wrong first, if anything. */
  fail: { turn: number; check: string; path: string } | null;
}

export const CHECKPOINTS = 3;
export const AFTER = 10;
const here = dirname(fileURLToPath(import.meta.url));

/**
 * The turns at which the game is saved and replayed, drawn from its seed by the tool's
 * own generator, more than ten turns apart: the save of one would otherwise round the
 * live game in the middle of the ten turns that the other's fresh process plays unrounded.
 */
export function checkpoints(plan: SoakPlan): number[] {
  const last = endTurnAt(LENGTHS[plan.len]!.f) - AFTER - 1;
  const rng = makeRng({ s: plan.seed ^ 0x5eed });
  const turns: number[] = [];
  for (let tries = 0; tries < 1000 && turns.length < CHECKPOINTS; tries++) {
    const t = rng.int(1, Math.max(1, last));
    if (turns.every((u) => Math.abs(u - t) > AFTER)) turns.push(t);
  }
  return turns.sort((a, b) => a - b);
}

/** Plays the save's next turns in a fresh Node process; its text at the end. */
function replay(text: string, turns: number): Promise<string> {
  return new Promise((done, fail) => {
    const child = spawn(process.execPath, ['--import', 'tsx', resolve(here, 'soak-child.ts'), '--turns', String(turns)], {
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    const out: Buffer[] = [];
    const err: Buffer[] = [];
    child.stdout.on('data', (b: Buffer) => out.push(b));
    child.stderr.on('data', (b: Buffer) => err.push(b));
    child.on('error', fail);
    child.on('close', (code) => {
      if (code === 0) done(Buffer.concat(out).toString('utf8'));
      else fail(new Error(`Der frische Prozess endete mit ${code}: ${Buffer.concat(err).toString('utf8').slice(0, 2000)}`));
    });
    child.stdin.end(text);
  });
}

// The first place where two texts part, with a little of each.
function parting(a: string, b: string): string {
  let k = 0;
  while (k < a.length && a[k] === b[k]) k++;
  return `Zeichen ${k}: live …${a.slice(Math.max(0, k - 60), k + 60)}… geladen …${b.slice(Math.max(0, k - 60), k + 60)}…`;
}

/**
 * Plays one game of the soak to its end, saved and reloaded at the checkpoints; with
 * fresh set, each save is also played on in a fresh process and compared.
 */
export async function playGame(plan: SoakPlan, fresh = true): Promise<GameResult> {
  const start = performance.now();
  simGame(plan.seed, { human: -1, len: plan.len, diff: plan.diff });
  takeFaults();
  const at = checkpoints(plan);
  const pending: { turn: number; live: string | null; loaded: Promise<string> }[] = [];
  let fail: GameResult['fail'] = null;
  const result = (): GameResult => ({ plan, turns: G.turn, ms: performance.now() - start, text: serializeGame(G), fail });
  while (!ended(G)) {
    simTurn();
    const faults = takeFaults();
    if (faults.length > 0) {
      fail = { turn: G.turn, check: 'verschluckter Fehler', path: `Einheit ${faults[0]!.unit}: ${faults[0]!.stack}` };
      return result();
    }
    const broken = checkRecord(G);
    if (broken) {
      fail = { turn: G.turn, ...broken };
      return result();
    }
    for (const p of pending) if (p.live === null && (G.turn === p.turn + AFTER || ended(G))) p.live = serializeGame(G);
    if (at.includes(G.turn)) {
      // The live game goes on from what the save keeps: routes dropped, fractions rounded.
      const text = serializeGame(G);
      bind(JSON.parse(text));
      if (!fresh) continue;
      const loaded = replay(text, AFTER);
      // Awaited once the game is over; a game that fails first leaves it unawaited.
      loaded.catch(() => undefined);
      pending.push({ turn: G.turn, live: null, loaded });
    }
  }
  for (const p of pending) {
    p.live ??= serializeGame(G);
    let loaded: string;
    try {
      loaded = await p.loaded;
    } catch (e) {
      fail ??= { turn: p.turn, check: 'Laden und Weiterspielen', path: String(e) };
      continue;
    }
    if (loaded !== p.live) fail ??= { turn: p.turn, check: `gespeichert, geladen, ${AFTER} Runden weiter: verschieden`, path: parting(p.live, loaded) };
  }
  return result();
}
