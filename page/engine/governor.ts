// The colony governor: places every colonist of an automatic or computer colony on a
// tile or in a building — food first, then lumber and a carpenter for the queue, then
// whatever work is worth most — and the lighter touch for the human's own colonies.
import { GI, JI, JOBS, type BuildingId, type ProfId } from '../rules/index';
import { DIRS, idx, inb } from '../world/index';
import { solMod, storeCap } from './colony';
import { goodValue, outGood } from './production';
import { isHuman } from './queries';
import { centerYield, tileYield } from './tiles';
import { indoorOut, slotsOf, tileFree, tilesOf } from './workplaces';
import type { Colonist, Colony } from './types';

/** What the computer players want a colony to favour; every weight is optional. */
export interface AssignWeights {
  lumber?: number;
  ore?: number;
  hammers?: number;
  bells?: number;
  crosses?: number;
  muskets?: number;
  tools?: number;
}

const UNTRAINED: readonly ProfId[] = ['free', 'servant', 'criminal', 'convert', 'pioneer', 'soldier', 'scout', 'missionary'];
const FARMER = JI.farmer;
const FISH = JI.fish;
const LUMBERJACK = JI.lumber;
const CARPENTER = JI.carpenter;
const STATESMAN = JI.statesman;
const TEACHER = JI.teacher;
const FOOD_JOBS = [FARMER, FISH];
const GOODS_JOBS = [1, 2, 3, 4, 5, 6, 7, 8, 9];
const INDOOR_JOBS = Array.from({ length: TEACHER - 11 }, (_, k) => 11 + k);
// Each building job but the teacher, with its workshop and its input goods.
const INDOOR = INDOOR_JOBS.map((job) => {
  const J = JOBS[job]!;
  return { job, id: J.id, family: J.b!, from: (J.from ?? []).map((g) => GI[g]) };
});
const NJOBS = FISH + 1;
const FOOD = GI.food;
const LUMBER = GI.lumber;
const ORE = GI.ore;
const MUSKETS = GI.muskets;
const TOOLS = GI.tools;
const MOST_STATESMEN = 3;

/** An expert of some job; pioneers, veterans, scouts and missionaries know no colony job. */
export function isSkilled(prof: ProfId): boolean {
  return !UNTRAINED.includes(prof);
}

interface Spot {
  k: number;
  job: number;
  y: number;
  score: number;
}

// One run of the governor over a colony. Field yields are worked out once per profession.
interface Run {
  c: Colony;
  w: AssignWeights;
  n: number;
  bonus: number;
  limit: number;
  docks: boolean;
  /** The free tiles, and which of them this run has handed out. */
  tiles: { k: number; i: number }[];
  taken: boolean[];
  idle: Colonist[];
  /** Places used per building family. */
  used: Partial<Record<BuildingId, number>>;
  statesmen: number;
  /** What a tile of goods job j is worth per unit, with the store's fullness. */
  tileValue: number[];
  /** goodValue of each good for the owner. */
  value: number[];
  yields: Map<ProfId, Float64Array>;
  /** indoorOut by profession, per building job. */
  work: Map<ProfId, { out: number; in: number }[]>;
  /** Each colonist's best goods tile, good until someone takes that tile. */
  bestGoods: Map<Colonist, Spot | null>;
}

function startRun(c: Colony, w: AssignWeights): Run {
  const limit = storeCap(c);
  const values = c.s.map((_, g) => goodValue(c.n, g));
  const tileValue = new Array<number>(NJOBS).fill(0);
  for (const job of GOODS_JOBS) {
    const g = outGood(job);
    let value = values[g]!;
    if (g === LUMBER) value = w.lumber ?? (c.q.length > 0 && (c.s[LUMBER] ?? 0) < 100 ? 3.4 : 0.7);
    else if (g === ORE) value = Math.max(value, w.ore ?? 2.6);
    tileValue[job] = value * ((c.s[g] ?? 0) < 0.95 * limit ? 1 : 0.25);
  }
  return {
    c, w, n: c.p.length, bonus: solMod(c), limit, docks: (c.b.docks ?? 0) > 0,
    tiles: tilesOf(c).filter((t) => tileFree(c, t.k)).map((t) => ({ k: t.k, i: idx(t.x, t.y) })),
    taken: new Array<boolean>(DIRS.length).fill(false),
    idle: [], used: {}, statesmen: 0, tileValue, value: values, yields: new Map(), work: new Map(), bestGoods: new Map(),
  };
}

function workOf(run: Run, prof: ProfId, job: number): { out: number; in: number } {
  let table = run.work.get(prof);
  if (!table) {
    table = INDOOR_JOBS.map((j) => indoorOut(run.c, j, prof, run.bonus));
    run.work.set(prof, table);
  }
  return table[job - INDOOR_JOBS[0]!]!;
}

// Goods-mode values never change during a run, so a colonist's best tile stays best
// until somebody takes it.
function bestGoodsTile(run: Run, p: Colonist): Spot | null {
  const known = run.bestGoods.get(p);
  if (known !== undefined && (known === null || !run.taken[known.k])) return known;
  const spot = bestTile(run, p, false);
  run.bestGoods.set(p, spot);
  return spot;
}

function yieldOf(run: Run, prof: ProfId, k: number, i: number, job: number): number {
  let table = run.yields.get(prof);
  if (!table) {
    table = new Float64Array(DIRS.length * NJOBS).fill(-1);
    run.yields.set(prof, table);
  }
  const at = k * NJOBS + job;
  if (table[at]! < 0) table[at] = tileYield(i, job, prof, run.c.n, run.bonus);
  return table[at]!;
}

/** The colonist's best tile still free in food or goods mode; the first strictly higher score wins. */
function bestTile(run: Run, p: Colonist, food: boolean): Spot | null {
  const skilled = isSkilled(p.prof);
  let best: Spot | null = null;
  for (const t of run.tiles) {
    if (run.taken[t.k]) continue;
    for (const job of food ? FOOD_JOBS : GOODS_JOBS) {
      if (job === FISH && !run.docks) continue;
      const y = yieldOf(run, p.prof, t.k, t.i, job);
      if (!(y > 0)) continue;
      const own = p.prof === JOBS[job]!.id;
      const score = food
        ? y + (own ? 1.5 : 0) - (skilled && !own ? 1.2 : 0)
        : y * run.tileValue[job]! * (own ? 1.15 : 1);
      if (best === null || score > best.score) best = { k: t.k, job, y, score };
    }
  }
  return best;
}

function onTile(run: Run, p: Colonist, spot: Spot): void {
  p.tile = spot.k;
  p.job = spot.job;
  run.taken[spot.k] = true;
  run.idle = run.idle.filter((q) => q !== p);
}

function indoors(run: Run, p: Colonist, job: number): void {
  p.job = job;
  p.tile = null;
  const b = JOBS[job]!.b!;
  run.used[b] = (run.used[b] ?? 0) + 1;
  if (job === STATESMAN) run.statesmen++;
  run.idle = run.idle.filter((q) => q !== p);
}

/** Places all colonists afresh; a teacher marked to keep stays at the school. */
export function autoAssign(c: Colony, weights?: AssignWeights | null): void {
  const w: AssignWeights = weights && typeof weights === 'object' ? weights : {};
  for (const p of c.p) {
    if (p.job === TEACHER && p.keep) continue;
    p.job = null;
    p.tile = null;
  }
  const run = startRun(c, w);
  for (const p of c.p) if (p.job === TEACHER) indoors(run, p, TEACHER);
  run.idle = c.p.filter((p) => p.job === null);
  const centre = centerYield(idx(c.x, c.y));
  feed(run, centre.food);
  supplyQueue(run);
  planned(run, centre.good ? GI[centre.good] : -1, centre.v);
}

// Farmers and fishers until the colony eats what it needs with a little to spare.
function feed(run: Run, centreFood: number): void {
  const { c, n } = run;
  const food = c.s[FOOD] ?? 0;
  let balance = centreFood - 2 * n;
  const target = food > 150 ? -1 : n < 3 ? 1 : n < 10 ? 3 : 1;
  while (balance < target && run.idle.length > 0) {
    let who: Colonist | null = null;
    let spot: Spot | null = null;
    for (const p of run.idle) {
      const s = bestTile(run, p, true);
      if (s && (spot === null || s.score > spot.score)) {
        spot = s;
        who = p;
      }
    }
    if (!who || !spot) return;
    if (spot.y <= 2.5 && (balance >= 0 || food > 40 + 6 * n) && n > 1) return;
    onTile(run, who, spot);
    balance += spot.y;
  }
}

// Hammers for the queue: a lumberjack when the store runs low, and someone to saw.
function supplyQueue(run: Run): void {
  const { c } = run;
  if (!(c.q.length > 0 && run.n >= 3 && run.idle.length >= 2 && (c.b.carpenter ?? 0) > 0 && run.w.hammers !== 0)) return;
  let lumber = c.s[LUMBER] ?? 0;
  if (lumber < 60) {
    let who: Colonist | null = null;
    let spot: Spot | null = null;
    for (const p of run.idle) {
      const penalty = isSkilled(p.prof) && p.prof !== 'lumber' ? 2 : 0;
      for (const t of run.tiles) {
        if (run.taken[t.k]) continue;
        const y = yieldOf(run, p.prof, t.k, t.i, LUMBERJACK);
        if (y > 0 && (spot === null || y - penalty > spot.score)) {
          spot = { k: t.k, job: LUMBERJACK, y, score: y - penalty };
          who = p;
        }
      }
    }
    if (who && spot) {
      onTile(run, who, spot);
      lumber += 8 * spot.y;
    }
  }
  if (lumber > 5 && run.idle.length > 0) {
    const idle = run.idle;
    const who = idle.find((p) => p.prof === 'carpenter') ?? idle.find((p) => p.prof === 'free')
      ?? idle.find((p) => !isSkilled(p.prof)) ?? idle[0]!;
    indoors(run, who, CARPENTER);
  }
}

interface Choice {
  p: Colonist;
  score: number;
  spot: Spot | null;
  job: number;
  out: number;
  in: number;
  share: number;
}

// The rest, one colonist at a time, each to the single most valuable place left, with
// the inputs already promised to earlier workers counted against later ones.
function planned(run: Run, centreGood: number, centreV: number): void {
  const { c, w } = run;
  const store = (g: number): number => c.s[g] ?? 0;
  const plan = new Array<number>(c.s.length).fill(0);
  if (centreGood >= 0) plan[centreGood]! += centreV;
  const bellW = w.bells ?? 3.2;
  const crossW = w.crosses ?? 1.6;
  const outValue = (job: number): number => {
    const out = JOBS[job]!.out;
    if (out === 'hammers') return c.q.length > 0 ? w.hammers ?? 5 : 0;
    if (out === 'bells') return bellW * (run.statesmen === 0 ? 1.5 : 0.8);
    if (out === 'crosses') return crossW;
    const g = outGood(job);
    let value = run.value[g]!;
    if (g === MUSKETS) value = w.muskets ?? 3;
    else if (g === TOOLS) value = Math.max(value, w.tools ?? 4.5);
    return value * (store(g) > 0.95 * run.limit ? 0.25 : 1);
  };
  const slots: Partial<Record<BuildingId, number>> = {};
  for (const { family } of INDOOR) slots[family] = slotsOf(c, family);
  while (run.idle.length > 0) {
    let best: Choice | null = null;
    for (const p of run.idle) {
      const spot = bestGoodsTile(run, p);
      if (spot && (best === null || spot.score > best.score)) {
        best = { p, score: spot.score, spot, job: spot.job, out: spot.y, in: 0, share: 1 };
      }
      for (const { job, id, family, from } of INDOOR) {
        if ((run.used[family] ?? 0) >= (slots[family] ?? 0)) continue;
        const work = workOf(run, p.prof, job);
        let share = 1;
        if (work.in > 0) for (const g of from) share = Math.min(share, (plan[g]! + store(g) / 8) / work.in);
        share = Math.max(0, Math.min(1, share));
        let score = work.out * share * outValue(job);
        for (const g of from) score -= work.in * share * run.value[g]! * 0.75;
        if (p.prof === id) score *= 1.15;
        if (score > 0 && (best === null || score > best.score)) {
          best = { p, score, spot: null, job, out: work.out, in: work.in, share };
        }
      }
    }
    if (best === null) break;
    if (best.spot) {
      onTile(run, best.p, best.spot);
      plan[outGood(best.job)]! += best.out;
    } else {
      indoors(run, best.p, best.job);
      for (const id of JOBS[best.job]!.from ?? []) plan[GI[id]]! -= best.in * best.share;
      const g = outGood(best.job);
      if (g >= 0) plan[g]! += best.out * best.share;
    }
  }
  // Nothing worth doing is left: feed the colony, or ring the bells in the town hall.
  for (const p of [...run.idle]) {
    const spot = bestTile(run, p, true);
    if (spot) onTile(run, p, spot);
    else if (run.statesmen < MOST_STATESMEN) indoors(run, p, STATESMAN);
  }
}

/**
 * After a change of the colony: an automatic or computer colony is placed afresh; in the
 * human's own colonies only the idle are placed, when asked — as farmers on the first free
 * tile that feeds them, else in the town hall.
 */
export function reassign(c: Colony, idleOnly = false): void {
  if (c.auto || !isHuman(c.n)) {
    autoAssign(c, c.goal as AssignWeights | undefined);
    return;
  }
  if (!idleOnly) return;
  const bonus = solMod(c);
  for (const p of c.p) {
    if (p.job !== null) continue;
    for (let k = 0; k < DIRS.length && p.job === null; k++) {
      const [dx, dy] = DIRS[k]!;
      if (!inb(c.x + dx, c.y + dy) || !tileFree(c, k, p)) continue;
      // Farmers only: who fishes is the player's choice.
      if (tileYield(idx(c.x + dx, c.y + dy), FARMER, p.prof, c.n, bonus) > 0) {
        p.job = FARMER;
        p.tile = k;
      }
    }
    if (p.job === null) p.job = STATESMAN;
  }
}
