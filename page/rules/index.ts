// The rule tables: constant, frozen records that define the game.
export * from './freeze';
export * from './terrain';
export * from './setup';
