// A new game from the start screen's setup: the map, the nations with their paths and
// emigrants, the tribes, the first ship with its pioneer and soldier, the explored start.
// The order of the draws is fixed, so one setup always gives the same game.
import {
  DIFFICULTY, GOODS, LANDMASS, LANDTYPES, LENGTHS, NG, PATHS, TEMPS, WETS, type LandTypeId,
} from '../rules/index';
import { H, W, generateMap, type MapRecord } from '../world/index';
import { drawEmigrant } from './crossing';
import { maxMoves } from './movecost';
import { R, bind } from './state';
import { reveal } from './tiles';
import { placeTribes } from './tribes';
import { addUnit, board } from './units';
import type { Game, NationState, Setup } from './types';

const START_RADIUS = 3;

/** An index into a table of `count` choices when one is given, else the default; a given 0 stays 0. */
function choice(v: number | null | undefined, count: number, fallback: number): number {
  return Number.isInteger(v) && (v as number) >= 0 && (v as number) < count ? (v as number) : fallback;
}

// The one unseeded draw of the rules: a game's seed when the setup gives none.
// Node 18 has no global crypto; there the platform's plain random source serves.
function freshSeed(): number {
  // eslint-disable-next-line no-restricted-globals -- the seed is not a rule's decision
  const source = (globalThis as { crypto?: Pick<Crypto, 'getRandomValues'> }).crypto;
  if (source) return source.getRandomValues(new Uint32Array(1))[0]! >>> 1;
  // eslint-disable-next-line no-restricted-properties -- the seed is not a rule's decision
  return Math.floor(Math.random() * 2 ** 31);
}

/** The game record with its start values, before any draw; nations still without path, pool and start. */
export function makeGame(
  seed: number, map: MapRecord, o: { human: number; diff: number; pace: number; name: string },
): Game {
  return {
    v: 1, seed, rng: { s: (seed ^ 0x5bd1e995) | 0 }, map, year: 1492, season: 0, turn: 0,
    human: o.human, diff: o.diff, pace: o.pace, units: {}, colonies: [], villages: [],
    tribes: Array.from({ length: 8 }, () => ({ home: null })),
    nations: [0, 1, 2, 3].map(makeNation), next: 1, news: [], over: null, name: o.name,
  };
}

/** A European nation's record as it enters the game. */
export function makeNation(i: number): NationState {
  const zeros = (): number[] => new Array<number>(NG).fill(0);
  return {
    i, gold: 1000, tax: 0, fathers: [], bells: 0, crosses: 0, pending: null, pool: [], boycott: {},
    price: GOODS.map((g) => g.e[0]), traffic: zeros(), sold: zeros(),
    seen: new Array<number>(W * H).fill(0),
    rel: [0, 0, 0, 0], met: [0, 0, 0, 0],
    tribe: Array.from({ length: 8 }, () => ({ met: 0, anger: 0, treaty: 0, ally: 0, war: 0 })),
    king: { inf: 12, cav: 6, art: 6, ships: 4, next: 24 },
    rev: null, free: 0, artCost: 500, path: 0, recruitN: 0, quest: null, start: { x: 0, y: 0 },
  };
}

/** Makes and binds a new game; every setup field is optional. */
export function newGame(setup: Setup = {}): Game {
  const seed = (setup.seed ?? freshSeed()) | 0;
  const type: LandTypeId = LANDTYPES.find((l) => l.id === setup.type)?.id ?? 'continent';
  const map = generateMap(
    seed, type, choice(setup.mass, LANDMASS.length, 2),
    choice(setup.temp, TEMPS.length, 1) - 1, choice(setup.wet, WETS.length, 1) - 1,
  );
  // −1 leaves no seat for a human: the computer players lead all four nations.
  const human = setup.human === -1 ? -1 : choice(setup.human, 4, 0);
  const name = typeof setup.name === 'string' && setup.name.trim() !== '' ? setup.name : 'Vizekönig';
  const pace = LENGTHS[choice(setup.len, LENGTHS.length, 2)]!.f;
  const g = makeGame(seed, map, { human, diff: choice(setup.diff, DIFFICULTY.length, 2), pace, name });
  bind(g);

  const order = R.shuffle([0, 1, 2, 3]);
  const slot = choice(setup.slot, 4, -1);
  if (slot >= 0 && human >= 0) {
    const j = order.indexOf(slot);
    order[j] = order[human]!;
    order[human] = slot;
  }

  for (const nation of g.nations) {
    const given = choice(setup.paths?.[nation.i], PATHS.length, -1);
    nation.path = given >= 0 ? given : R.int(0, PATHS.length - 1);
    for (let k = 0; k < 3; k++) nation.pool.push(drawEmigrant(nation.i));
  }

  placeTribes();

  for (const nation of g.nations) {
    const s = map.starts[order[nation.i]!]!;
    const ship = addUnit(nation.i, 'merchantman', s.x, s.y);
    nation.start = { x: s.x, y: s.y };
    board(addUnit(nation.i, 'pioneer', s.x, s.y, { prof: 'pioneer', tools: 100 }), ship);
    board(addUnit(nation.i, 'soldier', s.x, s.y, { prof: 'soldier' }), ship);
    reveal(nation.i, s.x, s.y, START_RADIUS);
  }
  // The first turn is a turn like every other: everyone starts with a full turn's moves.
  for (const u of Object.values(g.units)) u.mv = maxMoves(u);
  return g;
}
