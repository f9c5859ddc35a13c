// The overview's four tables as HTML: the player's colonies, their goods, the player's
// units, and the ranking of the four nations. Rows name what a click opens in `data-o`.
import { GI, GOODS, NATIONS, UNITS } from '../rules/index';
import {
  G, atWarWithKing, buildCost, cargoUnits, colAt, idx, nCols, nUnits, power, produce, score, sol, storeCap, terr,
  unitName, unitsAt, type Colony, type Unit,
} from '../engine/index';
import { unitURL } from '../art/index';
import { ORDER_WORDS } from './actions';
import { shortURL } from './colonyart';
import { formatWhole, iconImg } from './format';
import { esc, tipAttr } from './html';

const FOOD = GI.food;
const FULL = 0.95;
const GOLD_NAME = '#e0b23c';
const PLAIN_NAME = '#f4e6c6';
const DARK_RED = '#7c1f1b';

/** A change with its sign, halves rounded away from zero: a loss of 0.5 reads "-1", never "0". */
export function signedWhole(v: number): string {
  const r = Math.sign(v) * Math.round(Math.abs(v));
  return (r > 0 ? '+' : '') + formatWhole(r);
}
const full = (c: Colony, g: number): boolean => g !== FOOD && (c.s[g] ?? 0) >= FULL * storeCap(c);

function building(c: Colony): string {
  const item = c.q[0];
  if (item === undefined) return '<span class="down">nichts</span>';
  const cost = buildCost(c, item);
  const pct = cost.h > 0 ? Math.min(100, Math.round((c.ham / cost.h) * 100)) : 100;
  return `${esc(cost.n)} (${pct} %)`;
}

function troops(c: Colony): number {
  return unitsAt(c.x, c.y).filter((u) => u.n === c.n && UNITS[u.t].mil).length;
}

/** "Kolonien": one row per colony with its standing, and its governor switch. */
export function coloniesTab(): string {
  const cols = nCols(G.human);
  if (cols.length === 0) return '<p class="dim">Noch keine Kolonien.</p>';
  const rows = cols.map((c) => {
    const food = produce(c).net[FOOD] ?? 0;
    const stores = GOODS.map((g, k) => (full(c, k) ? `<span${tipAttr(esc(g.n))}>${iconImg(g.id, 20)}</span>` : '')).join('');
    return (
      `<tr data-o="col:${c.id}"><td>${esc(c.name)}</td><td>${c.p.length}</td><td>${formatWhole(sol(c) * 100)} %</td>` +
      `<td class="${food < 0 ? 'down' : 'up'}">${signedWhole(food)}</td><td>${building(c)}</td><td>${troops(c)}</td><td>${stores}</td>` +
      `<td><input type="checkbox" data-gov="${c.id}"${c.auto ? ' checked' : ''} aria-label="Verwalter"></td></tr>`
    );
  });
  return (
    '<table class="ov"><thead><tr><th>Kolonie</th><th>Einwohner</th><th>Freiheit</th><th>Nahrung</th><th>Baut gerade</th>' +
    `<th>Truppen</th><th>Volles Lager</th><th>Verwalter</th></tr></thead><tbody>${rows.join('')}</tbody></table>`
  );
}

function goodsCell(c: Colony, g: number, net: number): string {
  const have = c.s[g] ?? 0;
  const stock = have >= 1 ? formatWhole(have) : '';
  const change = Math.abs(net) >= 0.5 ? ` <small class="${net > 0 ? 'up' : 'down'}">${signedWhole(net)}</small>` : '';
  return `<td${full(c, g) ? ' class="down"' : ''}>${stock}${change}</td>`;
}

/** "Waren": each colony's stock and its change per good, and the prices in Europe. */
export function goodsTab(): string {
  const head = GOODS.map((g) => `<th${tipAttr(esc(g.n))}>${iconImg(g.id, 22)}</th>`).join('');
  const rows = nCols(G.human).map((c) => {
    const net = produce(c).net;
    return `<tr data-o="col:${c.id}"><td>${esc(c.name)}</td>${GOODS.map((_, g) => goodsCell(c, g, net[g] ?? 0)).join('')}</tr>`;
  });
  const prices = GOODS.map((_, g) => `<td>${formatWhole(G.nations[G.human]!.price[g] ?? 0)}</td>`).join('');
  return (
    `<div class="ov-scroll"><table class="ov goods"><thead><tr><th>Kolonie</th>${head}</tr></thead>` +
    `<tbody>${rows.join('')}<tr class="prices"><td>Preis in Europa</td>${prices}</tr></tbody></table></div>`
  );
}

function place(u: Unit): string {
  if (u.eu === 'dock' || u.eu === 'port') return esc(NATIONS[G.human]!.home);
  if (u.eu) return 'auf See';
  const c = colAt(idx(u.x, u.y));
  return esc(c ? c.name : terr(idx(u.x, u.y)).n);
}

function load(u: Unit): string {
  const parts = cargoUnits(u).map((p) => esc(unitName(p)));
  for (const lot of u.hold ?? []) parts.push(`${formatWhole(lot.q)} ${esc(GOODS[lot.g]!.n)}`);
  return parts.join(', ');
}

/** "Einheiten": every unit of the player that is not carried by another. */
export function unitsTab(): string {
  const rows = nUnits(G.human)
    .filter((u) => !u.in)
    .map((u) => {
      const pic = `<img class="upic" src="${shortURL(unitURL(u, 72))}" width="36" height="36" alt="">`;
      return (
        `<tr data-o="unit:${u.id}"><td>${pic}</td><td>${esc(unitName(u))}</td><td>${place(u)}</td>` +
        `<td>${u.ord ? ORDER_WORDS[u.ord] : 'keiner'}</td><td>${load(u)}</td></tr>`
      );
    });
  return `<table class="ov"><thead><tr><th></th><th>Einheit</th><th>Ort</th><th>Befehl</th><th>Ladung</th></tr></thead><tbody>${rows.join('')}</tbody></table>`;
}

function standing(n: number): string {
  if (G.nations[n]!.free) return 'unabhängig';
  return atWarWithKing(n) ? 'im Unabhängigkeitskrieg' : 'Kolonie';
}

/** "Rangliste": the four nations, those not yet met by name only. */
export function rankTab(): string {
  const me = G.nations[G.human]!;
  const rows = NATIONS.map((nation, n) => {
    const colour = nation.c2 === DARK_RED ? GOLD_NAME : PLAIN_NAME;
    const name = `<td style="color:${colour}">${esc(nation.n)}</td>`;
    if (n !== G.human && !me.met[n]) return `<tr>${name}<td colspan="6" class="dim">Noch nicht begegnet</td></tr>`;
    const cols = nCols(n);
    const people = cols.reduce((s, c) => s + c.p.length, 0);
    return (
      `<tr>${name}<td>${cols.length}</td><td>${formatWhole(people)}</td><td>${G.nations[n]!.fathers.length}</td>` +
      `<td>${formatWhole(power(n))}</td><td>${standing(n)}</td><td>${formatWhole(score(n))}</td></tr>`
    );
  });
  return (
    '<table class="ov"><thead><tr><th>Nation</th><th>Kolonien</th><th>Einwohner</th><th>Gründerväter</th><th>Militär</th>' +
    `<th>Stand</th><th>Punkte</th></tr></thead><tbody>${rows.join('')}</tbody></table>`
  );
}
