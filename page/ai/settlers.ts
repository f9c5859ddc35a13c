// A computer nation's people: settlers that learn from the natives, found colonies at
// chosen sites or join the nearest small colony, and pioneers that improve the tiles
// the colonists work.
import { GI, JI } from '../rules/index';
import { DIRS, dist, idx, inb } from '../world/index';
import {
  G, autoAssign, canFound, canPlow, canRoad, colAt, equip, europeanNation, foundColony, joinColony, learn, nCols, nUnits,
  unitsAt, walkTo, type AssignWeights, type Colony, type Unit,
} from '../engine/index';
import { bestSiteNear } from './sites';
import { defendersAt, defendersWanted } from './plan';
import { PATH_EXPLORE, byLevel } from './tables';

const CAP = [3, 5, 6, 8, 12];
const SITE_LIFE = 14;
const GOOD_SITE = 36;
const MOST_COLONISTS = 20;
const MUSKETS = GI.muskets;
const HORSES = GI.horses;
const FISH = JI.fish;
const NO_PLOW = [JI.lumber, JI.ore];
const WANT_ROAD = [JI.trapper, JI.lumber, JI.ore, JI.silver];
const PIONEER_TOOLS = 20;


/** Walks to (x, y); true once the unit stands there. */
function reach(u: Unit, x: number, y: number): boolean | 'nopath' {
  if (u.x === x && u.y === y) return true;
  const r = walkTo(u, x, y);
  if (r === 'nopath') return 'nopath';
  return !u.dead && u.x === x && u.y === y;
}

/** One turn of a colonist, or of anyone with nothing better to do. */
export function settlerTurn(u: Unit, L: number, stage: number): void {
  const n = u.n;
  const nation = europeanNation(n);
  if (!nation) return;
  const cols = nCols(n);
  if (cols.length === 0) {
    const site = bestSiteNear(u, n, 4, false);
    if (site && reach(u, site.x, site.y) === true) foundColony(u);
    return;
  }
  const cap = byLevel(CAP, L) + (nation.path === PATH_EXPLORE ? 1 : 0);
  const average = cols.reduce((s, c) => s + c.p.length, 0) / cols.length;

  if (L >= 2 && (u.prof === 'free' || u.prof === 'servant') && !u.site && !u.nolearn) {
    const v = teacher(u);
    if (!v) u.nolearn = 1;
    else {
      if (dist(u, v) > 1 && walkTo(u, v.x, v.y) === 'nopath') u.nolearn = 1;
      else if (!u.dead && dist(u, v) <= 1 && !learn(u, v).ok) u.nolearn = 1;
      return;
    }
  }

  if (!u.site && cols.length < cap && average > (L >= 3 ? 3 : 4) && stage < 2 && nUnits(n).filter((o) => o.site).length < 2) {
    const site = bestSiteNear(u, n, cols.length > 4 ? 13 : 9, cols.length < 4 || G.turn % 3 < 2);
    if (site && site.s > GOOD_SITE) u.site = { x: site.x, y: site.y, t: G.turn };
  }
  if (u.site) {
    const s = u.site;
    if (G.turn - s.t > SITE_LIFE || !canFound(s.x, s.y, n)) delete u.site;
    else {
      const r = reach(u, s.x, s.y);
      if (r === 'nopath') delete u.site;
      else if (r) {
        delete u.site;
        foundColony(u);
      }
      return;
    }
  }

  const c = joinTarget(u, cols);
  const r = reach(u, c.x, c.y);
  if (r === 'nopath') {
    const here = colAt(idx(u.x, u.y));
    if (here && here.n === n) settleIn(u, here, stage);
  } else if (r) settleIn(u, c, stage);
}

// The village nearest to u within 8 that still teaches something worth learning.
function teacher(u: Unit): (typeof G.villages)[number] | null {
  const tribes = europeanNation(u.n)!.tribe;
  let best: (typeof G.villages)[number] | null = null;
  for (const v of G.villages) {
    const s = tribes[v.tribe];
    if (!s || v.taught || v.skill === 'scout' || !s.met || s.war || s.anger >= 45 || dist(v, u) > 8) continue;
    if (!best || dist(v, u) < dist(best, u)) best = v;
  }
  return best;
}

function joinTarget(u: Unit, cols: Colony[]): Colony {
  let best: Colony | null = null;
  let bestCost = Infinity;
  for (const c of cols) {
    if (c.p.length >= MOST_COLONISTS) continue;
    const cost = 1.2 * c.p.length + 1.4 * dist(c, u);
    if (cost < bestCost) {
      bestCost = cost;
      best = c;
    }
  }
  return best ?? cols[0]!;
}

/** Arrived in a colony: armed as its defender when it lacks one and can equip one, else joins it. */
export function settleIn(u: Unit, c: Colony, stage: number): void {
  if (defendersAt(c, u.n) < defendersWanted(c, u.n, stage) && c.p.length > 3) {
    const mounted = (c.s[HORSES] ?? 0) >= 50 && (c.s[MUSKETS] ?? 0) >= 50;
    if (equip(u, mounted ? 'dragoon' : 'soldier', c)) {
      u.ord = 'fort';
      u.home = c.id;
      return;
    }
  }
  if (joinColony(u, c)) autoAssign(c, c.goal as AssignWeights | undefined);
}

/** A pioneer with tools ploughs or builds roads where the nearest colony's people work. */
export function pioneerTurn(u: Unit, L: number, stage: number): void {
  if (u.ord === 'plow' || u.ord === 'road') return;
  const cols = nCols(u.n);
  if ((u.tools ?? 0) < PIONEER_TOOLS || cols.length === 0) {
    settlerTurn(u, L, stage);
    return;
  }
  let c = cols[0]!;
  for (const k of cols) if (dist(k, u) < dist(c, u)) c = k;
  const job = work(u, c);
  if (!job) {
    settlerTurn(u, L, stage);
    return;
  }
  if (reach(u, job.x, job.y) === true) u.ord = job.plow ? 'plow' : 'road';
}

function work(u: Unit, c: Colony): { x: number; y: number; plow: boolean } | null {
  let best: { x: number; y: number; plow: boolean } | null = null;
  for (const p of c.p) {
    if (p.tile === null || p.job === null || p.job === FISH) continue;
    const [dx, dy] = DIRS[p.tile]!;
    const x = c.x + dx;
    const y = c.y + dy;
    if (!inb(x, y)) continue;
    const i = idx(x, y);
    const plow = !G.map.f[i] && canPlow(i) && !NO_PLOW.includes(p.job);
    const road = canRoad(i) && WANT_ROAD.includes(p.job);
    if (!plow && !road) continue;
    if (unitsAt(x, y).some((o) => o.n === u.n && o !== u)) continue;
    if (!best || dist({ x, y }, u) < dist(best, u)) best = { x, y, plow };
  }
  return best;
}

