// Which background piece fits the player's situation, how urgently and how intensely:
// the end of the game, the war of independence, threats and wars, hardship, prosperity.
// Reads the bound game only; the director applies the choice.
import { GI, UNITS } from '../rules/index';
import { currentGame, hostile, onMap, produce, solNation, type Colony, type Game, type NationState } from '../engine/index';

export interface Mood {
  /** Piece id. */
  m: string;
  /** Priority: a higher one may replace a mood chosen this or last turn. */
  p: number;
  /** Intensity 0…1. */
  i: number;
}

/** How near (Chebyshev tiles) a hostile fighter must stand to an own colony to be a threat. */
export const THREAT_RANGE = 6;
const FOOD = GI.food;
const PEACE_RICH = ['bluete', 'tanz', 'bluete', 'aufbau'];
const PEACE_POOR = ['aufbau', 'tanz', 'aufbau', 'see'];

/** Hostile fighters of other nations standing near one of the colonies. */
export function threats(g: Game, human: number, own: readonly Colony[]): number {
  if (!own.length) return 0;
  let o = 0;
  for (const u of Object.values(g.units)) {
    if (u.n === human || !onMap(u)) continue;
    const t = UNITS[u.t];
    if (!t || !(t.mil || t.a > 0) || !hostile(u.n, human)) continue;
    if (own.some((c) => Math.max(Math.abs(c.x - u.x), Math.abs(c.y - u.y)) <= THREAT_RANGE)) o++;
  }
  return o;
}

/** Hardship score: hungry colonies, an empty purse, high taxes, boycotts, bad luck. */
export function hardship(g: Game, nation: NationState, own: readonly Colony[], fortune: number): number {
  let h = 0;
  for (const c of own) {
    const net = produce(c).net[FOOD] ?? 0;
    if (net < 0 && (c.s[FOOD] ?? 0) < -4 * net) h += 2.5 / own.length + 0.6;
  }
  if (g.turn > 30 && nation.gold < 120) h += 0.8;
  if (nation.tax > 35) h += 0.7;
  h += Math.min(1.5, 0.4 * Object.keys(nation.boycott).length);
  return h - 0.55 * fortune;
}

/** The mood of the bound game; `fortune` is the director's running score of recent luck. */
export function judge(fortune = 0): Mood {
  const g = currentGame();
  const human = g ? g.nations[g.human] : undefined;
  if (!g || !human) return { m: 'titel', p: 0, i: 0.6 };
  if (g.over) return { m: g.over.win ? 'triumph' : 'klage', p: 9, i: 0.9 };
  const own = g.colonies.filter((c) => c.n === g.human);
  if (human.rev) {
    const held = g.colonies.filter((c) => c.held === g.human).length;
    if (human.rev.will < 45 && held <= own.length / 3) return { m: 'hoffnung', p: 8, i: 0.7 };
    return { m: 'aufstand', p: 8, i: 0.62 + Math.min(0.25, 0.06 * held) };
  }
  const o = threats(g, g.human, own);
  const war = human.rel.some((r, n) => n !== g.human && r < 0);
  const tribalWar = human.tribe.some((t) => t.war > 0);
  if (war && (o > 0 || g.turn - (human.warT ?? -99) < 7)) return { m: 'krieg', p: 6, i: 0.6 + Math.min(0.25, 0.05 * o) };
  if (tribalWar && (o > 0 || human.tribe.some((t) => t.war > 0 && (t.warAge ?? 0) < 6))) {
    return { m: 'stammkrieg', p: 6, i: 0.58 + Math.min(0.25, 0.06 * o) };
  }
  if (o > 0 || war || tribalWar || human.tribe.some((t) => t.met && t.anger > 68)) return { m: 'gefahr', p: 4, i: 0.5 };
  if (!own.length) return { m: 'see', p: 2, i: 0.5 };
  if (hardship(g, human, own, fortune) > 2) return { m: 'not', p: 3, i: 0.45 };
  const colonists = own.reduce((s, c) => s + c.p.length, 0);
  const c = colonists / 26 + human.gold / 3500 + 0.3 * fortune + 0.5 * solNation(g.human);
  const phase = Math.floor(g.turn / 9) % 4;
  return c > 1.7 ? { m: PEACE_RICH[phase]!, p: 1, i: 0.55 } : { m: PEACE_POOR[phase]!, p: 1, i: 0.42 };
}
