// The soak's checks of a game record after a turn: tile indexes against the records,
// every unit in one place, carriers and holds, unique ids, sound amounts, and no NaN,
// Infinity or undefined anywhere. Each answers with the check's name and a path.
import { UNITS } from '../page/rules/index';
import { H, W, idx } from '../page/world/index';
import { colAt, holdsUsed, unitsAt, vilAt, type Game } from '../page/engine/index';

export interface Broken {
  check: string;
  path: string;
}

const EU = ['dock', 'port', 'to', 'from'];

/** The first broken rule of the game record, or null when all hold. */
export function checkRecord(g: Game): Broken | null {
  return numbers(g, 'G') ?? indexes(g) ?? places(g) ?? ids(g) ?? amounts(g);
}

// Nothing in the record may be NaN, Infinity or undefined; the first such path.
function numbers(v: unknown, path: string): Broken | null {
  if (v === undefined) return { check: 'undefined im Spielstand', path };
  if (typeof v === 'number') return Number.isFinite(v) ? null : { check: 'NaN oder Unendlich im Spielstand', path };
  if (typeof v !== 'object' || v === null) return null;
  if (Array.isArray(v)) {
    for (let i = 0; i < v.length; i++) {
      const bad = numbers(v[i], `${path}[${i}]`);
      if (bad) return bad;
    }
    return null;
  }
  for (const [k, x] of Object.entries(v)) {
    if (typeof x === 'function') continue;
    const bad = numbers(x, `${path}.${k}`);
    if (bad) return bad;
  }
  return null;
}

function indexes(g: Game): Broken | null {
  let listed = 0;
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      for (const u of unitsAt(x, y)) {
        listed++;
        if (g.units[u.id] !== u || u.in || u.eu || u.x !== x || u.y !== y) {
          return { check: 'Feldliste nennt eine Einheit, die nicht dort steht', path: `Feld ${x},${y} Einheit ${u.id}` };
        }
      }
      const c = colAt(idx(x, y));
      if (c && (!g.colonies.includes(c) || c.x !== x || c.y !== y)) return { check: 'Feldliste der Kolonien', path: `Feld ${x},${y}` };
      const v = vilAt(idx(x, y));
      if (v && (!g.villages.includes(v) || v.x !== x || v.y !== y)) return { check: 'Feldliste der Dörfer', path: `Feld ${x},${y}` };
    }
  }
  let onMap = 0;
  for (const u of Object.values(g.units)) if (!u.in && !u.eu) onMap++;
  if (listed !== onMap) return { check: 'Feldlisten und Einheiten auf der Karte', path: `${listed} gelistet, ${onMap} auf der Karte` };
  for (const c of g.colonies) if (colAt(idx(c.x, c.y)) !== c) return { check: 'Kolonie fehlt in der Feldliste', path: `colonies ${c.id}` };
  for (const v of g.villages) if (vilAt(idx(v.x, v.y)) !== v) return { check: 'Dorf fehlt in der Feldliste', path: `villages ${v.id}` };
  return null;
}

function places(g: Game): Broken | null {
  for (const u of Object.values(g.units)) {
    const path = `G.units.${u.id}`;
    if (u.dead) return { check: 'tote Einheit im Spielstand', path };
    if (u.in && u.eu) return { check: 'Einheit an Bord und in Europa', path };
    if (u.eu && !EU.includes(u.eu)) return { check: 'unbekannter Ort in Europa', path: `${path}.eu` };
    if (u.in) {
      const carrier = g.units[u.in];
      if (!carrier || !(carrier.pax ?? []).includes(u.id)) return { check: 'Einheit an Bord eines Trägers, der sie nicht führt', path };
    }
    for (const id of u.pax ?? []) {
      if (g.units[id]?.in !== u.id) return { check: 'Passagier zeigt nicht auf seinen Träger', path: `${path}.pax ${id}` };
    }
    if (new Set(u.pax ?? []).size !== (u.pax ?? []).length) return { check: 'Passagier doppelt', path: `${path}.pax` };
    if (holdsUsed(u) > UNITS[u.t].hold) return { check: 'Ladung größer als die Laderäume', path };
    for (const lot of u.hold ?? []) if (!(lot.q > 0 && lot.q <= 100)) return { check: 'Warenposten außerhalb 1–100', path: `${path}.hold` };
  }
  return null;
}

function ids(g: Game): Broken | null {
  const seen = new Set<number>();
  const all: [string, number][] = [
    ...Object.values(g.units).map((u): [string, number] => [`G.units.${u.id}`, u.id]),
    ...g.colonies.map((c): [string, number] => [`colony ${c.name}`, c.id]),
    ...g.villages.map((v): [string, number] => [`village ${v.id}`, v.id]),
  ];
  for (const [path, id] of all) {
    if (seen.has(id)) return { check: 'Nummer doppelt vergeben', path };
    if (id >= g.next) return { check: 'Nummer nicht unter G.next', path };
    seen.add(id);
  }
  return null;
}

// Stores and gold may not go below zero; anger stays 0–100 and the king's will 0–130.
function amounts(g: Game): Broken | null {
  for (const c of g.colonies) {
    const k = c.s.findIndex((q) => q < 0);
    if (k >= 0) return { check: 'Lager unter 0', path: `colony ${c.name}.s[${k}] = ${c.s[k]}` };
  }
  for (const n of g.nations) {
    if (n.gold < 0) return { check: 'Gold unter 0', path: `G.nations[${n.i}].gold = ${n.gold}` };
    const t = n.tribe.findIndex((s) => s.anger < 0 || s.anger > 100);
    if (t >= 0) return { check: 'Zorn außerhalb 0–100', path: `G.nations[${n.i}].tribe[${t}].anger = ${n.tribe[t]!.anger}` };
    if (n.rev && (n.rev.will < 0 || n.rev.will > 130)) return { check: 'Kriegswille außerhalb 0–130', path: `G.nations[${n.i}].rev.will` };
  }
  return null;
}
