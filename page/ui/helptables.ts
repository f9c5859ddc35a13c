// The handbook's tabs built from the rule tables: goods and where they come from, unit
// types, buildings at the game's pace, terrain with its yields, and the peoples.
import {
  ARCTIC, BUILDINGS, FATHERS, FI, FOREST, GOODS, HILL, JOBS, MOUNTAIN, NATIONS, OCEAN, TERRAIN, TRIBES, TRIBE_GOALS,
  UNITS, UNIT_KEYS, type Building, type BuildingLevel, type LandRecord, type UnitKey,
} from '../rules/index';
import { currentGame } from '../engine/index';
import { unitURL } from '../art/index';
import { UNIT_HINTS } from './europe-hints';
import { formatWhole, iconImg } from './format';
import { esc } from './html';
import { helpTable } from './helptext';

const DASH = '–';
const NATIVE_NATION = 7;
const KING_TYPES: readonly UnitKey[] = ['regular', 'cavalry', 'manowar'];
const NATIVE_TYPES: readonly UnitKey[] = ['brave', 'armedbrave', 'mountedbrave', 'mountedwarrior'];
/** The good each position of a land yield vector grows into. */
const RAW_GOODS: readonly string[] = Array.from({ length: 10 }, (_, p) => String(JOBS.find((j) => j.raw === p)?.out ?? ''));

const goodName = (id: string): string => esc(GOODS.find((g) => g.id === id)?.n ?? id);
const dash = (v: number): string => (v ? formatWhole(v) : DASH);

/** Where a good comes from, in the handbook's words. */
export function goodOrigin(id: string): string {
  const shop = JOBS.find((j) => j.out === id && j.b && j.from);
  if (shop) {
    const first = BUILDINGS.find((b) => b.id === shop.b)!.lv[0]!.n;
    return `${esc(shop.n)} im Gebäude „${esc(first)}“, aus ${shop.from!.map(goodName).join(' und ')}`;
  }
  const field = JOBS.find((j) => j.out === id && j.raw !== undefined);
  if (field) return `${esc(field.n)} auf dem Feld`;
  if (id === 'horses') return 'Wachsen in der Kolonie nach, wenn zwei Pferde und Futter da sind';
  return 'Aus Europa kaufen, Indianer schätzen sie';
}

export function helpGoods(): string {
  const rows = GOODS.map((g) => [iconImg(g.id, 24), `<b>${esc(g.n)}</b>`, goodOrigin(g.id), `${formatWhole(g.e[0])} Gold`]);
  return helpTable(['', 'Ware', 'Woher', 'Anfangspreis'], rows);
}

/** The colours a unit type's picture is drawn in: the player's, a tribe's, or the player's king's. */
function lookNation(t: UnitKey): number {
  const human = Math.max(0, currentGame()?.human ?? 0);
  if (NATIVE_TYPES.includes(t)) return NATIVE_NATION;
  if (KING_TYPES.includes(t)) return 12 + human;
  return human;
}

export function helpUnits(): string {
  const rows = UNIT_KEYS.map((t) => {
    const u = UNITS[t];
    const pic = `<img src="${unitURL({ t, n: lookNation(t) }, 72)}" width="40" height="40" alt="">`;
    return [pic, `<b>${esc(u.n)}</b>`, String(u.mv), dash(u.a), String(u.d), dash(u.hold), esc(UNIT_HINTS[t] ?? '')];
  });
  return helpTable(['', 'Einheit', 'Züge', 'Angriff', 'Abwehr', 'Laderäume', ''], rows, 'units');
}

const EFFECTS: Readonly<Record<string, string | readonly string[]>> = {
  hall: 'Ratsherren läuten Freiheitsglocken',
  carpenter: 'Zimmerleute machen aus Holz Hämmer',
  smith: 'Schmiede machen aus Erz Werkzeuge',
  armory: 'Büchsenmacher machen aus Werkzeugen Musketen',
  docks: ['Fischer können aufs Meer', 'Beschädigte Schiffe werden hier repariert', 'Eigene Schiffe bauen'],
  school: ['Lehrt einfache Berufe', 'Lehrt auch anspruchsvolle Berufe', 'Lehrt alle Berufe'],
  church: 'Prediger sammeln Kreuze für neue Einwanderer',
  store: 'Platz für 100 mehr von jeder Ware',
  stable: 'Pferde vermehren sich doppelt so schnell',
  market: [`Verkauft Überschüsse von selbst, sobald ${FATHERS[FI.hamvik]!.n} im Kongress sitzt`, 'Verkauft Überschüsse von selbst'],
  tavern: '25 % mehr Kreuze',
};

/** What a building's level does. */
export function buildingEffect(b: Building, k: number, lv: BuildingLevel): string {
  let text: string;
  if (b.id === 'fort') text = `Kolonie verteidigt sich ${lv.def ?? 0} % besser`;
  else if (b.id === 'press') text = `${lv.bells ?? 0} % mehr Freiheitsglocken`;
  else {
    const e = EFFECTS[b.id];
    text = typeof e === 'string' ? e : e ? (e[k] ?? e[e.length - 1]!) : 'Verarbeitet Rohstoffe';
  }
  return lv.out ? `${text}, ${lv.out} je Arbeiter` : text;
}

export function helpBuildings(): string {
  const pace = currentGame()?.pace ?? 1;
  const rows = BUILDINGS.flatMap((b) =>
    b.lv.map((lv, k) => [
      `<span class="${k ? 'hb-indent' : ''}">${k ? '' : '<b>'}${esc(lv.n)}${k ? '' : '</b>'}</span>`,
      formatWhole(Math.round(lv.h * pace)),
      dash(Math.round((lv.t * pace) / 5) * 5),
      formatWhole(lv.p),
      buildingEffect(b, k, lv),
    ]),
  );
  return helpTable(['Gebäude', 'Hämmer', 'Werkzeuge', 'Ab Einwohnern', 'Wirkung'], rows);
}

function landYields(t: LandRecord): string {
  const parts = t.y.map((v, p) => (v > 0 ? `<span class="hb-yield">${iconImg(RAW_GOODS[p]!, 20)} ${v}</span>` : '')).filter(Boolean);
  return parts.length ? parts.join(' ') : 'Kein Ertrag';
}

export function helpTerrain(): string {
  const land: LandRecord[] = [...TERRAIN, ...FOREST, HILL, MOUNTAIN, ARCTIC];
  const def = (d: number): string => (d ? `+${d} %` : DASH);
  const rows = land.map((t) => [`<b>${esc(t.n)}</b>`, String(t.mv), def(t.def), landYields(t)]);
  rows.push([`<b>${esc(OCEAN.n)}</b>`, String(OCEAN.mv), def(OCEAN.def), `<span class="hb-yield">${iconImg('fish', 20)} ${OCEAN.fish}</span>`]);
  return helpTable(['Gelände', 'Kostet Züge', 'Verteidigung', 'Ertrag je Siedler'], rows);
}

export function helpPeoples(): string {
  const nations = NATIONS.map((n) => `<li><i class="swatch" style="background:${n.c}"></i><b>${esc(n.n)}</b>: ${esc(n.bonus)}</li>`).join('');
  const tribes = TRIBES.map((t) => `<li><b>${esc(t.n)}</b>: ${esc(TRIBE_GOALS[t.goal])}</li>`).join('');
  return `<div class="hb-cols two"><div><h3>Nationen</h3><ul class="hb-list">${nations}</ul></div><div><h3>Stämme</h3><ul class="hb-list">${tribes}</ul></div></div>`;
}
