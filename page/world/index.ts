// World generation: seeded randomness, noise, the grid and the map.
export * from './grid';
export * from './random';
export * from './noise';
export * from './regions';
export * from './map';
export { CLIMATE_SHIFT } from './climate';
export { START_BANDS } from './coast';
export * from './maptext';
