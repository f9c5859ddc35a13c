// The tribes demonstration of the game tool: each nation founds a colony beside a tribe's
// villages, one nation is at war, one has a treaty, one a mission; then the tribes' turns
// run and each turn's anger, wars, deliveries, converts, growth, warriors and fights print.
// Also a single village's goods and what it pays for every good.
import { GOODS, NATIONS, PROF, TRIBES, UNITS } from '../page/rules/index';
import {
  addUnit, canFound, foundColony, joinColony, tribesTurn, villageOffer, villageStock, type Game, type Village,
} from '../page/engine/index';

const num = (v: number, digits = 1): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits });

/** The free tile two or three steps from the village where a colony may stand, the first in ring order. */
function siteNear(v: Village, n: number): { x: number; y: number } | null {
  for (const r of [2, 3, 4]) {
    for (let dy = -r; dy <= r; dy++) {
      for (let dx = -r; dx <= r; dx++) {
        if (Math.max(Math.abs(dx), Math.abs(dy)) !== r) continue;
        if (canFound(v.x + dx, v.y + dy, n)) return { x: v.x + dx, y: v.y + dy };
      }
    }
  }
  return null;
}

/** Four colonists of nation n found a colony next to the tribe's first village; the tribe is met. */
function settle(g: Game, n: number, tribe: number): string {
  const v = g.villages.find((w) => w.tribe === tribe);
  const site = v && siteNear(v, n);
  if (!v || !site) return `${NATIONS[n]!.n}: kein Platz bei den ${TRIBES[tribe]!.n}`;
  const people = [0, 1, 2, 3].map(() => addUnit(n, 'colonist', site.x, site.y));
  const c = foundColony(people[0]!)!;
  for (const u of people.slice(1)) joinColony(u, c);
  g.nations[n]!.tribe[tribe]!.met = 1;
  return `${NATIONS[n]!.n}: ${c.name} (${site.x}, ${site.y}) mit ${c.p.length} Siedlern, ` +
    `${Math.max(Math.abs(site.x - v.x), Math.abs(site.y - v.y))} Felder vom Dorf #${v.id} der ${TRIBES[tribe]!.n}`;
}

interface Snapshot {
  stores: Map<number, number[]>;
  pop: Map<number, number>;
  units: Set<number>;
  /** Where each unit was last seen: before the turn, or after its last step in it. */
  at: Map<number, { x: number; y: number; n: number }>;
  war: number[][];
  next: number;
}

function snapshot(g: Game): Snapshot {
  return {
    stores: new Map(g.colonies.map((c) => [c.id, [...c.s]])),
    pop: new Map(g.villages.map((v) => [v.id, v.pop])),
    units: new Set(Object.values(g.units).map((u) => u.id)),
    at: new Map(Object.values(g.units).map((u) => [u.id, { x: u.x, y: u.y, n: u.n }])),
    war: g.nations.map((n) => n.tribe.map((s) => s.war)),
    next: g.next,
  };
}

/** Settles the four nations beside tribes 0 to 3 as described above and runs `turns` tribe turns. */
export function tribesDemo(g: Game, turns: number): string[] {
  const lines: string[] = [];
  const out = (s = ''): void => void lines.push(s);
  const tribes = [0, 1, 2, 3].map((n) => [...new Set(g.villages.map((v) => v.tribe))].sort()[n] ?? n);
  out(`Solvanei – die Stämme, Startwert ${g.seed}`);
  tribes.forEach((k, n) => out(settle(g, n, k)));
  Object.assign(g.nations[0]!.tribe[tribes[0]!]!, { war: 1, warAge: 0, anger: 60 });
  Object.assign(g.nations[1]!.tribe[tribes[1]!]!, { treaty: 1, anger: 10 });
  // The fourth tribe is close to war, to show one begin by itself.
  g.nations[3]!.tribe[tribes[3]!]!.anger = 95;
  const mission = g.villages.find((v) => v.tribe === tribes[2]);
  if (mission) mission.mission = { n: 2, ex: 1 };
  out(`Krieg: ${NATIONS[0]!.n} gegen die ${TRIBES[tribes[0]!]!.n}; Vertrag: ${NATIONS[1]!.n} mit den ` +
    `${TRIBES[tribes[1]!]!.n}; Mission: ${NATIONS[2]!.n} im Dorf #${mission?.id ?? '–'} der ${TRIBES[tribes[2]!]!.n}; ` +
    `Zorn 95: die ${TRIBES[tribes[3]!]!.n} gegen ${NATIONS[3]!.n}`);
  out(`Zorn je Stamm gegen ${NATIONS.map((n) => n.n).join(' / ')}; Kampfberichte nur für ${NATIONS[g.human]!.n}, die Nation des Spielers`);
  for (let t = 0; t < turns; t++) {
    const before = snapshot(g);
    g.news = [];
    g.turn += 1;
    g.trace = (u) => before.at.set(u.id, { x: u.x, y: u.y, n: u.n });
    tribesTurn();
    delete g.trace;
    out();
    out(`Runde ${g.turn}`);
    for (const k of [...new Set(g.villages.map((v) => v.tribe))].sort()) {
      const anger = g.nations.map((n) => (n.tribe[k]!.met ? num(n.tribe[k]!.anger) : '–'));
      out(`  ${TRIBES[k]!.n.padEnd(9)} ${anger.map((a) => a.padStart(5)).join(' ')}`);
    }
    for (const e of happenings(g, before)) out(`  ${e}`);
  }
  return lines;
}

function happenings(g: Game, b: Snapshot): string[] {
  const out: string[] = [];
  g.nations.forEach((n, i) => n.tribe.forEach((s, k) => {
    if (s.war && !b.war[i]![k]) out.push(`Krieg: die ${TRIBES[k]!.n} gegen ${NATIONS[i]!.n}`);
    if (!s.war && b.war[i]![k]) out.push(`Frieden: die ${TRIBES[k]!.n} mit ${NATIONS[i]!.n}`);
  }));
  for (const c of g.colonies) {
    const s = b.stores.get(c.id);
    if (!s) continue;
    c.s.forEach((q, gi) => {
      if (q - s[gi]! >= 25) out.push(`Lieferung: ${num(q - s[gi]!, 0)} ${GOODS[gi]!.n} nach ${c.name}`);
    });
  }
  for (const u of Object.values(g.units)) {
    if (b.units.has(u.id)) continue;
    if (u.n < 4) out.push(`Bekehrter (${PROF[u.prof]}) in ${g.colonies.find((c) => c.x === u.x && c.y === u.y)?.name ?? '?'}`);
    else out.push(`neuer Krieger: ${UNITS[u.t].n} #${u.id} der ${TRIBES[u.n - 4]!.n}`);
  }
  for (const id of b.units) {
    const u = g.units[id];
    const last = b.at.get(id);
    if (u || !last) continue;
    // A warrior gone next to a colony attacked it: it fell, or went home after the raid.
    const c = last.n >= 4 ? g.colonies.find((k) => Math.max(Math.abs(k.x - last.x), Math.abs(k.y - last.y)) <= 1) : undefined;
    if (c) out.push(`Angriff der ${TRIBES[last.n - 4]!.n} auf ${c.name} (${NATIONS[c.n]?.n ?? '?'}); der Krieger #${id} ist fort`);
    else out.push(`Einheit #${id} ist gefallen`);
  }
  for (const v of g.villages) {
    const p = b.pop.get(v.id);
    if (p === undefined) out.push(`neues Dorf #${v.id} der ${TRIBES[v.tribe]!.n} bei (${v.x}, ${v.y})`);
    else if (v.pop > p) out.push(`Dorf #${v.id} wächst auf ${num(v.pop)}`);
    else if (v.pop < p) out.push(`Dorf #${v.id} sinkt auf ${num(v.pop)}`);
  }
  for (const e of g.news) if (e.fight !== undefined || e.kind === 'bad' || e.kind === 'good') out.push(e.text);
  return out;
}

/** A village's goods for sale and what it pays each nation for 100 of every good. */
export function villageInfo(g: Game, id: number): string[] {
  const v = g.villages.find((w) => w.id === id);
  if (!v) return [`Kein Dorf #${id}. Dörfer: ${g.villages.map((w) => w.id).join(', ')}`];
  const lines = [
    `Dorf #${v.id} der ${TRIBES[v.tribe]!.n} bei (${v.x}, ${v.y})${v.cap ? ', Hauptort' : ''}: ` +
      `${num(v.pop)} Einwohner, lehrt ${PROF[v.skill]}, wünscht ${v.want.map((w) => GOODS[w]!.n).join(', ')}`,
    `Verkauft: ${villageStock(v).map(([gi, q]) => `${q} ${GOODS[gi]!.n}`).join(', ') || 'nichts'}`,
    `Zahlt für 100:${' '.repeat(5)}${NATIONS.map((n) => n.n.padStart(13)).join('')}`,
  ];
  GOODS.forEach((good, gi) => {
    lines.push(`  ${good.n.padEnd(17)}${NATIONS.map((_, n) => String(villageOffer(v, gi, 100, n)).padStart(13)).join('')}`);
  });
  return lines;
}
