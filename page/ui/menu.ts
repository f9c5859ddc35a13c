// The top bar's game menu: saving and loading, files, sound, handbook, the movement
// tempo, the automatic end of turn, the grid, a new game, and what the host offers.
import { view } from '../view/index';
import { help } from './help';
import { savesWindow } from './saveswin';
import { ask, toast, type Choice } from './shell';
import { soundWindow } from './soundwin';
import { hooks } from './state';
import { windows } from './windows';

/** The three movement tempos, milliseconds per tile, and their names. */
export const TEMPOS: readonly { ms: number; n: string }[] = Object.freeze([
  { ms: 520, n: 'Gemächlich' },
  { ms: 320, n: 'Mittel' },
  { ms: 180, n: 'Schnell' },
]);

function tempoName(ms: number): string {
  return TEMPOS.find((t) => t.ms === ms)?.n ?? '';
}

function askTempo(): void {
  const now = hooks.tempo?.();
  ask(
    'Tempo der Bewegungen',
    '',
    TEMPOS.map((t) => ({ t: t.n, s: t.ms === now ? 'Eingestellt' : undefined, f: () => hooks.tempo?.(t.ms) })),
  );
}

function switchAutoEnd(): void {
  const on = !(hooks.autoEnd?.() ?? true);
  hooks.autoEnd?.(on);
  toast(on ? 'Die Runde endet jetzt von selbst.' : 'Du beendest die Runde selbst.');
}

/** The game menu, an ask window of class list. */
export function gameMenu(): void {
  const host = hooks.host?.() ?? { quit: false, full: false };
  const auto = hooks.autoEnd?.() ?? true;
  const choices: Choice[] = [
    { t: 'Speichern', s: 'Nach jeder Runde wird von selbst gespeichert', f: savesWindow },
    { t: 'Laden', f: savesWindow },
    { t: 'Spielstand als Datei sichern', f: () => hooks.exportFile?.() },
    { t: 'Spielstand aus Datei laden', f: () => hooks.importFile?.() },
    { t: 'Ton', f: soundWindow },
    { t: 'Handbuch', s: 'Befehle, Tasten, Symbole, Waren, Einheiten', f: () => help() },
    { t: 'Tempo der Bewegungen', s: tempoName(hooks.tempo?.() ?? 0), f: askTempo },
    {
      t: 'Runde endet von selbst',
      s: auto ? 'An: sobald keine Einheit mehr ziehen kann' : 'Aus: nur mit der Eingabetaste oder dem Knopf',
      f: switchAutoEnd,
    },
    { t: 'Gitter ein oder aus', f: () => (view.grid = !view.grid) },
    { t: 'Neue Partie', f: () => hooks.start?.() },
  ];
  if (host.full) choices.push({ t: 'Vollbild', s: 'Taste F11', f: () => hooks.full?.() });
  if (host.quit) choices.push({ t: 'Spiel beenden', s: 'Der Spielstand wird gesichert', f: () => hooks.quit?.() });
  ask('Menü', '', choices, { cls: 'list' });
}

windows.menu = gameMenu;
windows.sound = soundWindow;
windows.help = (): void => help();
