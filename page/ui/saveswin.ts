// The saves window: the automatic slot and the player's five, each with what it holds,
// saving into the player's slots while a game runs, and loading any slot that holds one.
import { esc } from './html';
import { modal, toast } from './shell';
import { gameOn, hooks, ui, type SlotInfo } from './state';

const SLOT_COUNT = 6;

function describe(info: SlotInfo | null): string {
  if (!info) return '<span class="dim">leer</span>';
  return `${esc(info.n)}, ${esc(info.y)}, ${esc(info.d)}`;
}

function row(slot: number, info: SlotInfo | null, running: boolean): string {
  const name = slot === 0 ? 'Automatisch' : `Platz ${slot}`;
  const save = slot > 0 && running ? `<button data-save="${slot}">Speichern</button>` : '';
  return (
    `<div class="sv-row"><b>${name}</b><span class="sv-info">${describe(info)}</span>` +
    `<span class="sv-btns">${save}<button data-load="${slot}"${info ? '' : ' disabled'}>Laden</button></span></div>`
  );
}

/** The six save slots. */
export function savesWindow(): void {
  const infos = hooks.saves?.() ?? [];
  const running = gameOn();
  const rows = Array.from({ length: SLOT_COUNT }, (_, s) => row(s, infos[s] ?? null, running)).join('');
  const win = modal(`<h2>Spielstände</h2><div class="sv-rows">${rows}</div>`, { id: 'saves', cls: 'mid' });
  win.querySelectorAll<HTMLButtonElement>('[data-save]').forEach((b) => {
    b.addEventListener('click', () => {
      if (hooks.save?.(Number(b.dataset.save))) {
        toast('Gespeichert', 'good');
        savesWindow();
      }
    });
  });
  win.querySelectorAll<HTMLButtonElement>('[data-load]').forEach((b) => {
    b.addEventListener('click', () => {
      // A game that loads closes every window; one that does not leaves this one and its way back.
      const back = ui.after;
      ui.after = null;
      hooks.load?.(Number(b.dataset.load));
      if (ui.open === 'saves') ui.after = back;
    });
  });
}
