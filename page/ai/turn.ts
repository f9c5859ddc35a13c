// A computer nation's whole turn: father, Europe, colonies and their buildings, soldiers
// drawn from large colonies, mercenaries, every unit, diplomacy and the decision to
// declare independence; and the human's automatic colonies planned the same way.
import { FATHERS, GI, type ProfId } from '../rules/index';
import {
  G, MERC_COST, R, atWarWithKing, autoAssign, buildCost, canDeclare, coastal, declare, equip, europeanNation, hireMercs,
  leaveColony, nCols, nUnits, pc, power, rush, rushCost, solNation, startTurn, type AssignWeights, type Colony, type NationNo,
} from '../engine/index';
import { diplomacyTurn } from './diplomacy';
import { europeBusiness } from './europe';
import { pickFather } from './fathers';
import { colonyGoal, defendersAt, defendersWanted, favouredPath, planBuild } from './plan';
import { byLevel, level, stage as stageOf } from './tables';
import { unitTurn } from './units';

const CADENCE = [12, 9, 8, 8, 4];
const TOOLS = GI.tools;
const MUSKETS = GI.muskets;
const HORSES = GI.horses;
const LOT = 50;
// Who is drawn from a colony as a soldier first; experts never are.
const DRAFT: Partial<Record<ProfId, number>> = { soldier: 13, convert: 3, free: 2, servant: 1, criminal: 0 };

/** A fault inside one computer unit's turn: swallowed so the game goes on, but kept for the tools. */
export interface Fault {
  turn: number;
  n: NationNo;
  unit: number;
  stack: string;
}

const faults: Fault[] = [];

/** The faults swallowed since the last call, and forgets them. */
export function takeFaults(): Fault[] {
  return faults.splice(0, faults.length);
}

/** Every computer nation's turn, in number order: its turn begins, then it plays. */
export function computerTurns(): void {
  for (let n = 0; n < G.nations.length; n++) {
    if (n === G.human) continue;
    startTurn(n);
    playTurn(n);
  }
}

/** One computer nation's turn. */
export function playTurn(n: NationNo): void {
  const nation = europeanNation(n);
  if (!nation) return;
  if (nation.free && pc() < 1) return;
  const L = level();
  const st = stageOf(n, L);
  const cols = nCols(n);
  const colonists = cols.reduce((s, c) => s + c.p.length, 0);
  const king = atWarWithKing(n);
  if (nation.pending === null && nation.fathers.length < FATHERS.length) nation.pending = pickFather(n, R);
  if (!king) europeBusiness(n, L, st, colonists);
  for (const c of cols) colonyStep(c, nation.path, st, L);
  if (st >= 2 && L >= 1) for (const c of nCols(n)) draft(c, st, king);
  if (king) mercenaries(n);
  for (const id of nUnits(n).map((u) => u.id)) {
    const u = G.units[id];
    if (!u || u.dead || (u.rep ?? 0) > 0) continue;
    try {
      unitTurn(u, L, st);
    } catch (e) {
      faults.push({ turn: G.turn, n, unit: id, stack: e instanceof Error ? (e.stack ?? e.message) : String(e) });
    }
  }
  diplomacyTurn(n, L);
  if (!king && !nation.free && st === 2 && canDeclare(n)) {
    const strength = power(n);
    const k = nation.king;
    const crown = (5 * k.inf + 6 * k.cav + 6 * k.art) * 0.5;
    if (strength > crown || G.year > 1775 || (solNation(n) > 0.85 && strength > 0.6 * crown)) {
      if (declare(n)) nation.declT = G.turn;
    }
  }
}

function colonyStep(c: Colony, path: number, st: number, L: number): void {
  c.auto = 1;
  c.goal = colonyGoal(c, path, st);
  if ((G.turn + c.id) % byLevel(CADENCE, L) === 0 || c.p.some((p) => p.job === null)) autoAssign(c, c.goal as AssignWeights);
  planBuild(c, path);
  const gold = europeanNation(c.n)!.gold;
  const first = c.q[0];
  if (first === undefined) return;
  const cost = buildCost(c, first);
  const price = rushCost(c);
  if (c.ham >= cost.h && (c.s[TOOLS] ?? 0) < cost.t && price < gold / 2) {
    rush(c);
    return;
  }
  if (c.noWood) {
    if (price < 0.8 * gold) rush(c);
    else c.q = [];
    return;
  }
  if (gold > 800 + (4 - L) * 400 && (G.turn + c.id) % 3 === 0 && price > 0 && price < 0.35 * gold && price < 900) rush(c);
}

// A large colony with muskets and too few defenders sends one of its people out armed.
function draft(c: Colony, st: number, king: boolean): void {
  if (c.p.length < 7 || (c.s[MUSKETS] ?? 0) < LOT) return;
  if (defendersAt(c, c.n) >= defendersWanted(c, c.n, st) + (king ? 2 : 1)) return;
  let pick = -1;
  let rank = -1;
  c.p.forEach((p, k) => {
    const r = DRAFT[p.prof];
    if (r !== undefined && r > rank) {
      rank = r;
      pick = k;
    }
  });
  if (pick < 0) return;
  const u = leaveColony(c, pick);
  if (!u) return;
  equip(u, (c.s[HORSES] ?? 0) >= LOT ? 'dragoon' : 'soldier', c);
  u.home = c.id;
  u.ord = 'fort';
  autoAssign(c, c.goal as AssignWeights);
}

// At war with the king: bands hired at the coastal colony with the fewest defenders.
function mercenaries(n: NationNo): void {
  const nation = europeanNation(n)!;
  let at: Colony | null = null;
  for (const c of nCols(n)) {
    if (coastal(c.x, c.y) && (!at || defendersAt(c, n) < defendersAt(at, n))) at = c;
  }
  if (!at) return;
  for (let k = 0; k < 2 && nation.gold > MERC_COST(n) + 200; k++) if (!hireMercs(n, at)) return;
}

/**
 * The end-of-turn step for one of the human's governed colonies: its work follows the
 * player's weights and an empty build queue is planned along the path the player's
 * fathers favour.
 */
export function governColony(c: Colony, goal: AssignWeights | null | undefined): void {
  c.goal = goal ?? {};
  if (c.q.length === 0) planBuild(c, favouredPath(c.n));
}

