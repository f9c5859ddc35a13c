// The handbook: nine tabs from the first steps to the peoples of the new land. The
// window keeps the follow-up of the one it replaces, so closing it returns there.
import { helpCommands, helpFirstSteps, helpKeys, helpSymbols } from './helptext';
import { helpBuildings, helpGoods, helpPeoples, helpTerrain, helpUnits } from './helptables';
import { modal } from './shell';
import { ui } from './state';

export const HELP_TABS: readonly { n: string; body: () => string }[] = [
  { n: 'Erste Schritte', body: helpFirstSteps },
  { n: 'Befehle', body: helpCommands },
  { n: 'Tasten und Maus', body: helpKeys },
  { n: 'Symbole', body: helpSymbols },
  { n: 'Waren', body: helpGoods },
  { n: 'Einheiten', body: helpUnits },
  { n: 'Gebäude', body: helpBuildings },
  { n: 'Gelände', body: helpTerrain },
  { n: 'Völker', body: helpPeoples },
];

/** The handbook open at a tab (0 the first steps). */
export function help(tab = 0): void {
  const at = Math.max(0, Math.min(HELP_TABS.length - 1, Math.floor(tab) || 0));
  const back = ui.after;
  const tabs = HELP_TABS.map((t, k) => `<button class="hb-tab${k === at ? ' on' : ''}" data-tab="${k}">${t.n}</button>`).join('');
  const win = modal(`<h2>Handbuch</h2><nav class="hb-tabs">${tabs}</nav><div class="hb-body">${HELP_TABS[at]!.body()}</div>`, {
    id: 'hilfe',
    cls: 'wide',
  });
  ui.after = back;
  win.querySelectorAll<HTMLButtonElement>('[data-tab]').forEach((b) => {
    b.addEventListener('click', () => help(Number(b.dataset.tab)));
  });
}
