// The colony planner of the computer players, also the governor of the human's automatic
// colonies: what a colony's work should favour, what it builds next, and how many
// soldiers it should hold.
import { GI, JI, PATHS, UNITS, type BuildingId } from '../rules/index';
import { DIRS, dist, idx, inb } from '../world/index';
import {
  G, age, atWarWithKing, buildCost, canBuild, coastal, europeanNation, isLand, nCols, nUnits, pathCount, produce, sol,
  solNation, tileYield, unitsAt, type AssignWeights, type Colony, type Game, type NationNo,
} from '../engine/index';
import { BUILD_PLANS, CRAFT_INPUTS, PATH_MILITARY, PATH_POLITICS, PATH_RELIGION, PATH_TRADE, type PlanEntry } from './tables';

const LUMBER = GI.lumber;
const TOOLS = GI.tools;
const POOR = 900;
const FALLBACK: readonly BuildingId[] = ['hall', 'school', 'store', 'market', 'church', 'tavern', 'press', 'smith', 'docks'];

/** At war with its king, with another nation or with a tribe. */
export function threatened(n: NationNo): boolean {
  const nation = europeanNation(n);
  if (!nation) return false;
  return atWarWithKing(n) || atWarWithNation(n) || nation.tribe.some((s) => s.war > 0);
}

/** At war with some other European nation. */
export function atWarWithNation(n: NationNo): boolean {
  const nation = europeanNation(n);
  return !!nation && nation.rel.some((r, k) => k !== n && r < 0);
}

/** The work weights of a colony by the nation's path and stage. */
export function colonyGoal(c: Colony, path: number, stage: number): Required<Pick<AssignWeights, 'bells' | 'crosses' | 'muskets' | 'hammers' | 'tools'>> {
  const king = stage === 3;
  const base = path === PATH_POLITICS ? 3.7 : path === PATH_TRADE ? 4.6 : path === PATH_MILITARY ? 4 : 3.6;
  let bells = base;
  if (king) bells = 8;
  else if (stage === 2) bells = sol(c) < 0.95 ? (path === PATH_TRADE ? 8 : 6.5) : base;
  else if (stage === 1) bells = base + 0.8;
  const crosses = path === PATH_RELIGION ? 3.4 : 1.7;
  const muskets = king ? 8 : path === PATH_MILITARY ? 4.5 : stage >= 1 ? 5 : 2.5;
  const first = c.q[0];
  const cost = first === undefined ? null : buildCost(c, first);
  // Only the first entry gathers hammers; any later one still lacks all of its own.
  const hammers = c.q.some((item, k) => (k === 0 ? c.ham : 0) < buildCost(c, item).h) ? 5.5 : 0;
  const tools = cost && cost.t > (c.s[TOOLS] ?? 0) ? 12 : (c.s[TOOLS] ?? 0) < 40 ? 7 : 3;
  return { bells, crosses, muskets, hammers, tools };
}

/** The nation's military units on the colony's tile. */
export function defendersAt(c: Colony, n: NationNo): number {
  let k = 0;
  for (const u of unitsAt(c.x, c.y)) if (u.n === n && UNITS[u.t].mil) k++;
  return k;
}

// The answers of defendersWanted, asked by every soldier of a nation several times a turn,
// kept while nothing they depend on has changed: the turn, the nation, its stage, its
// wars with tribes, nations and king, and the villages standing.
let wanted: { g: Game; key: string; per: Record<number, number> } | null = null;

function wantedKey(n: NationNo, stage: number): string {
  const nation = europeanNation(n);
  let tribes = 0;
  nation?.tribe.forEach((s, t) => {
    if (s.war > 0) tribes |= 1 << t;
  });
  return `${G.turn} ${n} ${stage} ${tribes} ${atWarWithNation(n) ? 1 : 0} ${atWarWithKing(n) ? 1 : 0} ${G.villages.length}`;
}

/** How many military units the colony should hold. */
export function defendersWanted(c: Colony, n: NationNo, stage: number): number {
  const key = wantedKey(n, stage);
  if (!wanted || wanted.g !== G || wanted.key !== key) wanted = { g: G, key, per: {} };
  const known = wanted.per[c.id];
  if (known !== undefined) return known;
  const nation = europeanNation(n);
  let want = stage === 3 || atWarWithKing(n) ? 6 : stage === 2 ? 3 : stage === 1 ? 1 : 0;
  if (nation) for (const v of G.villages) if (dist(v, c) <= 6 && (nation.tribe[v.tribe]?.war ?? 0) > 0) want++;
  if (atWarWithNation(n)) want++;
  wanted.per[c.id] = want;
  return want;
}

// Nothing to build with: little lumber, none cut, no woodland around and too little gold to buy it.
function woodless(c: Colony, made: number[]): boolean {
  if ((c.s[LUMBER] ?? 0) > 20 || (made[LUMBER] ?? 0) > 0) return false;
  if ((europeanNation(c.n)?.gold ?? 0) >= POOR) return false;
  for (const [dx, dy] of DIRS) {
    const x = c.x + dx;
    const y = c.y + dy;
    if (inb(x, y) && isLand(idx(x, y)) && tileYield(idx(x, y), JI.lumber, 'free', c.n) > 1) return false;
  }
  return true;
}

// The manufacturing building best fed by the raw goods made and stored, scoring above 2.
function craft(c: Colony, made: number[], factory: boolean): BuildingId | null {
  let best: BuildingId | null = null;
  let bestScore = 2;
  for (const [id, raw] of CRAFT_INPUTS) {
    if (canBuild(c, id) !== null || (!factory && (c.b[id] ?? 0) >= 2)) continue;
    const g = GI[raw];
    const score = (made[g] ?? 0) + (c.s[g] ?? 0) / 20;
    if (score > bestScore) {
      bestScore = score;
      best = id;
    }
  }
  return best;
}

function firstFitting(c: Colony, list: readonly PlanEntry[], made: number[]): BuildingId | null {
  const seen: Record<string, number> = {};
  for (const entry of list) {
    if (entry === 'CRAFT' || entry === 'CRAFT3') {
      const pick = craft(c, made, entry === 'CRAFT3');
      if (pick) return pick;
      continue;
    }
    const count = (seen[entry] = (seen[entry] ?? 0) + 1);
    if ((c.b[entry] ?? 0) < count && canBuild(c, entry) === null) return entry;
  }
  return null;
}

// A wagon train is wanted for the inland colonies and none of the nation's colonies builds one yet.
function wagonFirst(c: Colony): boolean {
  if (c.p.length <= 2) return false;
  const cols = nCols(c.n);
  const inland = cols.filter((k) => !coastal(k.x, k.y)).length;
  if (inland === 0) return false;
  const wagons = nUnits(c.n).filter((u) => u.t === 'wagon').length;
  if (wagons >= Math.ceil(inland / 2)) return false;
  return !cols.some((k) => k !== c && k.q[0] === 'wagon');
}

function artilleryHere(c: Colony): number {
  let k = 0;
  for (const u of unitsAt(c.x, c.y)) if (u.n === c.n && u.t === 'artillery') k++;
  return k;
}

/** Puts the colony's next building (or unit) into its empty build queue, along the path's plan. */
export function planBuild(c: Colony, path: number): void {
  if (c.q.length > 0) return;
  const n = c.n;
  const threat = threatened(n);
  const list: PlanEntry[] = ['docks', ...(threat ? ['fort' as const] : []), ...(BUILD_PLANS[path] ?? BUILD_PLANS[0]!)];
  const made = produce(c).made;
  if (woodless(c, made)) {
    c.noWood = 1;
    return;
  }
  // The wood is back, or the nation can buy it: the colony plans and builds again.
  delete c.noWood;
  if (wagonFirst(c)) {
    c.q.push('wagon');
    return;
  }
  let choice: string | null = firstFitting(c, list, made);
  if (choice !== null && choice !== 'docks' && c.p.length >= 4 && (c.b.carpenter ?? 0) < 2 && canBuild(c, 'carpenter') === null) {
    choice = 'carpenter';
  }
  const king = atWarWithKing(n);
  const a = age();
  const arms = (c.b.armory ?? 0) > 0;
  const guns = artilleryHere(c);
  const wantGuns = king || (solNation(n) > 0.35 && a > 120) || (threat && path === PATH_MILITARY);
  if (wantGuns && guns < (king ? 5 : 3) && arms && c.p.length > 4) choice = 'artillery';
  else if (choice === null && arms && guns < 4 && a > 100) choice = 'artillery';
  if (choice === null) choice = FALLBACK.find((b) => canBuild(c, b) === null) ?? null;
  if (choice !== null) c.q.push(choice);
}

/**
 * The political path that most of the nation's elected fathers belong to: the first such
 * path on a tie, trade with none, so that the governor plans alike from the colony screen
 * and at the end of the turn.
 */
export function favouredPath(n: NationNo): number {
  let best = 0;
  let most = 0;
  for (let p = 0; p < PATHS.length; p++) {
    const k = pathCount(n, p);
    if (k > most) {
      most = k;
      best = p;
    }
  }
  return best;
}
