// The rule tables: constant, frozen records that define the game.
export * from './freeze';
export * from './terrain';
export * from './calendar';
export * from './setup';
export * from './goods';
export * from './professions';
export * from './buildings';
export * from './units';
export * from './nations';
export * from './tribes';
export * from './paths';
export * from './fathers';
