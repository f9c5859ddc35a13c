// The rules engine's vocabulary: the game state and every rule that changes it,
// with the world's functions beside them so one surface serves page, tests and console.
export * from '../world/index';
export * from './types';
export * from './state';
export * from './check';
export * from './queries';
export * from './tiles';
export * from './units';
export * from './colonies';
export * from './crossing';
export * from './tribes';
export * from './newgame';
export * from './market';
export * from './relations';
export * from './movecost';
export * from './pathfind';
export * from './cargo';
export * from './placing';
export * from './actions';
export * from './equipment';
export * from './colony';
export * from './workplaces';
export * from './production';
export * from './construction';
export * from './governor';
export * from './founding';
export * from './colonyturn';
