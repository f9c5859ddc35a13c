// Small hand-made worlds for tests: a map drawn as lines of characters, the rest of the
// 60 × 72 map open ocean, and every other field of the game at its start value.
// The letters are those of the map's text view (mapText), so a printed map can be pasted.
// Tests import this file directly; it stays out of the engine's index so it never ships.
//
//   ~ ocean   = sea lane   - lake   # arctic   ^ mountain   n hill
//   t w e p g s m u   open land of climate type 0–7 (e plains), upper case the same with forest
//   .  plains            %  plains with a river
//   1–4  a start place (sea lane), north to south
//   C  a colony of nation 0 on plains   X  a colony of nation 1 on plains   V  a village of tribe 0 on plains
//
//   const g = testWorld(`~~~~~
//                        ~.C^~
//                        ~~~~~`);
import { NATIONS } from '../rules/index';
import { H, W, idx, makeRng, type MapRecord, type Point } from '../world/index';
import { addColony } from './colonies';
import { makeGame, makeNation } from './newgame';
import { G, bind } from './state';
import { addVillage } from './tribes';
import type { Colony, Game, Rev } from './types';

export interface TestWorldOptions {
  /** Where the drawing's first character lies; default the map's north-west corner. */
  at?: Point;
  human?: number;
  pace?: number;
  seed?: number;
}

const OPEN = 'twepgsmu';
const FOREST = OPEN.toUpperCase();
const WATER: Record<string, number> = { '~': 1, '=': 2, '-': 3 };
const DEFAULT_STARTS: readonly Point[] = [{ x: 59, y: 10 }, { x: 59, y: 28 }, { x: 59, y: 44 }, { x: 59, y: 60 }];

/** The drawn world as the bound game. Unknown characters are ocean. */
export function testWorld(drawing: string, o: TestWorldOptions = {}): Game {
  const at = o.at ?? { x: 0, y: 0 };
  const rows = drawing.split('\n').map((r) => r.trim()).filter((r) => r.length > 0);
  const map = oceanMap(o.seed ?? 1);
  const starts: Point[] = [...DEFAULT_STARTS];
  const pieces: { ch: string; x: number; y: number }[] = [];
  rows.forEach((row, dy) => {
    [...row].forEach((ch, dx) => {
      const x = at.x + dx;
      const y = at.y + dy;
      if (x < 0 || x >= W || y < 0 || y >= H) return;
      const i = idx(x, y);
      const open = OPEN.indexOf(ch);
      const forest = FOREST.indexOf(ch);
      map.w[i] = WATER[ch] ?? (open >= 0 || forest >= 0 || '#^n.%CXV'.includes(ch) ? 0 : 1);
      if (map.w[i]) {
        if (ch >= '1' && ch <= '4') {
          map.w[i] = 2;
          starts[Number(ch) - 1] = { x, y };
        }
        return;
      }
      map.t[i] = ch === '#' ? 8 : open >= 0 ? open : forest >= 0 ? forest : 2;
      map.k[i] = ch === '^' ? 2 : ch === 'n' ? 1 : 0;
      map.f[i] = forest >= 0 ? 1 : 0;
      map.riv[i] = ch === '%' ? 3 : 0;
      if ('CXV'.includes(ch)) pieces.push({ ch, x, y });
    });
  });
  map.starts = starts;
  for (let y = 0; y < H; y++) {
    let c = -1;
    for (let x = 0; x < W; x++) if (!map.w[idx(x, y)]) c = x;
    map.coast[y] = c;
  }
  const g = makeGame(o.seed ?? 1, map, { human: o.human ?? 0, diff: 2, pace: o.pace ?? 1, name: 'Vizekönig' });
  g.nations = [0, 1, 2, 3].map((n) => ({ ...makeNation(n), pool: ['free', 'free', 'free'], start: { ...starts[n]! } }));
  bind(g);
  let villages = 0;
  for (const p of pieces) {
    if (p.ch === 'V') addVillage(0, p.x, p.y, villages++ === 0);
    else {
      const n = p.ch === 'C' ? 0 : 1;
      const own = g.colonies.filter((c) => c.n === n).length;
      addColony(n, p.x, p.y, NATIONS[n]!.col[own] ?? `Kolonie ${own + 1}`);
    }
  }
  return g;
}

/**
 * A generator state whose next draw lies in [lo, hi): set G.rng.s to it and the next
 * R() falls there, so a test can steer one random decision without knowing the generator.
 */
export function stateForDraw(lo: number, hi: number): number {
  for (let s = 0; ; s++) {
    const r = makeRng({ s })();
    if (r >= lo && r < hi) return s;
  }
}

/**
 * The world of the fight tests: our colony Jamestown at (1, 1), the French Québec at
 * (8, 1), the Inca capital at (4, 2), open plains between them.
 */
export function frontier(): Game {
  return testWorld(`~~~~~~~~~~
                    ~C......X~
                    ~...V....~
                    ~........~
                    ~~~~~~~~~~`);
}

/** The next draw wins any fight with a chance above nothing. */
export function winNext(): void {
  G.rng.s = stateForDraw(0, 0.0001);
}

const SETTLED = `~~~~~~~~~~~~~~~~~~~
                 ~.................~
                 ~........C........~
                 ~.................~
                 ~~~~~~~~~~~~~~~~~~~`;

/**
 * A settled, quiet game on this turn: the player's (nation 0) colony at (9, 2) on a small
 * island, three farmers in it, 200 food in store, 500 gold; `drawing` puts another island
 * with the colony at the same place.
 */
export function settledGame(turn: number, drawing = SETTLED): Game {
  const g = testWorld(drawing);
  g.turn = turn;
  g.nations[0]!.gold = 500;
  for (let i = 0; i < 3; i++) g.colonies[0]!.p.push({ prof: 'farmer', job: 0, tile: i });
  g.colonies[0]!.s[0] = 200;
  return g;
}

/** A war of independence declared on turn start, for a test that needs a rebel nation. */
export function rebel(start = 1, o: Partial<Rev> = {}): Rev {
  return { will: 100, start, ally: [], rec: 0, wave: 0, block: 0, ...o };
}

/** Adds k free colonists without work to a colony; the colony, for chaining. */
export function addIdle(c: Colony, k: number): Colony {
  for (let i = 0; i < k; i++) c.p.push({ prof: 'free', job: null, tile: null });
  return c;
}

/** A colony of two idle colonists of nation 1 on a plains island without a tree, its nation this rich. */
export function woodlessColony(gold: number): Colony {
  testWorld(`~~~~~
             ~...~
             ~.X.~
             ~...~
             ~~~~~`);
  G.nations[1]!.gold = gold;
  return addIdle(G.colonies[0]!, 2);
}

function oceanMap(seed: number): MapRecord {
  const n = W * H;
  const zeros = (): number[] => new Array<number>(n).fill(0);
  return {
    W, H, seed, type: 'continent', mass: 2, temp: 0, wet: 0,
    t: zeros(), k: zeros(), f: zeros(), w: new Array<number>(n).fill(1), riv: zeros(),
    res: new Array<null>(n).fill(null), road: zeros(), plow: zeros(), ruin: {}, starts: [],
    coast: new Array<number>(H).fill(-1),
  };
}
