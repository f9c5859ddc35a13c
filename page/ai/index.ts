// The computer players: every computer nation's turn, the colony planner that also
// governs the human's automatic colonies, and the tables and scores they play by.
export { BUILD_PLANS, CRAFT_INPUTS, FATHER_WEIGHTS, level, stage, type PlanEntry } from './tables';
export { computerTurns, governColony, playTurn, takeFaults, type Fault } from './turn';
export { pickFather } from './fathers';
export { colonyGoal, defendersAt, defendersWanted, favouredPath, planBuild, threatened } from './plan';
export { europeBusiness } from './europe';
export { bestSiteNear, siteScore } from './sites';
export { unitTurn } from './units';
export { diplomacyTurn } from './diplomacy';
