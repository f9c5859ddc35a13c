// One turn of a colony's production, computed without changing anything: the centre
// tile, the fields, the buildings in their fixed chain, food eaten and horses bred.
// The colony screen shows it; the colony's turn applies it.
import { BI, GI, GOODS, JI, JOBS, NG, type GoodId, type JobId } from '../rules/index';
import { DIRS, idx, inb } from '../world/index';
import { solMod } from './colony';
import { boycotted } from './market';
import { europeanNation } from './nations';
import { pathBonus } from './congress';
import { has } from './queries';
import { centerYield, tileYield } from './tiles';
import { indoorOut } from './workplaces';
import type { Colonist, Colony, NationNo } from './types';

export interface Production {
  /** Made per goods index. */
  made: number[];
  /** Used per goods index: building inputs, food eaten, food turned into horses. */
  used: number[];
  net: number[];
  hammers: number;
  bells: number;
  crosses: number;
  /** The colonists working as teachers. */
  teach: Colonist[];
  /** Each colonist's output this turn, in colony order (0 for the idle and for teachers). */
  y: number[];
}

// Raw goods first, so that cloth woven this turn reaches the tailors and tools forged
// this turn reach the gunsmiths.
const CHAIN: readonly number[] = (
  ['weaver', 'distiller', 'cigarmaker', 'furrier', 'chocolatier', 'tailor', 'goldsmith',
    'carpenter', 'smith', 'gunsmith', 'preacher', 'statesman', 'teacher'] as JobId[]
).map((j) => JI[j]);
const TEACHER = JI.teacher;
const FOOD = GI.food;
const HORSES = GI.horses;
const EAT = 2;

/** Goods index of a job's output, or −1 for hammers, bells, crosses and teaching. */
export function outGood(job: number): number {
  const out = JOBS[job]?.out;
  return out !== undefined && out in GI ? GI[out as GoodId] : -1;
}

/** What one unit of a good is worth to the nation: its taxed Europe price, a little for anything. */
export function goodValue(n: NationNo, g: number): number {
  if (boycotted(n, g)) return 0.3;
  const nation = europeanNation(n);
  const price = nation?.price[g] ?? GOODS[g]?.e[0] ?? 0;
  return Math.max(0.4, price * (1 - (nation?.tax ?? 0) / 100));
}

export function produce(c: Colony): Production {
  const bonus = solMod(c);
  const made = new Array<number>(NG).fill(0);
  const used = new Array<number>(NG).fill(0);
  const y = new Array<number>(c.p.length).fill(0);
  const teach: Colonist[] = [];
  const centre = centerYield(idx(c.x, c.y));
  made[FOOD]! += centre.food;
  if (centre.good) made[GI[centre.good]]! += centre.v;
  let crosses = 1 + ((c.b.church ?? 0) > 0 ? 1 : 0);
  let bells = 1;
  let hammers = 0;

  c.p.forEach((p, k) => {
    if (p.tile === null || p.job === null) return;
    const d = DIRS[p.tile];
    if (!d || !inb(c.x + d[0], c.y + d[1])) return;
    const v = tileYield(idx(c.x + d[0], c.y + d[1]), p.job, p.prof, c.n, bonus);
    const g = outGood(p.job);
    if (g < 0) return;
    made[g]! += v;
    y[k] = v;
  });

  const avail = c.s.map((s, g) => s + made[g]!);
  for (const job of CHAIN) {
    const J = JOBS[job]!;
    const from = (J.from ?? []).map((id) => GI[id]);
    const g = outGood(job);
    c.p.forEach((p, k) => {
      if (p.job !== job || p.tile !== null) return;
      if (job === TEACHER) {
        teach.push(p);
        return;
      }
      const w = indoorOut(c, job, p.prof, bonus);
      let f = 1;
      if (w.in > 0) for (const i of from) f = Math.min(f, avail[i]! / w.in);
      f = Math.max(0, Math.min(1, f));
      for (const i of from) {
        // Never more than is there, whatever the rounding of the share.
        const take = Math.min(avail[i]!, w.in * f);
        avail[i]! -= take;
        used[i]! += take;
      }
      const out = w.out * f;
      y[k] = out;
      if (g >= 0) {
        made[g]! += out;
        avail[g]! += out;
      } else if (J.out === 'hammers') hammers += out;
      else if (J.out === 'bells') bells += out;
      else if (J.out === 'crosses') crosses += out;
    });
  }

  const press = c.b.press ?? 0;
  const pressBells = press > 0 ? BI.press.lv[press - 1]?.bells ?? 0 : 0;
  const tax = has(c.n, 'wirrendal') ? (europeanNation(c.n)?.tax ?? 0) / 2 : 0;
  bells *= 1 + (pressBells + pathBonus(c.n, 'politics') + tax) / 100;
  crosses *= 1 + (pathBonus(c.n, 'religion') + ((c.b.tavern ?? 0) > 0 ? 25 : 0)) / 100;
  used[FOOD]! += EAT * c.p.length;

  const herd = c.s[HORSES] ?? 0;
  if (herd >= 2) {
    const spare = made[FOOD]! - used[FOOD]!;
    if (spare > 0) {
      const foals = Math.min(Math.ceil(herd / 25) * ((c.b.stable ?? 0) > 0 ? 2 : 1), Math.floor(spare));
      made[HORSES]! += foals;
      used[FOOD]! += foals;
    }
  }
  const net = made.map((m, g) => m - used[g]!);
  return { made, used, net, hammers, bells, crosses, teach, y };
}
