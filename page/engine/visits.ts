// Visits to a native village: a colonist learning its skill, a scout received by the
// chief, a missionary founding a mission. Each answers with the German sentence shown.
import { PROF, type ProfId } from '../rules/index';
import { angerTribe } from './actions';
import { tech } from './combat';
import { has } from './queries';
import { quest } from './quests';
import { G, R } from './state';
import { reveal } from './tiles';
import { removeUnit } from './units';
import type { Unit, Village } from './types';

/** The professions a village may teach. */
export const VILLAGE_SKILLS: readonly ProfId[] = Object.freeze([
  'farmer', 'sugar', 'tobacco', 'cotton', 'trapper', 'cocoa', 'indigo', 'ore', 'silver', 'fish', 'scout',
] satisfies ProfId[]);

function angerOf(u: Unit, v: Village): number {
  return G.nations[u.n]?.tribe[v.tribe]?.anger ?? 0;
}

/** A colonist asks to be taught the village's skill. */
export function learn(u: Unit, v: Village): { ok: 1 | 0; t: string } {
  if (u.prof === 'criminal') return { ok: 0, t: 'Sträflinge unterrichten sie nicht.' };
  if (u.prof !== 'free' && u.prof !== 'servant') return { ok: 0, t: 'Deine Leute haben schon einen Beruf.' };
  if (v.taught && !v.cap) return { ok: 0, t: 'Dieses Dorf hat sein Wissen schon geteilt.' };
  if (angerOf(u, v) > 60) return { ok: 0, t: 'Sie sind zu wütend auf uns.' };
  u.prof = v.skill;
  v.taught = 1;
  u.mv = 0;
  return { ok: 1, t: `Gelernt: ${PROF[v.skill]}.` };
}

/** A scout visits the chief: once per nation and village, for a gift, knowledge or death. */
export function chief(u: Unit, v: Village): string {
  u.mv = 0;
  const bit = 1 << u.n;
  if (v.visited & bit) return 'Der Häuptling hat uns schon empfangen.';
  v.visited |= bit;
  if (angerOf(u, v) > 75 && R() < 0.5) {
    removeUnit(u);
    return 'Die Krieger haben unseren Kundschafter getötet.';
  }
  if (u.prof !== 'scout' && R() < 0.35) u.prof = 'scout';
  const skill = PROF[v.skill];
  if (R() < 0.5) {
    const gold = R.int(5, 12) * 10 * (1 + tech(v));
    const nation = G.nations[u.n];
    if (nation) nation.gold += gold;
    return `Der Häuptling schenkt uns ${gold} Gold. Das Dorf lehrt: ${skill}.`;
  }
  reveal(u.n, v.x, v.y, 5);
  return `Der Häuptling erzählt von fernen Ländern. Das Dorf lehrt: ${skill}.`;
}

/** A missionary founds the nation's mission in the village, driving out any other. */
export function mission(u: Unit, v: Village): string {
  if (v.mission?.n === u.n) return 'Hier steht schon unsere Mission.';
  const expert = u.prof === 'missionary' || has(u.n, 'cavodier');
  if (v.mission && R() > (expert ? 0.65 : 0.35)) {
    removeUnit(u);
    return 'Unser Missionar wurde als Ketzer vertrieben.';
  }
  v.mission = { n: u.n, ex: expert ? 1 : 0 };
  removeUnit(u);
  angerTribe(v.tribe, u.n, -8);
  quest(u.n, 'mission', 1);
  return 'Eine Mission ist gegründet. Sie beruhigt den Stamm und bringt Bekehrte.';
}
