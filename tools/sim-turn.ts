// One whole headless turn of the sim and the figures it prints, shared by the sim tool
// and the end-of-turn benchmark: the fixed opening plays, then the engine ends the turn.
import { UNITS } from '../page/rules/index';
import { G, endOfTurn, newGame, plainComputerTurns, type Game, type NationNo, type Setup } from '../page/engine/index';
import { answerPlayer, openingMoves, resetOpening } from './opening';

export interface NationFigures {
  n: NationNo;
  colonies: number;
  colonists: number;
  gold: number;
  tax: number;
  fathers: number;
  crosses: number;
  atSea: number;
  crossing: number;
  inPort: number;
  quay: number;
  boycotts: number;
  tribeWars: number;
  emigrants: number;
  sold: number;
}

/** What a nation has at the moment, in the sim's columns. */
export function figures(g: Game, n: NationNo): NationFigures {
  const nation = g.nations[n]!;
  const cols = g.colonies.filter((c) => c.n === n);
  const ships = Object.values(g.units).filter((u) => u.n === n && UNITS[u.t].sea);
  return {
    n,
    colonies: cols.length,
    colonists: cols.reduce((s, c) => s + c.p.length, 0),
    gold: nation.gold,
    tax: nation.tax,
    fathers: nation.fathers.length,
    crosses: Math.round(nation.crosses),
    atSea: ships.filter((u) => !u.eu && !u.in).length,
    crossing: ships.filter((u) => u.eu === 'to' || u.eu === 'from').length,
    inPort: ships.filter((u) => u.eu === 'port').length,
    quay: Object.values(g.units).filter((u) => u.n === n && u.eu === 'dock').length,
    boycotts: Object.keys(nation.boycott).length,
    tribeWars: nation.tribe.filter((s) => s.war).length,
    emigrants: nation.recruitN,
    sold: nation.sold.reduce((s, q) => s + q, 0),
  };
}

/** One whole turn: the player's opening moves, then the end of turn; the step times in ms. */
export function simTurn(): Record<string, number> {
  G.news = [];
  openingMoves(G.human);
  const ms: Record<string, number> = {};
  let last = performance.now();
  endOfTurn({
    computers: () => plainComputerTurns(openingMoves),
    at: (step) => {
      const now = performance.now();
      ms[step] = now - last;
      last = now;
    },
  });
  answerPlayer();
  return ms;
}

/** A new game for the sim, the opening's memory cleared. */
export function simGame(seed: number, setup: Omit<Setup, 'seed'> = {}): Game {
  resetOpening();
  return newGame({ ...setup, seed });
}
