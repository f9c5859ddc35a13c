// The game tool's overview of a new game: the map with start places and villages, each
// nation's units and start, each tribe's villages with what they teach and want.
import {
  CAPITAL_NAME, DIFFICULTY, GOODS, LANDMASS, LANDTYPES, NATIONS, PATHS, PROF, TEMPS, TRIBES, TRIBE_GOALS, UNITS,
  VILLAGE_NAME, WETS,
} from '../page/rules/index';
import { cargoUnits, mapLegend, mapText, nUnits, type Game, type Unit } from '../page/engine/index';

// One mark per tribe, letters the map's own symbols leave free.
const TRIBE_MARK = 'ABCDFHIJ';

const unitText = (u: Unit): string => {
  const about = [...(u.prof !== 'free' ? [PROF[u.prof]] : []), ...(u.tools ? [`${u.tools} Werkzeuge`] : [])];
  const pax = cargoUnits(u).map(unitText);
  return `${UNITS[u.t].n} #${u.id}${about.length ? ` (${about.join(', ')})` : ''}` +
    `${pax.length ? ` mit ${pax.join(' und ')}` : ''}`;
};

export function overview(g: Game): string {
  const m = g.map;
  const marks: Record<number, string> = {};
  for (const v of g.villages) marks[v.y * m.W + v.x] = TRIBE_MARK[v.tribe]!;
  const ruler = (d: (x: number) => string): string => '   ' + Array.from({ length: m.W }, (_, x) => d(x)).join('');
  const lines: string[] = [];
  const out = (s = ''): void => void lines.push(s);

  out(`Solvanei – neues Spiel, Startwert ${g.seed} (Kartenstartwert ${m.seed})`);
  // The map keeps temperature and wetness as −1, 0, 1; the setup's tables count from 0.
  out(`${LANDTYPES.find((l) => l.id === m.type)!.n}, Landmasse ${LANDMASS[m.mass]!.n}, ${TEMPS[m.temp + 1]!.n}, ` +
    `${WETS[m.wet + 1]!.n}; ${DIFFICULTY[g.diff]!.n}; Tempo ${g.pace.toLocaleString('de-DE')}; ` +
    `${g.name} von ${NATIONS[g.human]!.n}; ${g.year}`);
  out();
  out(ruler((x) => (x % 10 === 0 ? String(x / 10) : ' ')));
  out(ruler((x) => String(x % 10)));
  mapText(m, marks).split('\n').forEach((row, y) => out(`${String(y).padStart(2)} ${row}`));
  out();
  out(mapLegend().map(([c, n]) => `${c} ${n}`).join(' · '));
  out(TRIBES.map((t, k) => `${TRIBE_MARK[k]} ${t.n}`).join(' · '));

  out();
  out('Nationen');
  for (const nation of g.nations) {
    const slot = m.starts.findIndex((s) => s.x === nation.start.x && s.y === nation.start.y) + 1;
    const who = nation.i === g.human ? ` (${g.name}, Spieler)` : '';
    out(`  ${NATIONS[nation.i]!.n}${who}: Startplatz ${slot} bei (${nation.start.x}, ${nation.start.y}), ` +
      `Weg ${PATHS[nation.path]!.n}, ${nation.gold} Gold, ${nation.seen.reduce((a, b) => a + b, 0)} Felder erkundet`);
    for (const u of nUnits(nation.i).filter((v) => !v.in)) out(`    ${unitText(u)} bei (${u.x}, ${u.y})`);
    out(`    Auswanderer am Kai: ${nation.pool.map((p) => PROF[p]).join(', ')}`);
  }

  out();
  out('Stämme');
  for (const [k, tribe] of TRIBES.entries()) {
    const own = g.villages.filter((v) => v.tribe === k);
    const home = g.tribes[k]?.home;
    out(`  ${TRIBE_MARK[k]} ${tribe.n} (Technik ${tribe.tech}; ${TRIBE_GOALS[tribe.goal]}) ` +
      `Heimat ${home ? `(${home.x}, ${home.y})` : '–'}, ${own.length} von ${tribe.nv} Dörfern`);
    for (const v of own) {
      const kind = v.cap ? CAPITAL_NAME : VILLAGE_NAME[tribe.tech]!;
      out(`    ${kind} bei (${v.x}, ${v.y}): ${v.pop} Einwohner, lehrt ${PROF[v.skill]}, ` +
        `will ${v.want.map((w) => GOODS[w]!.n).join(', ')}`);
    }
  }
  return lines.join('\n');
}
