// An attack and what follows from it: the draw, the tribes' anger and war, promotion,
// captured goods and colonists, sunk and damaged ships, fallen villages and colonies,
// the news of the fight and the crown's war will.
import { GI, NATIONS, TRIBES, UNITS, type UnitKey } from '../rules/index';
import { idx } from '../world/index';
import { angerTribe } from './actions';
import { captureColony, destroyVillage, liberate, raidColony } from './capture';
import { bestDefender, combat, isRealUnit, type CombatResult, type Fighter } from './combat';
import { loadGood, unloadGood } from './cargo';
import { declareWar } from './diplomacy';
import { warWill } from './independence';
import { atWarWithKing, europeanNation, isEuropean, isKing, isTribe, kingOf, tribeOf } from './nations';
import { unitName } from './names';
import { placeUnit } from './placing';
import { has, isHuman, note } from './queries';
import { G, R, fileUnit, unitsAt, vilAt } from './state';
import { addUnit, cargoUnits, removeUnit } from './units';
import type { NationNo, Unit } from './types';

/** The record of a fight, kept in its news entry. */
export interface FightRecord {
  ok: true;
  kind: 'combat';
  /** The attacker won. */
  win: boolean;
  r: CombatResult;
  at: UnitKey;
  an: NationNo;
  dt: UnitKey;
  dn: NationNo;
  x: number;
  y: number;
  /** The consequences, sentence by sentence, each beginning with a blank. */
  text: string;
  /** Gold value of a fallen village's treasure. */
  loot?: number;
  /** Id of a captured colony. */
  captured?: number;
}

const VETERAN_CHANCE = 0.33;
const SINK_CHANCE = 0.5;
const LOSER_SINKS = 0.4;
const VILLAGE_ARMS_CHANCE = 0.5;
const MUSKETS = 50;
const SEA_FIGHT_MOVES = 3;

/** The German name of a side: a nation's people, a tribe, or the crown's troops. */
export function sideLabel(n: NationNo): string {
  if (isEuropean(n)) return NATIONS[n]!.adj;
  if (isTribe(n)) return TRIBES[tribeOf(n)]!.n;
  return isKing(n) ? 'Königstruppen' : '';
}

/** The fight as one line of news: who attacked whom, the outcome, and what followed. */
export function fightText(f: FightRecord): string {
  const outcome = f.win ? 'Sieg der Angreifer' : 'Angriff abgewehrt';
  const more = f.text.trim();
  return `${sideLabel(f.an)} (${UNITS[f.at].n}) greifen ${sideLabel(f.dn)} (${UNITS[f.dt].n}) an: ${outcome}.` +
    (more ? ` ${more}` : '');
}

/** The ship on the tile that stands up to an attack from the sea: the sturdiest, the first among equals. */
export function shipDefender(u: Unit, x: number, y: number): Unit | null {
  let best: Unit | null = null;
  for (const s of unitsAt(x, y)) {
    if (s.n === u.n || !UNITS[s.t].sea) continue;
    if (!best || UNITS[s.t].d > UNITS[best.t].d) best = s;
  }
  return best;
}

/** A soldier or dragoon not yet a veteran becomes one after a fight it won: always with the father of the army, else by chance. */
function promote(f: Fighter): boolean {
  if ((f.t !== 'soldier' && f.t !== 'dragoon') || f.prof === 'soldier') return false;
  if (!has(f.n, 'kelvaste') && R() >= VETERAN_CHANCE) return false;
  f.prof = 'soldier';
  return true;
}

/** Unit u attacks tile (x, y); refused as "blocked" when nobody there will fight it. */
export function attack(u: Unit, x: number, y: number): FightRecord | { ok: false; kind: 'blocked' } {
  const naval = UNITS[u.t].sea === 1;
  const def = u.dead || UNITS[u.t].a <= 0 ? null : naval ? shipDefender(u, x, y) : bestDefender(x, y, u);
  if (!def || def.n === u.n) return { ok: false, kind: 'blocked' };
  const r = combat(u, def);
  const win = R() < r.p;
  const fight: FightRecord = { ok: true, kind: 'combat', win, r, at: u.t, an: u.n, dt: def.t, dn: def.n, x, y, text: '' };
  const village = vilAt(idx(x, y));
  const stand = isRealUnit(def) ? null : def;

  if (isEuropean(u.n) && isTribe(def.n)) provokeTribe(u.n, tribeOf(def.n), village ? 22 : 10);
  if (isEuropean(u.n) && u.t !== 'privateer' && isEuropean(def.n) && (G.nations[u.n]?.rel[def.n] ?? 0) >= 0) {
    declareWar(u.n, def.n);
  }

  if (win) {
    if (promote(u)) fight.text += ' Unsere Truppe ist jetzt Veteran.';
    if (naval && isRealUnit(def)) {
      seizeCargo(u, def);
      if (R() < SINK_CHANCE) {
        def.hold = [];
        sinkShip(def, fight);
      } else {
        damageShip(def, fight);
      }
      u.mv = Math.max(0, u.mv - SEA_FIGHT_MOVES);
    } else if (stand?.village) {
      const v = stand.village;
      v.pop = Math.max(0, v.pop - 1);
      v.arms = Math.max(0, v.arms - 1);
      // Growth leaves fractions of an inhabitant: a village needs one whole warrior left to stand.
      if (v.pop < 1) destroyVillage(u, v, fight);
      else fight.text = ` Das Dorf hat noch ${Math.floor(v.pop)} Verteidiger.` + fight.text;
      u.mv = 0;
    } else if (stand?.colony) {
      const c = stand.colony;
      if (stand.armed) c.s[GI.muskets] = Math.max(0, (c.s[GI.muskets] ?? 0) - MUSKETS);
      if (isTribe(u.n)) raidColony(u, c, fight);
      else if (isKing(c.n) && c.held === u.n) liberate(u, c);
      else captureColony(u, c, fight);
      u.mv = 0;
    } else if (isRealUnit(def)) {
      loseFight(def, u, fight);
      u.mv = Math.max(0, u.mv - SEA_FIGHT_MOVES);
    }
  } else {
    u.mv = 0;
    if (naval) {
      if (u.t === 'caravel' || R() < LOSER_SINKS) sinkShip(u, fight);
      else damageShip(u, fight);
    } else {
      loseFight(u, isRealUnit(def) ? def : null, fight);
      if (village && R() < VILLAGE_ARMS_CHANCE) village.arms += 1;
    }
    // Townspeople and warriors fight as no one in particular: only a real defender earns the rank.
    if (isRealUnit(def) && !def.dead) promote(def);
  }

  if (isHuman(u.n) || isHuman(def.n)) {
    note(G.human, win === isHuman(u.n) ? 'good' : 'bad', fightText(fight), x, y, { fight, now: 1 });
  }
  if (isKing(u.n) && !win) warWill(kingOf(u.n), -1.2);
  if (isKing(def.n) && win) {
    warWill(kingOf(def.n), -1.6);
    if (naval) warWill(kingOf(def.n), -5);
  }
  return fight;
}

/** A European nation strikes a tribe: anger, war, and the tribes of the league take offence. */
function provokeTribe(n: NationNo, tribe: number, anger: number): void {
  angerTribe(tribe, n, anger);
  const standing = G.nations[n]?.tribe[tribe];
  if (standing) {
    if (!standing.war) {
      standing.war = 1;
      standing.treaty = 0;
      standing.ally = 0;
    }
    standing.warAge = 0;
  }
  if (TRIBES[tribe]?.goal === 'war') return;
  TRIBES.forEach((t, k) => {
    if (k !== tribe && t.goal === 'league') angerTribe(k, n, 5);
  });
}

/** The winning ship takes over the loser's goods lots as far as its hold has room. */
function seizeCargo(u: Unit, loser: Unit): void {
  if (!(UNITS[u.t].hold > 0) || !loser.hold) return;
  for (const lot of [...loser.hold]) {
    const got = loadGood(u, lot.g, lot.q);
    if (got > 0) unloadGood(loser, lot.g, got);
  }
}

/** What becomes of the beaten side of a land fight; winner is null against townspeople or warriors. */
export function loseFight(loser: Unit, winner: Unit | null, fight: FightRecord): void {
  const t = loser.t;
  const beaten = (to: UnitKey, clearOrder = true): void => {
    loser.t = to;
    loser.mv = 0;
    if (clearOrder) loser.ord = null;
  };
  if (t === 'dragoon') {
    beaten('soldier');
    fight.text += ' Die Dragoner verlieren ihre Pferde.';
  } else if (t === 'contcav') {
    beaten('continental');
  } else if (t === 'cavalry' && R() < 0.5) {
    beaten('regular');
  } else if (t === 'mountedwarrior') {
    beaten('armedbrave', false);
  } else if (t === 'artillery' && !loser.dmg) {
    beaten('artillery');
    loser.dmg = 1;
    fight.text += ' Die Artillerie ist beschädigt.';
  } else if ((t === 'soldier' || t === 'continental') && isEuropean(loser.n) && winner && isTribe(winner.n)) {
    removeUnit(loser);
    if (winner.t === 'brave' && R() < 0.5) winner.t = 'armedbrave';
  } else if ((t === 'soldier' || t === 'continental') && isEuropean(loser.n) && winner && isEuropean(winner.n)) {
    removeUnit(loser);
    addUnit(winner.n, 'colonist', winner.x, winner.y, { mv: 0, prof: loser.prof === 'soldier' ? 'free' : loser.prof });
    fight.text += ' Ein Siedler gerät in Gefangenschaft.';
  } else if ((t === 'treasure' || t === 'wagon') && winner && isEuropean(winner.n)) {
    const hold = (loser.hold ?? []).map((lot) => ({ ...lot }));
    removeUnit(loser);
    const prize = addUnit(winner.n, t, winner.x, winner.y, { mv: 0, ...(loser.val !== undefined && { val: loser.val }) });
    if (prize.hold) prize.hold = hold;
    fight.text += ' Die Ladung wurde erbeutet.';
  } else {
    removeUnit(loser);
  }
}

/** The ship goes down with everyone aboard. */
export function sinkShip(ship: Unit, fight: FightRecord): void {
  fight.text += ` ${unitName(ship)} gesunken.`;
  removeUnit(ship);
}

/**
 * A beaten ship limps away: the crown's withdraw; others lose cargo and passengers and
 * go for repair to the nearest colony with a drydock, else home to Europe; a rebel
 * without a drydock has no home port left and loses the ship.
 */
export function damageShip(ship: Unit, fight: FightRecord): void {
  if (isKing(ship.n)) {
    fight.text += ' Das Schiff zieht sich zurück.';
    removeUnit(ship);
    return;
  }
  ship.hold = [];
  for (const p of cargoUnits(ship)) removeUnit(p);
  ship.pax = [];
  const name = unitName(ship);
  const dock = repairDock(ship);
  if (dock) {
    placeUnit(ship, dock.x, dock.y);
    ship.rep = 4;
    fight.text += ` ${name} wird in ${dock.name} repariert.`;
  } else if (atWarWithKing(ship.n)) {
    removeUnit(ship);
    return;
  } else {
    const nation = europeanNation(ship.n);
    ship.eu = 'port';
    fileUnit(ship);
    ship.rep = 8;
    if (nation) ship.ret = { ...nation.start };
    fight.text += ` ${name} wird in ${NATIONS[ship.n]?.home ?? ''} repariert.`;
  }
  // Marked damaged while the repair runs, so its name and picture show it.
  ship.dmg = 1;
  ship.mv = 0;
  ship.path = null;
  if (ship.ord !== 'auto') ship.ord = null;
}

function repairDock(ship: Unit): { x: number; y: number; name: string } | null {
  let best = null;
  let bestD = Infinity;
  for (const c of G.colonies) {
    if (c.n !== ship.n || (c.b.docks ?? 0) < 2) continue;
    const d = Math.max(Math.abs(c.x - ship.x), Math.abs(c.y - ship.y));
    if (d < bestD) {
      bestD = d;
      best = c;
    }
  }
  return best;
}
