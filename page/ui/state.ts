// The interface's own state record `ui` and the `hooks` through which windows and
// buttons reach the game flow. The controller fills the hooks; the interface only calls them.
import { currentGame, type Colonist, type Colony, type Order, type Setup, type Unit } from '../engine/index';

export interface UiState {
  /** The window on the veil ("modal" for one opened without an id), null when none. */
  open: string | null;
  /** Run when the open window closes, instead of returning to the map. */
  after: (() => void) | null;
  closable: boolean;
  /** What Enter does in the open window (report, attack and start windows). */
  enter: (() => void) | null;
  /** The colony last shown on the colony screen. */
  colony: Colony | null;
  /** The ship chosen for loading on the colony screen. */
  ship: Unit | null;
  /** The ship chosen in the home port. */
  eship: Unit | null;
  /** The colonist picked up, and the one being dragged, on the colony screen. */
  pickP: Colonist | null;
  drag: Colonist | null;
  /** The overview's open tab. */
  tab: string;
  /** HTML of the tile note in the side panel. */
  tile: string;
  /** The start screen's chosen settings. */
  opt: Record<string, string | number>;
  /** Hover and hold tracking of the input layer. */
  [field: string]: unknown;
}

export const ui: UiState = {
  open: null,
  after: null,
  closable: true,
  enter: null,
  colony: null,
  ship: null,
  eship: null,
  pickP: null,
  drag: null,
  tab: 'cols',
  tile: '',
  opt: {},
};

/** A saved game's slot as the saves window lists it. */
export interface SlotInfo {
  slot: number;
  text: string;
  [field: string]: unknown;
}

export interface Hooks {
  endTurn?: () => void;
  idle?: () => void;
  changed?: () => void;
  select?: (u: Unit, centre?: boolean) => void;
  next?: () => void;
  movable?: () => Unit[];
  order?: (u: Unit, ord: Order) => void;
  found?: (u: Unit) => void;
  join?: (u: Unit, c: Colony) => void;
  toEurope?: (ship: Unit) => void;
  gotoMode?: (u: Unit) => void;
  skip?: (u: Unit) => void;
  unloadOne?: (ship: Unit, u: Unit) => void;
  attack?: (u: Unit, x: number, y: number) => void;
  leaveView?: () => void;
  report?: () => boolean;
  autoEnd?: (v?: boolean) => boolean;
  tempo?: (v?: number) => number;
  start?: () => void;
  newGame?: (setup: Setup) => void;
  load?: (slot: number) => void;
  save?: (slot: number) => boolean;
  saves?: () => (SlotInfo | null)[];
  exportFile?: () => void;
  importFile?: () => void;
  /**
   * "Spiel beenden": saves the automatic slot, then asks the host to close; false when the save failed.
   * `anyway`: the save is tried quietly and the window closes all the same.
   */
  quit?: (anyway?: boolean) => boolean;
  /** The host's full screen on or off. */
  full?: () => void;
  /** What the host offers the page: closing its window, full screen. */
  host?: () => { quit: boolean; full: boolean };
}

/** Empty when the page loads; the controller puts its operations in. */
export const hooks: Hooks = {};

/** Whether a game is bound. */
export function gameOn(): boolean {
  return currentGame() !== null;
}
