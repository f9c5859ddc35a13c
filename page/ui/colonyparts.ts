// The colony screen's parts as HTML: header, the land ring with its food line, the
// building cards, the build column with the gate and the harbour, and the store row.
import { BI, BUILDINGS, GI, GOODS, JOBS, PROF, UNITS } from '../rules/index';
import {
  G, boycotted, buildCost, cargoUnits, centerYield, foodNeed, holdFree, idx, rushCost, slotsOf, sol, solMod,
  storeCap, terr, tileFree, tilesOf, unitName, unitsAt, type Colonist, type Colony, type Production, type Unit,
} from '../engine/index';
import { RES } from '../rules/index';
import { profURL } from '../art/index';
import { DIRS } from '../world/index';
import { BUILDING_TEXT, buildStatus } from './colonybuild';
import { RING_TILE, buildingPicture, shortURL } from './colonyart';
import { familyJob } from './colonywork';
import { formatTenth, formatWhole, iconImg, progressBar } from './format';
import { esc, tipAttr } from './html';
import { unitPic } from './side';
import { ui } from './state';

const TEACHER = JOBS.findIndex((j) => j.id === 'teacher');
const FOOD = GI.food;
const FULL_SHARE = 0.95;

/** The icon of what a job makes. */
function outIcon(job: number, size: number): string {
  const out = JOBS[job]?.out;
  return out && out !== 'teach' ? iconImg(out, size) : '';
}

/** A colonist's round token: its trade's portrait and, unless it teaches, what it made. */
export function token(c: Colony, p: Colonist, made: number, size: number): string {
  const k = c.p.indexOf(p);
  const J = p.job === null ? null : JOBS[p.job]!;
  let tip = `<b>${esc(PROF[p.prof] ?? 'Siedler')}</b>`;
  let under = '';
  if (J && p.job !== null) {
    tip += `<br>arbeitet als ${esc(J.n)}${p.prof === J.id ? ' (Meister)' : ''}`;
    if (p.job !== TEACHER) {
      tip += `<br>Ertrag ${formatTenth(made)}`;
      under = `<small>${outIcon(p.job, 14)}${formatTenth(made)}</small>`;
    }
  }
  const picked = ui.pickP === p ? ' picked' : '';
  return (
    `<span class="tok${picked}" data-p="${k}" draggable="true"${tipAttr(tip)}>` +
    `<img src="${shortURL(profURL(p.prof, 96))}" width="${size}" height="${size}" alt="">${under}</span>`
  );
}

export function header(c: Colony): string {
  const fort = (c.b.fort ?? 0) > 0;
  const quit = fort ? 'Eine Kolonie mit Palisade kann nicht aufgegeben werden.' : 'Alle Bewohner ziehen als Siedler ab, das Lager bleibt zurück.';
  const m = solMod(c);
  const mod = m === 0 ? '' : ` <span class="mod"${tipAttr('Ab 50 % arbeitet jeder um 1 besser, ab 100 % um 2. Zu viele Königstreue drücken den Ertrag.')}>${m > 0 ? '+' : ''}${m} Ertrag</span>`;
  return (
    '<header class="chead">' +
    `<button class="prev" aria-label="Vorige Kolonie">‹</button><h2 id="cname">${esc(c.name)}</h2>` +
    '<button class="lite" id="rename">Umbenennen</button>' +
    `<span${tipAttr(quit)}><button class="lite" id="abandon"${fort ? ' disabled' : ''}>Aufgeben</button></span>` +
    `<span class="lib">Freiheitsbewegung ${formatWhole(sol(c) * 100)} % ${progressBar(sol(c), '#7fa6d6', 90)}${mod}</span>` +
    `<label class="gov"><input type="checkbox" id="gov"${c.auto ? ' checked' : ''}> Verwalter regelt alles</label>` +
    '<button id="redo">Arbeit neu verteilen</button>' +
    '<button class="next" aria-label="Nächste Kolonie">›</button></header>'
  );
}

function centre(c: Colony): string {
  const y = centerYield(idx(c.x, c.y));
  const second = y.good ? ` ${iconImg(y.good, 20)}${formatTenth(y.v)}` : '';
  return `<div class="centre" style="left:${RING_TILE}px;top:${RING_TILE}px">${iconImg('food', 20)}${formatTenth(y.food)}${second}</div>`;
}

export function land(c: Colony, prod: Production): string {
  let tiles = '';
  for (const t of tilesOf(c)) {
    const i = idx(t.x, t.y);
    const worker = c.p.find((p) => p.tile === t.k) ?? null;
    const blocked = !tileFree(c, t.k, worker);
    const res = G.map.res[i];
    const tip = `<b>${esc(terr(i).n)}</b>` + (res ? `<br>${esc(RES[res].n)}` : '') + (blocked ? '<br>Nicht nutzbar' : '');
    const [dx, dy] = DIRS[t.k]!;
    const tok = worker ? token(c, worker, prod.y[c.p.indexOf(worker)] ?? 0, 52) : '';
    tiles +=
      `<div class="tile${blocked ? ' no' : ''}" data-tile="${t.k}" style="left:${(dx + 1) * RING_TILE}px;top:${(dy + 1) * RING_TILE}px"${tipAttr(tip)}>` +
      `${tok}</div>`;
  }
  const made = prod.made[FOOD]!;
  const used = prod.used[FOOD]!;
  const net = prod.net[FOOD]!;
  let growth = 'Kein Wachstum.';
  if (net > 0) {
    const n = Math.max(1, Math.ceil((foodNeed() - (c.s[FOOD] ?? 0)) / net));
    growth = `Neuer Siedler in ${n} ${n === 1 ? 'Runde' : 'Runden'}.`;
  }
  return (
    `<div class="land"><div class="ring">${centre(c)}${tiles}</div>` +
    `<p class="food">${iconImg('food')} ${formatTenth(made)} geerntet, ${formatTenth(used)} verbraucht. ${growth}</p></div>`
  );
}

function cardTip(family: string, job: number | null, slots: number): string {
  if (job === null || slots === 0) return esc(BUILDING_TEXT[family as keyof typeof BUILDING_TEXT] ?? '');
  const J = JOBS[job]!;
  if (J.id === 'statesman') return 'Ratsherren läuten Freiheitsglocken';
  if (J.id === 'preacher') return 'Prediger bringen Kreuze und damit Auswanderer';
  if (J.id === 'teacher') return 'Meister bilden andere aus';
  const from = (J.from ?? []).map((g) => GOODS[GI[g]]!.n).join(' und ');
  const to = J.out === 'hammers' ? 'Hämmern' : GOODS[GI[J.out as keyof typeof GI]]!.n;
  return esc(`${from} wird zu ${to}`);
}

export function buildings(c: Colony, prod: Production): string {
  let cards = '';
  for (const b of BUILDINGS) {
    const level = c.b[b.id] ?? 0;
    if (level <= 0) continue;
    const job = familyJob(b.id);
    const slots = slotsOf(c, b.id);
    let toks = '';
    if (job !== null && slots > 0) {
      const here = c.p.filter((p) => p.tile === null && p.job === job);
      toks = here.map((p) => token(c, p, prod.y[c.p.indexOf(p)] ?? 0, 32)).join('');
      for (let k = here.length; k < slots; k++) toks += '<span class="free"></span>';
      toks = `<div class="toks">${toks}</div>`;
    }
    const drop = job !== null && slots > 0 ? ` drop" data-job="${job}` : '';
    cards +=
      `<div class="bcard${drop}"${tipAttr(cardTip(b.id, job, slots))}>` +
      `<img src="${buildingPicture(b.id, level)}" width="120" height="76" alt=""><b>${esc(BI[b.id].lv[level - 1]!.n)}</b>${toks}</div>`;
  }
  const idle = c.p.filter((p) => p.job === null);
  const waiting = idle.length
    ? `<div class="idle"><b>Ohne Arbeit</b>${idle.map((p) => token(c, p, 0, 34)).join('')}</div>`
    : '';
  return `<div class="blds">${waiting}${cards}</div>`;
}

function first(c: Colony, prod: Production): string {
  const item = c.q[0];
  if (item === undefined) return '<p class="empty">Die Bauliste ist leer.</p>';
  const cost = buildCost(c, item);
  const tools = c.s[GI.tools] ?? 0;
  const rush = rushCost(c);
  const gold = G.nations[c.n]?.gold ?? 0;
  const toolLine = cost.t > 0 ? ` ${iconImg('tools', 18)} ${formatWhole(tools)} / ${formatWhole(cost.t)}` : '';
  return (
    `<div class="now"><b>${esc(cost.n)}</b>${progressBar(cost.h > 0 ? c.ham / cost.h : 1, '#d39a4a', 200)}` +
    `<div>${iconImg('hammers', 18)} ${formatWhole(c.ham)} / ${formatWhole(cost.h)}${toolLine}</div>` +
    `<div class="status">${esc(buildStatus(c, prod.hammers))}</div>` +
    `<button id="rush"${rush <= 0 || rush > gold ? ' disabled' : ''}>Sofort fertig für ${formatWhole(rush)} Gold</button></div>`
  );
}

function queue(c: Colony): string {
  const rows = c.q.map((item, k) => {
    const name = esc(buildCost(c, item).n);
    const up = k > 0 ? `<button class="qb" data-up="${k}" aria-label="Nach oben">▲</button>` : '';
    return `<li>${k === 0 ? `<b>${name}</b>` : name}<span>${up}<button class="qb" data-drop="${k}" aria-label="Entfernen">×</button></span></li>`;
  });
  return rows.length ? `<ol class="queue">${rows.join('')}</ol>` : '';
}

function carrier(u: Unit): string {
  let slots = '';
  for (const p of cargoUnits(u)) {
    slots += `<button class="slot" data-cpax="${u.id}:${p.id}"${tipAttr(`${esc(unitName(p))}<br>Klick: aussteigen`)}>${unitPic(p, 34, 'spic')}</button>`;
  }
  (u.hold ?? []).forEach((lot, k) => {
    const good = GOODS[lot.g]!;
    slots +=
      `<button class="slot lot" data-lot="${u.id}:${k}"${tipAttr(`${formatWhole(lot.q)} ${esc(good.n)}<br>Klick: ausladen`)}>` +
      `${iconImg(good.id, 24)}<small>${formatWhole(lot.q)}</small></button>`;
  });
  for (let k = holdFree(u); k > 0; k--) slots += '<span class="slot empty"></span>';
  const chosen = ui.ship === u ? ' chosen' : '';
  return `<div class="carrier${chosen}" data-carrier="${u.id}">${unitPic(u, 44, 'spic')}<b>${esc(UNITS[u.t].n)}</b><div class="hold">${slots}</div></div>`;
}

export function buildColumn(c: Colony, prod: Production): string {
  const here = unitsAt(c.x, c.y).filter((u) => u.n === c.n);
  const gate = here.filter((u) => !UNITS[u.t].hold);
  const holds = here.filter((u) => UNITS[u.t].hold);
  const people = gate.length
    ? gate.map((u) => `<button class="gate" data-gate="${u.id}"${tipAttr(`${esc(unitName(u))}<br>Klick: Befehle`)}>${unitPic(u, 48, 'spic')}</button>`).join('')
    : '<span class="none">Niemand</span>';
  const harbour = holds.length
    ? `<h3>Im Hafen und am Tor</h3>${holds.map(carrier).join('')}<p class="hint">Klicke unten auf eine Ware, um sie einzuladen.</p>`
    : '';
  return (
    `<div class="bcol"><h3>Bauen</h3>${first(c, prod)}${queue(c)}<button id="add">Zur Bauliste hinzufügen</button>` +
    `<h3>Vor den Toren</h3><div class="gates">${people}</div>${harbour}</div>`
  );
}

export function store(c: Colony, prod: Production): string {
  const cap = storeCap(c);
  const nation = G.nations[c.n];
  const cells = GOODS.map((good, g) => {
    const stock = c.s[g] ?? 0;
    const net = prod.net[g] ?? 0;
    const signed = Math.abs(net) < 0.05 ? '·' : `${net > 0 ? '+' : ''}${formatTenth(net)}`;
    const trend = net > 0.05 ? ' up' : net < -0.05 ? ' down' : '';
    const full = g !== FOOD && stock >= FULL_SHARE * cap ? ' full' : '';
    const tip =
      `<b>${esc(good.n)}</b><br>Lager ${formatWhole(Math.floor(stock))} von ${g === FOOD ? '∞' : formatWhole(cap)}` +
      `<br>Je Runde ${signed}<br>Preis in Europa ${formatWhole(nation?.price[g] ?? 0)}` +
      (boycotted(c.n, g) ? '<br>Vom König verboten' : '');
    return (
      `<button class="good${full}" data-good="${g}"${tipAttr(tip)}>${iconImg(good.id, 28)}` +
      `<b>${formatWhole(Math.floor(stock))}</b><small class="net${trend}">${signed}</small></button>`
    );
  });
  return `<div class="store">${cells.join('')}</div>`;
}
