// The map view: camera, frame loop and terrain pictures. To look at a world from the
// console: SV.C.newGame({ seed: 5 }); SV.R.prepare(); SV.R.cam.z = 40; SV.R.center(40, 30, true).
export * from './camera';
export * from './state';
export { CHUNK_TILES, CHUNK_LEVELS, CACHE_MAX, chunkCache, chunkLevel, chunkLevelFor } from './chunks';
export { RENDER_BUDGET_MS, renderedLastFrame, missingChunks } from './budget';
export { prepare, frame, resize, bound, startLoop } from './frame';
export { warm, ready, gpuPath, gpuTrial, GPU_TRIAL_MAX_MS } from './warm';
export { tileHash } from './hash';
export { renderChunk, renderChunkRows } from './chunk';
export { overviewImage } from './terrain';
export { dirty, tileCanvas } from './dirty';
export { fog, fogImage, fogPending, rebuildFog } from './fog';
export { drawUnit } from './units';
export { glideUnit, remaining } from './glides';
export { combatBurst } from './burst';
export { minimap } from './minimap';
export { TREE_KINDS, treeSprite, drawFir, drawLeafyTree, drawPalm } from './trees';
export { drawHill, drawMountain, drawRuin } from './relief';
export { drawGroundMarks, drawPloughedField, drawResourceBadge, drawWaves } from './marks';
export { drawRivers2D, drawRoads, nearRoad } from './roads';
export { fieldLand } from './coast';
export { LAND_COLOURS, FOREST_COLOURS } from './land';
