// The Europe screen: the player's home port, opened from the top bar, the key E, the
// overview and the report, never while the nation fights its king. Every button acts,
// then the screen and the top bar are drawn afresh; the quay opens the dock menu.
import { UNITS, type ProfId, type UnitKey } from '../rules/index';
import { G, atWarWithKing, currentGame, unitName, type EquipKey, type Unit } from '../engine/index';
import { europeHTML } from './europe-view';
import {
  boardAll, boardChosen, chooseShip, chosenShip, dockOffers, equipOnDock, marketClick, recruitSlot, sailShip,
  sellAll, sellLot, toQuay, trainProf, buyUnit, type Said,
} from './europe-trade';
import { formatWhole } from './format';
import { esc } from './html';
import { ask, modal, toastText } from './shell';
import { ui } from './state';
import { top } from './topbar';
import { windows } from './windows';

function say(s: Said | null): void {
  if (s) toastText(s.t, s.k);
}

const unit = (id: string | undefined): Unit | undefined => G.units[Number(id)];

/** Runs one action of the screen; false for the quay, whose menu takes over. */
function act(kind: string, a: string | undefined, b: string | undefined): boolean {
  const u = unit(a);
  switch (kind) {
    case 'ship':
      if (u) chooseShip(u);
      break;
    case 'pax':
      if (u) toQuay(u);
      break;
    case 'lot':
      if (u) say(sellLot(u, Number(b)));
      break;
    case 'sellall':
      if (u) say(sellAll(u));
      break;
    case 'sail':
      if (u) sailShip(u);
      break;
    case 'boardall':
      // Nobody fits: the chosen ship is full, and a click without an answer would seem lost.
      if (boardAll() === 0) say({ t: 'Das Schiff ist voll.' });
      break;
    case 'dock':
      if (u) dockMenu(u);
      return false;
    case 'recruit':
      say(recruitSlot(Number(a)));
      break;
    case 'train':
      say(trainProf(a as ProfId));
      break;
    case 'buy':
      say(buyUnit(a as UnitKey));
      break;
    case 'good':
      say(marketClick(Number(a)));
      break;
    default:
      return false;
  }
  return true;
}

function wire(win: HTMLElement): void {
  win.addEventListener('click', (e) => {
    const el = e.target instanceof Element ? e.target.closest<HTMLElement>('[data-a]') : null;
    if (!el || !win.contains(el) || (el instanceof HTMLButtonElement && el.disabled)) return;
    e.stopPropagation();
    const [kind = '', a, b] = (el.dataset.a ?? '').split(':');
    if (act(kind, a, b)) {
      europeScreen();
      top();
    }
  });
}

/** Opens (or draws afresh) the home port; nothing at war with the king or without a game. */
export function europeScreen(): void {
  if (!currentGame() || atWarWithKing(G.human)) return;
  const old = document.querySelector<HTMLElement>('#veil > .win.europe');
  const scroll = old?.scrollTop ?? 0;
  const trainScroll = old?.querySelector('.eu-train')?.scrollTop ?? 0;
  const win = modal(europeHTML(), { id: 'europe', cls: 'full europe', scene: 'europe' });
  // Setting a scroll position lays the window out at once: only when there is one to keep.
  if (scroll) win.scrollTop = scroll;
  const list = win.querySelector('.eu-train');
  if (list && trainScroll) list.scrollTop = trainScroll;
  wire(win);
}

/** A person on the quay: aboard the chosen ship or re-equipped; artillery just boards. */
function dockMenu(u: Unit): void {
  if (!UNITS[u.t].person) {
    say(boardChosen(u));
    europeScreen();
    return;
  }
  const ship = chosenShip();
  const again = (): void => {
    europeScreen();
    top();
  };
  const board = ship
    ? { t: `An Bord: ${esc(UNITS[ship.t].n)}`, f: () => { say(boardChosen(u)); again(); } }
    : { t: 'An Bord', s: 'kein Schiff im Hafen', off: true };
  const equip = dockOffers(u).map((o) => ({
    t: esc(o.t),
    s: esc(o.s),
    off: o.off,
    f: () => {
      say(equipOnDock(u, o.type as EquipKey));
      again();
    },
  }));
  ui.after = europeScreen;
  ask(esc(unitName(u)), `Du hast ${formatWhole(G.nations[G.human]!.gold)} Gold.`, [board, ...equip], { cls: 'list', scene: 'europe' });
}

windows.europe = europeScreen;
