// Building in a colony: what may be built now and why not, what it costs at the game's
// pace, the queue a colony starts with, finishing at once for gold, and the turn's step.
import { BI, FATHERS, FI, GI, UNITS, type BuildingId, type UnitKey } from '../rules/index';
import { has, isHuman, note, pc } from './queries';
import { maxMoves } from './movecost';
import { europeanNation } from './nations';
import { coastal, shore } from './tiles';
import { addUnit } from './units';
import type { Colony } from './types';

export interface BuildCost {
  /** Hammers. */
  h: number;
  /** Tools. */
  t: number;
  /** What is built, in German: the unit's name or the level's name. */
  n: string;
}

const TOOLS = GI.tools;
const RUSH_HAMMER = 13;
const RUSH_TOOL_MARKUP = 3;
// Families whose third level every colony may build; the other workshops need the factory father.
const OWN_FACTORY: readonly BuildingId[] = ['carpenter', 'smith', 'armory'];

const isUnit = (item: string): item is UnitKey => Object.prototype.hasOwnProperty.call(UNITS, item);
const isFamily = (item: string): item is BuildingId => Object.prototype.hasOwnProperty.call(BI, item);

/** null when the item may be built now, else the German reason. */
export function canBuild(c: Colony, item: string): string | null {
  if (isUnit(item)) {
    const U = UNITS[item];
    if (U.h === undefined) return 'geht nicht';
    if (item === 'artillery' && !(c.b.armory ?? 0)) return 'braucht Waffenkammer';
    if (U.sea && (c.b.docks ?? 0) < 3) return 'braucht Werft';
    return null;
  }
  if (!isFamily(item)) return 'geht nicht';
  const built = c.b[item] ?? 0;
  const next = BI[item].lv[built];
  if (!next) return 'fertig ausgebaut';
  if (c.p.length < next.p) return `ab ${next.p} Einwohnern`;
  if (item === 'docks') {
    if (built === 0 && !shore(c.x, c.y)) return 'nur am Wasser';
    if (built > 0 && !coastal(c.x, c.y)) return 'nur am Meer';
  }
  if (built === 2 && next.slots && next.in && !OWN_FACTORY.includes(item) && !has(c.n, 'lindquell')) {
    return `braucht ${FATHERS[FI.lindquell]!.n}`;
  }
  return null;
}

/** Hammers and tools for the item at the game's pace; a finished family costs nothing. */
export function buildCost(c: Colony, item: string): BuildCost {
  let cost: BuildCost;
  if (isUnit(item)) cost = { h: UNITS[item].h ?? 0, t: UNITS[item].t ?? 0, n: UNITS[item].n };
  else if (isFamily(item)) {
    const next = BI[item].lv[c.b[item] ?? 0];
    cost = next ? { h: next.h, t: next.t, n: next.n } : { h: 0, t: 0, n: BI[item].n };
  } else cost = { h: 0, t: 0, n: item };
  const pace = pc();
  if (pace !== 1) {
    cost.h = Math.round(cost.h * pace);
    cost.t = Math.round((cost.t * pace) / 5) * 5;
  }
  return cost;
}

/** A new colony of the human, run by hand, starts on its docks where it can; all others start empty. */
export function defaultQueue(c: Colony): string[] {
  return isHuman(c.n) && !c.auto && canBuild(c, 'docks') === null ? ['docks'] : [];
}

/** Gold to finish the first item now: missing hammers at 13 each, missing tools a little above price. */
export function rushCost(c: Colony): number {
  const item = c.q[0];
  if (item === undefined) return 0;
  const cost = buildCost(c, item);
  const toolPrice = europeanNation(c.n)?.price[TOOLS] ?? 0;
  return Math.ceil(
    Math.max(0, cost.h - c.ham) * RUSH_HAMMER + Math.max(0, cost.t - (c.s[TOOLS] ?? 0)) * (toolPrice + RUSH_TOOL_MARKUP),
  );
}

/** Pays for the first item; it is finished at the colony's next turn. */
export function rush(c: Colony): boolean {
  const nation = europeanNation(c.n);
  const item = c.q[0];
  if (!nation || item === undefined) return false;
  const gold = rushCost(c);
  if (nation.gold < gold) return false;
  const cost = buildCost(c, item);
  nation.gold -= gold;
  c.ham = Math.max(c.ham, cost.h);
  c.s[TOOLS] = Math.max(c.s[TOOLS] ?? 0, cost.t);
  return true;
}

/**
 * One turn of construction: an item waiting for more colonists or a building goes to the
 * back of the queue, one that cannot be built at all leaves it; otherwise the first item
 * is finished once hammers and tools cover it.
 */
export function advanceConstruction(c: Colony): void {
  const item = c.q[0];
  if (item === undefined) return;
  const why = canBuild(c, item);
  if (why !== null) {
    const waits = why.startsWith('ab ') || why.startsWith('braucht');
    if (!waits) c.q.shift();
    else if (c.q.length > 1) c.q.push(c.q.shift()!);
    if (!waits || c.q.length > 1) c.warnT = 0;
    return;
  }
  const cost = buildCost(c, item);
  if (c.ham < cost.h) return;
  const tools = c.s[TOOLS] ?? 0;
  if (tools < cost.t) {
    if (!c.warnT) {
      note(c.n, 'colony', `${c.name}: Für „${cost.n}“ fehlen ${Math.ceil(cost.t - tools)} Werkzeuge.`, c.x, c.y);
      c.warnT = 1;
    }
    return;
  }
  c.warnT = 0;
  c.ham -= cost.h;
  c.s[TOOLS] = tools - cost.t;
  c.q.shift();
  if (isUnit(item)) {
    const u = addUnit(c.n, item, c.x, c.y);
    u.mv = maxMoves(u);
  } else c.b[item] = (c.b[item] ?? 0) + 1;
  const empty = c.q.length === 0 ? ' Die Bauliste ist leer.' : '';
  note(c.n, 'colony', `${c.name}: „${cost.n}“ ist fertig.${empty}`, c.x, c.y);
}
