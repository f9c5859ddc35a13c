// The side panel on the right: the minimap, then the selected unit with its card, hold
// and orders, or the tile looked at, or a hint; and the glow of the end-turn button.
import { GOODS, UNITS } from '../rules/index';
import {
  G, cargoUnits, currentGame, holdFree, idx, onMap, terr, unitName, unitsAt, type Unit,
} from '../engine/index';
import { unitURL } from '../art/index';
import { minimap, view } from '../view/index';
import { ORDER_WORDS, actions, keyAction, movesLine, type Action } from './actions';
import { formatWhole, iconImg } from './format';
import { esc, tipAttr } from './html';
import { screens } from './screens';
import { hooks, ui } from './state';

const TASK_TOOLS = 20;
const TOOL_ICONS = 5;

/** A unit's picture, drawn once at 144 pixels and shown at the given size. */
export function unitPic(u: Unit, shown: number, cls = 'upic'): string {
  return `<img class="${cls}" src="${unitURL(u, 144)}" width="${shown}" height="${shown}" alt="">`;
}

/** Plain text with its line breaks, as HTML. */
export function lines(text: string): string {
  return esc(text).replace(/\n/g, '<br>');
}

function gone(u: Unit | null): boolean {
  return !u || !!u.dead || G.units[u.id] !== u || !onMap(u);
}

function card(u: Unit): string {
  const T = UNITS[u.t];
  const moves = movesLine(u);
  const fight = (T.a ? ` · Angriff ${T.a}` : '') + (T.d ? ` · Abwehr ${T.d}` : '');
  const where = esc(terr(idx(u.x, u.y)).n) + (u.ord ? ` · ${ORDER_WORDS[u.ord]}` : '');
  let tools = '';
  if (u.t === 'pioneer') {
    const have = u.tools ?? 0;
    let icons = '';
    for (let k = 1; k <= TOOL_ICONS; k++) icons += `<span class="${have >= TASK_TOOLS * k ? 'on' : 'off'}">${iconImg('tools', 20)}</span>`;
    tools = `<div class="tools"${tipAttr(`${formatWhole(have)} Werkzeuge, jede Arbeit kostet ${TASK_TOOLS}`)}>${icons}</div>`;
  }
  return (
    `<div class="ucard">${unitPic(u, 76)}<div class="uinfo"><b class="uname">${esc(unitName(u))}</b>` +
    `<div class="moves">${moves}${fight}</div><div class="where">${where}</div>${tools}</div></div>`
  );
}

function hold(u: Unit): string {
  if (!UNITS[u.t].hold) return '';
  const sea = !!UNITS[u.t].sea;
  let slots = '';
  for (const p of cargoUnits(u)) {
    const tip = esc(unitName(p)) + (sea ? '<br>Klick: an Land setzen' : '');
    slots += `<button class="slot pax" data-pax="${p.id}"${tipAttr(tip)}>${unitPic(p, 40, 'spic')}</button>`;
  }
  for (const lot of u.hold ?? []) {
    const good = GOODS[lot.g]!;
    const amount = formatWhole(lot.q);
    slots += `<span class="slot lot"${tipAttr(`${amount} ${esc(good.n)}`)}>${iconImg(good.id, 28)}<small>${amount}</small></span>`;
  }
  for (let k = holdFree(u); k > 0; k--) slots += '<span class="slot empty"></span>';
  return `<div class="hold">${slots}</div>`;
}

function actionButton(a: Action, k: number): string {
  const sub = a.sub ? `<small>${lines(a.sub)}</small>` : '';
  return (
    `<button class="act" data-act="${k}"${a.off ? ' disabled' : ''}${tipAttr(esc(a.tip))}>` +
    `<span class="key">${a.k}</span><span class="lbl">${esc(a.t)}${sub}</span></button>`
  );
}

function others(u: Unit): string {
  const mates = unitsAt(u.x, u.y).filter((o) => o !== u && o.n === u.n);
  if (mates.length === 0) return '';
  const pics = mates.map((o) => `<button class="mate" data-mate="${o.id}"${tipAttr(esc(unitName(o)))}>${unitPic(o, 40, 'spic')}</button>`);
  return `<div class="mates">${pics.join('')}</div>`;
}

function hint(): string {
  const movable = hooks.movable?.() ?? [];
  if (movable.length > 0) return 'Klicke auf eine Einheit oder Kolonie.';
  return hooks.autoEnd?.() ? 'Alle Befehle sind erteilt. Die Runde endet gleich von selbst.' : 'Alle Befehle sind erteilt.';
}

function wireUnit(box: HTMLElement, u: Unit, list: readonly Action[]): void {
  box.querySelectorAll<HTMLButtonElement>('[data-act]').forEach((b) => {
    b.addEventListener('click', () => list[Number(b.dataset.act)]?.f());
  });
  box.querySelectorAll<HTMLButtonElement>('[data-pax]').forEach((b) => {
    b.addEventListener('click', () => {
      const p = G.units[Number(b.dataset.pax)];
      if (p) hooks.unloadOne?.(u, p);
    });
  });
  box.querySelectorAll<HTMLButtonElement>('[data-mate]').forEach((b) => {
    b.addEventListener('click', () => {
      const o = G.units[Number(b.dataset.mate)];
      if (o) hooks.select?.(o);
    });
  });
}

function leaveOnClick(): void {
  hooks.leaveView?.();
}

/** Redraws the side panel from the game, the selection and the tile looked at; nothing without a game. */
export function side(): void {
  if (!currentGame()) return;
  const mini = document.getElementById('minimap');
  if (mini instanceof HTMLCanvasElement) minimap(mini);
  const end = document.getElementById('end');
  end?.classList.toggle('ready', (hooks.movable?.() ?? []).length === 0);
  const box = document.getElementById('unit');
  if (!box) return;
  const u = gone(view.sel) ? null : view.sel;
  if (view.cur) {
    box.innerHTML =
      `<div class="tilenote">${ui.tile}</div>` +
      `<button class="leave"><span class="key">Esc</span>${u ? 'Zurück zur Einheit' : 'Schließen'}</button>`;
    // The first click anywhere in the panel ends looking, whatever it hits.
    box.addEventListener('click', leaveOnClick, { once: true, capture: true });
    return;
  }
  box.removeEventListener('click', leaveOnClick, { capture: true });
  if (!u) {
    box.innerHTML = `<p class="hint">${hint()}</p>${ui.tile ? `<div class="tilenote">${ui.tile}</div>` : ''}`;
    return;
  }
  const list = actions(u);
  box.innerHTML = card(u) + hold(u) + `<div class="acts">${list.map(actionButton).join('')}</div>` + others(u);
  wireUnit(box, u, list);
}

screens.actionKey = (key: string): boolean => {
  const u = view.sel;
  return !!u && !gone(u) && keyAction(u, key);
};
