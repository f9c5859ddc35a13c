// Whether a record is a sound game that bind may make live: its head, the map's per-tile
// lists and their values, the four nations field by field, then the pieces (checkpieces).
// Answers with a German reason, never by throwing: saved games come from storage and files.
import { FI, NG, PATHS, RES } from '../rules/index';
import { H, W } from '../world/index';
import {
  allFinite, intIn, intList, isInt, isNation, isNum, isPoint, isProf, isRec, isStr, numFrom, numList, numRecord, opt,
  type Rec,
} from './checkkit';
import { checkPieces } from './checkpieces';

const N = W * H;
/** The per-tile lists of whole numbers and the highest value each may hold. */
const TILE_LISTS: readonly [string, number][] = [['t', 8], ['k', 2], ['f', 1], ['w', 3], ['riv', 4], ['road', 1], ['plow', 1]];
const QUEST_KINDS = ['mission', 'villagetrade', 'colony', 'ship', 'treaty', 'father'];

const isFather = (v: unknown): boolean => isStr(v) && Object.hasOwn(FI, v);

/** null when g can be bound, else what is wrong with it. */
export function checkGame(g: unknown): string | null {
  if (!isRec(g)) return 'Das ist kein Spielstand.';
  // The format number is written for the record's sake; a reader goes by the fields alone.
  const fault =
    (allFinite(g) ? null : 'Zahlenwerte') ?? checkHead(g) ?? checkMap(g.map) ?? checkNations(g.nations) ?? checkPieces(g);
  return fault === null ? null : `Der Spielstand ist beschädigt: ${fault}.`;
}

function checkHead(g: Rec): string | null {
  if (!isRec(g.rng) || !isInt(g.rng.s)) return 'Zufallsgenerator';
  for (const key of ['seed', 'year', 'turn']) if (!isInt(g[key])) return `Feld ${key}`;
  if (!intIn(g.season, 0, 1)) return 'Feld season';
  if (!intIn(g.diff, 0, 4)) return 'Feld diff';
  if (!isInt(g.next) || g.next < 1) return 'Feld next';
  // −1: no human seat, all four nations are computer players.
  if (!intIn(g.human, -1, 3)) return 'Spielernation';
  if (!isNum(g.pace) || g.pace <= 0 || g.pace > 1) return 'Spieltempo';
  if (!isStr(g.name)) return 'Titel';
  if (!Array.isArray(g.news) || !g.news.every(newsEntry)) return 'Nachrichten';
  if (!Array.isArray(g.tribes) || g.tribes.length !== 8 || !g.tribes.every((t) => isRec(t) && (t.home === null || isPoint(t.home)))) {
    return 'Stämme';
  }
  if (g.over !== null && !(isRec(g.over) && intIn(g.over.n, -1, 3) && isNum(g.over.win) && isStr(g.over.how))) return 'Spielende';
  if (!opt(g, 'shown', isNum) || !opt(g, 'done', (d) => Array.isArray(d) && d.every(doneWork))) return 'Pionierarbeit';
  return null;
}

function newsEntry(e: unknown): boolean {
  return isRec(e) && isStr(e.kind) && isStr(e.text) && (e.x === null || isInt(e.x)) && (e.y === null || isInt(e.y));
}

function doneWork(d: unknown): boolean {
  return isRec(d) && isInt(d.u) && isPoint(d) && isStr(d.k) && opt(d, 'lum', isNum) && opt(d, 'col', isStr);
}

function checkMap(m: unknown): string | null {
  if (!isRec(m) || m.W !== W || m.H !== H) return 'Karte';
  for (const [key, hi] of TILE_LISTS) if (!intList(m[key], N, 0, hi)) return `Karte (${key})`;
  if (!Array.isArray(m.res) || m.res.length !== N || !m.res.every((r) => r === null || (isStr(r) && Object.hasOwn(RES, r)))) {
    return 'Karte (Schätze)';
  }
  if (!isRec(m.ruin) || !Object.entries(m.ruin).every(([k, v]) => intIn(Number(k), 0, N - 1) && isNum(v))) return 'Karte (Ruinen)';
  if (!intList(m.coast, H, -1, W - 1)) return 'Karte (Küste)';
  if (!Array.isArray(m.starts) || m.starts.length !== 4 || !m.starts.every(isPoint)) return 'Startplätze';
  return null;
}

function checkNations(list: unknown): string | null {
  if (!Array.isArray(list) || list.length !== 4) return 'Nationen';
  for (let i = 0; i < 4; i++) {
    const fault = checkNation(list[i], i);
    if (fault) return `Nation ${i + 1} (${fault})`;
  }
  return null;
}

function checkNation(n: unknown, i: number): string | null {
  if (!isRec(n) || n.i !== i) return 'Nummer';
  for (const key of ['gold', 'tax', 'bells', 'crosses', 'free', 'artCost', 'recruitN']) if (!isNum(n[key])) return key;
  if (!Array.isArray(n.fathers) || !n.fathers.every(isFather) || new Set(n.fathers).size !== n.fathers.length) return 'Gründerväter';
  if (n.pending !== null && !isFather(n.pending)) return 'Gründerväter';
  if (!Array.isArray(n.pool) || n.pool.length > 3 || !n.pool.every(isProf)) return 'Auswanderer';
  if (!numRecord(n.boycott)) return 'Boykott';
  if (!numList(n.price, NG) || !numList(n.traffic, NG) || !numList(n.sold, NG)) return 'Markt';
  if (!intList(n.seen, N, 0, 1)) return 'Erkundung';
  if (!numList(n.rel, 4) || !numList(n.met, 4)) return 'Beziehungen';
  if (!Array.isArray(n.tribe) || n.tribe.length !== 8 || !n.tribe.every(standing)) return 'Stämme';
  if (!isRec(n.king) || !['inf', 'cav', 'art', 'ships', 'next'].every((k) => numFrom((n.king as Rec)[k], 0))) return 'König';
  if (n.rev !== null && !rev(n.rev)) return 'Unabhängigkeit';
  if (!intIn(n.path, 0, PATHS.length - 1)) return 'Weg';
  if (n.quest !== null && !quest(n.quest)) return 'Auftrag';
  if (!isPoint(n.start)) return 'Start';
  const nations = (v: unknown): boolean => Array.isArray(v) && v.every(isNation);
  if (!opt(n, 'ally', nations) || !opt(n, 'tb', (t) => isRec(t) && isNum(t.t) && isNum(t.b))) return 'Verbündete';
  for (const key of ['mercs', 'declT', 'askF', 'warT', 'aidT', 'wantGuns', 'offer']) if (!opt(n, key, isNum)) return key;
  return null;
}

function standing(s: unknown): boolean {
  return (
    isRec(s) && ['met', 'anger', 'treaty', 'ally', 'war'].every((k) => isNum(s[k])) && opt(s, 'warAge', isNum) &&
    opt(s, 'joint', (j) => isRec(j) && isNation(j.n) && isNum(j.until), true)
  );
}

function rev(r: unknown): boolean {
  return (
    isRec(r) && ['will', 'start', 'rec', 'wave', 'block'].every((k) => isNum(r[k])) &&
    Array.isArray(r.ally) && r.ally.every(isNation)
  );
}

function quest(q: unknown): boolean {
  return (
    isRec(q) && isStr(q.k) && QUEST_KINDS.includes(q.k) && numFrom(q.n, 0) && isStr(q.t) && isNum(q.gold) &&
    isNum(q.done) && isNum(q.until) && opt(q, 'good', isNum) && opt(q, 'g', (g) => intIn(g, 0, NG - 1))
  );
}
