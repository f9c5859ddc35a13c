// The map record and the generator: one attempt turns a seed and the setup into a
// world, and the generator tries further seeds until an attempt is usable.
// Pure: the same seed and settings give the same map on every machine.
import { LANDMASS, type LandTypeId, type ResKey } from '../rules/index';
import { climate } from './climate';
import { coastRows, seaLanes, settleableStartCoasts, startPlaces } from './coast';
import { makeDraft, type Draft } from './draft';
import { H, W, type Point } from './grid';
import { heightField } from './height';
import { keepLand, landBridge, landMask, smoothLand, waterKinds } from './land';
import { makeNoise } from './noise';
import { makeRng } from './random';
import { resources, ruins } from './resources';
import { rivers, waterDistance } from './rivers';

export interface MapRecord {
  W: number;
  H: number;
  /** Seed of the attempt that succeeded: the game's seed plus a multiple of 7919. */
  seed: number;
  type: LandTypeId;
  /** Land mass index 0 to 2. */
  mass: number;
  /** Temperature shift −1, 0 or +1. */
  temp: number;
  /** Wetness shift −1, 0 or +1. */
  wet: number;
  /** Climate type of land: 0 to 7, 8 arctic; 0 on water. */
  t: number[];
  /** Relief: 0 flat, 1 hill, 2 mountain. */
  k: number[];
  /** 1 where the tile carries forest. */
  f: number[];
  /** Water kind: 0 land, 1 ocean, 2 sea lane to Europe, 3 lake. */
  w: number[];
  /** River direction: 0 none, 1 north, 2 east, 3 south, 4 west. */
  riv: number[];
  res: (ResKey | null)[];
  road: number[];
  plow: number[];
  /** Tile index → 1 for each unexplored ruin. */
  ruin: Record<string, number>;
  /** Four start places on the east edge, north to south. */
  starts: Point[];
  /** Per row, the x of the easternmost land, or −1. */
  coast: number[];
}

export const MAP_ATTEMPTS = 400;
export const ATTEMPT_STEP = 7919;
export const MAP_FAILED = 'Karte konnte nicht erzeugt werden';

/** One attempt; nothing when its land is too small or a start band has no coast near the east edge. */
export function tryMap(seed: number, type: LandTypeId, mass: number, temp: number, wet: number): MapRecord | null {
  const rng = makeRng({ s: seed | 0 });
  const A = makeNoise(seed);
  const B = makeNoise(seed + 11);
  const C = makeNoise(seed + 23);
  const target = LANDMASS[mass]!.f;
  const d = makeDraft();
  heightField(d.h, A, B, C, rng() * 9, type, mass);
  landMask(d, type, target);
  if (type === 'two') landBridge(d, rng);
  smoothLand(d, type);
  if (!keepLand(d, type, target)) return null;
  waterKinds(d);
  coastRows(d);
  seaLanes(d);
  if (!startPlaces(d, rng)) return null;
  climate(d, A, B, C, temp, wet);
  settleableStartCoasts(d);
  waterDistance(d);
  rivers(d, rng, mass, wet);
  resources(d, rng);
  ruins(d, rng);
  return toRecord(d, seed, type, mass, temp, wet);
}

/** A typed array as the plain list the saved game holds. */
function plain(a: Uint8Array | Int16Array): number[] {
  const out = new Array<number>(a.length);
  for (let i = 0; i < a.length; i++) out[i] = a[i]!;
  return out;
}

function toRecord(d: Draft, seed: number, type: LandTypeId, mass: number, temp: number, wet: number): MapRecord {
  return {
    W,
    H,
    seed,
    type,
    mass,
    temp,
    wet,
    t: plain(d.t),
    k: plain(d.k),
    f: plain(d.f),
    w: plain(d.w),
    riv: plain(d.riv),
    res: d.res,
    road: new Array<number>(W * H).fill(0),
    plow: new Array<number>(W * H).fill(0),
    ruin: d.ruin,
    starts: d.starts,
    coast: plain(d.coast),
  };
}

/** The first usable result of seed, seed + 7919, seed + 2 × 7919, …; throws after the last attempt. */
export function firstUsable<T>(seed: number, attempt: (seed: number) => T | null): T {
  for (let a = 0; a < MAP_ATTEMPTS; a++) {
    const result = attempt(seed + a * ATTEMPT_STEP);
    if (result) return result;
  }
  throw new Error(MAP_FAILED);
}

export function generateMap(seed: number, type: LandTypeId = 'continent', mass = 2, temp = 0, wet = 0): MapRecord {
  return firstUsable(seed, (s) => tryMap(s, type, mass, temp, wet));
}
