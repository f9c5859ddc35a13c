// Whether a record is a sound game that bind may make live: its shape, the map's
// per-tile lists, places on the map and the id sequence. Answers with a German
// reason, never by throwing, since saved games come from storage and files.
import { H, W, inb } from '../world/index';
import { NG, UNITS } from '../rules/index';

const N = W * H;
const TILE_LISTS = ['t', 'k', 'f', 'w', 'riv', 'road', 'plow'] as const;

type Rec = Record<string, unknown>;

const isRec = (v: unknown): v is Rec => typeof v === 'object' && v !== null && !Array.isArray(v);
const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
const isInt = (v: unknown): v is number => Number.isInteger(v);
const numList = (v: unknown, n: number): boolean => Array.isArray(v) && v.length === n && v.every(isNum);
const onTile = (r: Rec): boolean => isInt(r.x) && isInt(r.y) && inb(r.x, r.y);

/** null when g can be bound, else what is wrong with it. */
export function checkGame(g: unknown): string | null {
  if (!isRec(g)) return 'Das ist kein Spielstand.';
  if (g.v !== 1) return 'Dieser Spielstand stammt aus einer unbekannten Fassung.';
  const fault = checkHead(g) ?? checkMap(g.map) ?? checkNations(g.nations) ?? checkPieces(g);
  return fault === null ? null : `Der Spielstand ist beschädigt: ${fault}.`;
}

function checkHead(g: Rec): string | null {
  if (!isRec(g.rng) || !isInt(g.rng.s)) return 'Zufallsgenerator';
  for (const key of ['seed', 'year', 'season', 'turn', 'diff', 'next']) if (!isInt(g[key])) return `Feld ${key}`;
  // −1: no human seat, all four nations are computer players.
  if (!isInt(g.human) || g.human < -1 || g.human > 3) return 'Spielernation';
  if (!isNum(g.pace) || g.pace <= 0) return 'Spieltempo';
  if (!Array.isArray(g.news)) return 'Nachrichten';
  if (!Array.isArray(g.tribes) || g.tribes.length !== 8 || !g.tribes.every(isRec)) return 'Stämme';
  return null;
}

function checkMap(m: unknown): string | null {
  if (!isRec(m) || m.W !== W || m.H !== H) return 'Karte';
  for (const key of TILE_LISTS) if (!numList(m[key], N)) return 'Karte';
  if (!Array.isArray(m.res) || m.res.length !== N || !m.res.every((r) => r === null || typeof r === 'string')) {
    return 'Karte';
  }
  if (!isRec(m.ruin) || !numList(m.coast, H)) return 'Karte';
  if (!Array.isArray(m.starts) || m.starts.length !== 4 || !m.starts.every((s) => isRec(s) && onTile(s))) {
    return 'Startplätze';
  }
  return null;
}

function checkNations(list: unknown): string | null {
  if (!Array.isArray(list) || list.length !== 4) return 'Nationen';
  for (const n of list) {
    if (!isRec(n) || !isNum(n.gold) || !Array.isArray(n.fathers) || !Array.isArray(n.pool)) return 'Nationen';
    if (!numList(n.seen, N) || !numList(n.price, NG) || !numList(n.rel, 4)) return 'Nationen';
    if (!Array.isArray(n.tribe) || n.tribe.length !== 8 || !isRec(n.start)) return 'Nationen';
  }
  return null;
}

// Units, colonies and villages: each where the map has room for it, one settlement per
// tile, and every id below the next free one so a new piece cannot take an old id.
function checkPieces(g: Rec): string | null {
  const next = g.next as number;
  if (!isRec(g.units)) return 'Einheiten';
  for (const [key, u] of Object.entries(g.units)) {
    if (!isRec(u) || !isInt(u.id) || String(u.id) !== key || u.id >= next) return 'Einheiten';
    if (!isInt(u.n) || typeof u.t !== 'string' || !Object.hasOwn(UNITS, u.t) || !isInt(u.x) || !isInt(u.y)) return 'Einheiten';
    if (!u.in && !u.eu && !inb(u.x, u.y)) return 'Einheiten';
  }
  const taken = new Set<number>();
  const settle = (list: unknown, what: string, sound: (s: Rec) => boolean): string | null => {
    if (!Array.isArray(list)) return what;
    for (const s of list) {
      if (!isRec(s) || !isInt(s.id) || s.id >= next || !onTile(s) || !sound(s)) return what;
      const i = (s.y as number) * W + (s.x as number);
      if (taken.has(i)) return what;
      taken.add(i);
    }
    return null;
  };
  const colony = (c: Rec): boolean => isInt(c.n) && Array.isArray(c.p) && numList(c.s, NG) && isRec(c.b);
  const village = (v: Rec): boolean => isInt(v.tribe) && v.tribe >= 0 && v.tribe < 8 && Array.isArray(v.want);
  return settle(g.colonies, 'Kolonien', colony) ?? settle(g.villages, 'Dörfer', village);
}
