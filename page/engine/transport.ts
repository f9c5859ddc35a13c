// Automatic transport, standing order "auto": ships carry the colonies' surplus to Europe
// and come back with people, tools and what the colonies lack; wagon trains carry goods
// from inland colonies to the coast and tools to colonies that build.
import { GI, JI, NG, UNITS } from '../rules/index';
import { DIRS, W, dist, idx, inb } from '../world/index';
import { loadGood, unloadGood } from './cargo';
import { storeCap } from './colony';
import { sailEurope, sailHome } from './crossing';
import { boardDock, docked } from './europe';
import { boycotted, buy, sell } from './market';
import { atWarWithKing, europeanNation } from './nations';
import { unboard } from './placing';
import { goodValue } from './production';
import { quest } from './quests';
import { isHuman, nCols } from './queries';
import { G, colAt, unitsAt } from './state';
import { nearLane, spareGoods, surplus } from './surplus';
import { coastal, tileYield } from './tiles';
import { board, cargoUnits, holdFree } from './units';
import { walkTo } from './walk';
import type { Colony, Unit } from './types';

const TOOLS = GI.tools;
const MUSKETS = GI.muskets;
const LUMBER = GI.lumber;
const SHIP_PASSES = 6;
const TREASURE_SLOTS = 6;
const SEA_LANE = 2;
const WAGON_PASSES = 5;

// Walks the unit toward the colony; false when it neither arrived nor got a step further.
function walkToward(u: Unit, c: Colony): boolean {
  const x = u.x;
  const y = u.y;
  const r = walkTo(u, c.x, c.y, false);
  return r === 'there' || u.x !== x || u.y !== y;
}

function nearest(list: Colony[], from: { x: number; y: number }): Colony | null {
  let best: Colony | null = null;
  for (const c of list) if (!best || dist(c, from) < dist(best, from)) best = c;
  return best;
}

const totalSurplus = (c: Colony): number => {
  let sum = 0;
  for (let g = 0; g < NG; g++) sum += surplus(c, g);
  return sum;
};

/** One turn of a wagon train on "auto". */
export function autoWagon(u: Unit): void {
  for (let pass = 0; pass < WAGON_PASSES && u.mv > 0 && !u.dead; pass++) {
    const cols = nCols(u.n);
    const here = colAt(idx(u.x, u.y));
    const dest = cols.find((c) => c.id === u.to) ?? null;
    if (!here || here.n !== u.n) {
      const goal = dest ?? nearest(cols, u);
      if (!goal || !walkToward(u, goal)) return;
      continue;
    }
    const hold = u.hold ?? [];
    if (hold.length > 0 && dest === here) {
      for (const lot of [...hold]) here.s[lot.g] = (here.s[lot.g] ?? 0) + unloadGood(u, lot.g, lot.q);
    }
    if ((u.hold ?? []).length === 0 && !loadWagon(u, here, cols)) return;
    const to = cols.find((c) => c.id === u.to);
    if (!to || to === here || !walkToward(u, to)) return;
  }
}

// Fills an empty wagon in the colony and sets where it goes; false when it has nowhere to go.
function loadWagon(u: Unit, here: Colony, cols: Colony[]): boolean {
  const builder = cols.find((c) => c !== here && c.q.length > 0 && (c.s[TOOLS] ?? 0) < 20);
  if (builder && (here.s[TOOLS] ?? 0) > 80) {
    const q = loadGood(u, TOOLS, Math.min(100, here.s[TOOLS]! - 40));
    here.s[TOOLS] = here.s[TOOLS]! - q;
    u.to = builder.id;
    return true;
  }
  if (coastal(here.x, here.y)) {
    let best: Colony | null = null;
    for (const c of cols) {
      if (!coastal(c.x, c.y) && (!best || totalSurplus(c) > totalSurplus(best))) best = c;
    }
    u.to = best?.id ?? null;
    return best !== null;
  }
  // Only what can reach the coast is loaded, so no wagon stands about with goods aboard.
  const port = nearest(cols.filter((c) => coastal(c.x, c.y)), here);
  if (!port) return false;
  let loaded = false;
  for (const [g, q] of spareGoods(here, 30, false)) {
    if (holdFree(u) <= 0) break;
    const got = loadGood(u, g, q);
    here.s[g] = (here.s[g] ?? 0) - got;
    loaded ||= got > 0;
  }
  u.to = port.id;
  return loaded;
}

/**
 * One turn of a ship on "auto". In the home port it sells, takes on the people waiting
 * and what the colonies lack, and sails; on the map it lands people and supplies, loads
 * the surplus, and heads for the next colony to serve or for Europe. A treasure stays
 * aboard until the home port sells it at the own ship's share.
 */
export function autoShip(u: Unit): void {
  if (atWarWithKing(u.n)) {
    u.ord = null;
    return;
  }
  if (u.eu === 'port') {
    if (!((u.rep ?? 0) > 0)) inPort(u);
    return;
  }
  if (u.eu || u.in) return;
  for (let pass = 0; pass < SHIP_PASSES && u.mv > 0 && !u.dead; pass++) {
    const here = colAt(idx(u.x, u.y));
    if (here && here.n === u.n) callAt(u, here);
    const goal = destination(u);
    if (goal === null) return;
    if (goal === 'europe') {
      u.last = null;
      sailEurope(u);
      return;
    }
    const r = walkTo(u, goal % W, Math.floor(goal / W), false);
    if (r !== 'there' && !(typeof r === 'object' && r.ok)) return;
  }
}

function inPort(u: Unit): void {
  const n = u.n;
  const nation = europeanNation(n);
  if (!nation) return;
  for (const lot of [...(u.hold ?? [])]) {
    if (boycotted(n, lot.g)) continue;
    const q = unloadGood(u, lot.g, lot.q);
    sell(n, lot.g, q);
    quest(n, 'ship', q, lot.g);
  }
  // A large ship keeps its last slot for goods.
  const cap = UNITS[u.t].hold;
  for (const p of docked(n)) {
    const free = holdFree(u);
    if (free > 1 || (free === 1 && cap < 3)) boardDock(p, u);
  }
  const cols = nCols(n);
  if (holdFree(u) > 0 && nation.gold > 600 && cols.some((c) => (c.s[TOOLS] ?? 0) < 30)) loadGood(u, TOOLS, buy(n, TOOLS, 100));
  if (holdFree(u) > 0 && nation.gold > 900 && cols.some(lacksWood)) {
    const got = buy(n, LUMBER, 60);
    if (got > 0) {
      loadGood(u, LUMBER, got);
      u.drop = 1;
    }
  }
  if (holdFree(u) > 0 && nation.gold > 900 && !isHuman(n) && nation.wantGuns) loadGood(u, MUSKETS, buy(n, MUSKETS, 100));
  sailHome(u);
}

// A colony that builds but has no wood and no woodland around it to cut.
function lacksWood(c: Colony): boolean {
  if (c.q.length === 0 || (c.s[LUMBER] ?? 0) >= 5) return false;
  for (const [dx, dy] of DIRS) {
    const x = c.x + dx;
    const y = c.y + dy;
    if (inb(x, y) && tileYield(idx(x, y), JI.lumber, 'free', c.n) > 1) return false;
  }
  return true;
}

// Lands people and supplies in an own colony, then takes its treasure and its best surplus.
function callAt(u: Unit, c: Colony): void {
  for (const p of cargoUnits(u)) {
    if (p.t === 'treasure') continue;
    unboard(p, c.x, c.y);
    p.mv = 0;
  }
  // Tools and muskets only as far as the store has room: the rest would spoil there.
  for (const g of [TOOLS, MUSKETS]) c.s[g] = (c.s[g] ?? 0) + unloadGood(u, g, room(c, g));
  if (u.drop) c.s[LUMBER] = (c.s[LUMBER] ?? 0) + unloadGood(u, LUMBER, Infinity);
  u.drop = 0;
  // The treasure first: a galleon sent for it must not fill its holds with goods instead.
  for (const t of treasuresAt(c, u.n)) if (holdFree(u) >= TREASURE_SLOTS) board(t, u);
  while (holdFree(u) > 0) {
    const top = spareGoods(c, 20)[0];
    const got = top ? loadGood(u, top[0], top[1]) : 0;
    if (!top || got <= 0) break;
    c.s[top[0]] = (c.s[top[0]] ?? 0) - got;
  }
  u.last = c.id;
}

const room = (c: Colony, g: number): number => Math.max(0, storeCap(c) - (c.s[g] ?? 0));

const treasuresAt = (c: Colony, n: number): Unit[] => unitsAt(c.x, c.y).filter((t) => t.t === 'treasure' && t.n === n);

/**
 * Where the ship goes next: with people or supplies aboard, the coastal colony that
 * needs them most; else the richest other colony while there is room; else Europe, by
 * the nearest lane, when it has cargo, treasure or people waiting there. Null: nowhere.
 */
function destination(u: Unit): number | 'europe' | null {
  const coast = nCols(u.n).filter((c) => coastal(c.x, c.y));
  const hold = u.hold ?? [];
  const aboard = cargoUnits(u);
  const people = aboard.some((p) => p.t !== 'treasure') || !!u.drop;
  const supplies = hold.filter((l) => l.g === TOOLS || l.g === MUSKETS);
  // Supplies alone go only where the store can take them; with nowhere to take them they are sold in Europe.
  const takers = people ? coast : coast.filter((c) => supplies.some((l) => room(c, l.g) > 0));
  if (people || takers.length > 0) {
    let best: Colony | null = null;
    let bestScore = Infinity;
    for (const c of takers) {
      const score = c.p.length * 2 + dist(c, u);
      const tie = score === bestScore && !!u.drop && (c.s[LUMBER] ?? 0) < (best!.s[LUMBER] ?? 0);
      if (score < bestScore || tie) {
        best = c;
        bestScore = score;
      }
    }
    return best ? idx(best.x, best.y) : null;
  }
  const cap = UNITS[u.t].hold;
  const full = holdFree(u) <= 0 || (hold.length >= 1 && hold.length >= cap - 1);
  const source = full ? null : bestSource(u, coast);
  if (source) return idx(source.x, source.y);
  if (hold.length > 0 || aboard.length > 0 || docked(u.n).length > 0) {
    if (G.map.w[idx(u.x, u.y)] === SEA_LANE) return 'europe';
    return nearLane(u);
  }
  u.last = null;
  return null;
}

// The coastal colony, other than the last one served, most worth the way there.
function bestSource(u: Unit, coast: Colony[]): Colony | null {
  const big = UNITS[u.t].hold >= TREASURE_SLOTS;
  let best: Colony | null = null;
  let bestV = 45;
  for (const c of coast) {
    if (c.id === u.last) continue;
    let worth = 0;
    for (let g = 0; g < NG; g++) worth += Math.min(200, surplus(c, g)) * goodValue(u.n, g);
    if (big) worth += treasuresAt(c, u.n).length * 3000;
    const v = worth / (dist(c, u) + 6);
    if (v > bestV) {
      best = c;
      bestV = v;
    }
  }
  return best;
}
