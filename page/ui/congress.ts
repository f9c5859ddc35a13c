// The Continental Congress: the founding fathers by political path, the choice of the
// next one, and independence — the declaration before the war, mercenaries during it.
import { FATHERS, FI, NATIONS, PATHS, UNITS, synText, type FatherId } from '../rules/index';
import {
  G, MERC_COST, atWarWithKing, canDeclare, chooseFather, coastal, currentGame, declare, fatherCost, hireMercs, nCols,
  pc, solNation, unitsAt, type Colony,
} from '../engine/index';
import { sfx, sting } from '../sound/index';
import { formatWhole } from './format';
import { esc } from './html';
import { ask, modal, toastText } from './shell';
import { hooks, ui } from './state';
import { top } from './topbar';
import { windows } from './windows';

const FATHERS_PER_PATH = 5;

function intro(): string {
  const n = G.nations[G.human]!;
  if (!n.pending) return 'Wähle den nächsten Gründervater. Jeder Weg ist gleich stark, und Väter desselben Wegs verstärken sich.';
  const f = FATHERS[FI[n.pending]]!;
  return `<b>${esc(f.n)}</b> kommt bei ${formatWhole(fatherCost(G.human))} Freiheitsglocken. Bisher sind es ${formatWhole(n.bells)}.`;
}

function pathColumn(p: number, war: boolean): string {
  const n = G.nations[G.human]!;
  const path = PATHS[p]!;
  const fathers = FATHERS.filter((f) => f.p === p);
  const elected = fathers.filter((f) => n.fathers.includes(f.id)).length;
  const buttons = fathers.map((f) => {
    const isIn = n.fathers.includes(f.id);
    const cls = `father${isIn ? ' in' : ''}${n.pending === f.id ? ' chosen' : ''}`;
    const style = isIn ? ` style="background:${path.c}"` : '';
    return `<button class="${cls}" data-f="${f.id}"${style}${isIn || war ? ' disabled' : ''}><b>${esc(f.n)}</b><small>${esc(f.t)}</small></button>`;
  });
  return (
    `<div class="path" style="border-top-color:${path.c}"><h3 style="color:${path.c}">${esc(path.n)} <span>${elected} / ${FATHERS_PER_PATH}</span></h3>` +
    `<p class="syn">${esc(synText(path, pc()))}</p>${buttons.join('')}</div>`
  );
}

/** Military units of the nation standing in the colony. */
function troopsIn(c: Colony): number {
  return unitsAt(c.x, c.y).filter((u) => u.n === c.n && UNITS[u.t].mil).length;
}

function coastalColonies(): Colony[] {
  return nCols(G.human).filter((c) => coastal(c.x, c.y));
}

function independenceBox(war: boolean): string {
  const n = G.nations[G.human]!;
  const k = n.king;
  if (!war) {
    const share = formatWhole(solNation(G.human) * 100);
    return (
      '<div class="indep"><h3>Unabhängigkeit</h3>' +
      `<p>${share} % stehen hinter dir, nötig sind 50 %. Truppen des Königs: ${formatWhole(k.inf)} Infanterie, ` +
      `${formatWhole(k.cav)} Kavallerie, ${formatWhole(k.art)} Artillerie, ${formatWhole(k.ships)} Schiffe.</p>` +
      `<button class="pri" data-c="declare"${canDeclare(G.human) ? '' : ' disabled'}>Unabhängigkeit erklären</button></div>`
    );
  }
  const rev = n.rev!;
  const allies = rev.ally.length ? rev.ally.map((a) => esc(NATIONS[a]!.n)).join(', ') : 'noch keine';
  const price = MERC_COST(G.human);
  const can = n.gold >= price && coastalColonies().length > 0;
  return (
    '<div class="indep"><h3>Krieg um die Unabhängigkeit</h3>' +
    `<p>Kriegswille des Königs ${formatWhole(rev.will)}. Truppen in der Heimat: ${formatWhole(k.inf + k.cav + k.art)}. ` +
    `Verbündete: ${allies}. Glocken bringen neue Verbündete, Kriegsschiffe auf dem Seeweg zermürben ihn.</p>` +
    `<button class="pri" data-c="mercs"${can ? '' : ' disabled'}>Söldner anheuern (${formatWhole(price)} Gold)</button></div>`
  );
}

function declareAsk(): void {
  ui.after = congress;
  ask('Unabhängigkeit erklären?', 'Der König schickt seine Armee. Europa bleibt während des Kriegs geschlossen, Schiffe kehren sofort zurück.', [
    {
      t: 'Wir sind frei!',
      f: () => {
        if (!declare(G.human)) return;
        sfx('jubel');
        // The declaration's news belongs to the report, not to the toasts of the moment.
        for (const e of G.news) e.rep = 1;
        hooks.changed?.();
        hooks.report?.();
      },
    },
    { t: 'Noch nicht' },
  ]);
}

function mercsAsk(): void {
  const choices = coastalColonies().map((c) => ({
    t: esc(c.name),
    s: `${formatWhole(troopsIn(c))} Truppen vor Ort`,
    f: () => {
      if (!hireMercs(G.human, c)) {
        toastText('Dafür reicht das Gold nicht.');
        return;
      }
      sfx('gold');
      sting('freiheit');
      toastText(`Die Söldner sind in ${c.name} gelandet.`, 'good');
      // The congress came back before the hire; it shows the gold that is left.
      congress();
    },
  }));
  ui.after = congress;
  ask('Söldner anheuern', 'Zwei Veteranentrupps und eine Artillerie. Wo sollen sie landen?', [...choices, { t: 'Abbrechen' }], { scene: 'cong' });
}

/** The congress as the window's HTML. */
export function congressHTML(): string {
  const war = atWarWithKing(G.human);
  const columns = PATHS.map((_, p) => pathColumn(p, war)).join('');
  return `<h2>Kontinentalkongress</h2><p class="txt">${intro()}</p><div class="paths">${columns}</div>${independenceBox(war)}`;
}

/** Opens (or draws afresh) the congress. */
export function congress(): void {
  if (!currentGame()) return;
  const win = modal(congressHTML(), { id: 'cong', cls: 'full congress', scene: 'cong' });
  win.addEventListener('click', (e) => {
    const b = e.target instanceof Element ? e.target.closest<HTMLButtonElement>('button[data-f], button[data-c]') : null;
    if (!b || b.disabled) return;
    e.stopPropagation();
    if (b.dataset.c === 'declare') return declareAsk();
    if (b.dataset.c === 'mercs') return mercsAsk();
    if (chooseFather(G.human, b.dataset.f as FatherId)) sfx('feder');
    congress();
    top();
  });
}

windows.cong = congress;
