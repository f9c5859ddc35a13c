// The two descriptions of a map tile: the tip that shows when the pointer rests on the
// map, and the tile note of the side panel while the player looks at a tile.
import { BI, GOODS, GI, JOBS, JI, NATIONS, PROF, RES, TRIBES, VILLAGE_NAME } from '../rules/index';
import {
  G, buildCost, colAt, idx, inb, isKing, terr, tileYield, unitName, unitsAt, vilAt, workLeft, type Colony, type Unit,
  type Village,
} from '../engine/index';
import { formatTenth, iconImg } from './format';
import { esc, tipAttr } from './html';
import { screens } from './screens';
import { settlementWord, wantedGoods } from './village';

const LAND_JOBS: readonly number[] = JOBS.map((j, k) => (j.raw !== undefined && j.raw < 10 ? k : -1)).filter((k) => k >= 0);
const SHOWN_UNITS = 5;
const TOP_YIELDS = 4;

function seen(i: number): boolean {
  return !!G.nations[G.human]?.seen[i];
}

const water = (i: number): boolean => (G.map.w[i] ?? 0) > 0;

/** The yields of a free colonist of the player on the tile: [job, amount] of every positive one, in job order. */
function yields(i: number): [number, number][] {
  const jobs = water(i) ? [JI.fish] : LAND_JOBS;
  return jobs.map((k): [number, number] => [k, tileYield(i, k, 'free', G.human)]).filter(([, v]) => v > 0);
}

const goodOf = (job: number): string => GOODS[GI[JOBS[job]!.out as keyof typeof GI]]?.n ?? '';

function colonyTip(c: Colony): string {
  const owner = isKing(c.n) ? 'besetzt vom König' : esc(NATIONS[c.n]?.n ?? '');
  const fort = c.b.fort ? `, ${esc(BI.fort.lv[c.b.fort - 1]?.n ?? '')}` : '';
  let s = `<b>${esc(c.name)}</b> (${owner})<br>${c.p.length} Einwohner${fort}`;
  if (c.n === G.human) {
    s += c.q[0] ? `<br>Baut: ${esc(buildCost(c, c.q[0]).n)}` : '<br>Baut nichts';
    s += '<br>Klick öffnet die Kolonie';
  }
  return s;
}

function villageTip(v: Village): string {
  const s = G.nations[G.human]?.tribe[v.tribe];
  const relation = s?.war ? 'Im Krieg mit uns' : (s?.anger ?? 0) > 50 ? 'Gereizt' : s?.ally ? 'Verbündet' : 'Friedlich';
  const taught = G.human >= 0 && v.visited & (1 << G.human) ? `<br>Lehrt: ${esc(PROF[v.skill])}` : '';
  return `<b>${esc(TRIBES[v.tribe]?.n ?? '')}</b>, ${settlementWord(v)}<br>${relation}${taught}<br>Sucht: ${wantedGoods(v)}`;
}

function ownerName(n: number): string {
  if (n === G.human) return 'Unsere Truppe';
  if (n >= 0 && n <= 3) return esc(NATIONS[n]!.n);
  if (n >= 4 && n <= 11) return esc(TRIBES[n - 4]!.n);
  return 'Königstruppen';
}

function workTip(u: Unit): string {
  if (u.n !== G.human || (u.ord !== 'plow' && u.ord !== 'road')) return '';
  const what = u.ord === 'road' ? 'Baut eine Straße' : G.map.f[idx(u.x, u.y)] ? 'Rodet den Wald' : 'Pflügt das Feld';
  const n = workLeft(u);
  return `<b>${what}</b><br>Noch ${n} ${n === 1 ? 'Runde' : 'Runden'}`;
}

function unitsTip(list: readonly Unit[]): string[] {
  const first = list[0]!;
  const names = list.slice(0, SHOWN_UNITS).map((u) => esc(unitName(u))).join('<br>');
  const more = list.length > SHOWN_UNITS ? `<br>und ${list.length - SHOWN_UNITS} weitere` : '';
  const work = workTip(first);
  return [...(work ? [work] : []), `<b>${ownerName(first.n)}</b><br>${names}${more}`];
}

function terrainTip(i: number): string {
  const m = G.map;
  const t = terr(i);
  const res = m.res[i];
  let s = `<b>${esc(t.n)}</b>${res ? `, ${esc(RES[res].n)}` : ''}${m.riv[i] ? ', Fluss' : ''}`;
  if (m.plow[i]) s += '<br>Gepflügt';
  if (m.road[i]) s += m.plow[i] ? ', Straße' : '<br>Straße';
  if (m.ruin[i]) s += '<br>Hier gibt es etwas zu entdecken';
  const y = yields(i);
  if (water(i)) s += `<br>${formatTenth(y[0]?.[1] ?? 0)} Fisch`;
  else {
    const best = [...y].sort((a, b) => b[1] - a[1] || a[0] - b[0]).slice(0, TOP_YIELDS);
    s += '<br>' + (best.length ? best.map(([k, v]) => `${formatTenth(v)} ${esc(goodOf(k))}`).join(', ') : 'Kein Ertrag');
  }
  if (t.def > 0) s += `<br>Verteidigung +${t.def} %`;
  if (!water(i) && t.mv > 1) s += `<br>Kostet ${t.mv} Züge`;
  return s;
}

/** The map tip of a tile (HTML). */
export function mapTip(x: number, y: number): string {
  if (!inb(x, y)) return '';
  const i = idx(x, y);
  if (!seen(i)) return '<b>Unbekanntes Land</b>';
  const c = colAt(i);
  const v = vilAt(i);
  const units = unitsAt(x, y);
  const parts: string[] = [];
  if (c) parts.push(colonyTip(c));
  if (v) parts.push(villageTip(v));
  if (units.length && !v) parts.push(...unitsTip(units));
  if (!c && !v) parts.push(terrainTip(i));
  return parts.join('<hr>');
}

/** The side panel's note on a tile (HTML). */
export function tileInfo(x: number, y: number): string {
  if (!inb(x, y)) return '';
  const i = idx(x, y);
  if (!seen(i)) return '<h3>Unbekanntes Land</h3>';
  const m = G.map;
  const v = vilAt(i);
  const t = terr(i);
  const title = v ? `${esc(TRIBES[v.tribe]?.n ?? '')}, ${VILLAGE_NAME[TRIBES[v.tribe]?.tech ?? 0] ?? ''}` : esc(t.n);
  const res = m.res[i];
  const facts = [res ? esc(RES[res].n) : '', m.riv[i] ? 'Fluss' : '', m.road[i] ? 'Straße' : '', m.plow[i] ? 'Gepflügt' : '']
    .filter(Boolean)
    .concat(t.def > 0 ? [`Verteidigung +${t.def} %`] : [])
    .map((f) => `${f}. `)
    .join('');
  const row = yields(i)
    .map(([k, n]) => {
      const job = JOBS[k]!;
      const icon = k === JI.fish ? 'fish' : job.out;
      return `<span class="ti-yield"${tipAttr(esc(job.n))}>${iconImg(icon, 20)} ${formatTenth(n)}</span>`;
    })
    .join(' ');
  return `<h3>${title}</h3>${facts ? `<p class="ti-facts">${facts.trim()}</p>` : ''}${row ? `<p class="ti-yields">${row}</p>` : ''}`;
}

screens.mapTip = mapTip;
screens.tileInfo = tileInfo;
