// The tribes' turn: each tribe's mood toward every nation it knows (calming, pressure
// of settlers, wars begun and ended, treaty goods, converts), its villages growing and
// raising warriors, and its warriors marching on enemy colonies or roaming near home.
import { GI, GOODS, TRIBES, type UnitKey } from '../rules/index';
import { DIRS, dist, idx, inb, type Point } from '../world/index';
import { angerTribe } from './actions';
import { startTribeWar } from './diplomacy';
import { maxMoves } from './movecost';
import { atWarWithKing, crownOf, europeanNation, tribeNation } from './nations';
import { has, nCols, nearestColony, note } from './queries';
import { G, R, colAt, unitsAt, vilAt } from './state';
import { moveUnit } from './step';
import { isLand } from './tiles';
import { addVillage } from './tribes';
import { addUnit } from './units';
import { villageStock } from './villagetrade';
import { walkTo } from './walk';
import type { Colony, NationNo, TribeStanding, Unit, Village } from './types';

const FURS = GI.furs;
const MOUNTAIN = 2;
const ARCTIC = 8;
// How far warriors look for a colony to attack, and how far from home they go for it.
const TARGET_RANGE = 9;
const HOME_RANGE = 12;
const CROWN_RANGE = 8;
const ROAM = 3;
// A convert walks to a colony of its mission's nation no farther than this.
const CONVERT_RANGE = 12;

/** Once per game turn: every tribe that still has villages acts, tribe 0 first. */
export function tribesTurn(): void {
  for (let k = 0; k < TRIBES.length; k++) {
    const villages = G.villages.filter((v) => v.tribe === k);
    if (villages.length === 0) continue;
    const warriors = Object.values(G.units).filter((u) => u.n === tribeNation(k));
    for (let n = 0; n < 4; n++) {
      const s = europeanNation(n)?.tribe[k];
      if (s?.met) moodToward(k, n, s, villages);
    }
    villagesGrow(k, villages, warriors);
    for (const u of warriors) if (!u.dead && G.units[u.id] === u) warriorMove(k, u);
  }
}

/** The tribe's standing with nation n changes by a turn of peace or war. */
function moodToward(k: number, n: NationNo, s: TribeStanding, villages: Village[]): void {
  const tribe = TRIBES[k]!;
  const missions = villages.filter((v) => v.mission?.n === n);
  s.anger = Math.max(0, s.anger - (s.ally ? 0.5 : 0.22) - 0.12 * missions.length);
  let pressure = 0;
  for (const c of nCols(n)) {
    for (const v of villages) {
      const d = dist(c, v);
      if (d <= 3) pressure += (4 - d) * 0.035 * Math.sqrt(c.p.length);
    }
  }
  if (pressure > 0) angerTribe(k, n, Math.min(0.9, pressure));
  if (s.war) {
    s.warAge = (s.warAge ?? 0) + 1;
    if (s.anger < 35 && s.warAge > 15) {
      s.war = 0;
      note(n, 'good', `Die ${tribe.n} wollen wieder Frieden.`);
    }
  } else if (s.anger > 82) {
    const chance = tribe.goal === 'war' ? 0.12 : tribe.goal === 'land' ? 0.07 : 0.04;
    if (R() < chance) {
      startTribeWar(n, k);
      const first = villages[0]!;
      note(n, 'bad', `Die ${tribe.n} graben das Kriegsbeil gegen uns aus!`, first.x, first.y, { now: 1 });
    }
  }
  if (s.joint && G.turn > s.joint.until) s.joint = null;
  if (s.treaty && G.turn % 6 === 0) deliver(k, n, villages);
  if (missions.length > 0 && !s.war) convert(n, missions);
}

// Treaty goods go to the nation's colony nearest the tribe's first village; without a colony there is nobody to receive them.
function deliver(k: number, n: NationNo, villages: Village[]): void {
  const c = nearestColony(n, villages[0]!);
  if (!c) return;
  const from = R.pick(villages)!;
  const good = villageStock(from)[0]?.[0] ?? FURS;
  c.s[good] = (c.s[good] ?? 0) + 25;
  note(n, 'trade', `Die ${TRIBES[k]!.n} liefern 25 ${GOODS[good]!.n} nach ${c.name}.`, c.x, c.y);
}

// A convert needs a colony near enough to go to; else the village keeps its people.
function convert(n: NationNo, missions: Village[]): void {
  const twice = has(n, 'almavinde') ? 2 : 1;
  for (const v of missions) {
    if (v.pop <= 1) continue;
    if (R() >= (v.mission!.ex ? 0.03 : 0.015) * twice) continue;
    const c = nearestColony(n, v, CONVERT_RANGE);
    if (!c) continue;
    addUnit(n, 'colonist', c.x, c.y, { prof: has(n, 'vantollo') ? 'free' : 'convert' });
    v.pop = Math.max(1, v.pop - 0.34);
    note(n, 'good', `${c.name}: Ein Bekehrter schließt sich uns an.`, c.x, c.y);
  }
}

/** Villages grow, land-hungry tribes found new ones, and each village raises its warriors. */
function villagesGrow(k: number, villages: Village[], warriors: Unit[]): void {
  const tribe = TRIBES[k]!;
  const count = new Map<number, number>();
  for (const u of warriors) if (u.home !== undefined) count.set(u.home, (count.get(u.home) ?? 0) + 1);
  for (const v of villages) {
    v.grow += 1;
    if (v.grow > 24) {
      v.grow = 0;
      if (v.pop < v.max) v.pop = Math.min(v.max, v.pop + 1);
      else if (tribe.goal === 'land' && tribeVillages(k) < tribe.nv + 2 && R() < 0.15) newVillage(k, v);
    }
    const have = count.get(v.id) ?? 0;
    if (have < Math.max(1, Math.round(v.pop / 3)) && R() < 0.12) raiseWarrior(v);
  }
}

function tribeVillages(k: number): number {
  let n = 0;
  for (const v of G.villages) if (v.tribe === k) n++;
  return n;
}

/** A tile three steps out from v in one of the eight directions, drawn among those fit to settle. */
function newVillage(k: number, v: Village): Village | null {
  const fit: Point[] = [];
  for (const [dx, dy] of DIRS) {
    const x = v.x + 3 * dx;
    const y = v.y + 3 * dy;
    if (!inb(x, y)) continue;
    const i = idx(x, y);
    if (!isLand(i) || G.map.k[i] === MOUNTAIN || G.map.t[i] === ARCTIC || unitsAt(x, y).length > 0) continue;
    if (settledWithin(x, y, 2)) continue;
    fit.push({ x, y });
  }
  // With no fit tile there is nothing to choose, and no draw is spent on it.
  const at = fit.length > 0 ? R.pick(fit) : undefined;
  return at ? addVillage(k, at.x, at.y, false) : null;
}

function settledWithin(x: number, y: number, r: number): boolean {
  for (let yy = y - r; yy <= y + r; yy++) {
    for (let xx = x - r; xx <= x + r; xx++) {
      if (inb(xx, yy) && (vilAt(idx(xx, yy)) || colAt(idx(xx, yy)))) return true;
    }
  }
  return false;
}

function raiseWarrior(v: Village): Unit {
  const type: UnitKey =
    v.horses > 0 && v.arms > 0 ? 'mountedwarrior' : v.horses > 0 ? 'mountedbrave' : v.arms > 0 ? 'armedbrave' : 'brave';
  if (v.arms > 0) v.arms -= 1;
  return addUnit(v.tribe + 4, type, v.x, v.y, { home: v.id });
}

/** One warrior's turn: march on the nearest enemy colony or crown troops, else roam near home. */
function warriorMove(k: number, u: Unit): void {
  u.mv = maxMoves(u);
  let home = u.home !== undefined ? G.villages.find((v) => v.id === u.home) : undefined;
  if (!home) {
    home = G.villages.find((v) => v.tribe === k);
    if (home) u.home = home.id;
    return;
  }
  const target = colonyTarget(k, u, home) ?? crownTarget(k, u);
  if (target) {
    walkTo(u, target.x, target.y, true);
    return;
  }
  if (R() >= 0.5) return;
  const free: Point[] = [];
  for (const [dx, dy] of DIRS) {
    const x = u.x + dx;
    const y = u.y + dy;
    if (!inb(x, y) || dist({ x, y }, home) > ROAM) continue;
    const i = idx(x, y);
    if (isLand(i) && unitsAt(x, y).length === 0 && !colAt(i) && !vilAt(i)) free.push({ x, y });
  }
  const to = free.length > 0 ? R.pick(free) : undefined;
  if (to) moveUnit(u, to.x, to.y, 3);
}

/** Whether the tribe's warriors fight nation n: a war of its own, or a joint war some ally asked for. */
function enemyOf(k: number, n: NationNo): boolean {
  if (europeanNation(n)?.tribe[k]?.war) return true;
  return G.nations.some((m) => m.tribe[k]?.joint?.n === n);
}

function colonyTarget(k: number, u: Unit, home: Village): Colony | null {
  let best: Colony | null = null;
  let bestD = TARGET_RANGE;
  for (let n = 0; n < 4; n++) {
    if (!enemyOf(k, n)) continue;
    for (const c of nCols(n)) {
      const d = dist(c, u);
      if (d < bestD && dist(c, home) < HOME_RANGE) {
        best = c;
        bestD = d;
      }
    }
  }
  return best;
}

/** The crown's troops on land near u, of a crown at war with rebels who are allied with the tribe. */
function crownTarget(k: number, u: Unit): Unit | null {
  let best: Unit | null = null;
  let bestD = CROWN_RANGE + 1;
  for (let n = 0; n < 4; n++) {
    if (!atWarWithKing(n) || !G.nations[n]?.tribe[k]?.ally) continue;
    for (const c of Object.values(G.units)) {
      if (c.n !== crownOf(n) || c.in || c.eu || !isLand(idx(c.x, c.y))) continue;
      const d = dist(c, u);
      if (d < bestD) {
        best = c;
        bestD = d;
      }
    }
  }
  return best;
}
