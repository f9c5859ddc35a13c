// World generation: seeded randomness, noise, the grid and the map.
export * from './grid';
export * from './random';
export * from './noise';
