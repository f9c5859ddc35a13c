// The pieces of a game read from storage or a file: every unit, colony and village with
// known types, professions, jobs and goods, each where the map has room for it, ids
// unique and below the next free one, and carriers and passengers that name each other.
import { BI, JOBS, NG, UNITS, type BuildingId } from '../rules/index';
import { H, W, inb } from '../world/index';
import {
  intIn, intList, isInt, isNation, isNum, isPoint, isProf, isRec, isStr, numFrom, numRecord, opt, type Rec,
} from './checkkit';

const N = W * H;
const EU_PLACES: readonly unknown[] = ['dock', 'port', 'to', 'from', 0];
const ORDERS: readonly unknown[] = ['fort', 'sentry', 'goto', 'auto', 'plow', 'road'];
const UNIT_NUMBERS = ['eta', 'rep', 'tools', 'val', 'dmg', 'skip', 'w', 'face', 'home', 'raid', 'nolearn', 'wait', 'dir', 'drop', 'dead'];

const isLot = (l: unknown): boolean => isRec(l) && intIn(l.g, 0, NG - 1) && isNum(l.q) && l.q >= 0 && l.q <= 100;
const isItem = (q: unknown): boolean => isStr(q) && (Object.hasOwn(UNITS, q) || Object.hasOwn(BI, q));

/** null when the units, colonies and villages are sound, else what is wrong. */
export function checkPieces(g: Rec): string | null {
  const next = g.next as number;
  const map = g.map as Rec;
  const water = map.w as number[];
  const ids = new Set<number>();
  const fresh = (id: unknown): boolean => {
    if (!isInt(id) || id < 1 || id >= next || ids.has(id)) return false;
    ids.add(id);
    return true;
  };
  // One settlement per tile, colony or village.
  const taken = new Set<number>();
  return (
    checkUnits(g.units, fresh) ??
    checkPlaces(g.colonies, ['Kolonien', 'Kolonie'], colonySound, fresh, water, taken) ??
    checkPlaces(g.villages, ['Dörfer', 'Dorf'], villageSound, fresh, water, taken)
  );
}

function checkUnits(units: unknown, fresh: (id: unknown) => boolean): string | null {
  if (!isRec(units)) return 'Einheiten';
  for (const [key, u] of Object.entries(units)) {
    if (!isRec(u) || !fresh(u.id) || String(u.id) !== key || !unitSound(u)) return `Einheit ${key}`;
  }
  // A passenger names its carrier and the carrier lists it, both ways.
  for (const [key, u] of Object.entries(units as Record<string, Rec>)) {
    const pax = (u.pax ?? []) as number[];
    const lots = ((u.hold ?? []) as unknown[]).length;
    if (pax.length + lots > (UNITS[u.t as keyof typeof UNITS].hold)) return `Einheit ${key} (Laderaum)`;
    if (new Set(pax).size !== pax.length) return `Einheit ${key} (Passagiere)`;
    for (const p of pax) if ((units as Record<string, Rec>)[p]?.in !== u.id) return `Einheit ${key} (Passagiere)`;
    if (u.in) {
      const carrier = (units as Record<string, Rec>)[String(u.in)];
      if (!carrier || carrier.in || !((carrier.pax ?? []) as number[]).includes(u.id as number)) return `Einheit ${key} (Schiff)`;
    }
  }
  return null;
}

function unitSound(u: Rec): boolean {
  if (!isNation(u.n) || !isStr(u.t) || !Object.hasOwn(UNITS, u.t) || !isProf(u.prof)) return false;
  if (!isInt(u.x) || !isInt(u.y) || !numFrom(u.mv, 0)) return false;
  if (u.ord !== null && !ORDERS.includes(u.ord)) return false;
  if (!opt(u, 'in', (v) => isInt(v) && v >= 0) || !opt(u, 'eu', (v) => EU_PLACES.includes(v))) return false;
  // On the map means on a tile of it.
  if (!u.in && !u.eu && !inb(u.x, u.y)) return false;
  if (!opt(u, 'hold', (h) => Array.isArray(h) && h.every(isLot))) return false;
  if (!opt(u, 'pax', (p) => Array.isArray(p) && p.every(isInt))) return false;
  for (const key of UNIT_NUMBERS) if (!opt(u, key, isNum)) return false;
  if (!opt(u, 'ret', isPoint) || !opt(u, 'goal', goal) || !opt(u, 'path', route, true)) return false;
  if (!opt(u, 'site', (s) => isPoint(s) && isNum((s as Rec).t)) || !opt(u, 'wk', isStr, true)) return false;
  return opt(u, 'last', isInt, true) && opt(u, 'to', isInt, true);
}

function goal(v: unknown): boolean {
  return isPoint(v) && opt(v as Rec, 'eu', isNum);
}

function route(v: unknown): boolean {
  return isRec(v) && intIn(v.g, 0, N - 1) && Array.isArray(v.p) && v.p.every((i) => intIn(i, 0, N - 1));
}

// Colonies and villages alike: each sound, of an id not seen before, alone on a land tile.
function checkPlaces(
  list: unknown, [all, one]: [string, string], sound: (r: Rec) => boolean,
  fresh: (id: unknown) => boolean, water: number[], taken: Set<number>,
): string | null {
  if (!Array.isArray(list)) return all;
  for (const c of list) {
    if (!isRec(c) || !fresh(c.id) || !isPoint(c) || !sound(c)) return `${one} ${String((c as Rec)?.id)}`;
    const i = (c.y as number) * W + (c.x as number);
    if (taken.has(i) || water[i] !== 0) return `${one} ${String(c.id)} (Feld)`;
    taken.add(i);
  }
  return null;
}

function colonySound(c: Rec): boolean {
  if (!isNation(c.n) || !intIn(c.n0, 0, 3) || !isStr(c.name)) return false;
  if (!Array.isArray(c.p) || !c.p.every(colonist)) return false;
  if (!Array.isArray(c.s) || c.s.length !== NG || !c.s.every((v) => isNum(v) && v >= 0)) return false;
  if (!isRec(c.b) || !Object.entries(c.b).every(([k, v]) => Object.hasOwn(BI, k) && intIn(v, 0, BI[k as BuildingId].lv.length))) {
    return false;
  }
  if (!Array.isArray(c.q) || !c.q.every(isItem)) return false;
  if (!['ham', 'lib', 'auto', 'born'].every((k) => isNum(c[k])) || !numRecord(c.sellOn)) return false;
  if (!opt(c, 'keep', numRecord) || !opt(c, 'goal', numRecord) || !opt(c, 'warnT', isNum) || !opt(c, 'noWood', isNum)) return false;
  return opt(c, 'held', (h) => intIn(h, 0, 3));
}

function colonist(p: unknown): boolean {
  return (
    isRec(p) && isProf(p.prof) && (p.job === null || intIn(p.job, 0, JOBS.length - 1)) &&
    (p.tile === null || intIn(p.tile, 0, 7)) && opt(p, 'y', isNum) && opt(p, 'tt', isNum) && opt(p, 'keep', isNum)
  );
}

function villageSound(v: Rec): boolean {
  if (!intIn(v.tribe, 0, 7) || !isProf(v.skill)) return false;
  if (!['cap', 'pop', 'max', 'arms', 'horses', 'taught', 'visited', 'grow'].every((k) => numFrom(v[k], 0))) return false;
  if (!Array.isArray(v.want) || v.want.length < 1 || v.want.length > 3 || !intList(v.want, v.want.length, 0, NG - 1)) return false;
  if (v.mission !== null && !(isRec(v.mission) && isNation(v.mission.n) && isNum(v.mission.ex))) return false;
  return opt(v, 'sat', isNum) && opt(v, 'bought', isNum);
}
