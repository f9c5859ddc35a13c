// The colony demonstration of the game tool: the first nation lands at the nearest place
// where a colony may stand, founds it, and the governor runs it turn by turn while the
// store, the work, the production and the build queue are printed.
import { GOODS, JOBS, NATIONS, PROF } from '../page/rules/index';
import {
  autoAssign, buildCost, canBuild, canFound, cargoUnits, colonyTurn, foundColony, joinColony, nUnits, placeUnit, produce,
  sol, storeCap, type Colony, type Game,
} from '../page/engine/index';

const num = (v: number, digits = 0): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits });
const signed = (v: number): string => (v > 0 ? '+' : v < 0 ? '−' : '±') + num(Math.abs(v), 1);

const DEMO_QUEUE = ['store', 'fort', 'school', 'press', 'wagon'];

/** The land tile nearest to (x, y) where a colony may stand; the first in map order among equals. */
function landing(g: Game, x: number, y: number, n: number): { x: number; y: number } | null {
  let best: { x: number; y: number } | null = null;
  let bestD = Infinity;
  for (let yy = 0; yy < g.map.H; yy++) {
    for (let xx = 0; xx < g.map.W; xx++) {
      const d = Math.max(Math.abs(xx - x), Math.abs(yy - y));
      if (d < bestD && canFound(xx, yy, n)) {
        bestD = d;
        best = { x: xx, y: yy };
      }
    }
  }
  return best;
}

function work(c: Colony): string {
  const count = new Map<string, number>();
  for (const p of c.p) {
    const job = p.job === null ? 'ohne Arbeit' : JOBS[p.job]!.n;
    count.set(job, (count.get(job) ?? 0) + 1);
  }
  return [...count].map(([job, k]) => (k > 1 ? `${k} × ${job}` : job)).join(', ');
}

/**
 * Founds the first nation's colony at its landing with the people of its first ship
 * (and `extra` free colonists more), lets the governor place them anew every turn, runs
 * `turns` colony turns and returns what it printed.
 */
export function colonyDemo(g: Game, turns: number, extra = 0): string[] {
  const lines: string[] = [];
  const out = (s: string): void => void lines.push(s);
  const ship = nUnits(0).find((u) => cargoUnits(u).length > 0);
  if (!ship) return ['Die erste Nation hat kein Schiff mit Siedlern.'];
  const site = landing(g, ship.x, ship.y, 0);
  if (!site) return ['Kein Platz für eine Kolonie gefunden.'];
  const [founder, ...others] = cargoUnits(ship);
  for (const u of [founder!, ...others]) placeUnit(u, site.x, site.y);
  const c = foundColony(founder!)!;
  for (const u of others) joinColony(u, c);
  for (let k = 0; k < extra; k++) c.p.push({ prof: 'free', job: null, tile: null });
  // Governed, with a few more things to build after its first queue.
  c.auto = 1;
  c.q.push(...DEMO_QUEUE);
  autoAssign(c);
  out(`${c.name} (${NATIONS[0]!.n}) gegründet bei (${c.x}, ${c.y}) mit ${c.p.map((p) => PROF[p.prof]).join(', ')}; ` +
    `Bauliste: ${c.q.map((q) => buildCost(c, q).n).join(', ') || 'leer'}`);
  for (let t = 1; t <= turns; t++) {
    autoAssign(c);
    const p = produce(c);
    const staff = work(c);
    const item = c.q[0];
    const before = item === undefined ? null : buildCost(c, item);
    const queued = c.q.length;
    const why = item === undefined ? null : canBuild(c, item);
    const news = g.news.length;
    colonyTurn(c);
    g.turn++;
    out('');
    out(`Runde ${t}: ${c.p.length} Siedler, ${num(sol(c) * 100)} % Rebellen, ${num(g.nations[0]!.gold)} Gold`);
    out(`  Arbeit: ${staff}`);
    const goods = GOODS.map((good, i) => ({ good, i })).filter(({ i }) => (c.s[i] ?? 0) > 0.05 || Math.abs(p.net[i]!) > 0.05);
    out(`  Lager (Grenze ${storeCap(c)}): ${goods.map(({ good, i }) => `${good.n} ${num(c.s[i]!)} (${signed(p.net[i]!)})`).join(', ') || 'leer'}`);
    out(`  Hämmer ${signed(p.hammers)}, Glocken ${signed(p.bells)}, Kreuze ${signed(p.crosses)}`);
    const next = c.q[0];
    if (before && c.q.length < queued) {
      out(why ? `  Bau: „${before.n}“ gestrichen (${why})` : `  Bau: „${before.n}“ fertig, ${num(c.ham)} Hämmer übrig`);
    }
    else if (next !== undefined) {
      const cost = buildCost(c, next);
      out(`  Bau: „${cost.n}“ ${num(Math.min(c.ham, cost.h))}/${cost.h} Hämmer${cost.t ? `, ${cost.t} Werkzeuge` : ''}`);
    } else out(`  Bau: Bauliste leer, ${num(c.ham)} Hämmer gesammelt`);
    for (const e of g.news.slice(news)) out(`  » ${e.text}`);
  }
  return lines;
}
