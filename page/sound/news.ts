// What a turn's news and a fight sound like: the stinger that answers the news, the
// fight voiced at its place on the map with its consequence, and the steps of a unit.
import { UNITS } from '../rules/index';
import { currentGame, idx, type FightRecord, type NewsEntry, type Unit } from '../engine/index';
import { cadence } from './composer';
import { dir, direct, get, sfx, sting } from './director';
import { soundAt } from './place';

type Rule = (e: readonly NewsEntry[], has: (fragment: string) => boolean) => boolean;

/** The stinger for a turn's news, first match wins; the fight rules are checked by `news` itself. */
const TEXT_RULES: readonly (readonly [string, Rule])[] = [
  ['frieden', (e, has) => e.some((x) => x.text.startsWith('Frieden')) || has('wollen wieder Frieden') || has('bieten Frieden')],
  ['begegnung', (e) => e.some((x) => x.kind === 'meet')],
  ['warnung', (_, has) => has('verhungert') || has('keine 3 Runden') || has('Feuer im Lager')],
  ['wachstum', (_, has) => has('herangewachsen') || has('Auswanderer') || has('Bekehrter') || has('Freiwilliger')],
  ['fertig', (_, has) => has('ist fertig')],
];

const fightOf = (e: NewsEntry): FightRecord | null => (e.fight && typeof e.fight === 'object' ? (e.fight as FightRecord) : null);

/** The stinger id that answers a list of news entries, or null. */
export function newsSting(entries: readonly NewsEntry[], human: number): string | null {
  const has = (f: string): boolean => entries.some((e) => typeof e.text === 'string' && e.text.includes(f));
  const fights = entries.filter((e) => fightOf(e));
  if (has('Unabhängigkeit erklärt') && entries.some((e) => e.text.startsWith('Wir haben'))) return 'erklaert';
  if (fights.some((e) => fightOf(e)!.captured != null && fightOf(e)!.dn === human)) return 'verlust';
  if (has('Königstruppen landen')) return 'landung';
  if (has('erklären uns den Krieg') || has('graben das Kriegsbeil')) return 'kriegsruf';
  if (has('erkennt uns an')) return 'grossersieg';
  if (fights.some((e) => e.kind === 'bad')) return 'niederlage';
  if (fights.some((e) => e.kind === 'good')) return 'sieg';
  if (entries.some((e) => e.kind === 'father' && !e.ask)) return 'vater';
  if (entries.some((e) => e.ask === 'tax')) return 'steuer';
  if (has('Schatz') || has('Auftrag erfüllt')) return 'schatz';
  if (has('hinter der Freiheitsbewegung')) return 'freiheit';
  for (const [id, rule] of TEXT_RULES) if (rule(entries, has)) return id;
  return null;
}

/** Answers a turn's news: luck counted, the worst fight voiced, a stinger or the turn cadence. */
export function news(entries: readonly NewsEntry[]): string | null {
  const human = currentGame()?.human ?? 0;
  const id = newsSting(entries, human);
  const fights = entries.filter((e) => fightOf(e));
  const good = entries.filter((e) => e.kind === 'good').length;
  const bad = entries.filter((e) => e.kind === 'bad').length;
  dir.fortune = Math.min(5, Math.max(-5, dir.fortune + 0.25 * good - 0.4 * bad));
  const lost = fights.find((e) => fightOf(e)!.captured != null && fightOf(e)!.dn === human);
  const voiced = lost ?? fights.find((e) => e.kind === 'bad') ?? fights.find((e) => e.kind === 'good');
  if (voiced) battle(fightOf(voiced)!, false);
  const s = get();
  if (id) sting(id, voiced && s ? s.x.currentTime + 1.1 : undefined);
  else if (s) cadence(s);
  direct();
  return id;
}

/** The consequence a fight's end makes heard. */
export function consequence(f: FightRecord): string {
  const t = f.text;
  if (UNITS[f.at]?.sea) return t.includes('gesunken') ? 'sinken' : 'schiffschaden';
  if ((f.loot ?? 0) > 0 || f.captured != null || t.includes('abgebrannt') || t.includes('ist gefallen')) return 'brand';
  if (t.includes('geraubt') || t.includes('erbeutet')) return 'raub';
  if (t.includes('verlieren ihre Pferde')) return 'flucht';
  return f.win ? 'treffer' : 'abgewehrt';
}

/** The sounds of one fight, `delay` seconds from now, and its stinger unless told otherwise. */
export function battle(f: FightRecord, withSting = true, delay = 0): void {
  const { pan, v } = soundAt(f.x, f.y);
  const attack = sfx('a_' + f.at, { pan, v, at: delay }) || 1.6;
  const at = delay + 0.62 * attack;
  sfx(consequence(f), { pan, v, at });
  const loot = (f.loot ?? 0) > 0;
  const big = loot || f.captured != null;
  if (loot || /\d Gold/.test(f.text) || f.text.includes('Beute')) sfx('gold', { pan, v, at: at + 0.7 });
  const human = currentGame()?.human ?? 0;
  const good = f.an === human ? f.win : !f.win;
  if (good && big) sfx('jubel', { pan, v, at: at + 0.5 });
  else if (good && !UNITS[f.at]?.sea) sfx('fahnenruf', { pan, v: 0.55 * v, at: at + 0.25 });
  const s = get();
  if (withSting && s) {
    sting(good ? (big ? 'grossersieg' : 'sieg') : f.captured != null ? 'verlust' : 'niederlage', s.x.currentTime + at + 0.25);
  }
}

/** A unit's step where it stands; land units in forest also brush the leaves. */
export function stepSfx(u: Unit): void {
  const o = soundAt(u.x, u.y);
  sfx('g_' + u.t, o);
  const g = currentGame();
  const i = idx(u.x, u.y);
  if (g && !UNITS[u.t]?.sea && !g.map.w[i] && g.map.f[i]) sfx('laub', o);
}
