// One whole headless turn of the sim, soak and benchmark: the computer players play
// every nation but the human's (all four in an all-computer game), then the engine ends
// the turn. Also the figures the sim prints for each nation.
import { END_YEAR, UNITS } from '../page/rules/index';
import {
  G, atWarWithKing, endOfTurn, newGame, power, solNation, type Game, type NationNo, type Setup,
} from '../page/engine/index';
import { computerTurns, stage } from '../page/ai/index';

export interface NationFigures {
  n: NationNo;
  colonies: number;
  colonists: number;
  gold: number;
  fathers: number;
  power: number;
  stage: number;
  liberty: number;
  wars: number;
  tribeWars: number;
  free: number;
  rebel: number;
}

/** What a nation has at the moment, in the sim's columns. */
export function figures(g: Game, n: NationNo): NationFigures {
  const nation = g.nations[n]!;
  const cols = g.colonies.filter((c) => c.n === n);
  return {
    n,
    colonies: cols.length,
    colonists: cols.reduce((s, c) => s + c.p.length, 0),
    gold: nation.gold,
    fathers: nation.fathers.length,
    power: power(n),
    stage: stage(n),
    liberty: solNation(n),
    wars: nation.rel.filter((r, k) => k !== n && r < 0).length,
    tribeWars: nation.tribe.filter((s) => s.war).length,
    free: nation.free,
    rebel: atWarWithKing(n) ? 1 : 0,
  };
}

/** The ships of a nation, for the sim's longer lines. */
export function ships(g: Game, n: NationNo): number {
  return Object.values(g.units).filter((u) => u.n === n && UNITS[u.t].sea).length;
}

/** One whole turn: the end of turn with the computer players; the step times in ms. */
export function simTurn(): Record<string, number> {
  G.news = [];
  const ms: Record<string, number> = {};
  let last = performance.now();
  endOfTurn({
    computers: computerTurns,
    at: (step) => {
      const now = performance.now();
      ms[step] = now - last;
      last = now;
    },
  });
  return ms;
}

/** A new game for the sim; human −1 leaves every seat to the computer players. */
export function simGame(seed: number, setup: Omit<Setup, 'seed'> = {}): Game {
  return newGame({ ...setup, seed });
}

/** The headless game is done: over, or the long game has reached 1850, where the tools end it. */
export function ended(g: Game): boolean {
  return !!g.over || g.year >= END_YEAR;
}
