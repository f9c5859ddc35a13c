// The order of a turn: how a nation's turn begins, how standing orders are carried out,
// how the calendar and the tribes and the king's wars move on for everybody, and the
// rule steps of ending the player's turn in one place.
import { END_YEAR, UNITS, calendarAt } from '../rules/index';
import { idx } from '../world/index';
import { colonyTurn } from './colonyturn';
import { electFather } from './congress';
import { crownAid, kingTurn } from './crown';
import { crossImmigration, sailEurope, shipsArrive } from './crossing';
import { randomEvent } from './events';
import { kingsWar } from './kingswar';
import { marketTurn } from './market';
import { maxMoves } from './movecost';
import { atWarWithKing, europeanNation } from './nations';
import { pioneerStep } from './pioneer';
import { nCols, nUnits, note, pc } from './queries';
import { lapseQuest } from './quests';
import { G, onMap } from './state';
import { autoShip, autoWagon } from './transport';
import { tribesTurn } from './tribeturn';
import { walkTo, type WalkResult } from './walk';
import type { NationNo, Unit } from './types';

const SEA_LANE = 2;

/** Begins nation n's turn: repairs and moves, colonies, market, ships, immigrants, congress and crown, pioneers. */
export function startTurn(n: NationNo): void {
  const nation = europeanNation(n);
  if (!nation) return;
  for (const u of nUnits(n)) {
    if ((u.rep ?? 0) > 0) {
      u.rep = u.rep! - 1;
      u.mv = 0;
      if (u.rep === 0) {
        delete u.rep;
        delete u.dmg;
        note(n, 'ship', `${UNITS[u.t].n} ist repariert.`, onMap(u) ? u.x : null, onMap(u) ? u.y : null, { u: u.id });
      }
    } else {
      u.mv = maxMoves(u);
    }
  }
  for (const c of nCols(n)) colonyTurn(c);
  // Ended boycotts are lifted and prices drift with the traffic.
  marketTurn(n);
  shipsArrive(n);
  crossImmigration(n);
  electFather(n);
  kingTurn(n);
  randomEvent(n);
  crownAid(n);
  lapseQuest(n);
  for (const u of nUnits(n)) if (!u.dead && (u.ord === 'plow' || u.ord === 'road')) pioneerStep(u);
}

/** Carries out nation n's standing orders, unit by unit in id order; units lost meanwhile are skipped. */
export function runOrders(n: NationNo): void {
  for (const id of nUnits(n).map((u) => u.id)) {
    const u = G.units[id];
    if (!u || u.dead) continue;
    if (u.ord === 'auto') {
      if (UNITS[u.t].sea) autoShip(u);
      else if (u.t === 'wagon') autoWagon(u);
    } else if (u.ord === 'goto' && u.goal && onMap(u)) {
      followGoal(u);
    }
  }
}

function onLane(u: Unit): boolean {
  return onMap(u) && G.map.w[idx(u.x, u.y)] === SEA_LANE;
}

function clearGoal(u: Unit): void {
  u.ord = null;
  delete u.goal;
}

function toEurope(u: Unit): 'europe' {
  clearGoal(u);
  sailEurope(u);
  return 'europe';
}

/**
 * One turn of a "goto" order. A ship bound for Europe sails from any sea lane it stands
 * on when its turn's walk begins, or from its goal when it gets there. Arriving, finding no way, being blocked or failing a step (other than
 * running short of moves) ends the order.
 */
export function followGoal(u: Unit): 'europe' | WalkResult {
  const goal = u.goal;
  if (!goal) return 'nopath';
  if (goal.eu && onLane(u)) return toEurope(u);
  const r = walkTo(u, goal.x, goal.y);
  if (u.dead || G.units[u.id] !== u) return r;
  if (r === 'there' || (u.x === goal.x && u.y === goal.y && onMap(u))) {
    if (goal.eu) {
      toEurope(u);
      return 'there';
    }
    clearGoal(u);
    return 'there';
  }
  if (r === 'nopath' || r === 'blocked' || (typeof r === 'object' && !r.ok && r.kind !== 'slow')) clearGoal(u);
  return r;
}

/** Ends a game turn for everybody: the date, the tribes, the kings' wars, and the end of the colonial age. */
export function advance(): void {
  G.turn += 1;
  const date = calendarAt(G.turn, pc());
  G.year = date.year;
  G.season = date.season;
  tribesTurn();
  for (let n = 0; n < G.nations.length; n++) if (atWarWithKing(n)) kingsWar(n);
  if (pc() < 1 && G.year >= END_YEAR && !G.over) {
    G.over = { n: G.human, win: 0, how: 'Das Jahr 1850 ist erreicht. Die Zeit der Kolonien ist vorbei.' };
  }
}

/** The steps of ending the player's turn, in order; the caller may act after each. */
export type TurnStep = 'orders' | 'computers' | 'advance' | 'start' | 'after';

export interface TurnHooks {
  /** The computer nations' turns; without, each runs its start of turn and its standing orders. */
  computers?: () => void;
  /** Called after each step, with its name. */
  at?: (step: TurnStep) => void;
}

/**
 * The computer nations' turns as the rules alone make them: each nation's turn begins,
 * then play (when given) moves its units, then its standing orders run.
 */
export function plainComputerTurns(play?: (n: NationNo) => void): void {
  for (let n = 0; n < G.nations.length; n++) {
    if (n === G.human) continue;
    startTurn(n);
    play?.(n);
    runOrders(n);
  }
}

/**
 * The rules of ending the player's turn: the player's standing orders, the computer
 * nations, the calendar and everybody's moves that come with it, the player's new turn
 * and the standing orders that carry on into it.
 */
export function endOfTurn(hooks: TurnHooks = {}): void {
  const at = hooks.at ?? ((): void => {});
  runOrders(G.human);
  at('orders');
  (hooks.computers ?? ((): void => plainComputerTurns()))();
  at('computers');
  advance();
  at('advance');
  startTurn(G.human);
  at('start');
  runOrders(G.human);
  at('after');
}
