// The rules of the colony screen's hand work: which field job a colonist does on a tile,
// placing and swapping colonists, a newcomer's first job, and the governor's weights and
// path for the player's colonies. Changes only the colony record, draws nothing.
import { GI, JI, JOBS, SKILL_LEVEL, type ProfId } from '../rules/index';
import {
  G, atWarWithKing, autoAssign, buildCost, idx, slotsOf, solMod, tileFree, tileYield, tilesOf,
  type AssignWeights, type Colonist, type Colony,
} from '../engine/index';
import { DIRS, inb } from '../world/index';
import { favouredPath, planBuild } from '../ai/index';

const FARMER = JI.farmer;
const FISH = JI.fish;
const TEACHER = JI.teacher;
const STATESMAN = JI.statesman;
const LAND_JOBS = FISH;
const TOOLS = GI.tools;
const LOW_TOOLS = 40;

/** Where a colonist is put: a surrounding tile (direction index) or a building job. */
export type Place = { tile: number } | { job: number };

/** The field job j's output as a goods index (food for farmer and fisherman). */
function fieldGood(job: number): number {
  const out = JOBS[job]!.out;
  return GI[out as keyof typeof GI];
}

function tileIndex(c: Colony, k: number): number | null {
  const d = DIRS[k];
  if (!d) return null;
  const x = c.x + d[0];
  const y = c.y + d[1];
  return inb(x, y) ? idx(x, y) : null;
}

/** What colonist p would make on tile k of the colony in field job j, with the colony's bonus. */
export function fieldYield(c: Colony, prof: ProfId, k: number, job: number): number {
  const i = tileIndex(c, k);
  return i === null ? 0 : tileYield(i, job, prof, c.n, solMod(c));
}

/**
 * The field job p does on tile k: of the jobs with a yield there (fishing only with
 * docks), the one worth most at the home market's price, doubled for the colonist's own
 * trade and tripled for the job it does now; the first on a tie; farmer when none yields.
 */
export function tileJob(c: Colony, p: Colonist, k: number): number {
  const price = G.nations[G.human]?.price ?? [];
  const docks = (c.b.docks ?? 0) > 0;
  let best = FARMER;
  let bestValue = 0;
  for (let j = 0; j <= FISH; j++) {
    if (j === FISH && !docks) continue;
    const y = fieldYield(c, p.prof, k, j);
    if (y <= 0) continue;
    let v = y * Math.max(1.5, price[fieldGood(j)] ?? 0);
    if (p.prof === JOBS[j]!.id) v *= 2;
    if (p.job === j) v *= 3;
    if (v > bestValue) {
      bestValue = v;
      best = j;
    }
  }
  return best;
}

function setJob(p: Colonist, tile: number | null, job: number | null): void {
  p.tile = tile;
  p.job = job;
  // The governor leaves teachers where the player put them.
  if (job === TEACHER && tile === null) p.keep = 1;
  else delete p.keep;
}

/** The colonists of the colony working as job j inside its building, p not counted. */
function workingAs(c: Colony, job: number, p?: Colonist): number {
  return c.p.filter((q) => q !== p && q.job === job && q.tile === null).length;
}

/** The building job of a family that has workers, or null (docks, store and the like). */
export function familyJob(family: string): number | null {
  const j = JOBS.findIndex((J) => J.b === family);
  return j >= 0 ? j : null;
}

/** Why p may not work as building job j, or null when there is room for it. */
export function buildingRefusal(c: Colony, p: Colonist, job: number): string | null {
  const family = JOBS[job]?.b;
  if (!family || workingAs(c, job, p) >= slotsOf(c, family)) return 'Hier ist kein Platz mehr.';
  if (job === TEACHER) {
    const skill = SKILL_LEVEL[p.prof];
    if (skill === undefined) return 'Nur Meister können unterrichten.';
    if (skill > (c.b.school ?? 0)) return 'Dafür braucht es eine höhere Schule.';
  }
  return null;
}

function toTile(c: Colony, p: Colonist, k: number): boolean {
  if (!tileFree(c, k, p)) {
    const d = c.p.find((q) => q !== p && q.tile === k);
    if (!d) return false;
    // The two change places.
    if (p.tile === null && p.job !== null) setJob(d, null, p.job);
    else if (p.tile !== null) setJob(d, p.tile, tileJob(c, d, p.tile));
    else setJob(d, null, STATESMAN);
  }
  setJob(p, k, tileJob(c, p, k));
  return true;
}

/**
 * Puts colonist p of the colony at a place by hand. true when placed (the governor then
 * stops running the colony), false when nothing happens, or the refusal to show.
 */
export function placeAt(c: Colony, p: Colonist, at: Place): boolean | string {
  if (!c.p.includes(p)) return false;
  if ('tile' in at) {
    if (!toTile(c, p, at.tile)) return false;
  } else {
    const why = buildingRefusal(c, p, at.job);
    if (why !== null) return why;
    setJob(p, null, at.job);
  }
  c.auto = 0;
  return true;
}

/**
 * A colonist who has just joined goes to work: an expert into its own workshop when there
 * is room, or onto the best free tile for its own field trade; anyone else onto the free
 * tile where it yields most; with no tile free, into the town hall.
 */
export function placeNew(c: Colony, p: Colonist): void {
  setJob(p, null, null);
  const e = JOBS.findIndex((J) => J.id === p.prof);
  const E = e >= 0 ? JOBS[e]! : null;
  if (E?.b && e !== TEACHER && (c.b[E.b] ?? 0) > 0 && workingAs(c, e, p) < slotsOf(c, E.b)) {
    setJob(p, null, e);
    return;
  }
  const free = tilesOf(c).filter((t) => tileFree(c, t.k, p));
  if (E && E.raw !== undefined && !(e === FISH && !(c.b.docks ?? 0))) {
    let best: number | null = null;
    let bestY = 0;
    for (const t of free) {
      const y = fieldYield(c, p.prof, t.k, e);
      if (y > bestY) {
        bestY = y;
        best = t.k;
      }
    }
    if (best !== null) {
      setJob(p, best, e);
      return;
    }
  }
  if (free.length === 0) {
    setJob(p, null, STATESMAN);
    return;
  }
  let tile = free[0]!.k;
  let most = -1;
  for (const t of free) {
    let y = 0;
    for (let j = 0; j < LAND_JOBS; j++) y = Math.max(y, fieldYield(c, p.prof, t.k, j));
    if (y > most) {
      most = y;
      tile = t.k;
    }
  }
  setJob(p, tile, tileJob(c, p, tile));
}

/** The production weights the governor works a player's colony with. */
export function humanGoal(c: Colony): AssignWeights {
  const war = atWarWithKing(c.n);
  const first = c.q[0];
  const cost = first === undefined ? null : buildCost(c, first);
  const tools = c.s[TOOLS] ?? 0;
  return {
    bells: war ? 8 : 4.2,
    crosses: 1.8,
    muskets: war ? 8 : 3,
    hammers: cost && c.ham < cost.h ? 5.5 : 0,
    tools: cost && cost.t > tools ? 12 : tools < LOW_TOOLS ? 7 : 3,
  };
}

/** The political path most of the player's founding fathers belong to; the first on a tie, 0 with none. */
export function governorPath(): number {
  return favouredPath(G.human);
}

/** "Arbeit neu verteilen": the governor's work assigner runs once; its switch stays as it is. */
export function redistribute(c: Colony): void {
  autoAssign(c, humanGoal(c));
}

/** The governor takes over the colony's work and fills its empty queue, or lets go of it. */
export function setGovernor(c: Colony, on: boolean): void {
  if (!on) {
    c.auto = 0;
    return;
  }
  c.auto = 1;
  c.goal = humanGoal(c);
  redistribute(c);
  planBuild(c, governorPath());
}
