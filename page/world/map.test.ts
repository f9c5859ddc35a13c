import { describe, expect, test } from 'vitest';
import { FOREST, type LandTypeId } from '../rules/index';
import { bandRows, START_BANDS } from './coast';
import { H, W } from './grid';
import { ATTEMPT_STEP, firstUsable, generateMap, MAP_ATTEMPTS, tryMap, type MapRecord } from './map';
import { labelRegions } from './regions';
import { riverCount } from './rivers';

const N = W * H;
const TYPES: LandTypeId[] = ['continent', 'two', 'fjord', 'islands'];
const MASSES = [0, 1, 2];
const SEEDS = [1, 2, 3, 17, 404, 9001, 123456, -77];

const cache = new Map<string, MapRecord>();
function map(seed: number, type: LandTypeId, mass: number, temp = 0, wet = 0): MapRecord {
  const key = [seed, type, mass, temp, wet].join();
  let m = cache.get(key);
  if (!m) cache.set(key, (m = generateMap(seed, type, mass, temp, wet)));
  return m;
}

const CASES = TYPES.flatMap((type) => MASSES.map((mass) => ({ type, mass })));

/** Orthogonal steps to the nearest water, worked out independently of the generator. */
function waterSteps(m: MapRecord): number[] {
  const d = m.w.map((w) => (w ? 0 : Infinity));
  for (let changed = true; changed; ) {
    changed = false;
    for (let i = 0; i < N; i++) {
      if (!d[i]) continue;
      const x = i % W;
      const best = Math.min(d[i - W] ?? Infinity, d[i + W] ?? Infinity, x > 0 ? d[i - 1]! : Infinity, x < W - 1 ? d[i + 1]! : Infinity) + 1;
      if (best < d[i]!) {
        d[i] = best;
        changed = true;
      }
    }
  }
  return d;
}

const FLOW = [0, -W, 1, W, -1];

function fnv1a(text: string): string {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 0x01000193);
  return (h >>> 0).toString(16).padStart(8, '0');
}
const ring = (i: number) => {
  const x = i % W;
  const y = Math.floor(i / W);
  return x === 0 || y === 0 || x === W - 1 || y === H - 1;
};
const neighbours8 = (i: number) =>
  [-W - 1, -W, -W + 1, -1, 1, W - 1, W, W + 1].map((o) => i + o).filter((n) => n >= 0 && n < N && Math.abs((n % W) - (i % W)) <= 1);

/** Every tile where the check finds a fault, as "x,y: what"; a passing map gives none. */
function faults(m: MapRecord, check: (i: number, x: number, y: number) => string | false | 0 | undefined): string[] {
  const out: string[] = [];
  for (let i = 0; i < N; i++) {
    const x = i % W;
    const y = (i - x) / W;
    const fault = check(i, x, y);
    if (fault) out.push(`${x},${y}: ${fault}`);
  }
  return out;
}

describe.each(CASES)('maps of type $type, mass $mass', ({ type, mass }) => {
  const maps = SEEDS.map((s) => map(s, type, mass));

  test('record shape: sizes, settings, attempt seed, untouched road and plough', () => {
    maps.forEach((m, n) => {
      expect([m.W, m.H, m.type, m.mass, m.temp, m.wet]).toEqual([W, H, type, mass, 0, 0]);
      expect(Number.isInteger((m.seed - SEEDS[n]!) / ATTEMPT_STEP)).toBe(true);
      for (const list of [m.t, m.k, m.f, m.w, m.riv, m.res, m.road, m.plow]) expect(list).toHaveLength(N);
      expect(m.coast).toHaveLength(H);
      expect(m.road.every((v) => v === 0) && m.plow.every((v) => v === 0)).toBe(true);
    });
  });

  test('land stays off the west three and east five columns and the top and bottom rows; the ring is ocean', () => {
    for (const m of maps) {
      expect(faults(m, (i, x, y) => !m.w[i] && (x < 3 || x > 54 || y < 1 || y > 70) && 'land')).toEqual([]);
      expect(faults(m, (i) => ring(i) && m.w[i] !== 1 && m.w[i] !== 2 && `ring kind ${m.w[i]}`)).toEqual([]);
    }
  });

  test('coast is the easternmost land of each row; sea lanes lie where the rule puts them', () => {
    for (const m of maps) {
      const coast = Array.from({ length: H }, (_, y) => {
        let c = -1;
        for (let x = 0; x < W; x++) if (!m.w[y * W + x]) c = x;
        return c;
      });
      expect(m.coast).toEqual(coast);
      const lanes = faults(m, (i, x, y) => {
        if (m.w[i] !== 1 && m.w[i] !== 2) return false;
        const c = coast[y]!;
        const lane = x >= W - 3 || x <= 0 || (c >= 0 && x >= c + 6 && x >= W - 9);
        return (m.w[i] === 2) !== lane && `kind ${m.w[i]}`;
      });
      expect(lanes).toEqual([]);
      expect(faults(m, (i, x) => [0, 57, 58, 59].includes(x) && m.w[i] !== 2 && 'not a lane')).toEqual([]);
    }
  });

  test('four starts in column 59, one per band, north to south, with land within 10 tiles', () => {
    for (const m of maps) {
      expect(m.starts).toHaveLength(4);
      m.starts.forEach((s, b) => {
        expect(s.x).toBe(59);
        expect(bandRows(START_BANDS[b]!)).toContain(s.y);
        expect(m.w[s.y * W + s.x]).toBe(2);
        expect(m.coast[s.y]).toBeGreaterThanOrEqual(W - 11);
        if (b) expect(s.y).toBeGreaterThan(m.starts[b - 1]!.y);
      });
    }
  });

  test(type === 'islands' ? 'no island under four tiles' : 'exactly one land mass', () => {
    for (const m of maps) {
      const { size } = labelRegions((i) => m.w[i] === 0);
      if (type === 'islands') expect(Math.min(...size)).toBeGreaterThanOrEqual(4);
      else expect(size).toHaveLength(1);
    }
  });

  test('water joined to the sea edge is ocean or lane, all other water is lake', () => {
    for (const m of maps) {
      const { id } = labelRegions((i) => m.w[i] !== 0);
      const ocean = id[36 * W + 59];
      expect(faults(m, (i) => m.w[i] !== 0 && (m.w[i] === 3) !== (id[i] !== ocean) && `kind ${m.w[i]}`)).toEqual([]);
    }
  });

  test('climate, relief and forest fit together', () => {
    for (const m of maps) {
      const bad = faults(m, (i) => {
        if (m.w[i]) return (m.t[i] || m.k[i] || m.f[i] || m.riv[i]) && 'land data on water';
        if (!(m.t[i]! >= 0 && m.t[i]! <= 8)) return `type ${m.t[i]}`;
        if (m.f[i] && m.k[i]) return 'forest on relief';
        return m.t[i] === 8 && (m.k[i] || m.f[i]) && 'relief or forest on arctic';
      });
      expect(bad).toEqual([]);
    }
  });

  test('near every start the coast has no polar land, and no mountain on its last two tiles', () => {
    for (const m of maps) {
      const bad = faults(m, (i, x, y) => {
        const c = m.coast[y]!;
        if (m.w[i] || x < c - 4 || x > c || !m.starts.some((s) => Math.abs(s.y - y) <= 5)) return false;
        if (m.t[i] === 0 || m.t[i] === 8) return `type ${m.t[i]}`;
        if (x > c - 2 && m.k[i] === 2) return 'mountain';
        return x === c && y % 2 === 1 && m.k[i] !== 0 && 'hill on the coast tile';
      });
      expect(bad).toEqual([]);
    }
  });

  test('rivers run downhill to water or into another river, and never spring within two tiles of water', () => {
    for (const m of maps) {
      const d = waterSteps(m);
      const inflow = new Set<number>();
      for (let i = 0; i < N; i++) if (m.riv[i]) inflow.add(i + FLOW[m.riv[i]!]!);
      const bad = faults(m, (i) => {
        if (!m.riv[i]) return false;
        if (d[i + FLOW[m.riv[i]!]!] !== d[i]! - 1) return 'flows uphill or sideways';
        return !inflow.has(i) && d[i]! < 3 && 'springs near water';
      });
      expect(bad).toEqual([]);
      const springs = faults(m, (i) => m.riv[i] !== 0 && !inflow.has(i) && 'spring');
      expect(springs.length).toBeGreaterThan(0);
      expect(springs.length).toBeLessThanOrEqual(riverCount(mass, 0));
    }
  });

  test('resources: fish off the coasts, land resources by relief and forest, none on ring, arctic or lane', () => {
    for (const m of maps) {
      const bad = faults(m, (i) => {
        const r = m.res[i];
        if (!r) return false;
        if (ring(i) || m.w[i] === 2) return `${r} on ring or lane`;
        if (m.w[i]) return (r !== 'fish' || !neighbours8(i).some((n) => m.w[n] === 0)) && `${r} on water`;
        if (m.t[i] === 8) return `${r} on arctic`;
        if (m.k[i] === 2) return !['silver', 'ore'].includes(r) && `${r} on a mountain`;
        if (m.k[i] === 1) return r !== 'ore' && `${r} on a hill`;
        if (r === 'fish') return 'fish on land';
        return m.f[i] === 1 && FOREST[m.t[i]!]!.n === 'Buschland' && r !== 'oasis' && `${r} in bushland`;
      });
      expect(bad).toEqual([]);
      expect(m.res.some((r) => r === 'fish')).toBe(true);
    }
  });

  test('ruins only on flat, non-arctic land two tiles or more from water', () => {
    for (const m of maps) {
      const d = waterSteps(m);
      const bad = faults(m, (i) => {
        if (!(String(i) in m.ruin)) return false;
        if (m.ruin[i] !== 1) return `value ${m.ruin[i]}`;
        return (m.w[i] || m.k[i] || m.t[i] === 8 || d[i]! < 2) && 'misplaced';
      });
      expect(bad).toEqual([]);
    }
  });
});

describe('determinism', () => {
  test.each(TYPES)('%s: the same inputs give a deeply equal record that survives JSON', (type) => {
    const a = generateMap(31337, type, 1, 1, -1);
    const b = generateMap(31337, type, 1, 1, -1);
    expect(b).toStrictEqual(a);
    const text = JSON.stringify(a);
    const back = JSON.parse(text) as MapRecord;
    expect(back).toStrictEqual(a);
    expect(JSON.stringify(back)).toBe(text);
  });

  // Saved games and shared seeds rely on a seed giving the same world in every later
  // version: a change to any step or to the order of draws shows up here.
  test.each([
    [1, 'continent', 2, 0, 0, 1, '1e8959a4'],
    [2, 'two', 1, -1, 1, 2 + 7919, '7245b97c'],
    [3, 'fjord', 0, 1, -1, 3 + 7919, 'f0115464'],
    [4, 'islands', 2, 0, 1, 4, 'b21d59fc'],
  ] as const)('seed %i, %s, mass %i, temp %i, wet %i stays the map it was', (seed, type, mass, temp, wet, used, hash) => {
    const m = generateMap(seed, type, mass, temp, wet);
    expect(m.seed).toBe(used);
    expect(fnv1a(JSON.stringify(m))).toBe(hash);
  });

  test('the defaults are a large continent at normal temperature and wetness', () => {
    expect(generateMap(5)).toStrictEqual(map(5, 'continent', 2, 0, 0));
  });

  test('the generator wraps the seed but the record keeps it as given', () => {
    const big = tryMap(2 ** 32 + 1, 'continent', 2, 0, 0);
    const small = tryMap(1, 'continent', 2, 0, 0);
    expect(big && small).toBeTruthy();
    expect(big!.seed).toBe(2 ** 32 + 1);
    expect({ ...big!, seed: 1 }).toStrictEqual(small);
  });
});

describe('temperature and wetness change only the climate and what follows from it', () => {
  const shifts = [-1, 0, 1].flatMap((temp) => [-1, 0, 1].map((wet) => ({ temp, wet })));
  const picks: [number, LandTypeId, number][] = [[1, 'continent', 2], [3, 'two', 1], [17, 'fjord', 0], [2, 'islands', 2]];

  test.each(picks)('seed %i, %s, mass %i', (seed, type, mass) => {
    const base = map(seed, type, mass);
    for (const { temp, wet } of shifts) {
      const m = map(seed, type, mass, temp, wet);
      expect(m.seed).toBe(base.seed);
      expect(m.w).toEqual(base.w);
      expect(m.coast).toEqual(base.coast);
      expect(m.starts).toEqual(base.starts);
      expect(m.k).toEqual(base.k);
      expect(m.t.map((t) => t === 8)).toEqual(base.t.map((t) => t === 8));
      if (wet === 0) {
        // The river count depends on wetness alone, so the draws line up again.
        expect(m.riv).toEqual(base.riv);
        expect(m.ruin).toEqual(base.ruin);
        expect(m.res.map((r) => r !== null)).toEqual(base.res.map((r) => r !== null));
      }
    }
  });

  test.each(picks)('seed %i, %s: colder means more tundra, wetter more forest', (seed, type, mass) => {
    const count = (l: number[], v: number) => l.filter((x) => x === v).length;
    expect(count(map(seed, type, mass, -1, 0).t, 0)).toBeGreaterThan(count(map(seed, type, mass, 1, 0).t, 0));
    const forest = (m: MapRecord) => m.f.reduce((a, b) => a + b, 0);
    expect(forest(map(seed, type, mass, 0, 1))).toBeGreaterThan(forest(map(seed, type, mass, 0, -1)));
  });
});

describe('failed attempts', () => {
  test('the next attempt takes the seed plus a multiple of 7919, and the first usable result wins', () => {
    const seen: number[] = [];
    const result = firstUsable(100, (s) => (seen.push(s), seen.length === 4 ? { s } : null));
    expect(seen).toEqual([100, 100 + 7919, 100 + 2 * 7919, 100 + 3 * 7919]);
    expect(result).toEqual({ s: 100 + 3 * 7919 });
  });

  test('after 400 unusable attempts the generator gives up with its message', () => {
    const seen: number[] = [];
    expect(() => firstUsable(-5, (s) => (seen.push(s), null))).toThrow(new Error('Karte konnte nicht erzeugt werden'));
    expect(seen).toHaveLength(MAP_ATTEMPTS);
    expect(seen.at(-1)).toBe(-5 + 399 * 7919);
  });

  test('a seed whose attempt is unusable gives the map of a later attempt', () => {
    let seed = 1;
    while (tryMap(seed, 'islands', 0, 0, 0)) seed++;
    const m = generateMap(seed, 'islands', 0);
    const a = (m.seed - seed) / 7919;
    expect(a).toBeGreaterThan(0);
    for (let k = 0; k < a; k++) expect(tryMap(seed + k * 7919, 'islands', 0, 0, 0)).toBeNull();
    expect(tryMap(m.seed, 'islands', 0, 0, 0)).toStrictEqual(m);
  });
});
