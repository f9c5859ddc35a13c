// One turn of the king's war against a rebel nation: foreign recognition bought with
// bells, the blockade and time wearing down his will, promotions, landings at the
// weakest harbour, his troops and ships on the move, and the question whether it is over.
import { BI, NATIONS, UNITS, type UnitKey } from '../rules/index';
import { DIRS, dist, idx, inb } from '../world/index';
import { attack } from './attack';
import { bestDefender, combat } from './combat';
import { crownOf, solNation, warEnd, warWill } from './independence';
import { maxMoves } from './movecost';
import { atWarWithKing, europeanNation } from './nations';
import { has, nCols, nUnits, nearestColony, note } from './queries';
import { G, R, colAt, onMap, unitsAt, vilAt } from './state';
import { coastal, terr } from './tiles';
import { addUnit } from './units';
import { walkTo } from './walk';
import type { Colony, NationNo, NationState, Rev, Unit } from './types';

const REC_BASE = 260;
const REC_PER_ALLY = 340;
const REC_WILL = -12;
const DORRABEE_REC = 1.25;
const BLOCKADE_PER_SHIP = 0.7;
const BLOCKADE_SHIPS = 3;
const PROMOTE = 0.05;
const WAVE = 6;
const FIRST_WAVE = 2;
const NAVY_LANDING = 4;
const NAVY_COAST = 6;
const HOPELESS = 0.3;
const DIG_IN = 0.6;
const SEA_LANE = 2;

/** The king's war for one turn; nothing unless the nation is at war with him. */
export function kingsWar(n: NationNo): void {
  const nation = europeanNation(n);
  const rev = nation?.rev;
  if (!nation || !rev || !atWarWithKing(n)) return;
  recognition(n, nation, rev);
  wearDown(n, rev);
  promote(n);
  const landed = landing(n, nation, rev);
  moveTroops(n, rev, landed);
  moveShips(n, rev);
  warEnd(n);
}

// The war goes on only while the same war record stands and the nation is not yet free.
const warOn = (n: NationNo, rev: Rev): boolean => atWarWithKing(n) && G.nations[n]?.rev === rev;

// 1. The bells of the turn win foreign friends; each new ally sends troops.
function recognition(n: NationNo, nation: NationState, rev: Rev): void {
  const bells = nation.tb?.b ?? 0;
  if (nation.tb) nation.tb.b = 0;
  rev.rec += bells * (has(n, 'dorrabee') ? DORRABEE_REC : 1);
  if (rev.rec < REC_BASE + REC_PER_ALLY * rev.ally.length) return;
  let best = -1;
  for (let k = 0; k < G.nations.length; k++) {
    const other = G.nations[k]!;
    // A power at war with the rebels does not send them troops.
    if (k === n || rev.ally.includes(k) || atWarWithKing(k) || (other.rel[n] ?? 0) < 0 || (nation.rel[k] ?? 0) < 0) continue;
    if (best < 0 || (other.rel[n] ?? 0) > (G.nations[best]!.rel[n] ?? 0)) best = k;
  }
  if (best < 0) return;
  rev.ally.push(best);
  nation.ally = [...rev.ally];
  rev.rec = 0;
  warWill(n, REC_WILL);
  const c = nCols(n).find((col) => coastal(col.x, col.y));
  if (c) {
    addUnit(n, 'continental', c.x, c.y);
    addUnit(n, 'continental', c.x, c.y);
    addUnit(n, 'artillery', c.x, c.y);
    if (rev.ally.length === 1) addUnit(n, 'frigate', c.x, c.y);
  }
  const where = c ? ` nach ${c.name}` : '';
  note(n, 'good', `${NATIONS[best]!.n} erkennt uns an und schickt Truppen${where}. Der Kriegswille des Königs sinkt.`,
    c?.x ?? null, c?.y ?? null, { now: 1 });
}

/** The rebels' warships on sea lanes, which cut the king's supply. */
export function blockaders(n: NationNo): number {
  let k = 0;
  for (const u of nUnits(n)) {
    if (UNITS[u.t].sea && UNITS[u.t].a > 0 && onMap(u) && G.map.w[idx(u.x, u.y)] === SEA_LANE) k++;
  }
  return k;
}

// 2. The blockade and the length of the war wear the king's will down.
function wearDown(n: NationNo, rev: Rev): void {
  const blockade = BLOCKADE_PER_SHIP * Math.min(BLOCKADE_SHIPS, blockaders(n));
  if (blockade > 0) {
    warWill(n, -blockade);
    rev.block += blockade;
  }
  warWill(n, -(0.35 + 0.04 * nCols(n).length));
}

// 3. Veterans take up the continental colours as the movement grows.
function promote(n: NationNo): void {
  const chance = PROMOTE * solNation(n);
  for (const u of nUnits(n)) {
    if (u.prof !== 'soldier' || (u.t !== 'soldier' && u.t !== 'dragoon')) continue;
    if (R() < chance) u.t = u.t === 'soldier' ? 'continental' : 'contcav';
  }
}

/** A harbour's defence: its soldiers' strength raised by the walls (or by the colony itself). */
export function harbourDefence(c: Colony): number {
  let d = 0;
  for (const u of unitsAt(c.x, c.y)) if (UNITS[u.t].mil) d += UNITS[u.t].d;
  const level = c.b.fort ?? 0;
  const bonus = level > 0 ? BI.fort.lv[level - 1]?.def ?? 0 : 50;
  return d * (1 + bonus / 100);
}

/** Where the king lands: the harbour most worth taking, weighed by a little chance on the easy levels. */
export function landingTarget(n: NationNo): Colony | null {
  const L = G.diff;
  let best: Colony | null = null;
  let bestValue = -Infinity;
  for (const c of nCols(n)) {
    if (!coastal(c.x, c.y)) continue;
    let value = (c.p.length * 3) / (harbourDefence(c) + 3);
    if (L < 3) value += R() * (3 - L) * 2;
    if (value > bestValue) {
      best = c;
      bestValue = value;
    }
  }
  return best;
}

const crownShipsOnMap = (crown: NationNo): number =>
  nUnits(crown).filter((u) => UNITS[u.t].sea && onMap(u)).length;

// The k-th regiment of a wave: infantry, cavalry, artillery in turn, as far as each lasts.
function regimentType(k: number, nation: NationState): UnitKey {
  const a = nation.king;
  if (k % 3 === 2 && a.art > 0) return 'artillery';
  if (k % 3 === 1 && a.cav > 0) return 'cavalry';
  if (a.inf > 0) return 'regular';
  return a.cav > 0 ? 'cavalry' : 'artillery';
}

// 4. Every fourth turn from the first after the declaration a wave comes ashore.
// Returns the ids of the troops landed, who do not move again this turn.
function landing(n: NationNo, nation: NationState, rev: Rev): number[] {
  const king = nation.king;
  const regiments = king.inf + king.cav + king.art;
  if ((G.turn - rev.start) % 4 !== 1 || regiments <= 0 || king.ships < 1) return [];
  const c = landingTarget(n);
  if (!c) return [];
  const crown = crownOf(n);
  const foreign = (x: number, y: number): boolean => unitsAt(x, y).some((u) => u.n !== crown);
  const water: number[] = [];
  const land: number[] = [];
  for (const [dx, dy] of DIRS) {
    const x = c.x + dx;
    const y = c.y + dy;
    if (!inb(x, y) || foreign(x, y)) continue;
    const i = idx(x, y);
    const w = G.map.w[i] ?? 0;
    if (w === 1 || w === SEA_LANE) water.push(i);
    else if (w === 0 && !colAt(i) && !vilAt(i)) land.push(i);
  }
  if (water.length === 0) return [];
  const L = G.diff;
  if (land.length === 0) {
    if (crownShipsOnMap(crown) < NAVY_COAST) placeShip(crown, water);
    return [];
  }
  if (crownShipsOnMap(crown) < NAVY_LANDING) placeShip(crown, water);
  const count = Math.min(regiments, WAVE + (rev.wave === 0 ? FIRST_WAVE : 0) + (L > 2 ? 1 : 0));
  // The stable sort keeps the direction order among tiles of equal defence.
  const tiles = L >= 2 ? [...land].sort((a, b) => terr(b).def - terr(a).def).slice(0, 2) : land;
  const landed: number[] = [];
  for (let k = 0; k < count; k++) {
    const type = regimentType(k, nation);
    if (type === 'artillery') king.art--;
    else if (type === 'cavalry') king.cav--;
    else king.inf--;
    const i = tiles[k % tiles.length]!;
    landed.push(addUnit(crown, type, i % G.map.W, Math.floor(i / G.map.W), { mv: 0 }).id);
  }
  rev.wave++;
  note(n, 'bad', `Königstruppen landen bei ${c.name}!`, c.x, c.y, { now: 1 });
  return landed;
}

function placeShip(crown: NationNo, water: readonly number[]): void {
  const i = R.pick(water);
  if (i !== undefined) addUnit(crown, 'manowar', i % G.map.W, Math.floor(i / G.map.W));
}

// The king's units of one kind as they stand now; each is checked again before it acts.
function crownUnits(n: NationNo, sea: boolean): Unit[] {
  return nUnits(crownOf(n)).filter((u) => !!UNITS[u.t].sea === sea && onMap(u));
}

const gone = (u: Unit): boolean => u.dead === 1 || G.units[u.id] !== u;

// 5. The troops ashore hold what they took, dig in before a hopeless assault, or march.
function moveTroops(n: NationNo, rev: Rev, landed: readonly number[]): void {
  const crown = crownOf(n);
  const L = G.diff;
  for (const u of crownUnits(n, false)) {
    if (!warOn(n, rev)) return;
    if (gone(u) || landed.includes(u.id)) continue;
    u.mv = maxMoves(u);
    const here = colAt(idx(u.x, u.y));
    if (here?.n === crown && unitsAt(u.x, u.y).filter((v) => v.n === crown).length === 1) {
      u.ord = 'fort';
      continue;
    }
    const target = nearestColony(n, u);
    if (!target) continue;
    if (dist(u, target) === 1 && L >= 2) {
      const def = bestDefender(target.x, target.y, u);
      if (def && combat(u, def).p < HOPELESS && R() < DIG_IN) {
        u.ord = 'fort';
        continue;
      }
    }
    u.ord = null;
    walkTo(u, target.x, target.y, true);
  }
}

// 6. The king's ships fall on any rebel ship beside them.
function moveShips(n: NationNo, rev: Rev): void {
  for (const ship of crownUnits(n, true)) {
    if (!warOn(n, rev)) return;
    if (gone(ship)) continue;
    ship.mv = maxMoves(ship);
    for (const [dx, dy] of DIRS) {
      const x = ship.x + dx;
      const y = ship.y + dy;
      if (!inb(x, y) || !(G.map.w[idx(x, y)]! > 0)) continue;
      if (!unitsAt(x, y).some((v) => v.n === n && UNITS[v.t].sea)) continue;
      attack(ship, x, y);
      break;
    }
  }
}
