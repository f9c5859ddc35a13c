// The procedural art: every picture of goods, units, professions and settlements,
// drawn from code with canvas paths; cached picture addresses for the interface.
export { colorOf, parseColour, PROF_COLOURS, profColour, shade } from './palette';
export { gradientFill, outlinedLine } from './strokes';
export { icon, ICONS, iconLayers, type IconLayer } from './icons';
export { drawPerson, type Hat, type PersonOptions } from './person';
export { drawHorse } from './horse';
export { drawShip } from './ships';
export { drawCannon, drawCart } from './cannon';
export { facing, figure, isMounted, isShip, unitFrame, type UnitLook } from './figure';
export { church, house } from './buildings';
export { colonyArt, houseCount, wallLevel, type ColonyLook } from './colony';
export { villageArt, type VillageLook } from './village';
export { drawPortrait, emblemOf, portraitLook } from './portrait';
export { iconKey, iconURL, portraitKey, profURL, unitKey, unitURL } from './cache';
