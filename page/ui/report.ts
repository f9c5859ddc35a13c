// The report of the turn: the news of the end of turn with the questions that need an
// answer. It cannot be closed, only finished ("Weiter", Enter, choosing a father or
// looking at a place), and finishing answers every open question by its default.
import { GOODS, PROF } from '../rules/index';
import { G, colAt, colonyById, idx, year, type NewsEntry } from '../engine/index';
import { center } from '../view/index';
import { fightTable, fightTypes } from './fight';
import { iconImg } from './format';
import { esc } from './html';
import { answerImmigrant, answerOf, answerPeace, answerTax, finishAnswers, newsIcon, reportEntries, taxDemand } from './report-answers';
import { screens } from './screens';
import { close, modal } from './shell';
import { ui } from './state';
import { top } from './topbar';
import { windows } from './windows';
import type { CombatResult } from '../engine/index';

interface FightNote {
  r: CombatResult;
  at: string;
  dt: string;
}

let list: NewsEntry[] = [];
const tables = new Set<NewsEntry>();

function questionButtons(e: NewsEntry, k: number): string {
  switch (e.ask) {
    case 'tax': {
      const d = taxDemand(e);
      if (!d) return '';
      const tax = G.nations[G.human]!.tax + d.up;
      return `<button class="pri" data-r="tax:${k}:1">Zahlen (${tax} %)</button>` +
        `<button data-r="tax:${k}:0">Weigern: ${esc(GOODS[d.g]!.n)} ins Meer</button>`;
    }
    case 'peace':
      return `<button class="pri" data-r="peace:${k}:1">Annehmen</button><button data-r="peace:${k}:0">Ablehnen</button>`;
    case 'father':
      return `<button class="pri" data-r="father:${k}">Gründervater wählen</button>`;
    case 'immigrant':
      return G.nations[G.human]!.pool.map((prof, slot) => `<button data-r="imm:${k}:${slot}">${esc(PROF[prof])}</button>`).join('');
    default:
      return '';
  }
}

function row(e: NewsEntry, k: number): string {
  const said = answerOf(e);
  let controls = said !== undefined ? `<div class="rep-ans">${esc(said)}</div>` : questionButtons(e, k);
  const f = e.fight as FightNote | undefined;
  if (f?.r) {
    controls += tables.has(e) ? fightTable(f.r, ...fightTypes(f)) : `<button class="lite" data-r="fight:${k}">Kampfwerte</button>`;
  }
  if ((e.x !== null && e.y !== null && e.x !== undefined) || e.eu) controls += `<button class="lite" data-r="look:${k}">Ansehen</button>`;
  const cls = `rep-row${e.kind === 'good' || e.kind === 'bad' ? ' ' + e.kind : ''}${e.now ? ' now' : ''}`;
  return (
    `<div class="${cls}">${iconImg(newsIcon(e.kind), 30)}<div class="rep-body"><div class="rep-text">${esc(e.text)}</div>` +
    (controls ? `<div class="rep-ctl">${controls}</div>` : '') +
    '</div></div>'
  );
}

/** The report of these entries as the window's HTML (entries in the order shown). */
export function reportHTML(shown: readonly NewsEntry[]): string {
  return (
    `<h2>${esc(year())}</h2><div class="rep-rows">${shown.map(row).join('')}</div>` +
    '<div class="rep-foot"><button class="pri" data-r="done">Weiter</button></div>'
  );
}

function draw(): void {
  const win = modal(reportHTML(list), { id: 'report', cls: 'mid report', closable: false });
  ui.enter = finish;
  win.addEventListener('click', (ev) => {
    const b = ev.target instanceof Element ? ev.target.closest<HTMLElement>('[data-r]') : null;
    if (b) clicked(...((b.dataset.r ?? '').split(':') as [string, string?, string?]));
  });
}

/** Every open question gets its default, the news is done, and the window closes. */
function finish(): void {
  if (ui.open !== 'report') return;
  finishAnswers(list);
  list = [];
  tables.clear();
  ui.enter = null;
  close();
}

function look(e: NewsEntry): void {
  finish();
  if (e.eu) {
    windows.europe?.();
    return;
  }
  if (e.x === null || e.y === null) return;
  center(e.x, e.y);
  const c = (e.col !== undefined ? colonyById(e.col) : null) ?? colAt(idx(e.x, e.y));
  if (c && c.n === G.human) screens.colony?.(c);
}

function clicked(kind: string, key?: string, arg?: string): void {
  const e = list[Number(key)];
  if (kind === 'done') return finish();
  if (!e) return;
  if (kind === 'tax') answerTax(e, arg === '1');
  else if (kind === 'peace') answerPeace(e, arg === '1');
  else if (kind === 'imm') answerImmigrant(e, Number(arg));
  else if (kind === 'fight') tables.add(e);
  else if (kind === 'look') return look(e);
  else if (kind === 'father') {
    finish();
    windows.cong?.();
    return;
  }
  draw();
  top();
}

/** Shows the report of these entries; false (and nothing shown) when none has a text or a question. */
export function report(entries: readonly NewsEntry[]): boolean {
  list = reportEntries(entries);
  tables.clear();
  if (list.length === 0) return false;
  draw();
  return true;
}

screens.report = report;
