// Map actions: what happens when a unit steps, meets, attacks or captures. For now the
// tribes' anger toward a European nation, which founding a colony already stirs.
import { TRIBES } from '../rules/index';
import { clamp } from '../world/index';
import { advantage, europeanNation } from './nations';
import { has } from './queries';
import type { NationNo } from './types';

/**
 * Changes a tribe's anger against a European nation. Provocations are softened by the
 * nation's manner and the tribe's temper; calming amounts count in full. Anger stays 0–100.
 */
export function angerTribe(tribe: number, nation: NationNo, amount: number): void {
  const standing = europeanNation(nation)?.tribe[tribe];
  if (!standing || !Number.isFinite(amount)) return;
  let a = amount;
  if (a > 0) {
    a *= advantage(nation).anger;
    if (has(nation, 'mirqua')) a *= 0.5;
    const goal = TRIBES[tribe]?.goal;
    if (goal === 'peace') a *= 0.6;
    else if (goal === 'land') a *= 1.2;
    if (standing.ally) a *= 0.5;
  }
  standing.anger = clamp(standing.anger + a, 0, 100);
}
