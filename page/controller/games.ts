// Starting and showing a game: a new game from the setup, a loaded one, and the start
// screen they are chosen on.
import { newGame, onMap, type Game, type Setup } from '../engine/index';
import { screens, toast, ui } from '../ui/index';
import { cam, center, prepare, view } from '../view/index';
import { flow, setMode } from './flow';
import { autosave } from './saves';
import { dropWindow, next, refresh } from './selection';
import { nextStartSlot } from './settings';

const NEAR_ZOOM = 104;
const FAR_ZOOM = 60;

/** Shows a bound game: the map prepared, the camera on the player's first unit or colony. */
export function showGame(g: Game): void {
  dropWindow();
  flow.era++;
  flow.seenTurn = -1;
  flow.pending = 0;
  prepare();
  view.moves.clear();
  view.hidden.clear();
  view.sel = null;
  view.path = null;
  view.cur = null;
  setMode(null);
  const unit = Object.values(g.units).find((u) => u.n === g.human && onMap(u));
  const colony = g.colonies.find((c) => c.n === g.human);
  const at = unit ?? colony ?? g.nations[g.human]?.start ?? { x: 30, y: 36 };
  if (cam.z < FAR_ZOOM) cam.z = NEAR_ZOOM;
  center(at.x, at.y, true);
  // A game saved at the end of its turn (the automatic save) still holds that turn's
  // news: the report comes again with its questions instead of passing by as toasts.
  const report = g.news.some((e) => !!e.text || !!e.ask);
  if (report) for (const e of g.news) e.rep = 1;
  refresh();
  if (!report || !screens.report?.(g.news)) next();
}

/** A new game from the start screen's setup. */
export function startNewGame(setup: Setup): void {
  const g = newGame({ ...setup, slot: setup.slot ?? nextStartSlot((n) => Math.floor(Math.random() * n)) });
  showGame(g);
  autosave();
  toast('Westlich von hier liegt Land. Halte die linke Maustaste auf dem Ziel gedrückt, dann fährt dein Schiff dorthin.');
}

/** The start screen; without one yet, a game with the default setup. */
export function start(): void {
  ui.after = null;
  if (screens.startScreen) screens.startScreen();
  else startNewGame({});
}
