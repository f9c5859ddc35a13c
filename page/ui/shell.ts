// The frame of the page: map canvas, top bar, side panel, toasts, tooltip and the one
// veil on which at most one window stands. Windows open through `modal` and `ask` and
// return to the map through `close`. Reads the game, never changes it.
import { scene, sfx } from '../sound/index';
import { esc } from './html';
import { side } from './side';
import { gameOn, hooks, ui } from './state';
import { top } from './topbar';

const TOAST_FADE_MS = 3600;
const TOAST_GONE_MS = 4200;
/** Windows whose identifier is itself a music scene. */
const SCENE_IDS = new Set(['start', 'europe', 'cong', 'colony']);

export interface ModalOptions {
  id?: string;
  cls?: string;
  closable?: boolean;
  scene?: string;
}

export interface Choice {
  /** Label (HTML). */
  t: string;
  /** Small sub-line under the label (HTML). */
  s?: string;
  off?: boolean;
  f?: () => void;
}

function el(id: string): HTMLElement {
  return document.getElementById(id)!;
}

/** Builds the page skeleton once, before any game exists, and wires it. */
export function shell(): void {
  const app = el('app');
  app.innerHTML =
    '<canvas id="map"></canvas>' +
    '<header id="top" hidden></header>' +
    '<aside id="side">' +
    '<div id="mini" class="box"><canvas id="minimap" width="240" height="288"></canvas></div>' +
    '<div id="unit" class="box"></div>' +
    '<div id="endbox" class="box">' +
    '<button id="look" class="touchonly">Gelände ansehen</button>' +
    '<button id="end" class="big">Runde beenden<small class="keyonly">Eingabetaste</small></button>' +
    '</div></aside>' +
    '<div id="toasts"></div><div id="tip"></div><div id="veil" hidden></div>';
  el('end').addEventListener('click', () => hooks.endTurn?.());
  el('veil').addEventListener('mousedown', (e) => {
    if (e.target === e.currentTarget && ui.open !== null && ui.closable) close();
  });
  document.addEventListener('mouseover', (e) => showTip(e.target));
}

/**
 * Shows or hides (and empties) the veil. While it stands, the map, top bar and side
 * panel behind it are inert: no key, focus or click reaches them past the window.
 */
export function showVeil(on: boolean): HTMLElement {
  const veil = el('veil');
  veil.hidden = !on;
  if (!on) veil.innerHTML = '';
  for (const id of ['map', 'top', 'side']) document.getElementById(id)?.toggleAttribute('inert', on);
  return veil;
}

/** Opens a window on the veil, replacing any that stands there. */
export function modal(html: string, o: ModalOptions = {}): HTMLElement {
  const id = o.id ?? 'modal';
  const before = ui.open;
  ui.open = id;
  scene(o.scene ?? (SCENE_IDS.has(id) ? id : null));
  if (id !== before) sfx('fenster');
  ui.closable = o.closable !== false;
  const veil = showVeil(true);
  const x = ui.closable ? '<button class="x" aria-label="Schließen">×</button>' : '';
  veil.innerHTML = `<section class="win${o.cls ? ' ' + o.cls : ''}" role="dialog">${x}${html}</section>`;
  const win = veil.firstElementChild as HTMLElement;
  win.querySelector(':scope > .x')?.addEventListener('click', () => close());
  return win;
}

/** Closes the open window; then its follow-up runs, or the next unit is selected. */
export function close(): void {
  const wasOpen = ui.open !== null;
  ui.open = null;
  scene(null);
  if (wasOpen) sfx('zu');
  showVeil(false);
  hideTip();
  const after = ui.after;
  ui.after = null;
  if (gameOn()) {
    side();
    top();
  }
  if (after) after();
  else if (gameOn()) hooks.idle?.();
}

/** A small question window: title, text (HTML) and one button per choice, the first the default. */
export function ask(title: string, text: string, choices: readonly Choice[], o: ModalOptions = {}): HTMLElement {
  const buttons = choices
    .map((c, i) => {
      const sub = c.s ? `<small>${c.s}</small>` : '';
      return `<button data-choice="${i}"${i === 0 ? ' class="pri"' : ''}${c.off ? ' disabled' : ''}>${c.t}${sub}</button>`;
    })
    .join('');
  const win = modal(`<h2>${title}</h2><div class="txt">${text}</div><div class="opts">${buttons}</div>`, {
    ...o,
    cls: 'small' + (o.cls ? ' ' + o.cls : ''),
  });
  win.querySelectorAll<HTMLButtonElement>('[data-choice]').forEach((b) => {
    b.addEventListener('click', () => {
      const c = choices[Number(b.dataset.choice)];
      close();
      c?.f?.();
      hooks.changed?.();
    });
  });
  return win;
}

/** The sound a toast makes, by its kind and words. */
export function toastSound(html: string, kind?: string): string | null {
  if (kind === 'good' && /Gold|verkauft/.test(html)) return 'gold';
  if (!kind && /nicht|kein|voll|braucht|Nur/.test(html)) return 'fehler';
  return null;
}

/** A short message at the bottom that fades after 3.6 s. */
export function toast(html: string, kind?: 'good' | 'bad'): void {
  const t = document.createElement('div');
  t.className = 'toast' + (kind ? ' ' + kind : '');
  t.innerHTML = html;
  el('toasts').appendChild(t);
  const sound = toastSound(html, kind);
  if (sound) sfx(sound);
  setTimeout(() => t.classList.add('out'), TOAST_FADE_MS);
  setTimeout(() => t.remove(), TOAST_GONE_MS);
}

/** Where a tooltip of size w × h goes for an element's rectangle r in a window of vw × vh. */
export function tipPlace(r: { left: number; top: number; width: number; bottom: number }, w: number, h: number, vw: number, vh: number): { left: number; top: number } {
  return {
    left: Math.max(8, Math.min(vw - w - 8, r.left + r.width / 2 - w / 2)),
    top: r.bottom + h + 12 > vh ? r.top - h - 8 : r.bottom + 8,
  };
}

function showTip(target: EventTarget | null): void {
  const tip = el('tip');
  const holder = target instanceof Element ? target.closest<HTMLElement>('[data-tip]') : null;
  if (!holder) {
    tip.style.opacity = '0';
    return;
  }
  tip.innerHTML = holder.dataset.tip ?? '';
  tip.style.opacity = '1';
  const p = tipPlace(holder.getBoundingClientRect(), tip.offsetWidth, tip.offsetHeight, window.innerWidth, window.innerHeight);
  tip.style.left = `${p.left}px`;
  tip.style.top = `${p.top}px`;
}

export function hideTip(): void {
  const tip = document.getElementById('tip');
  if (tip) tip.style.opacity = '0';
}

/** Plain text as a toast's HTML. */
export function toastText(text: string, kind?: 'good' | 'bad'): void {
  toast(esc(text), kind);
}
