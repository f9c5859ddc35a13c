// Route search on generated maps: median and worst time of 1,000 random land and sea
// queries at the node limits the game uses, and what one search allocates.
import { getHeapStatistics } from 'node:v8';
import { H, W, bind, dist, findPath, makeRng, newGame, type Game, type Unit } from '../../page/engine/index';
import { UNITS, type UnitKey } from '../../page/rules/index';
import { fmt, median, quantile, timings, worst } from '../measure';

const QUERIES = 1000;
const SEEDS = [1, 2, 3, 4, 5];
const LIMITS = [900, 2500, 4000];

const at = (i: number) => ({ x: i % W, y: Math.floor(i / W) });

interface Query {
  u: Unit;
  x: number;
  y: number;
}

// Per generated game, units at random places of their element sent to random places
// of the same element: land to land, open water to open water; with near, only to
// places at most 10 tiles away, as computer units mostly walk.
function queries(sea: boolean, near = false): { g: Game; list: Query[] }[] {
  const r = makeRng({ s: sea ? 77 : 78 });
  const type: UnitKey = sea ? 'merchantman' : 'colonist';
  return SEEDS.map((seed) => {
    const g = newGame({ seed });
    const tiles: number[] = [];
    for (let i = 0; i < W * H; i++) if (sea ? g.map.w[i] === 1 || g.map.w[i] === 2 : g.map.w[i] === 0) tiles.push(i);
    const list = Array.from({ length: QUERIES / SEEDS.length }, (_, k): Query => {
      const from = r.pick(tiles)!;
      let to = r.pick(tiles)!;
      while (near && dist(at(from), at(to)) > 10) to = r.pick(tiles)!;
      const u: Unit = {
        id: 1_000_000 + k, n: 0, t: type, x: from % W, y: Math.floor(from / W), mv: UNITS[type].mv * 3,
        prof: 'free', ord: null,
      };
      return { u, x: to % W, y: Math.floor(to / W) };
    });
    return { g, list };
  });
}

function measure(games: { g: Game; list: Query[] }[], limit: number): { ms: number[]; found: number } {
  let found = 0;
  const ms: number[] = [];
  for (const { g, list } of games) {
    bind(g);
    ms.push(...timings(list.length, (i) => {
      const q = list[i]!;
      if (findPath(q.u, q.x, q.y, { limit })) found++;
    }));
  }
  return { ms, found };
}

// Typed arrays made while fn runs, by kind, with their bytes.
function typedAllocations(fn: () => void): string {
  const kinds = ['Uint8Array', 'Int32Array', 'Float32Array', 'Float64Array'] as const;
  const glob = globalThis as unknown as Record<string, unknown>;
  const saved = kinds.map((k) => glob[k]);
  const seen: Record<string, { n: number; bytes: number }> = {};
  kinds.forEach((k, i) => {
    const Base = saved[i] as new (...a: unknown[]) => ArrayBufferView;
    glob[k] = class extends Base {
      constructor(...a: unknown[]) {
        super(...a);
        const s = (seen[k] ??= { n: 0, bytes: 0 });
        s.n++;
        s.bytes += this.byteLength;
      }
    };
  });
  try {
    fn();
  } finally {
    kinds.forEach((k, i) => (glob[k] = saved[i]));
  }
  const parts = Object.entries(seen).map(([k, s]) => `${fmt(s.n)} × ${k} (${fmt(s.bytes)} Bytes)`);
  return parts.length ? parts.join(', ') : 'keine';
}

export default {
  name: 'wege',
  run() {
    const sets: [string, boolean, boolean][] = [['Land', false, false], ['See', true, false], ['Land, nah', false, true]];
    for (const [label, sea, near] of sets) {
      const games = queries(sea, near);
      for (const limit of LIMITS) {
        measure(games, limit);
        const { ms, found } = measure(games, limit);
        console.log(
          `${label}, Grenze ${limit}: Median ${fmt(median(ms), 4)} ms, ` +
            `90 % ${fmt(quantile(ms, 0.9), 3)} ms, schlechteste ${fmt(worst(ms), 3)} ms, ` +
            `${found} von ${ms.length} Wegen gefunden`,
        );
      }
    }
    const [{ g, list }] = queries(false) as [{ g: Game; list: Query[] }];
    bind(g);
    const q = list.find((x) => (findPath(x.u, x.x, x.y)?.length ?? 0) > 20)!;
    console.log(`Eine Suche (${findPath(q.u, q.x, q.y)!.length} Schritte) legt an: ${typedAllocations(() => findPath(q.u, q.x, q.y))}`);
    console.log(`200 Suchen legen an: ${typedAllocations(() => list.forEach((x) => findPath(x.u, x.x, x.y)))}`);
    // Heap growth of a few searches in a row between collections: the closed set's
    // buffer lies outside the heap, so this is the route list and the array headers.
    const deltas: number[] = [];
    for (let k = 0; k < 40; k++) {
      const before = getHeapStatistics().used_heap_size;
      for (let j = 0; j < 10; j++) findPath(q.u, q.x, q.y);
      const d = getHeapStatistics().used_heap_size - before;
      if (d >= 0) deltas.push(d / 10);
    }
    console.log(`Heap je Suche (Median aus ${deltas.length} Läufen ohne Sammlung): ${fmt(median(deltas))} Bytes`);
  },
};
