// Where a colony may stand, founding it (its name, road, the tribes' displeasure, the
// founder as first colonist, first work and queue) and giving it up again.
import { ARCTIC, MOUNTAIN, NATIONS, UNITS } from '../rules/index';
import { DIRS, idx, inb } from '../world/index';
import { angerTribe } from './actions';
import { addColony } from './colonies';
import { joinColony } from './colony';
import { defaultQueue } from './construction';
import { autoAssign } from './governor';
import { isEuropean } from './nations';
import { placeUnit } from './placing';
import { has } from './queries';
import { G, colAt, onMap, unfileColony, unitsAt, vilAt } from './state';
import { isSea, reveal, terr } from './tiles';
import { addUnit, cargoUnits, removeUnit } from './units';
import type { Colony, NationNo, Unit } from './types';

const ANGER = 8;
const ANGER_WELCOMED = 2;
const VILLAGE_REACH = 2;
const SIGHT = 2;

/** Land that is neither mountain nor ice, with no settlement on it and no colony beside it. */
export function canFound(x: number, y: number, _nation?: NationNo): boolean {
  if (!inb(x, y)) return false;
  const i = idx(x, y);
  const t = terr(i);
  if (isSea(i) || t === MOUNTAIN || t === ARCTIC || vilAt(i) || colAt(i)) return false;
  for (const [dx, dy] of DIRS) if (inb(x + dx, y + dy) && colAt(idx(x + dx, y + dy))) return false;
  return true;
}

/** The next free name from the nation's list; once all are used, the first one numbered. */
export function colonyName(n: NationNo): string {
  const list = NATIONS[n]?.col ?? [];
  const mine = G.colonies.filter((c) => c.n === n || c.n0 === n);
  const name = list.find((s) => !mine.some((c) => c.name === s));
  return name ?? `${list[0] ?? 'Kolonie'} ${mine.length + 1}`;
}

/**
 * A person of a European nation founds a colony where it stands and becomes its first
 * colonist. Refused (null) where no colony may stand.
 */
export function foundColony(u: Unit, name?: string): Colony | null {
  const n = u.n;
  if (!isEuropean(n) || !UNITS[u.t]?.person || !onMap(u) || u.dead || !canFound(u.x, u.y, n)) return null;
  const given = typeof name === 'string' ? name.trim() : '';
  const c = addColony(n, u.x, u.y, given || colonyName(n));
  G.map.road[idx(c.x, c.y)] = 1;
  const anger = has(n, 'vrelling') ? ANGER_WELCOMED : ANGER;
  for (let y = c.y - VILLAGE_REACH; y <= c.y + VILLAGE_REACH; y++) {
    for (let x = c.x - VILLAGE_REACH; x <= c.x + VILLAGE_REACH; x++) {
      const v = inb(x, y) ? vilAt(idx(x, y)) : null;
      if (v) angerTribe(v.tribe, n, anger);
    }
  }
  joinColony(u, c);
  reveal(n, c.x, c.y, SIGHT);
  autoAssign(c);
  c.q = defaultQueue(c);
  return c;
}

// Ocean or a sea lane: where a ship can lie; a lake has no way out.
function openSea(x: number, y: number): boolean {
  const w = inb(x, y) ? G.map.w[idx(x, y)] : 0;
  return w === 1 || w === 2;
}

/**
 * Gives the colony up: its people walk out as colonists, ships in port put out to sea,
 * the store is lost. A fortified colony is not given up (the German refusal).
 */
export function abandonColony(c: Colony): string | null {
  if ((c.b.fort ?? 0) > 0) return 'Eine Kolonie mit Palisade kann nicht aufgegeben werden.';
  for (const ship of [...unitsAt(c.x, c.y)]) {
    if (!UNITS[ship.t]?.sea) continue;
    const to = DIRS.find(([dx, dy]) => openSea(c.x + dx, c.y + dy));
    if (!to) {
      removeUnit(ship);
      continue;
    }
    placeUnit(ship, c.x + to[0], c.y + to[1]);
    // Whoever is aboard sails along.
    for (const p of cargoUnits(ship)) {
      p.x = ship.x;
      p.y = ship.y;
    }
  }
  for (const p of c.p) addUnit(c.n, 'colonist', c.x, c.y, { prof: p.prof, mv: 0 });
  c.p = [];
  const k = G.colonies.indexOf(c);
  if (k >= 0) G.colonies.splice(k, 1);
  unfileColony(c);
  for (const u of Object.values(G.units)) {
    const t = u as Unit & { to?: number };
    if (t.to === c.id) delete t.to;
  }
  return null;
}
