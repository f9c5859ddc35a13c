// The rules engine's vocabulary: the game state and every rule that changes it,
// with the world's functions beside them so one surface serves page, tests and console.
export * from '../world/index';
