// A fixed opening that stands in for the players in headless games until the computer
// players exist: made only of the game's own operations. Each nation lands and founds a
// colony at the nearest coastal site, its pioneers plough and then build roads around it,
// people who reach a colony join it, ships go on automatic transport, fathers are chosen
// in table order, and the player's tax demands and emigrant choices are accepted.
import { UNITS } from '../page/rules/index';
import {
  DIRS, G, autoAssign, canFound, canPlow, canRoad, cargoUnits, chooseFather, coastal, colAt, fatherChoices, foundColony,
  idx, immigrate, inb, joinColony, nCols, nUnits, onMap, taxAnswer, unboard, walkTo, type Colony, type NationNo,
  type TaxDemand, type Unit,
} from '../page/engine/index';

/** Sites a nation's ship found no way to; tried no more. */
const unreachable = new Map<NationNo, Set<number>>();

/** Forgets what earlier games taught the opening. */
export function resetOpening(): void {
  unreachable.clear();
}

/** The coastal tile nearest to (x, y) where a colony may stand; the first in map order among equals. */
function site(n: NationNo, x: number, y: number): { x: number; y: number } | null {
  const bad = unreachable.get(n);
  let best: { x: number; y: number } | null = null;
  let bestD = Infinity;
  for (let yy = 0; yy < G.map.H; yy++) {
    for (let xx = 0; xx < G.map.W; xx++) {
      const d = Math.max(Math.abs(xx - x), Math.abs(yy - y));
      if (d < bestD && !bad?.has(idx(xx, yy)) && canFound(xx, yy, n) && coastal(xx, yy)) {
        bestD = d;
        best = { x: xx, y: yy };
      }
    }
  }
  return best;
}

/** The nation's first ship sails its passengers to the nearest site; there they land and found. */
function landAndFound(n: NationNo): void {
  const ship = nUnits(n).find((u) => onMap(u) && UNITS[u.t].sea && cargoUnits(u).length > 0);
  if (!ship) return;
  const to = site(n, ship.x, ship.y);
  if (!to) return;
  if (Math.max(Math.abs(ship.x - to.x), Math.abs(ship.y - to.y)) > 1) {
    const r = walkTo(ship, to.x, to.y);
    if (r === 'nopath') {
      if (!unreachable.has(n)) unreachable.set(n, new Set());
      unreachable.get(n)!.add(idx(to.x, to.y));
    }
    if (Math.max(Math.abs(ship.x - to.x), Math.abs(ship.y - to.y)) > 1) return;
  }
  const people = cargoUnits(ship);
  for (const u of people) {
    unboard(u, to.x, to.y);
    u.mv = 0;
  }
  const founder = people.find((u) => u.t !== 'pioneer') ?? people[0];
  const c = founder && foundColony(founder);
  if (c) c.auto = 1;
  ship.ord = 'auto';
}

/** A pioneer without an order ploughs the land around its colony, then builds roads there. */
function pioneerWork(u: Unit, c: Colony): void {
  const tiles: number[] = [];
  for (const [dx, dy] of DIRS) if (inb(c.x + dx, c.y + dy)) tiles.push(idx(c.x + dx, c.y + dy));
  const fit = (i: number, ord: 'plow' | 'road'): boolean =>
    (G.map.w[i] ?? 1) === 0 && !colAt(i) && (ord === 'plow' ? canPlow(i) : canRoad(i));
  for (const ord of ['plow', 'road'] as const) {
    const here = idx(u.x, u.y);
    if (fit(here, ord) && tiles.includes(here)) {
      u.ord = ord;
      u.mv = 0;
      return;
    }
    const next = tiles.filter((i) => fit(i, ord))
      .sort((a, b) => Math.max(Math.abs((a % G.map.W) - u.x), Math.abs(Math.floor(a / G.map.W) - u.y)) -
        Math.max(Math.abs((b % G.map.W) - u.x), Math.abs(Math.floor(b / G.map.W) - u.y)))[0];
    if (next !== undefined) {
      walkTo(u, next % G.map.W, Math.floor(next / G.map.W));
      return;
    }
  }
}

/** The opening's moves for nation n in its turn, before its standing orders run. */
export function openingMoves(n: NationNo): void {
  const nation = G.nations[n];
  if (!nation) return;
  if (!nation.pending) {
    const next = fatherChoices(n)[0];
    if (next) chooseFather(n, next);
  }
  if (nCols(n).length === 0) landAndFound(n);
  const home = nCols(n)[0];
  if (!home) return;
  for (const u of nUnits(n)) {
    if (u.dead || !onMap(u) || u.ord) continue;
    const c = colAt(idx(u.x, u.y));
    if (UNITS[u.t].sea && UNITS[u.t].hold > 0) u.ord = 'auto';
    else if (u.t === 'pioneer') pioneerWork(u, home);
    else if (c && c.n === n && UNITS[u.t].person) {
      joinColony(u, c);
      autoAssign(c);
    }
  }
}

/** The player's answers to the questions of the news: every tax accepted, the first emigrant taken. */
export function answerPlayer(): void {
  for (const e of G.news) {
    if (e.ask === 'tax' && e.d) taxAnswer(G.human, e.d as TaxDemand, true);
    if (e.ask === 'immigrant') immigrate(G.human, 0);
    delete e.ask;
  }
}
