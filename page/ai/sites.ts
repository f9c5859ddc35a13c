// Where a computer nation would found a colony: the site score of a tile by its food,
// wood, ore and the worth of what its land gives, and the best seen site near a point.
import { GOODS, JI } from '../rules/index';
import { DIRS, H, W, dist, idx, inb, type Point } from '../world/index';
import { G, canFound, centerYield, coastal, isLand, outGood, tileYield, vilAt, type NationNo } from '../engine/index';

const LUMBER_JOB = JI.lumber;
const ORE_JOB = JI.ore;
const FARMER = JI.farmer;
// The land jobs whose yields make a site, by job index.
const LAND_JOBS = [1, 2, 3, 4, 5, 6, 7, 8, 9];

/** The worth of a colony at (x, y) to the nation; −1 where no colony may stand. */
export function siteScore(x: number, y: number, n: NationNo): number {
  if (!canFound(x, y, n)) return -1;
  for (const [dx, dy] of DIRS) if (inb(x + dx, y + dy) && vilAt(idx(x + dx, y + dy))) return -1;
  let food = centerYield(idx(x, y)).food;
  let w = 0;
  let m = 0;
  const values: number[] = [];
  for (const [dx, dy] of DIRS) {
    if (!inb(x + dx, y + dy)) continue;
    const i = idx(x + dx, y + dy);
    if (!isLand(i)) {
      food += G.map.res[i] === 'fish' ? 3 : 1;
      continue;
    }
    food += 0.45 * tileYield(i, FARMER, 'free', n);
    let value = 0;
    for (const job of LAND_JOBS) {
      const v = tileYield(i, job, 'free', n);
      if (job === LUMBER_JOB) {
        w = Math.max(w, v);
        continue;
      }
      if (job === ORE_JOB) m = Math.max(m, v);
      value = Math.max(value, v * (GOODS[outGood(job)]?.e[0] ?? 0));
    }
    values.push(value);
  }
  values.sort((a, b) => b - a);
  const top = values.slice(0, 4).reduce((s, v) => s + v, 0);
  let score = Math.min(food, 18) * 2.6 - 6 + (w >= 2 ? 6 : -32) + 0.55 * top + 3 * Math.min(w, 4) + 1.5 * Math.min(m, 4) +
    (coastal(x, y) ? 14 : -6);
  for (const c of G.colonies) {
    const d = dist(c, { x, y });
    if (d <= 2) score -= 14;
    if (c.n !== n && d <= 4) score -= 8;
  }
  for (const v of G.villages) if (dist(v, { x, y }) <= 2) score -= 7;
  return score;
}

/** The best site the nation has seen within the radius of the point, less 2.2 a tile of distance. */
export function bestSiteNear(p: Point, n: NationNo, radius: number, coastOnly: boolean): { x: number; y: number; s: number } | null {
  const seen = G.nations[n]?.seen;
  if (!seen) return null;
  let best: { x: number; y: number; s: number } | null = null;
  for (let y = Math.max(0, p.y - radius); y <= Math.min(H - 1, p.y + radius); y++) {
    for (let x = Math.max(0, p.x - radius); x <= Math.min(W - 1, p.x + radius); x++) {
      const i = idx(x, y);
      if (!seen[i] || !isLand(i) || (coastOnly && !coastal(x, y))) continue;
      const s = siteScore(x, y, n);
      if (s < 0) continue;
      const value = s - 2.2 * dist(p, { x, y });
      if (!best || value > best.s) best = { x, y, s: value };
    }
  }
  return best;
}
