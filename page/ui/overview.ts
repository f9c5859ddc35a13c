// The overview window: four tabs over the player's colonies, goods, units and the ranking
// of the nations. The tab chosen last opens again; a row opens what it names.
import { G, colonyById, currentGame } from '../engine/index';
import { center } from '../view/index';
import { setGovernor } from './colonywork';
import { coloniesTab, goodsTab, rankTab, unitsTab } from './overview-tabs';
import { screens } from './screens';
import { close, modal } from './shell';
import { hooks, ui } from './state';
import { windows } from './windows';

export const OVERVIEW_TABS: readonly { id: string; t: string; html: () => string }[] = Object.freeze([
  { id: 'cols', t: 'Kolonien', html: coloniesTab },
  { id: 'goods', t: 'Waren', html: goodsTab },
  { id: 'units', t: 'Einheiten', html: unitsTab },
  { id: 'rank', t: 'Rangliste', html: rankTab },
]);

/** The tab to show: the one chosen last, the first when that is no tab. */
export function overviewTab(): (typeof OVERVIEW_TABS)[number] {
  return OVERVIEW_TABS.find((t) => t.id === ui.tab) ?? OVERVIEW_TABS[0]!;
}

function openRow(kind: string, id: number): void {
  if (kind === 'col') {
    const c = colonyById(id);
    if (!c) return;
    close();
    center(c.x, c.y);
    screens.colony?.(c);
    return;
  }
  const u = G.units[id];
  if (!u) return;
  if (u.eu) windows.europe?.();
  else hooks.select?.(u, true);
}

/** Opens (or draws afresh) the overview at its remembered tab. */
export function overview(): void {
  if (!currentGame()) return;
  const tab = overviewTab();
  const tabs = OVERVIEW_TABS.map((t) => `<button class="tab${t === tab ? ' on' : ''}" data-tab="${t.id}">${t.t}</button>`).join('');
  const win = modal(`<h2>Übersicht</h2><nav class="tabs">${tabs}</nav><div class="ov-body">${tab.html()}</div>`, { id: 'over', cls: 'wide overview' });
  win.addEventListener('click', (e) => {
    const t = e.target instanceof Element ? e.target : null;
    if (!t || t.closest('input[data-gov]')) return;
    const tabButton = t.closest<HTMLElement>('[data-tab]');
    if (tabButton) {
      ui.tab = tabButton.dataset.tab ?? 'cols';
      overview();
      return;
    }
    const row = t.closest<HTMLElement>('[data-o]');
    if (!row) return;
    const [kind = '', id] = (row.dataset.o ?? '').split(':');
    openRow(kind, Number(id));
  });
  win.querySelectorAll<HTMLInputElement>('input[data-gov]').forEach((box) => {
    box.addEventListener('change', () => {
      const c = colonyById(Number(box.dataset.gov));
      if (c) setGovernor(c, box.checked);
      overview();
    });
  });
}

windows.over = overview;
