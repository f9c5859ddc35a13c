// The ruins printer of the game tool: a unit of the first nation explores K ruins one
// after another on the generated game's generator and the findings are counted.
import { PROF } from '../page/rules/index';
import { addUnit, exploreRuin, idx, removeUnit, unitsAt, type Game, type Unit } from '../page/engine/index';
import { flag, int } from './args';

export const RUINS_OPTIONS = {
  ruins: int('K', 'ein Siedler der ersten Nation erkundet K Ruinen nacheinander; druckt, wie oft\n' +
    'was gefunden wurde, mit dem Gold und den Schätzen', { lo: 1, hi: 1_000_000 }),
  scout: flag('bei --ruins erkundet ein Kundschafter (der Glück hat)'),
};

// The findings in the order of the ruin table, told apart by how their texts begin.
const FINDINGS: readonly [start: string, label: string][] = [
  ['Niemand', 'verschollen'],
  ['Nur', 'nichts'],
  ['Ein kleiner Stamm', 'Geschenk eines Stammes'],
  ['In den Ruinen', 'Schmuckstücke'],
  ['Überlebende', 'Überlebende'],
  ['Wir haben eine verlorene Stadt', 'verlorene Stadt'],
];

const num = (v: number, digits = 0): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits });

/** Explores K ruins on one land tile of the map and counts what was found. */
export function ruinsDemo(g: Game, k: number, scout: boolean): string[] {
  const n = 0;
  const nation = g.nations[n]!;
  const land = g.map.w.findIndex((w) => w === 0);
  if (land < 0) return ['Keine Landfläche auf dieser Karte.'];
  const x = land % g.map.W;
  const y = (land - x) / g.map.W;
  const count = FINDINGS.map(() => 0);
  const gold = FINDINGS.map(() => 0);
  const professions: Record<string, number> = {};
  const cities: number[] = [];
  const before = new Set(unitsAt(x, y).map((u) => u.id));
  for (let r = 0; r < k; r++) {
    const u = addUnit(n, scout ? 'scout' : 'colonist', x, y, scout ? { prof: 'scout' } : {});
    g.map.ruin[idx(x, y)] = 1;
    const had = nation.gold;
    const text = exploreRuin(u, idx(x, y));
    const f = Math.max(0, FINDINGS.findIndex(([start]) => text.startsWith(start)));
    count[f]!++;
    gold[f]! += nation.gold - had;
    // Whatever the ruin left on the tile is counted and cleared for the next one.
    for (const v of [...unitsAt(x, y)] as Unit[]) {
      if (before.has(v.id) || v === u) continue;
      if (v.t === 'treasure') cities.push(v.val ?? 0);
      else professions[PROF[v.prof] ?? v.prof] = (professions[PROF[v.prof] ?? v.prof] ?? 0) + 1;
      removeUnit(v);
    }
    if (!u.dead) removeUnit(u);
  }
  const lines = [`${num(k)} Ruinen, erkundet von ${scout ? 'einem Kundschafter' : 'einem Siedler'} (Startwert ${g.seed})`];
  FINDINGS.forEach(([, label], f) => {
    const c = count[f]!;
    const more = gold[f] ? `, zusammen ${num(gold[f]!)} Gold, im Mittel ${num(gold[f]! / c, 1)}` : '';
    lines.push(`  ${label.padEnd(24)}${num(c).padStart(8)}  ${num((100 * c) / k, 1).padStart(5)} %${more}`);
  });
  const people = Object.entries(professions).map(([p, c]) => `${p} ${num(c)}`).join(', ');
  if (people) lines.push(`  Überlebende als: ${people}`);
  if (cities.length) {
    const sum = cities.reduce((a, b) => a + b, 0);
    lines.push(`  Schätze: ${num(Math.min(...cities))} bis ${num(Math.max(...cities))} Gold, im Mittel ${num(sum / cities.length, 1)}`);
  }
  return lines;
}
