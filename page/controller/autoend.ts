// The automatic end of turn: once no unit can move, the turn ends by itself shortly
// after the player's last input, unless the player switched it off.
import { currentGame } from '../engine/index';
import { ui } from '../ui/index';
import { view } from '../view/index';
import { flow, now } from './flow';
import { endTurn } from './endturn';
import { movable } from './selection';
import { autoEndOn } from './settings';

export const AUTO_END_TICK_MS = 120;
const AFTER_MOVES_MS = 700;
const WITHOUT_MOVES_MS = 2200;
const TURN_START_BACKDATE_MS = 1300;

/** Notes the player's activity: any pointer press, wheel turn or key press. */
export function stampActivity(): void {
  const g = currentGame();
  flow.activity = { t: now(), unit: ui.open === null && !!g && !g.over && movable().length > 0 };
}

/** One tick of the automatic end; run every 120 ms. */
export function autoEndTick(): void {
  const g = currentGame();
  if (!autoEndOn() || !g || g.over || flow.endTurnRunning || flow.pending > 0) return;
  if (ui.open !== null) {
    flow.activity = { t: now(), unit: false };
    return;
  }
  if (flow.held || view.path || flow.mode === 'goto' || view.moves.size > 0 || document.hidden) return;
  if (flow.seenTurn !== g.turn) {
    flow.seenTurn = g.turn;
    flow.hadMovable = false;
    // Every turn waits the same for the player: 2.2 s from a stamp set 1.3 s back, so a
    // turn with nothing to move ends 0.9 s after it began, however long ago the last input was.
    flow.activity = { t: now() - TURN_START_BACKDATE_MS, unit: false };
  }
  if (movable().length > 0) {
    flow.hadMovable = true;
    return;
  }
  const wait = flow.hadMovable && flow.activity.unit ? AFTER_MOVES_MS : WITHOUT_MOVES_MS;
  if (now() - flow.activity.t > wait) endTurn();
}

export function startAutoEnd(): void {
  setInterval(autoEndTick, AUTO_END_TICK_MS);
}
