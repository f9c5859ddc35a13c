// The start screen: the title, the way back into the last game, the seven choices of a
// new game kept in ui.opt for the page's lifetime, and the doors to the saved games,
// the sound settings and the handbook.
import { DIFFICULTY, LANDMASS, LANDTYPES, LENGTHS, NATIONS, TEMPS, WETS } from '../rules/index';
import type { Setup } from '../engine/index';
import { esc, tipAttr } from './html';
import { help } from './help';
import { savesWindow } from './saveswin';
import { screens } from './screens';
import { modal, toastText } from './shell';
import { soundWindow } from './soundwin';
import { hooks, ui } from './state';

/** The map is drawn after this pause, so the button's new text shows before the page stalls. */
const DRAW_DELAY_MS = 40;
const DRAWING = 'Karte wird gezeichnet …';

/** The choices a page starts with. */
export const OPT_DEFAULTS: Readonly<Record<string, string | number>> = Object.freeze({
  human: 1, type: 'continent', mass: 2, temp: 1, wet: 1, diff: 2, len: 1,
});
for (const [k, v] of Object.entries(OPT_DEFAULTS)) if (!(k in ui.opt)) ui.opt[k] = v;

/** The setup record of the chosen options, as hooks.newGame takes it. */
export function chosenSetup(): Setup {
  const o = ui.opt;
  return {
    human: Number(o.human), type: String(o.type) as Setup['type'], mass: Number(o.mass), temp: Number(o.temp),
    wet: Number(o.wet), diff: Number(o.diff), len: Number(o.len),
  };
}

/** One choice button; `field` and `value` say what a click sets. */
function pick(field: string, value: string | number, body: string, tip = '', cls = ''): string {
  const on = String(ui.opt[field]) === String(value) ? ' on' : '';
  return `<button class="st-pick${cls}${on}" data-opt="${field}" data-v="${esc(value)}"${tipAttr(tip)}>${body}</button>`;
}

const named = (n: string, t: string): string => `<b>${esc(n)}</b><small>${esc(t)}</small>`;

function group(title: string, body: string, row = false): string {
  return `<h3>${title}</h3><div class="st-group${row ? ' row' : ''}">${body}</div>`;
}

function nations(): string {
  return NATIONS.map((n, i) =>
    pick('human', i, `<i class="swatch" style="background:${n.c};border-color:${n.c2}"></i><span>${named(n.n, n.bonus)}</span>`, '', ' nation'),
  ).join('');
}

function land(): string {
  return (
    group('Land', LANDTYPES.map((l) => pick('type', l.id, named(l.n, l.t))).join('')) +
    group('Landmasse', LANDMASS.map((m, i) => pick('mass', i, `<b>${esc(m.n)}</b>`)).join(''), true) +
    group('Temperatur', TEMPS.map((t, i) => pick('temp', i, `<b>${esc(t.n)}</b>`, esc(t.t))).join(''), true) +
    group('Feuchtigkeit', WETS.map((w, i) => pick('wet', i, `<b>${esc(w.n)}</b>`, esc(w.t))).join(''), true)
  );
}

function game(): string {
  return (
    group('Spiellänge', LENGTHS.map((l, i) => pick('len', i, named(l.n, l.t))).join(''), true) +
    group('Schwierigkeit', DIFFICULTY.map((d, i) => pick('diff', i, named(d.n, d.t))).join('')) +
    '<p class="dim">Kampfwerte und Steuern sind auf jeder Stufe gleich.</p>'
  );
}

function goOnButton(): string {
  const last = hooks.saves?.()[0];
  if (!last) return '';
  return `<button class="pri st-on" data-act="weiter">Weiterspielen: ${esc(last.n)}, ${esc(last.y)}</button>`;
}

/** The start window: not closable; Enter does nothing here. */
export function startScreen(): void {
  const quit = hooks.host?.().quit ?? false;
  const win = modal(
    `<header class="st-head"><h1 class="st-title">Solvanei</h1>${goOnButton()}</header>` +
      `<div class="st-cols"><div class="st-col"><h3>Nation</h3><div class="st-group">${nations()}</div></div>` +
      `<div class="st-col">${land()}</div><div class="st-col">${game()}</div></div>` +
      '<footer class="st-foot"><button class="big" data-act="segel">Segel setzen</button>' +
      '<button data-act="saves">Spielstände</button><button data-act="ton">Ton</button>' +
      '<button data-act="hilfe">Handbuch</button>' +
      (quit ? '<button data-act="beenden">Beenden</button>' : '') +
      '</footer>',
    { id: 'start', cls: 'start', closable: false, scene: 'start' },
  );
  ui.enter = null;
  win.querySelectorAll<HTMLButtonElement>('[data-opt]').forEach((b) => {
    b.addEventListener('click', () => {
      const field = b.dataset.opt!;
      ui.opt[field] = typeof OPT_DEFAULTS[field] === 'number' ? Number(b.dataset.v) : b.dataset.v!;
      startScreen();
    });
  });
  win.querySelectorAll<HTMLButtonElement>('[data-act]').forEach((b) => {
    b.addEventListener('click', () => act(b.dataset.act!, b));
  });
}

function act(what: string, b: HTMLButtonElement): void {
  if (what === 'segel') setSail(b);
  else if (what === 'weiter') {
    ui.after = null;
    hooks.load?.(0);
  } else if (what === 'beenden') hooks.quit?.(true);
  else {
    // Closing the window opened from here comes back to the start screen.
    ui.after = startScreen;
    if (what === 'saves') savesWindow();
    else if (what === 'ton') soundWindow();
    else help();
  }
}

/**
 * Draws the map and starts the game. A map that cannot be drawn leaves the start screen
 * as it was, with the button ready again and the reason told.
 */
function setSail(b: HTMLButtonElement): void {
  const label = b.innerHTML;
  b.textContent = DRAWING;
  b.disabled = true;
  setTimeout(() => {
    ui.after = null;
    try {
      hooks.newGame?.(chosenSetup());
    } catch (e) {
      b.innerHTML = label;
      b.disabled = false;
      toastText(e instanceof Error ? e.message : String(e), 'bad');
    }
  }, DRAW_DELAY_MS);
}

screens.startScreen = startScreen;
