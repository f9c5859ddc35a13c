// The controller's own state between events: the running end of turn, the interface
// mode, the activity stamp the automatic end of turn reads, and the clock it uses.

export type Mode = 'goto' | 'look' | null;

export const flow = {
  /** True while the end of turn is computed; moves are refused meanwhile. */
  endTurnRunning: false,
  mode: null as Mode,
  /** The last pointer press, wheel turn or key press, and whether a unit could still move then. */
  activity: { t: -1e9, unit: false },
  /** The turn the automatic end last saw, and whether units were movable in it. */
  seenTurn: -1,
  hadMovable: false,
  /** A window is to follow (after a glide): the automatic end waits for it. */
  pending: 0,
  /** The left button or a finger is held on the map. */
  held: false,
  /** Counts bound games, so a wait begun for one game is forgotten in the next. */
  era: 0,
};

/** The page's clock, the same one the view's glides run on. */
export function now(): number {
  return performance.now();
}

export function setMode(m: Mode): void {
  flow.mode = m;
  document.body.classList.toggle('goto', m === 'goto');
}
