// The top bar: the human nation's crest and calendar, treasury, tax and crosses (or the
// king's war will), the next founding father, liberty, navigation and the royal order.
import { FATHERS, FI, NATIONS } from '../rules/index';
import { G, atWarWithKing, crossNeed, fatherCost, solNation, year, type NationState } from '../engine/index';
import { vol } from '../sound/index';
import { formatWhole, iconImg, progressBar } from './format';
import { esc, tipAttr } from './html';
import { gameOn } from './state';
import { windows, type WindowKey } from './windows';

const ALL_FATHERS = FATHERS.length;

const SPEAKER_ON =
  '<svg viewBox="0 0 24 24" width="20" height="20" aria-hidden="true"><path d="M3 9h4l5-4v14l-5-4H3z" fill="currentColor"/>' +
  '<path d="M15.5 8.5a5 5 0 0 1 0 7M18 6a8.5 8.5 0 0 1 0 12" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round"/></svg>';
const SPEAKER_OFF =
  '<svg viewBox="0 0 24 24" width="20" height="20" aria-hidden="true"><path d="M3 9h4l5-4v14l-5-4H3z" fill="currentColor"/>' +
  '<path d="M15.5 9.5l5 5M20.5 9.5l-5 5" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round"/></svg>';

function stat(label: string, body: string, tip: string, cls = ''): string {
  return `<div class="stat${cls}"${tipAttr(tip)}><span class="lbl">${label}</span><span class="val">${body}</span></div>`;
}

function crest(n: NationState): string {
  const nation = NATIONS[n.i]!;
  return `<div class="crest" style="border-left-color:${nation.c}"><b>${esc(nation.n)}</b><small>${esc(year())}</small></div>`;
}

function treasury(n: NationState): string {
  return `<div class="stat gold"${tipAttr('Deine Kasse')}>${iconImg('gold', 26)}<span class="val">${formatWhole(n.gold)}</span></div>`;
}

function kingsWill(n: NationState): string {
  const will = Number(n.rev?.will ?? 0);
  return stat(
    'Kriegswille des Königs',
    `${progressBar(will / 100, '#c0473e', 150)} ${formatWhole(will)}`,
    'Sinkt der Kriegswille des Königs auf 0, seid ihr frei. Er sinkt durch Siege, versenkte Schiffe, eine Seeblockade, Verbündete und Zeit.',
    ' wide',
  );
}

function taxAndCrosses(n: NationState): string {
  const need = crossNeed(n.i);
  return (
    stat('Steuer', `${formatWhole(n.tax)} %`, 'Steuersatz der Krone auf alles, was du in Europa verkaufst') +
    `<div class="stat"${tipAttr(`Kreuze ${formatWhole(n.crosses)} von ${formatWhole(need)}. Dann kommt ein Auswanderer.`)}>` +
    `${iconImg('crosses')}${progressBar(n.crosses / need, '#e8dcc0')}</div>`
  );
}

function fatherButton(n: NationState): string {
  const cost = fatherCost(n.i);
  const pending = n.pending ? FATHERS[FI[n.pending]]! : null;
  const tip = pending
    ? `${esc(pending.n)} kommt bei ${formatWhole(cost)} Glocken. Bisher ${formatWhole(n.bells)}.`
    : 'Wähle den nächsten Gründervater';
  return (
    `<button class="stat father" data-win="cong"${tipAttr(tip)}>${iconImg('bells')}${progressBar(n.bells / cost, '#e0b23c')}` +
    `<span class="val">${pending ? esc(pending.n) : 'Gründervater wählen'}</span></button>`
  );
}

function liberty(n: NationState): string {
  const share = solNation(n.i);
  return stat(
    'Freiheit',
    `${progressBar(share, '#7fa6d6')} ${formatWhole(share * 100)} %`,
    'Anteil der Siedler, die hinter der Freiheitsbewegung stehen. Ab 50 % kannst du die Unabhängigkeit erklären.',
  );
}

function navigation(war: boolean): string {
  const muted = !!vol.stumm;
  return (
    '<nav class="nav">' +
    '<button data-win="over"><u>Ü</u>bersicht</button>' +
    `<button data-win="europe"${war ? ' disabled' : ''}><u>E</u>uropa</button>` +
    '<button data-win="cong">Kongress</button>' +
    '<button data-win="dip">Diplomatie</button>' +
    `<button data-win="help" aria-label="Handbuch"${tipAttr('Handbuch: Befehle, Tasten, Symbole, Waren. Taste F1.')}>?</button>` +
    '<button data-win="menu">Menü</button>' +
    `<button data-win="sound" class="speaker" aria-label="Ton"${tipAttr(muted ? 'Ton ist aus' : 'Ton einstellen. M schaltet stumm.')}>` +
    `${muted ? SPEAKER_OFF : SPEAKER_ON}</button></nav>`
  );
}

function royalOrder(n: NationState): string {
  const q = n.quest as { t?: string; n?: number; done?: number; until?: number; gold?: number } | null;
  if (!q) return '';
  const left = (q.until ?? G.turn) - G.turn;
  return (
    `<div class="order"><b>Auftrag des Königs</b> ${esc(q.t)} ` +
    `${formatWhole(q.done ?? 0)} / ${formatWhole(q.n ?? 0)}, noch ${formatWhole(left)} ${left === 1 ? 'Runde' : 'Runden'}, ${formatWhole(q.gold ?? 0)} Gold</div>`
  );
}

/** Redraws the top bar from the human nation; nothing without a game. */
export function top(): void {
  const bar = document.getElementById('top');
  if (!bar) return;
  const n = gameOn() ? G.nations[G.human] : undefined;
  if (!n) {
    bar.hidden = true;
    bar.innerHTML = '';
    return;
  }
  const war = atWarWithKing(n.i);
  bar.innerHTML =
    '<div class="row">' +
    crest(n) +
    treasury(n) +
    (war ? kingsWill(n) : taxAndCrosses(n)) +
    (n.fathers.length < ALL_FATHERS && !war ? fatherButton(n) : '') +
    liberty(n) +
    navigation(war) +
    '</div>' +
    royalOrder(n);
  bar.hidden = false;
  bar.querySelectorAll<HTMLButtonElement>('[data-win]').forEach((b) => {
    b.addEventListener('click', () => windows[b.dataset.win as WindowKey]?.());
  });
}
