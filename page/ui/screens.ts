// The screens and dialogs that the controller opens by name. Each screen's module puts
// its opener in when it is loaded; a name without one does nothing.
import type { Colonist, Colony, NewsEntry, Unit, Village } from '../engine/index';

export interface Screens {
  /** The colony screen. */
  colony?: (c: Colony) => void;
  /** Gives a newcomer of the colony its first job, as the colony screen would. */
  placeNew?: (c: Colony, p: Colonist) => void;
  /** The village dialog of a unit at a village. */
  village?: (u: Unit, v: Village) => void;
  /** The dialog of a unit at another nation's colony. */
  foreign?: (u: Unit, c: Colony) => void;
  /** The fight window: attacker, attacked tile, whether to warn "Das bedeutet Krieg.". */
  fight?: (u: Unit, x: number, y: number, warn: boolean) => void;
  /** The end-of-turn report of these entries; whether a window opened. */
  report?: (entries: NewsEntry[]) => boolean;
  ending?: () => void;
  startScreen?: () => void;
  /** The side panel's description of a tile (HTML). */
  tileInfo?: (x: number, y: number) => string;
  /** The map tip of a tile (HTML). */
  mapTip?: (x: number, y: number) => string;
  /** Runs the selected unit's action of this key letter; whether one matched. */
  actionKey?: (key: string) => boolean;
}

export const screens: Screens = {};
