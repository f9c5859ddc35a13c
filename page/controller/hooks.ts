// The controller's entries in the interface's hooks: every game-flow action a window
// or button can ask for.
import { G } from '../engine/index';
import { hooks, screens, side } from '../ui/index';
import { endTurn } from './endturn';
import { showGame, start, startNewGame } from './games';
import { leaveView } from './looking';
import { attackWith, found, gotoMode, join, order, toEurope, unloadOne } from './orders';
import { hostCanFull, hostCanQuit, hostFull } from './host';
import { exportFile, importFile, loadSlot, quitGame, saveSlot, saves } from './saves';
import { idle, movable, next, refresh, select, skip } from './selection';
import { setAutoEnd, tempo } from './settings';

export function installHooks(): void {
  Object.assign(hooks, {
    changed: refresh,
    movable,
    select,
    next,
    idle,
    skip,
    order,
    found,
    join,
    toEurope,
    gotoMode,
    unloadOne,
    attack: attackWith,
    endTurn,
    autoEnd: (v?: boolean) => {
      const on = setAutoEnd(v);
      if (v !== undefined) side();
      return on;
    },
    tempo,
    report: () => screens.report?.(G.news) ?? false,
    start,
    newGame: startNewGame,
    leaveView,
    save: (slot: number) => saveSlot(slot),
    saves,
    load: (slot: number) => loadSlot(slot, showGame),
    exportFile,
    importFile: () => importFile(showGame),
    quit: quitGame,
    full: hostFull,
    host: () => ({ quit: hostCanQuit(), full: hostCanFull() }),
  });
}
