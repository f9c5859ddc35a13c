// How a fight is decided: two lists of named percentage modifiers, two strengths and
// the attacker's chance, and who stands up to defend a tile — including the armed
// townspeople of a colony and the warriors of a village, who are no units of their own.
import { BI, FATHERS, FI, GI, TRIBES, UNITS, VILLAGE_NAME } from '../rules/index';
import { idx } from '../world/index';
import { sol } from './colony';
import { pathBonus } from './congress';
import { advantage, isEuropean, isKing, isTribe, tribeNation } from './nations';
import { has } from './queries';
import { colAt, unitsAt, vilAt } from './state';
import { terr } from './tiles';
import { holdsUsed } from './units';
import type { Colony, NationNo, Unit, Village } from './types';

/** A modifier as the fight window lists it: German label and percent. */
export type Modifier = [label: string, percent: number];

export interface CombatResult {
  /** Base attack and defence, after the damage penalty. */
  a: number;
  d: number;
  /** The attacker's and the defender's modifiers, in the order they were added. */
  A: Modifier[];
  Z: Modifier[];
  fa: number;
  fd: number;
  /** The attacker's chance to win. */
  p: number;
}

/**
 * The colony's townspeople or the village's warriors taking up the fight. Never filed
 * in the unit table and without an id, so nothing can move, promote or remove them.
 */
export interface VirtualDefender extends Pick<Unit, 'n' | 't' | 'x' | 'y' | 'mv' | 'prof' | 'ord'> {
  /** Set on a colony's townspeople, with whether they took up stored muskets. */
  militia?: 1;
  armed?: boolean;
  colony?: Colony;
  village?: Village;
}

/** Anyone who can stand in a fight. */
export type Fighter = Unit | VirtualDefender;

const MILITARY_PATH = 2;
const FULL_MOVE = 3;
const MUSKETS_TO_ARM = 50;

/** Whether the fighter is a real unit (it has an id), not a colony's or village's stand-in. */
export function isRealUnit(f: Fighter): f is Unit {
  return 'id' in f;
}

/** The technology level of the village's tribe, 0 to 3. */
export function tech(v: Village): number {
  return TRIBES[v.tribe]?.tech ?? 0;
}

/** The colony's own townspeople; armed with a founding father's call to arms and muskets in store. */
export function colonyDefender(c: Colony): VirtualDefender {
  const armed = has(c.n, 'quorridge') && (c.s[GI.muskets] ?? 0) >= MUSKETS_TO_ARM;
  return { n: c.n, t: armed ? 'soldier' : 'colonist', x: c.x, y: c.y, mv: FULL_MOVE, prof: 'free', ord: null, militia: 1, armed, colony: c };
}

/** The village's warriors; they carry muskets once the village holds more than one stock. */
export function villageDefender(v: Village): VirtualDefender {
  return { n: tribeNation(v.tribe), t: v.arms > 1 ? 'armedbrave' : 'brave', x: v.x, y: v.y, mv: FULL_MOVE, prof: 'free', ord: null, village: v };
}

const crownOrEuropean = (n: NationNo): boolean => isEuropean(n) || isKing(n);
const isVeteran = (f: Fighter): boolean => f.prof === 'soldier' && (f.t === 'soldier' || f.t === 'dragoon');
const damaged = (f: Fighter): boolean => f.t === 'artillery' && isRealUnit(f) && !!f.dmg;
const sum = (list: Modifier[]): number => list.reduce((s, m) => s + m[1], 0);

/** Decides nothing: it prices the fight between attacker and defender, as the fight window shows it. */
export function combat(att: Fighter, def: Fighter): CombatResult {
  const U = UNITS[att.t];
  const V = UNITS[def.t];
  const naval = U.sea === 1;
  const a = U.a - (damaged(att) ? 2 : 0);
  const d = V.d - (damaged(def) ? 2 : 0);
  const A: Modifier[] = [];
  const Z: Modifier[] = [];
  const i = idx(def.x, def.y);
  const village = vilAt(i);

  if (!naval) A.push(['Angriff', 50]);
  if (isVeteran(att)) A.push(['Veteran', 50]);
  if (isVeteran(def)) Z.push(['Veteran', 50]);
  if (!naval && att.mv > 0 && att.mv < FULL_MOVE) A.push(['Erschöpfung', att.mv === 2 ? -33 : -67]);
  const privateerBonus = FATHERS[FI.marsquey]!.n;
  if (att.t === 'privateer' && has(att.n, 'marsquey')) A.push([privateerBonus, 50]);
  if (def.t === 'privateer' && has(def.n, 'marsquey')) Z.push([privateerBonus, 50]);
  const milA = pathBonus(att.n, MILITARY_PATH);
  const milZ = pathBonus(def.n, MILITARY_PATH);
  if (milA !== 0) A.push(['Gründerväter: Militär', milA]);
  if (milZ !== 0) Z.push(['Gründerväter: Militär', milZ]);
  // The nations' own strengths: Spain's against villages and other powers, England's at sea.
  const advA = advantage(att.n);
  const advZ = advantage(def.n);
  if (advA.villageAttack && isTribe(def.n) && village) A.push(['Spanier gegen Indianerdorf', advA.villageAttack]);
  if (naval && advA.sea && crownOrEuropean(def.n)) A.push(['Englische Seemacht', advA.sea]);
  if (naval && advZ.sea && crownOrEuropean(att.n)) Z.push(['Englische Seemacht', advZ.sea]);
  if (advA.nations && crownOrEuropean(def.n)) A.push(['Spanier gegen andere Nationen', advA.nations]);
  if (advZ.nations && crownOrEuropean(att.n)) Z.push(['Spanier gegen andere Nationen', advZ.nations]);
  if (naval) {
    // Virtual defenders never fight at sea, so both sides here are ships.
    const loadA = isRealUnit(att) ? holdsUsed(att) : 0;
    const loadZ = isRealUnit(def) ? holdsUsed(def) : 0;
    if (loadA) A.push(['Beladung', -5 * loadA]);
    if (loadZ) Z.push(['Beladung', -5 * loadZ]);
  } else {
    landModifiers(att, def, i, village, A, Z);
  }

  const fa = a * Math.max(0.1, 1 + sum(A) / 100);
  const fd = d * Math.max(0.1, 1 + sum(Z) / 100);
  return { a, d, A, Z, fa, fd, p: fa <= 0 ? 0 : fa / (fa + fd) };
}

function landModifiers(att: Fighter, def: Fighter, i: number, village: Village | null, A: Modifier[], Z: Modifier[]): void {
  const colony = colAt(i);
  if (colony) {
    const level = colony.b.fort ?? 0;
    const fort = level > 0 ? BI.fort.lv[level - 1] : undefined;
    if (fort) Z.push([fort.n, fort.def ?? 0]);
    else Z.push(['Kolonie', 50]);
    const s = sol(colony);
    if (isKing(att.n)) {
      if (s > 0) Z.push(['Freiheitsbewegung', Math.round(s * 50)]);
      // Listed even at 0, so the player sees that a colony of rebels gives the crown nothing.
      A.push(['Königstreue in der Kolonie', Math.round((1 - s) * 50)]);
    }
    if (isTribe(att.n) && def.t === 'artillery') Z.push(['Artillerie gegen Überfall', 100]);
  } else if (village) {
    const t = tech(village);
    Z.push([VILLAGE_NAME[t] ?? 'Dorf', (t >= 2 ? 100 : 50) * (village.cap ? 2 : 1)]);
  } else {
    const T = terr(i);
    // Warriors, and rebels against the crown's columns, know how to use the cover themselves.
    const ambush = isTribe(att.n) || (isKing(def.n) && isEuropean(att.n));
    if (T.def > 0 && ambush) A.push([`Hinterhalt: ${T.n}`, T.def]);
    else if (T.def > 0) Z.push([T.n, T.def]);
    if (att.t === 'artillery') A.push(['Artillerie im offenen Feld', -75]);
    if (def.t === 'artillery') Z.push(['Artillerie im offenen Feld', -75]);
  }
  if (def.ord === 'fort') Z.push(['Verschanzt', 50]);
}

/**
 * Who defends tile (x, y) against the attacker: the strongest unit of the attacker's own
 * element (ships meet only ships), a treasure train only when nothing else stands there,
 * and, on land, a colony's townspeople when no soldier holds it or a village's warriors.
 */
export function bestDefender(x: number, y: number, att: Fighter): Fighter | null {
  const sea = UNITS[att.t].sea;
  let best: Unit | null = null;
  let bestFd = -Infinity;
  let first: Unit | null = null;
  for (const u of unitsAt(x, y)) {
    if (UNITS[u.t].sea !== sea) continue;
    first ??= u;
    if (u.t === 'treasure') continue;
    const fd = combat(att, u).fd;
    if (fd > bestFd) {
      bestFd = fd;
      best = u;
    }
  }
  best ??= first;
  if (sea) return best;
  const i = idx(x, y);
  const colony = colAt(i);
  if (colony && (!best || !UNITS[best.t].mil)) return colonyDefender(colony);
  const village = vilAt(i);
  if (village && !best) return villageDefender(village);
  return best;
}
