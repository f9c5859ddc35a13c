// The game controller: turn flow, selection, orders, input and persistence.
export * from './host';
export { bootPage } from './boot';
export { stepUnit, goTo, runGoto } from './stepping';
export { landUnits } from './landing';
export { showGame, startNewGame } from './games';
export { endTurn } from './endturn';
export { movable, select, next, idle, refresh, flushNews } from './selection';
export { animateMove, afterGlide } from './glide';
export { nextStartSlot, tempo, TEMPOS } from './settings';
export { saveSlot, autosave, saves, exportName, bindText, replaceGame, quitGame } from './saves';
export { flow } from './flow';
