// The player's orders to a unit through the side panel and the keys: standing orders,
// founding and joining a colony, the way to Europe, goto mode, unloading and attacking.
import { UNITS } from '../rules/index';
import {
  G, W, attack, autoShip, autoWagon, colAt, followGoal, foundColony, idx, isSea, joinColony, nCols, onMap,
  placeUnit, quest, reassign, sailEurope, nearLane, workLeft, type Colony, type Order, type Unit,
} from '../engine/index';
import { battle, sfx, sting } from '../sound/index';
import { esc, formatTenth, humanGoal, screens, toast, ui } from '../ui/index';
import { combatBurst, dirty, view } from '../view/index';
import { flow, setMode } from './flow';
import { landUnits } from './landing';
import { deselect, next, refresh } from './selection';

function orderSound(u: Unit, ord: Order): string {
  const forest = !!G.map.f[idx(u.x, u.y)];
  if (ord === 'plow') return forest ? 'axt' : 'schaufel';
  if (ord === 'road') return 'schaufel';
  if (ord === 'fort') return 'bauen';
  if (ord === 'auto') return 'g_' + u.t;
  return 'klick';
}

function workToast(u: Unit, ord: 'plow' | 'road'): string {
  const n = workLeft(u, ord);
  const what = ord === 'road' ? 'Die Straße' : G.map.f[idx(u.x, u.y)] ? 'Die Rodung' : 'Der Acker';
  return `${what} ist in ${n} ${n === 1 ? 'Runde' : 'Runden'} fertig.`;
}

/** Gives u a standing order. */
export function order(u: Unit, ord: Order): void {
  u.ord = ord;
  sfx(orderSound(u, ord));
  if (ord === 'plow' || ord === 'road') {
    u.mv = 0;
    toast(workToast(u, ord));
  } else if (ord === 'auto') {
    if (UNITS[u.t]?.sea) autoShip(u);
    else if (u.t === 'wagon') autoWagon(u);
    toast('Fährt ab jetzt von selbst. Ein Klick auf die Einheit zeigt dir den Stand.');
  }
  deselect();
  refresh();
  next();
}

/** Founds a colony where u stands. */
export function found(u: Unit): void {
  const first = nCols(u.n).length === 0;
  const c = foundColony(u);
  if (!c) {
    toast('Hier geht es nicht. Zur nächsten Kolonie muss ein Feld frei bleiben, und im Gebirge lässt sich nicht siedeln.');
    return;
  }
  quest(u.n, 'colony', 1);
  sfx('hammer');
  sting('gruendung');
  dirty(c.x, c.y);
  deselect();
  refresh();
  screens.colony?.(c);
  if (first) toast('Deine erste Kolonie! Ziehe Siedler auf Felder oder in Gebäude.', 'good');
}

/** u joins the colony c and the colony screen opens. */
export function join(u: Unit, c: Colony): void {
  const p = joinColony(u, c);
  if (!p) return;
  if (c.auto) {
    // The governor plans with what the colony lacks now, not at the turn's start.
    c.goal = humanGoal(c);
    reassign(c);
  } else screens.placeNew?.(c, p);
  deselect();
  refresh();
  // A newcomer without a job is held picked, so the next click on the screen places it.
  if (p.job === null) ui.pickP = p;
  screens.colony?.(c);
  if (p.job === null) toast('Klicke auf ein Feld oder Gebäude, um den neuen Siedler einzusetzen.');
}

/** Sends a ship to Europe: at once from a sea lane, else along a goto to the nearest lane. */
export function toEurope(ship: Unit): void {
  if (G.map.w[idx(ship.x, ship.y)] === 2) {
    sailEurope(ship);
    sfx('g_' + ship.t);
    toast('Kurs auf Europa');
  } else {
    const lane = nearLane(ship);
    if (lane === null || lane === undefined) return;
    ship.goal = { x: lane % W, y: Math.floor(lane / W), eu: 1 };
    ship.ord = 'goto';
    followGoal(ship);
  }
  deselect();
  refresh();
  next();
}

export function gotoMode(u: Unit): void {
  view.sel = u;
  setMode('goto');
  toast('Klicke auf das Ziel.');
}

/** Puts one passenger ashore: on the colony tile in a colony, else beside the ship. */
export function unloadOne(ship: Unit, u: Unit): void {
  if (colAt(idx(ship.x, ship.y)) && !isSea(idx(ship.x, ship.y))) {
    placeUnit(u, ship.x, ship.y);
    u.mv = 0;
    refresh();
    return;
  }
  landUnits(ship, null, [u]);
}

/** The player's attack from the fight window. */
export function attackWith(u: Unit, x: number, y: number): void {
  if (flow.endTurnRunning || !onMap(u)) return;
  const before = G.news.length;
  const r = attack(u, x, y);
  if (!r.ok || r.kind !== 'combat') {
    refresh();
    return;
  }
  // The fight's own entry is told by the toast below; what followed from it stays.
  const own = G.news.findIndex((e, k) => k >= before && e.fight === r);
  if (own >= 0) G.news.splice(own, 1);
  view.anim = combatBurst(x, y, !!r.win);
  battle(r);
  const pct = formatTenth(Number(r.r?.p ?? 0) * 100);
  const text = esc(r.text ?? '');
  toast(`<b>${r.win ? 'Sieg' : 'Niederlage'}</b> bei ${pct} % Siegchance.${text}`, r.win ? 'good' : 'bad');
  if (r.captured) dirty(x, y);
  refresh();
  if (u.dead || u.mv <= 0 || !onMap(u)) next();
}
