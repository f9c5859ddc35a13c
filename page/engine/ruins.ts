// The ruins of the new land: what a European unit finds when it explores one. A scout,
// or any unit of a nation with the explorers' patron, is spared the worst findings.
import type { ProfId } from '../rules/index';
import { W } from '../world/index';
import { formatWhole } from './names';
import { has, note } from './queries';
import { G, R } from './state';
import { addUnit, removeUnit } from './units';
import type { Unit } from './types';

const SURVIVORS: readonly ProfId[] = ['free', 'farmer', 'lumber', 'scout', 'pioneer'];

/** Whether the unit turns every ruin to good account. */
function lucky(u: Unit): boolean {
  return has(u.n, 'argallez') || u.prof === 'scout';
}

/**
 * Unit u explores the ruin on tile index i: the ruin is gone and the finding (lost unit,
 * nothing, gold, survivors or a treasure) takes effect. Returns the finding's text.
 */
export function exploreRuin(u: Unit, i: number): string {
  delete G.map.ruin[i];
  const x = i % W;
  const y = (i - x) / W;
  let r = R();
  // The lucky draw as if from the better seven tenths: never lost, never empty-handed.
  if (lucky(u) && r < 0.3) r = 0.3 + 2 * r;
  let gold = 0;
  let text: string;
  if (r < 0.12) {
    removeUnit(u);
    text = 'Niemand ist zurückgekehrt. Die Einheit ist verschollen.';
  } else if (r < 0.3) {
    text = 'Nur überwucherte Mauern und der Wind.';
  } else if (r < 0.62) {
    gold = R.int(6, 14) * 10;
    text = `Ein kleiner Stamm schenkt uns ${gold} Gold.`;
  } else if (r < 0.82) {
    gold = R.int(20, 40) * 10;
    text = `In den Ruinen liegen Schmuckstücke im Wert von ${gold} Gold.`;
  } else if (r < 0.93) {
    addUnit(u.n, 'colonist', x, y, { prof: R.pick(SURVIVORS) ?? 'free' });
    text = 'Überlebende einer verlorenen Kolonie schließen sich uns an.';
  } else {
    const value = R.int(18, 26) * 100;
    addUnit(u.n, 'treasure', x, y, { val: value });
    text = `Wir haben eine verlorene Stadt gefunden! Ein Schatz im Wert von ${formatWhole(value)} Gold.`;
  }
  const nation = G.nations[u.n];
  if (nation) nation.gold += gold;
  note(u.n, 'event', text, x, y, { now: 1, pic: 'ruin' });
  return text;
}
