// The fight printer of the game tool: sets up one attacker and one defender on the
// generated map (terrain, colony or village as asked) and prints the fight table as the
// attack window shows it: base values, every modifier, the strengths and the chance.
import { BI, FOREST, HILL, MOUNTAIN, ARCTIC, NATIONS, TERRAIN, TRIBES, UNITS, UNIT_KEYS, type UnitKey } from '../page/rules/index';
import {
  addColony, addUnit, addVillage, bestDefender, colAt, combat, idx, isEuropean, isKing, isTribe, libCap, sideLabel,
  tribeOf, unitName, unitsAt, vilAt, type CombatResult, type Fighter, type Game, type Modifier,
} from '../page/engine/index';
import { flag, int, oneOf, real, refuse, type Values } from './args';

interface Ground {
  readonly t: number;
  readonly f: number;
  readonly k: number;
  readonly n: string;
}

// Every kind of ground a fight can be fought on, by a short id.
const GROUNDS: Readonly<Record<string, Ground>> = {
  tundra: { t: 0, f: 0, k: 0, n: TERRAIN[0]!.n }, desert: { t: 1, f: 0, k: 0, n: TERRAIN[1]!.n },
  plains: { t: 2, f: 0, k: 0, n: TERRAIN[2]!.n }, prairie: { t: 3, f: 0, k: 0, n: TERRAIN[3]!.n },
  grassland: { t: 4, f: 0, k: 0, n: TERRAIN[4]!.n }, savannah: { t: 5, f: 0, k: 0, n: TERRAIN[5]!.n },
  marsh: { t: 6, f: 0, k: 0, n: TERRAIN[6]!.n }, swamp: { t: 7, f: 0, k: 0, n: TERRAIN[7]!.n },
  boreal: { t: 0, f: 1, k: 0, n: FOREST[0]!.n }, scrub: { t: 1, f: 1, k: 0, n: FOREST[1]!.n },
  mixed: { t: 2, f: 1, k: 0, n: FOREST[2]!.n }, broadleaf: { t: 3, f: 1, k: 0, n: FOREST[3]!.n },
  conifer: { t: 4, f: 1, k: 0, n: FOREST[4]!.n }, tropical: { t: 5, f: 1, k: 0, n: FOREST[5]!.n },
  wetland: { t: 6, f: 1, k: 0, n: FOREST[6]!.n }, rainforest: { t: 7, f: 1, k: 0, n: FOREST[7]!.n },
  hills: { t: 2, f: 0, k: 1, n: HILL.n }, mountains: { t: 2, f: 0, k: 2, n: MOUNTAIN.n }, arctic: { t: 8, f: 0, k: 0, n: ARCTIC.n },
};
const GROUND_IDS = Object.keys(GROUNDS);
const NOBODY = 'none';

export const FIGHT_OPTIONS = {
  fight: oneOf<UnitKey>('ATT', 'druckt die Kampftabelle des Angreifers ATT gegen den Verteidiger DEF\n' +
    '(Einheitentypen; DEF none: niemand, die Kolonie oder das Dorf wehrt sich selbst)', UNIT_KEYS),
  terrain: oneOf('T', `bei --fight das Gelände des Verteidigers; Vorgabe plains:\n${wrap(GROUND_IDS.map((k) => `${k} (${GROUNDS[k]!.n})`))}`, GROUND_IDS),
  mv: int('M', 'bei --fight die Bewegungspunkte des Angreifers in Dritteln; Vorgabe volle', { lo: 1, hi: 36 }),
  vet: flag('bei --fight der Angreifer ist Veteran'),
  dvet: flag('bei --fight der Verteidiger ist Veteran'),
  dmg: flag('bei --fight der Angreifer ist beschädigt'),
  fort: flag('bei --fight der Verteidiger ist verschanzt'),
  colony: flag('bei --fight der Verteidiger steht in einer Kolonie seiner Nation'),
  'in-village': flag('bei --fight der Verteidiger steht in einem Dorf seines Stammes'),
  fortlevel: int('L', 'bei --colony die Befestigung: 0 keine, 1 Palisade, 2 Fort, 3 Festung', { lo: 0, hi: 3 }),
  rebels: real('S', 'bei --colony der Anteil der Rebellen 0 bis 1 (ein Siedler); Vorgabe 0', { lo: 0, hi: 1 }),
  capital: flag('bei --in-village das Dorf ist der Hauptort des Stammes'),
  an: int('N', 'bei --fight die Nation des Angreifers (0–3 Europäer, 4–11 Stämme, 12–15 Krone)', { lo: 0, hi: 15 }),
  dn: int('N', 'bei --fight die Nation des Verteidigers', { lo: 0, hi: 15 }),
};

/** The options that only refine --fight. */
export const FIGHT_REFINES = Object.fromEntries(
  Object.keys(FIGHT_OPTIONS).filter((k) => k !== 'fight').map((k) => [k, 'fight']),
) as Record<Exclude<keyof typeof FIGHT_OPTIONS, 'fight'>, 'fight'>;

export type FightValues = Values<typeof FIGHT_OPTIONS>;

/** The word after --fight ATT: the defender's unit type, or none. */
export const FIGHT_WORD = {
  arg: 'DEF',
  help: 'bei --fight: der Verteidiger (Einheitentyp oder none)',
  read: (t: string): { ok: true; value: string } | { ok: false; why: string } => (t === NOBODY || (UNIT_KEYS as readonly string[]).includes(t)
    ? { ok: true, value: t }
    : { ok: false, why: `unbekannter Verteidiger "${t}" (möglich: ${NOBODY}, ${UNIT_KEYS.join(', ')})` }),
};

function wrap(words: string[]): string {
  const lines: string[] = [];
  let line = '';
  for (const w of words) {
    if (line && line.length + w.length > 70) {
      lines.push(line);
      line = '';
    }
    line += (line ? ', ' : '') + w;
  }
  return [...lines, line].join(',\n');
}

const CROWN_TYPES: readonly UnitKey[] = ['regular', 'cavalry', 'manowar'];
const TOOL = { cmd: 'npm run game' };

// A side's nation when none is given: warriors are Inca, the crown's troops fight England,
// and the other side is England or France.
function sides(att: UnitKey, def: UnitKey | null, o: FightValues): [number, number] {
  const native = (t: UnitKey | null): boolean => !!t && UNITS[t].ind === 1;
  const crown = (t: UnitKey | null): boolean => !!t && CROWN_TYPES.includes(t);
  let an = o.an ?? (native(att) ? 4 : crown(att) ? 12 : 0);
  let dn = o.dn ?? (o['in-village'] || native(def) ? (an === 4 ? 5 : 4) : crown(def) ? 12 + (isEuropean(an) ? an : 0) : isKing(an) ? an - 12 : an === 0 ? 1 : 0);
  if (o.an === undefined && isKing(dn) && !isKing(an) && !native(att)) an = dn - 12;
  if (an === dn) dn = (dn + 1) % 4;
  return [an, dn];
}

/** The first land tile whose neighbours are all on the map and clear of settlements and units. */
function battlefield(g: Game, sea: boolean): { x: number; y: number } | null {
  const m = g.map;
  for (let y = 3; y < m.H - 3; y++) {
    for (let x = 3; x < m.W - 3; x++) {
      if (((m.w[idx(x, y)] ?? 0) > 0) !== sea || (sea && m.w[idx(x, y)] !== 1)) continue;
      let clear = true;
      for (let dy = -2; dy <= 2 && clear; dy++) {
        for (let dx = -2; dx <= 2 && clear; dx++) {
          const i = idx(x + dx, y + dy);
          if (colAt(i) || vilAt(i) || unitsAt(x + dx, y + dy).length) clear = false;
        }
      }
      if (clear) return { x, y };
    }
  }
  return null;
}

const num = (v: number, digits: number): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits });
const percent = (p: number): string => `${p > 0 ? '+' : ''}${num(p, 1)} %`;

type Row = [label: string, value: string];
const rowsOf = (base: number, mods: Modifier[]): Row[] => [['Grundwert', num(base, 1)], ...mods.map(([l, p]): Row => [l, percent(p)])];
const widthOf = (rows: Row[]): number => Math.max(28, ...rows.map(([l, v]) => l.length + v.length + 3));

function column(head: string, rows: Row[], strength: number, width: number): string[] {
  const line = ([l, v]: [string, string]): string => `  ${l}${' '.repeat(width - l.length - v.length)}${v}`;
  return [head, ...rows.map(line), `  ${'─'.repeat(width)}`, line(['Kampfwert', num(strength, 2)])];
}

/** How the fight window names a defender: townspeople and warriors by what they are. */
function defenderLabel(d: Fighter): string {
  if ('id' in d) return unitName(d);
  if (d.village) return `${TRIBES[d.village.tribe]!.n}, noch ${num(d.village.pop, 0)} Verteidiger`;
  return d.armed ? 'Bewaffnete Siedler' : 'Siedler der Kolonie';
}

/** The fight table, as lines. */
export function fightLines(r: CombatResult, attLabel: string, defLabel: string): string[] {
  const A = rowsOf(r.a, r.A);
  const Z = rowsOf(r.d, r.Z);
  const width = Math.max(widthOf(A), widthOf(Z));
  return [
    ...column(`Angreifer: ${attLabel}`, A, r.fa, width),
    ...column(`Verteidiger: ${defLabel}`, Z, r.fd, width),
    `Siegchance ${num(r.p * 100, 1)} %`,
  ];
}

/** Sets the fight up on the generated game's map and prints its table. */
export function fightDemo(g: Game, o: FightValues, words: readonly string[]): string[] {
  const att = o.fight!;
  const defWord = words[0];
  if (defWord === undefined || words.length > 1) refuse(TOOL, '--fight braucht genau zwei Einheitentypen: ATT DEF');
  const def = defWord === NOBODY ? null : (defWord as UnitKey);
  const sea = UNITS[att].sea === 1;
  if (!(UNITS[att].a > 0)) refuse(TOOL, `--fight: ${UNITS[att].n} greifen nicht an`);
  if (def && (UNITS[def].sea === 1) !== sea) refuse(TOOL, '--fight: Schiffe kämpfen nur gegen Schiffe, Landtruppen nur gegen Landtruppen');
  if (sea && (o.colony || o['in-village'] || o.terrain)) refuse(TOOL, '--fight: auf See gibt es kein Gelände, keine Kolonie und kein Dorf');
  if (o.colony && o['in-village']) refuse(TOOL, '--colony und --in-village schließen einander aus');
  if (!def && !o.colony && !o['in-village']) refuse(TOOL, '--fight ATT none braucht --colony oder --in-village');
  if ((o.fortlevel !== undefined || o.rebels !== undefined) && !o.colony) refuse(TOOL, '--fortlevel und --rebels gelten nur mit --colony');
  if (o.capital && !o['in-village']) refuse(TOOL, '--capital gilt nur mit --in-village');
  const [an, dn] = sides(att, def, o);
  if (o['in-village'] && !isTribe(dn)) refuse(TOOL, '--in-village: der Verteidiger muss ein Stamm sein (--dn 4 bis 11)');
  if (o.colony && isTribe(dn)) refuse(TOOL, '--colony: ein Stamm hat keine Kolonie');

  const spot = battlefield(g, sea);
  if (!spot) refuse(TOOL, '--fight: auf dieser Karte ist kein freier Platz');
  const { x, y } = spot;
  const i = idx(x, y);
  const ground = GROUNDS[o.terrain ?? 'plains']!;
  if (!sea) {
    g.map.w[i] = 0;
    g.map.t[i] = ground.t;
    g.map.f[i] = ground.f;
    g.map.k[i] = ground.k;
    g.map.riv[i] = 0;
    g.map.road[i] = 0;
  }
  let where = sea ? 'auf See' : ground.n;
  if (o.colony) {
    const c = addColony(dn, x, y, NATIONS[isKing(dn) ? dn - 12 : dn]?.col[0] ?? 'Kolonie');
    if (o.fortlevel) c.b.fort = o.fortlevel;
    c.p.push({ prof: 'free', job: null, tile: null });
    c.lib = (o.rebels ?? 0) * libCap(c);
    const fort = o.fortlevel ? `, ${BI.fort.lv[o.fortlevel - 1]!.n}` : '';
    where = `Kolonie ${c.name}${fort}, Rebellen ${num((o.rebels ?? 0) * 100, 1)} %`;
  }
  if (o['in-village']) {
    const v = addVillage(tribeOf(dn), x, y, !!o.capital);
    where = `${o.capital ? 'Hauptort' : 'Dorf'} der ${TRIBES[v.tribe]!.n}`;
  }
  if (def) addUnit(dn, def, x, y, { ...(o.fort && { ord: 'fort' as const }), ...(o.dvet && { prof: 'soldier' as const }) });
  const attacker = addUnit(an, att, x - 1, y, {
    ...(o.mv !== undefined && { mv: o.mv }), ...(o.vet && { prof: 'soldier' as const }), ...(o.dmg && { dmg: 1 }),
  });
  const defender = bestDefender(x, y, attacker)!;
  const r = combat(attacker, defender);
  return [
    `${sideLabel(an)} (${unitName(attacker)}) gegen ${sideLabel(defender.n)} (${defenderLabel(defender)}), ${where}`,
    '',
    ...fightLines(r, unitName(attacker), defenderLabel(defender)),
  ];
}
