// The native tribes: where each settles at the start of a game, and its villages with
// the skill they teach and the goods they want.
import { GI, JI, TRIBES, type GoodId, type ProfId } from '../rules/index';
import { DIRS, H, W, idx, inb, type Point } from '../world/index';
import { tribeNation } from './nations';
import { G, R, fileVillage, vilAt } from './state';
import { isSea, tileYield } from './tiles';
import type { Village } from './types';

const HOME_DRAWS = 60;
const VILLAGE_TRIES = 500;
// The order in which a village's skill weights are walked.
const SKILLS: readonly ProfId[] = [
  'farmer', 'scout', 'sugar', 'tobacco', 'cotton', 'trapper', 'ore', 'silver', 'cocoa', 'indigo', 'fish',
];
const FISH = SKILLS.indexOf('fish');
const SILVER = SKILLS.indexOf('silver');
const WANTED: readonly GoodId[] = [
  'trade', 'tools', 'cloth', 'rum', 'muskets', 'horses', 'cigars', 'coats', 'jewelry', 'robes', 'chocolate',
];

// Math.sqrt is exactly rounded everywhere (Math.hypot is not), so homes come out alike in every browser.
const euclid = (ax: number, ay: number, b: Point): number => Math.sqrt((ax - b.x) ** 2 + (ay - b.y) ** 2);

/** Places the eight tribes and their villages on the bound game's map. */
export function placeTribes(): void {
  const m = G.map;
  const candidates: number[] = [];
  for (let i = 0; i < W * H; i++) if (settleable(i)) candidates.push(i);
  const homes: Point[] = [];
  for (const k of R.shuffle([0, 1, 2, 3, 4, 5, 6, 7])) {
    // The home farthest from the other tribes and, a little less strictly, from the start places.
    let best = -1;
    let bestScore = -Infinity;
    for (let d = 0; d < HOME_DRAWS; d++) {
      const i = R.pick(candidates);
      if (i === undefined) continue;
      const x = i % W;
      const y = (i - x) / W;
      let score = 99;
      for (const h of homes) score = Math.min(score, euclid(x, y, h));
      for (const b of m.starts) score = Math.min(score, 0.9 * euclid(x, y, b));
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    if (best < 0) continue;
    const home = { x: best % W, y: Math.floor(best / W) };
    homes.push(home);
    G.tribes[k] = { home };
    placeVillages(k, home);
  }
}

function settleable(i: number): boolean {
  const m = G.map;
  return m.w[i] === 0 && m.t[i] !== 8 && m.k[i] !== 2;
}

// Tries spread ever wider around the home; the first village placed is the capital.
function placeVillages(tribe: number, home: Point): void {
  const m = G.map;
  const want = TRIBES[tribe]?.nv ?? 0;
  let placed = 0;
  for (let c = 0; c < VILLAGE_TRIES && placed < want; c++) {
    const radius = 3 + c / 40;
    const x = Math.round(home.x + (2 * R() - 1) * radius);
    const y = Math.round(home.y + (2 * R() - 1) * radius);
    if (!inb(x, y) || !settleable(idx(x, y)) || villageWithin(x, y, 2)) continue;
    // Keep the landing coast of every start place free.
    if (m.starts.some((b) => Math.abs(x - (m.coast[b.y] ?? -99)) <= 2 && Math.abs(y - b.y) <= 2)) continue;
    addVillage(tribe, x, y, placed === 0);
    placed++;
  }
}

function villageWithin(x: number, y: number, r: number): boolean {
  for (let yy = y - r; yy <= y + r; yy++) {
    for (let xx = x - r; xx <= x + r; xx++) if (inb(xx, yy) && vilAt(idx(xx, yy))) return true;
  }
  return false;
}

/** Creates one village of the tribe, with its skill, wants and growth drawn now. */
export function addVillage(tribe: number, x: number, y: number, capital: boolean | number): Village {
  const skill = villageSkill(tribe, x, y);
  const want = R.shuffle(WANTED.map((g) => GI[g])).slice(0, 3);
  const cap = capital ? 1 : 0;
  const pop = 3 + 2 * (TRIBES[tribe]?.tech ?? 0) + 3 * cap;
  const v: Village = {
    id: G.next++, tribe, x, y, cap, pop, max: pop, arms: 0, horses: 0, skill, want,
    mission: null, taught: 0, visited: 0, grow: R.int(0, 20),
  };
  G.villages.push(v);
  fileVillage(v);
  return v;
}

// The skill a village teaches, drawn by weight from what its tile and neighbours give.
function villageSkill(tribe: number, x: number, y: number): ProfId {
  const w = SKILLS.map((s): number => (s === 'farmer' ? 2 : s === 'scout' ? 1 : 0));
  const visit = (i: number): void => {
    if (isSea(i)) {
      w[FISH]! += 0.6;
      return;
    }
    for (let s = 2; s < FISH; s++) {
      const job = JI[SKILLS[s] as keyof typeof JI];
      w[s]! += tileYield(i, job, 'free', tribeNation(tribe)) * (s === SILVER ? 2 : 0.8);
    }
  };
  visit(idx(x, y));
  for (const [dx, dy] of DIRS) if (inb(x + dx, y + dy)) visit(idx(x + dx, y + dy));
  let r = R() * w.reduce((a, b) => a + b, 0);
  for (let s = 0; s < SKILLS.length; s++) {
    r -= w[s]!;
    if (r <= 0) return SKILLS[s]!;
  }
  return 'farmer';
}
