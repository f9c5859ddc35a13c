// What a colony may build and how far it is: the build list's entries with their
// reasons and short lines, the status of the first entry, and the queue's two moves.
// Plain rules over the colony record, shown by the colony screen.
import { BI, BUILDINGS, GI, UNITS, type BuildingId, type UnitKey } from '../rules/index';
import { buildCost, canBuild, type BuildCost, type Colony } from '../engine/index';

/** The units a colony can build, after every building, in the list's order. */
export const BUILD_UNITS: readonly UnitKey[] = ['wagon', 'artillery', 'caravel', 'merchantman', 'galleon', 'privateer', 'frigate'];

/** What a building does, for its card's tooltip and the build list. */
export const BUILDING_TEXT: Readonly<Partial<Record<BuildingId, string>>> = Object.freeze({
  fort: 'Schützt alle, die die Kolonie verteidigen',
  docks: 'Erlaubt das Fischen. Ein Trockendock repariert Schiffe, eine Werft baut sie.',
  press: 'Mehr Freiheitsglocken',
  store: 'Mehr Platz im Lager',
  stable: 'Pferde vermehren sich doppelt so schnell',
  market: 'Das Handelskontor verkauft Überschüsse ohne Schiff nach Europa. Mit Gerlo Hamvik kann das schon der Markt.',
  tavern: '25 % mehr Kreuze',
  school: 'Meister bilden andere aus',
  armory: 'Macht aus Werkzeugen Musketen und erlaubt Artillerie',
  church: 'Prediger bringen Kreuze',
  hall: 'Ratsherren läuten Freiheitsglocken',
  carpenter: 'Macht aus Holz Hämmer',
  smith: 'Macht aus Erz Werkzeuge',
});

export interface BuildEntry {
  item: string;
  cost: BuildCost;
  /** Why it may not be built now, or null. */
  why: string | null;
  /** The small line under the name: the reason, or what it is. */
  line: string;
  /** Not to be chosen; an entry waiting only for more colonists may be queued. */
  off: boolean;
}

const isUnit = (item: string): item is UnitKey => Object.prototype.hasOwnProperty.call(UNITS, item);

function firstSentence(text: string): string {
  const stop = text.indexOf('.');
  return stop >= 0 ? text.slice(0, stop) : text;
}

function whatItIs(c: Colony, item: string): string {
  if (isUnit(item)) return 'Einheit';
  const family = item as BuildingId;
  const next = BI[family].lv[c.b[family] ?? 0];
  if (next?.def !== undefined) return `${next.def} % Verteidigung`;
  if (next?.bells !== undefined) return `${next.bells} % mehr Glocken`;
  if (next?.out !== undefined) return `${next.out} je Arbeiter`;
  return firstSentence(BUILDING_TEXT[family] ?? '');
}

/** The build list: every building not yet queued nor finished, then the units; the possible first. */
export function buildEntries(c: Colony): BuildEntry[] {
  const items: string[] = [
    ...BUILDINGS.filter((b) => !c.q.includes(b.id) && BI[b.id].lv[c.b[b.id] ?? 0] !== undefined).map((b) => b.id),
    ...BUILD_UNITS,
  ];
  const entries = items.map((item): BuildEntry => {
    const why = canBuild(c, item);
    return { item, cost: buildCost(c, item), why, line: why ?? whatItIs(c, item), off: why !== null && !why.startsWith('ab ') };
  });
  return [...entries.filter((e) => e.why === null), ...entries.filter((e) => e.why !== null)];
}

const runden = (n: number): string => `noch ${n} ${n === 1 ? 'Runde' : 'Runden'}`;

/**
 * How far the first entry of the queue is, with the hammers the colony makes a turn:
 * what it waits for, ready next turn, the tools still missing, the turns left, or why
 * nothing is made.
 */
export function buildStatus(c: Colony, hammersPerTurn: number): string {
  const item = c.q[0];
  if (item === undefined) return 'Die Bauliste ist leer.';
  // The turn holds back an item the colony is too small for or lacks something for,
  // however far its hammers are.
  const why = canBuild(c, item);
  if (why !== null && (why.startsWith('ab ') || why.startsWith('braucht'))) return `Wartet: ${why}`;
  const cost = buildCost(c, item);
  const tools = c.s[GI.tools] ?? 0;
  if (c.ham >= cost.h) {
    // The hammers are all there; only tools can hold it up now.
    return tools >= cost.t ? 'Fertig in der nächsten Runde' : `Es fehlen ${Math.ceil(cost.t - tools)} Werkzeuge.`;
  }
  if (hammersPerTurn > 0) return runden(Math.ceil((cost.h - c.ham) / hammersPerTurn));
  return 'Es arbeitet kein Zimmermann, oder Holz fehlt.';
}

/** Appends a build-list entry to the queue; refused (false) for one that is off, or a building already queued. */
export function enqueue(c: Colony, item: string): boolean {
  const entry = buildEntries(c).find((e) => e.item === item);
  if (!entry || entry.off) return false;
  c.q.push(item);
  return true;
}

/** Moves queue entry k one place up. */
export function queueUp(c: Colony, k: number): void {
  if (k < 1 || k >= c.q.length) return;
  [c.q[k - 1], c.q[k]] = [c.q[k]!, c.q[k - 1]!];
}

export function queueDrop(c: Colony, k: number): void {
  if (k >= 0 && k < c.q.length) c.q.splice(k, 1);
}
