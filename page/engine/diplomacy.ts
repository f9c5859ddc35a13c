// War and peace among the European nations, the military power that prices a peace,
// and a joint war that an allied tribe wages on another nation. Relations stay symmetric.
import { NATIONS, UNITS } from '../rules/index';
import { clamp } from '../world/index';
import { europeanNation, isEuropean } from './nations';
import { has, note, nUnits } from './queries';
import { G } from './state';
import type { NationNo } from './types';

const JOINT_TURNS = 20;
const JOINT_ANGER = 90;

/** The nation's people in the dative plural: "den Engländern", "den Franzosen". */
export function dat(n: NationNo): string {
  const adj = NATIONS[n]?.adj ?? '';
  return adj.endsWith('n') ? adj : `${adj}n`;
}

const pair = (a: NationNo, b: NationNo): boolean => isEuropean(a) && isEuropean(b) && a !== b;

/** The nation goes to war with the enemy; both are told unless silent. False for no such pair. */
export function declareWar(n: NationNo, enemy: NationNo, silent = false): boolean {
  if (!pair(n, enemy)) return false;
  for (const [a, b] of [[n, enemy], [enemy, n]] as const) {
    const nation = G.nations[a]!;
    nation.rel[b] = -1;
    nation.warT = G.turn;
  }
  if (!silent) {
    note(enemy, 'bad', `Die ${NATIONS[n]!.adj} erklären uns den Krieg!`, null, null, { now: 1 });
    note(n, 'bad', `Wir sind im Krieg mit den ${dat(enemy)}.`);
  }
  return true;
}

/** Peace between the two nations; each side is told. False for no such pair. */
export function makePeace(n: NationNo, other: NationNo): boolean {
  if (!pair(n, other)) return false;
  G.nations[n]!.rel[other] = 1;
  G.nations[other]!.rel[n] = 1;
  note(n, 'good', `Frieden mit den ${dat(other)}.`);
  note(other, 'good', `Frieden mit den ${dat(n)}.`);
  return true;
}

/** Attack plus defence of all the nation's military units, on the map, aboard or in Europe. */
export function power(n: NationNo): number {
  let sum = 0;
  for (const u of nUnits(n)) {
    const type = UNITS[u.t];
    if (type?.mil) sum += type.a + type.d;
  }
  return sum;
}

/** Gold the nation pays the enemy for peace: more the stronger the enemy; 0 when not at war. */
export function peacePrice(n: NationNo, enemy: NationNo): number {
  if (!pair(n, enemy) || (G.nations[n]!.rel[enemy] ?? 0) >= 0 || has(n, 'dorrabee')) return 0;
  const ratio = power(enemy) / (power(n) + 3);
  return Math.round(clamp(500 * ratio, 100, 3000) / 50) * 50;
}

/**
 * An allied tribe joins the nation's war on the enemy for 20 turns: the tribe goes to war
 * with the enemy, whose treaty and alliance with it end as at any start of war. Refused
 * (false) without an alliance or while a joint war with the tribe runs.
 */
export function jointWar(n: NationNo, tribe: number, enemy: NationNo): boolean {
  const own = europeanNation(n)?.tribe[tribe];
  const theirs = pair(n, enemy) ? G.nations[enemy]!.tribe[tribe] : undefined;
  if (!own || !theirs || !own.ally) return false;
  if (own.joint && G.turn <= own.joint.until) return false;
  own.joint = { n: enemy, until: G.turn + JOINT_TURNS };
  startTribeWar(enemy, tribe);
  theirs.anger = JOINT_ANGER;
  return true;
}

/**
 * A war between a European nation and a tribe begins, or begins anew: its age counts
 * from 0 (a war ends by itself only after 15 turns), and any treaty and alliance end.
 */
export function startTribeWar(n: NationNo, tribe: number): void {
  const standing = europeanNation(n)?.tribe[tribe];
  if (!standing) return;
  standing.war = 1;
  standing.warAge = 0;
  standing.treaty = 0;
  standing.ally = 0;
}
