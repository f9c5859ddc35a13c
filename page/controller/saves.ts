// Save slots, the automatic save, and export and import of a saved game as a file.
import { NATIONS } from '../rules/index';
import { G, bind, currentGame, serializeGame, year, type Game } from '../engine/index';
import { toast, type SlotInfo } from '../ui/index';
import { hostQuit } from './host';
import { readKey, writeKey } from './storage';

export const SLOTS = 6;
const SAVE_FAILED = 'Speichern ist gerade nicht möglich. Sichere den Spielstand über das Menü als Datei.';
const dateTime = new Intl.DateTimeFormat('de-DE', { dateStyle: 'short', timeStyle: 'short' });

/** Stores the game and its description in a slot; unless quiet a failure is told. */
export function saveSlot(slot: number, quiet = false): boolean {
  const g = currentGame();
  let ok = false;
  if (g) {
    const info = { n: NATIONS[g.human]?.n ?? '', y: year(), d: dateTime.format(new Date()) };
    ok = writeKey(String(slot), serializeGame(g)) && writeKey('m' + slot, JSON.stringify(info));
  }
  if (!ok && !quiet) toast(SAVE_FAILED, 'bad');
  return ok;
}

/** The automatic save to slot 0: a failure is told at most every tenth turn. */
export function autosave(): boolean {
  return saveSlot(0, (currentGame()?.turn ?? 1) % 10 !== 0);
}

/** The six slots' descriptions, null for an empty or unreadable one. */
export function saves(): (SlotInfo | null)[] {
  const out: (SlotInfo | null)[] = [];
  for (let s = 0; s < SLOTS; s++) {
    let info: SlotInfo | null = null;
    try {
      const m: unknown = JSON.parse(readKey('m' + s) ?? 'null');
      const text = readKey(String(s));
      if (text !== null && m && typeof m === 'object') {
        // A game text that is no JSON at all counts as an empty slot, not one to offer.
        JSON.parse(text);
        const r = m as Record<string, unknown>;
        info = { slot: s, text: `${String(r.n ?? '')}, ${String(r.y ?? '')}`, n: String(r.n ?? ''), y: String(r.y ?? ''), d: String(r.d ?? '') };
      }
    } catch {
      info = null;
    }
    out.push(info);
  }
  return out;
}

/**
 * Parses a saved game's text and binds it. Every field is checked before the record is
 * bound (a file that passed a looser look would break later and then be written over the
 * automatic slot), and a game needs a seat for the player; the game bound before stays
 * when anything fails.
 */
export function bindText(text: string): Game | null {
  try {
    const g: unknown = JSON.parse(text);
    // bind checks the whole record before it makes it live.
    if (!isSeated(g)) return null;
    return bind(g) || null;
  } catch {
    return null;
  }
}

function isSeated(g: unknown): boolean {
  const human = (g as { human?: unknown }).human;
  return Number.isInteger(human) && (human as number) >= 0 && (human as number) <= 3;
}

/**
 * Makes the saved text the game on screen; false, with the game, the view and every slot
 * as they were, when it cannot be read or the screen cannot show it.
 */
export function replaceGame(text: string | null, show: (g: Game) => void): boolean {
  const before = currentGame();
  const g = text === null ? null : bindText(text);
  if (!g) return false;
  try {
    show(g);
    return true;
  } catch {
    if (before && bind(before)) show(before);
    return false;
  }
}

/**
 * Quitting: a running game first goes into the automatic slot, and only when that worked
 * does the host close the window; else the player hears why and the game stays. The start
 * screen's "Beenden" quits `anyway`: it promised no save, and from there no menu leads to
 * the file the failure text points to.
 */
export function quitGame(anyway = false): boolean {
  if (currentGame() && !saveSlot(0, anyway) && !anyway) return false;
  hostQuit();
  return true;
}

/** The file name of an exported game: "Solvanei England 1650 Frühling.json". */
export function exportName(): string {
  return `Solvanei ${NATIONS[G.human]?.n ?? ''} ${year()}.json`;
}

/** Offers the game as a download. */
export function exportFile(): void {
  if (!currentGame()) return;
  const blob = new Blob([serializeGame(G)], { type: 'application/json' });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = exportName();
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

/** Lets the player pick a saved-game file; `show` gets the bound game. */
export function importFile(show: (g: Game) => void): void {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json';
  input.addEventListener('change', () => {
    const file = input.files?.[0];
    if (!file) return;
    file.text().then(
      (text) => {
        if (!replaceGame(text, show)) toast('Das ist kein Spielstand.', 'bad');
      },
      () => toast('Das ist kein Spielstand.', 'bad'),
    );
  });
  input.click();
}

/** Loads a slot; `show` gets the bound game. */
export function loadSlot(slot: number, show: (g: Game) => void): void {
  if (!replaceGame(readKey(String(slot)), show)) toast('Dieser Spielstand lässt sich nicht laden.', 'bad');
}
