// The rule tables: constant, frozen records that define the game.
export {};
