// Which unit is selected, which may still move, and keeping the screen in step with
// the game after every change: news as toasts, fog, top bar, side panel, music.
import { G, currentGame, dist, onMap, type Unit } from '../engine/index';
import { direct, scene, sting } from '../sound/index';
import { esc, hideTip, showVeil, side, toast, top, ui } from '../ui/index';
import { center, fog, onScreen, view } from '../view/index';
import { flow, setMode } from './flow';

/** The human's units on the map with moves left, no order, no repair, not skipped this turn; by id. */
export function movable(): Unit[] {
  const g = currentGame();
  if (!g) return [];
  const list: Unit[] = [];
  for (const u of Object.values(g.units)) {
    if (u.n === g.human && onMap(u) && u.mv > 0 && !u.ord && !u.rep && u.skip !== g.turn) list.push(u);
  }
  return list;
}

/** News not kept for the report leaves the game and shows as toasts. */
export function flushNews(): void {
  const g = currentGame();
  if (!g || flow.endTurnRunning) return;
  const kept = g.news.filter((e) => e.rep);
  const shown = g.news.filter((e) => !e.rep);
  g.news = kept;
  for (const e of shown) {
    if (!e.text) continue;
    toast(esc(e.text), e.kind === 'good' || e.kind === 'father' ? 'good' : undefined);
    if (e.text.includes('Auftrag erfüllt')) sting('schatz');
  }
}

/** Brings the screen up to date with the game. */
export function refresh(): void {
  flushNews();
  fog();
  top();
  side();
  direct();
}

function gone(u: Unit): boolean {
  return !!u.dead || G.units[u.id] !== u || !onMap(u);
}

/** Takes any window off the veil at once, without its closing sound or follow-up; its music ends with it. */
export function dropWindow(): void {
  if (ui.open !== null) scene(null);
  ui.open = null;
  ui.after = null;
  if (document.getElementById('veil')) showVeil(false);
  hideTip();
}

/** Closes any window and selects u; a standing order other than "auto" ends. */
export function select(u: Unit, centre = false): void {
  dropWindow();
  view.sel = u;
  view.path = null;
  setMode(null);
  if (u.ord && u.ord !== 'auto') u.ord = null;
  if (centre || !onScreen(u.x, u.y)) center(u.x, u.y);
  ui.tile = '';
  side();
}

/** Selects the movable unit nearest the selection (not the selection itself), ties by id. */
export function next(): void {
  const g = currentGame();
  if (!g || ui.open !== null || g.over) return;
  const list = movable();
  if (list.length === 0) {
    view.sel = null;
    refresh();
    return;
  }
  const cur = view.sel;
  let best: Unit | null = null;
  let bestD = Infinity;
  for (const u of list) {
    if (u === cur) continue;
    const d = cur ? dist(u, cur) : 0;
    if (d < bestD) {
      best = u;
      bestD = d;
    }
  }
  select(best ?? list[0]!);
  refresh();
}

/** After an action: the next unit when the selection can do no more, else a refresh. */
export function idle(): void {
  const s = view.sel;
  if (!currentGame()) return;
  if (!s || gone(s) || s.mv <= 0 || s.ord || s.skip === G.turn) next();
  else refresh();
}

export function skip(u: Unit): void {
  u.skip = G.turn;
  next();
}

export function deselect(): void {
  view.sel = null;
  view.path = null;
}
