// What a tile is, whether it touches water or the open sea, what working it yields,
// what a colony's centre tile gives by itself, and how far a unit sees. Production,
// the colony screen, the computer's planning and the tile description all use these.
import {
  ARCTIC, FISHING, FOREST, HILL, JOBS, LAKE, MOUNTAIN, OCEAN, RES, SEALANE, TERRAIN, synVal,
  type GoodId, type ProfId, type TerrainRecord,
} from '../rules/index';
import { DIRS, W, idx, inb } from '../world/index';
import { advantage, europeanNation } from './nations';
import { has, pathCount, pc } from './queries';
import { G } from './state';
import type { NationNo, Unit } from './types';

// The crops: ploughing and rivers help them; the others gain from roads instead.
const CROP = [true, true, true, true, false, false, false, false, true, true];
const FURS = 4;
const LUMBER = 5;
const SILVER = 7;
// The good each land job's yield position produces, for the centre tile.
const RAW_GOOD: readonly (GoodId | null)[] = Array.from({ length: FISHING }, (_, p) => {
  const out = JOBS.find((j) => j.raw === p)?.out;
  return (out ?? null) as GoodId | null;
});

/** The terrain record of tile i: water first, then arctic, mountain, hill, forest, open land. */
export function terr(i: number): TerrainRecord {
  const m = G.map;
  const w = m.w[i];
  if (w === 1) return OCEAN;
  if (w === 2) return SEALANE;
  if (w === 3) return LAKE;
  const t = m.t[i] ?? 0;
  if (t === 8) return ARCTIC;
  const k = m.k[i];
  if (k === 2) return MOUNTAIN;
  if (k === 1) return HILL;
  return (m.f[i] ? FOREST[t] : TERRAIN[t]) ?? ARCTIC;
}

/** Any water, lakes included. */
export function isSea(i: number): boolean {
  return (G.map.w[i] ?? 0) > 0;
}

export function isLand(i: number): boolean {
  return !isSea(i);
}

/** A neighbour on the map is water of any kind. */
export function shore(x: number, y: number): boolean {
  return touches(x, y, (w) => w > 0);
}

/** A neighbour on the map is ocean or sea lane; a lake does not count. Decides docks, ships and landings. */
export function coastal(x: number, y: number): boolean {
  return touches(x, y, (w) => w === 1 || w === 2);
}

function touches(x: number, y: number, test: (w: number) => boolean): boolean {
  for (const [dx, dy] of DIRS) {
    const nx = x + dx;
    const ny = y + dy;
    if (inb(nx, ny) && test(G.map.w[idx(nx, ny)] ?? 0)) return true;
  }
  return false;
}

/** A European nation explores the square of radius r around (x, y); seen stays seen. */
export function reveal(n: NationNo, x: number, y: number, r: number): void {
  const seen = europeanNation(n)?.seen;
  if (!seen) return;
  for (let yy = Math.max(0, y - r); yy <= Math.min(G.map.H - 1, y + r); yy++) {
    for (let xx = Math.max(0, x - r); xx <= Math.min(W - 1, x + r); xx++) seen[yy * W + xx] = 1;
  }
}

/** How far a unit sees: 1, a scout 2, one more with the father who widens every unit's sight. */
export function sight(u: Unit): number {
  return (u.t === 'scout' ? 2 : 1) + (has(u.n, 'argallez') ? 1 : 0);
}

/**
 * What a colonist of profession prof of nation n produces per turn working tile i in
 * job (a JOBS index); bonus is the colony's production modifier. May have a fraction.
 */
export function tileYield(i: number, job: number, prof: ProfId, n: NationNo, bonus = 0): number {
  const J = JOBS[job];
  const raw = J?.raw;
  if (J === undefined || raw === undefined) return 0;
  const m = G.map;
  const water = (m.w[i] ?? 0) > 0;
  const res = m.res[i];
  const bonusRes = res ? RES[res] : undefined;
  let v: number;
  if (raw === FISHING) {
    if (!water) return 0;
    v = (terr(i).fish ?? 0) + (bonusRes?.g === FISHING ? bonusRes.v : 0);
  } else {
    if (water) return 0;
    v = terr(i).y?.[raw] ?? 0;
    // A resource lifts only what the ground already gives, except food.
    if (bonusRes?.g === raw && (v > 0 || raw === 0)) v += bonusRes.v;
    if (v === 0) return 0;
    if (CROP[raw]) {
      v += (m.plow[i] ? 1 : 0) + (m.riv[i] ? 1 : 0);
    } else {
      if (m.road[i]) v += raw === LUMBER ? 2 : 1;
      if (m.riv[i] && (raw === LUMBER || raw === FURS)) v += 1;
    }
  }
  if (prof === J.id) v = raw === 0 ? v + 2 : v * 2;
  else if (prof === 'convert') v += 1;
  v = Math.max(0, v + bonus);
  if (raw === FURS) {
    if (has(n, 'oskridge')) v *= 2;
    v *= 1 + advantage(n).furs / 100;
  }
  const explore = pathCount(n, 'explore');
  return explore > 0 ? v * (1 + (explore * synVal('explore', pc())) / 100) : v;
}

/** What a colony's centre tile gives without a worker; ploughing, roads and resources do not count. */
export function centerYield(i: number): { food: number; good: GoodId | null; v: number } {
  const y = terr(i).y;
  if (!y) return { food: 0, good: null, v: 0 };
  const river = G.map.riv[i] ? 1 : 0;
  let best = 0;
  let good: GoodId | null = null;
  for (let p = 1; p < FISHING; p++) {
    const v = y[p] ?? 0;
    if (p !== SILVER && v > best) {
      best = v;
      good = RAW_GOOD[p] ?? null;
    }
  }
  return { food: Math.max(2, y[0] ?? 0) + 1 + river, good, v: good ? best + river : 0 };
}
