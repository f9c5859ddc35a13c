// The keyboard: direction keys step the selected unit (two arrows within 75 ms make a
// diagonal), Enter ends the turn, letters run the unit's actions and open windows.
import { currentGame, onMap } from '../engine/index';
import { toggle, setVol, vol } from '../sound/index';
import { close, screens, toast, ui, windows, type WindowKey } from '../ui/index';
import { cam, center, onScreen, view, viewH, viewW } from '../view/index';
import { hostCanFull, hostCanQuit, hostFull } from './host';
import { flow, setMode } from './flow';
import { endTurn } from './endturn';
import { leaveView, lookAt } from './looking';
import { zoomAt } from './pointer';
import { next, refresh } from './selection';
import { stepUnit } from './stepping';

const DIAGONAL_WAIT_MS = 75;

const ARROWS: Readonly<Record<string, readonly [number, number]>> = {
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
};
const AT_ONCE: Readonly<Record<string, readonly [number, number]>> = {
  Numpad8: [0, -1],
  Numpad2: [0, 1],
  Numpad4: [-1, 0],
  Numpad6: [1, 0],
  Numpad7: [-1, -1],
  Home: [-1, -1],
  Numpad9: [1, -1],
  PageUp: [1, -1],
  Numpad1: [-1, 1],
  End: [-1, 1],
  Numpad3: [1, 1],
  PageDown: [1, 1],
};
const WINDOW_KEYS: Readonly<Record<string, WindowKey>> = { ü: 'over', e: 'europe', k: 'cong', d: 'dip', '?': 'help' };

const held = new Set<string>();
let pending: [number, number] | null = null;
let pendingTimer = 0;
let arrowUnit: number | null = null;

/** One step in a direction: the look cursor, the selected unit, or the camera. */
export function step(dx: number, dy: number): void {
  if (!currentGame() || ui.open !== null || (dx === 0 && dy === 0)) return;
  if (view.cur) {
    const x = view.cur.x + dx;
    const y = view.cur.y + dy;
    lookAt(x, y);
    if (!onScreen(x, y, 1)) center(x, y);
    return;
  }
  const u = view.sel;
  if (u && !u.dead && onMap(u)) {
    stepUnit(u, u.x + dx, u.y + dy);
    return;
  }
  cam.x += 2 * dx;
  cam.y += 2 * dy;
}

function flushPending(): void {
  clearTimeout(pendingTimer);
  const p = pending;
  pending = null;
  if (p) step(p[0], p[1]);
}

function arrowSum(): [number, number] {
  let dx = 0;
  let dy = 0;
  for (const k of held) {
    const d = ARROWS[k]!;
    dx += d[0];
    dy += d[1];
  }
  return [Math.sign(dx), Math.sign(dy)];
}

function arrowDown(e: KeyboardEvent): void {
  if (e.repeat) {
    const u = view.sel;
    if (pending || !u || u.id !== arrowUnit || view.moves.has(u.id)) return;
    const [dx, dy] = arrowSum();
    step(dx, dy);
    return;
  }
  if (held.size === 0) arrowUnit = view.sel?.id ?? null;
  held.add(e.code);
  const [dx, dy] = arrowSum();
  if (dx !== 0 && dy !== 0) {
    clearTimeout(pendingTimer);
    pending = null;
    step(dx, dy);
    return;
  }
  flushPending();
  pending = [dx, dy];
  pendingTimer = window.setTimeout(flushPending, DIAGONAL_WAIT_MS);
}

function typing(e: KeyboardEvent): boolean {
  const t = e.target;
  return t instanceof HTMLElement && (t.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(t.tagName));
}

function windowKeys(e: KeyboardEvent): void {
  if (e.key === 'Escape') {
    if (ui.closable) close();
    return;
  }
  if (e.key !== 'Enter') return;
  const veil = document.getElementById('veil');
  if (ui.open === 'report' || (ui.open !== 'start' && veil?.querySelector('#go'))) {
    e.preventDefault();
    ui.enter?.();
  } else if (ui.open === 'modal') {
    const pri = veil?.querySelector<HTMLButtonElement>('button.pri:not(:disabled)');
    if (pri) {
      e.preventDefault();
      pri.click();
    }
  }
}

function mapKeys(e: KeyboardEvent): void {
  const k = e.key;
  if (k === 'Enter') endTurn();
  else if (k === 'Tab') {
    e.preventDefault();
    next();
  } else if (k === 'Escape') {
    if (view.cur || flow.mode === 'look') leaveView();
    else {
      setMode(null);
      view.sel = null;
      view.path = null;
      refresh();
    }
  } else if (k === '+') zoomAt(viewW / 2, viewH / 2, 1.25);
  else if (k === '-') zoomAt(viewW / 2, viewH / 2, 0.8);
  else if (WINDOW_KEYS[k.toLowerCase()]) windows[WINDOW_KEYS[k.toLowerCase()]!]?.();
  else if (k === 'm' || k === 'M') {
    setVol('stumm', vol.stumm ? 0 : 1);
    toast(vol.stumm ? 'Ton aus' : 'Ton an');
  } else if (k === 'n' || k === 'N') {
    toggle('musik');
    toast(vol.aus.musik ? 'Hintergrundmusik aus' : 'Hintergrundmusik an');
  } else if (k === 'c' || k === 'C') {
    const u = view.sel;
    if (u && onMap(u)) center(u.x, u.y);
  } else if (k.length === 1) screens.actionKey?.(k === ' ' ? '␣' : k.toUpperCase());
}

function keyDown(e: KeyboardEvent): void {
  if (e.key === 'F11') {
    e.preventDefault();
    if (hostCanFull()) hostFull();
    return;
  }
  if (hostCanQuit() && (e.key === 'F5' || ((e.ctrlKey || e.metaKey) && /^[rp]$/i.test(e.key)))) {
    e.preventDefault();
    return;
  }
  if (e.key === 'F1') {
    e.preventDefault();
    if (currentGame() && ui.open === null) windows.help?.();
    return;
  }
  if (typing(e) || e.ctrlKey || e.altKey || e.metaKey) return;
  if (ARROWS[e.code]) {
    e.preventDefault();
    arrowDown(e);
    return;
  }
  const d = AT_ONCE[e.code];
  if (d) {
    e.preventDefault();
    step(d[0], d[1]);
    return;
  }
  if (ui.open !== null) windowKeys(e);
  else if (currentGame()) mapKeys(e);
}

/** Installs the keyboard handlers. */
export function installKeys(): void {
  window.addEventListener('keydown', keyDown);
  window.addEventListener('keyup', (e) => {
    held.delete(e.code);
  });
  window.addEventListener('blur', () => {
    held.clear();
    clearTimeout(pendingTimer);
    pending = null;
  });
}
