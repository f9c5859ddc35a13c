// Diplomacy: the other European nations (what is known of them, war and peace) and the
// tribes met so far (their mood, the deals they offer, an allied tribe's joint war).
import { NATIONS, TRIBES, TRIBE_GOALS } from '../rules/index';
import {
  G, atWarWithKing, currentGame, declareWar, doDeal, jointWar, makePeace, nCols, peacePrice, power, tribeDeal,
  type DealKind, type TribeStanding,
} from '../engine/index';
import { sfx, sting } from '../sound/index';
import { formatWhole, progressBar } from './format';
import { esc, tipAttr } from './html';
import { ask, modal } from './shell';
import { hooks, ui } from './state';
import { windows } from './windows';

const EUROPEANS = [0, 1, 2, 3];
const DEAL_LABELS: Readonly<Record<DealKind, string>> = Object.freeze({ peace: 'Frieden', treaty: 'Handelsvertrag', ally: 'Bündnis' });

/** How a tribe feels about the nation, by its anger. */
export function moodWord(anger: number): string {
  return anger > 75 ? 'wütend' : anger > 50 ? 'gereizt' : anger > 25 ? 'unruhig' : 'zufrieden';
}

/** The label of the peace button at this price. */
export function peaceLabel(price: number): string {
  return price > 0 ? `Frieden schließen (${formatWhole(price)} Gold)` : 'Frieden schließen (kostenlos)';
}

const atWar = (o: number): boolean => (G.nations[G.human]!.rel[o] ?? 0) < 0;
const metNation = (o: number): boolean => !!G.nations[G.human]!.met[o];

function nationBox(o: number): string {
  const nation = NATIONS[o]!;
  const head = `<div class="dip-box" style="border-left-color:${nation.c}"><h3>${esc(nation.n)}</h3>`;
  if (!metNation(o)) return `${head}<p class="dim">Noch nicht begegnet</p></div>`;
  const cols = nCols(o);
  const people = cols.reduce((s, c) => s + c.p.length, 0);
  const other = G.nations[o]!;
  const status = other.free ? ', unabhängig' : atWarWithKing(o) ? ', im Krieg mit seinem König' : '';
  const facts = `${formatWhole(cols.length)} ${cols.length === 1 ? 'Kolonie' : 'Kolonien'}, ${formatWhole(people)} Einwohner, Militär ${formatWhole(power(o))} (wir ${formatWhole(power(G.human))})${status}`;
  let body: string;
  if (atWar(o)) {
    const price = peacePrice(G.human, o);
    const short = G.nations[G.human]!.gold < price;
    body = `<p><span class="down">Krieg</span></p><button data-d="peace:${o}"${short ? ' disabled' : ''}>${peaceLabel(price)}</button>`;
  } else {
    body = `<p><span class="up">Frieden</span></p><button data-d="war:${o}">Krieg erklären</button>`;
  }
  return `${head}<p>${facts}</p>${body}</div>`;
}

function tribeState(s: TribeStanding): string {
  const word = s.war ? '<span class="down">Krieg</span>' : s.ally ? 'Verbündet' : s.treaty ? 'Handelsvertrag' : 'Frieden';
  const colour = s.anger > 50 ? '#c0473e' : '#c8962b';
  return `<p>${word}, ${moodWord(s.anger)} ${progressBar(s.anger / 100, colour)}</p>`;
}

function dealButtons(t: number, s: TribeStanding): string {
  const kinds: DealKind[] = s.war ? ['peace'] : [...(s.treaty ? [] : ['treaty' as const]), ...(s.ally ? [] : ['ally' as const])];
  const gold = G.nations[G.human]!.gold;
  return kinds
    .map((kind) => {
      const deal = tribeDeal(G.human, t, kind);
      if ('no' in deal) {
        return kind === 'peace' ? '' : `<button disabled${tipAttr(esc(deal.no))}>${DEAL_LABELS[kind]}</button>`;
      }
      return `<button data-d="deal:${t}:${kind}"${gold < deal.cost ? ' disabled' : ''}>${DEAL_LABELS[kind]} (${formatWhole(deal.cost)} Gold)</button>`;
    })
    .join('');
}

function jointLine(t: number, s: TribeStanding): string {
  if (!s.ally) return '';
  if (s.joint && G.turn <= s.joint.until) return `<p>Kämpfen mit uns gegen ${esc(NATIONS[s.joint.n]!.n)}</p>`;
  return EUROPEANS.filter((o) => o !== G.human && metNation(o) && atWar(o))
    .map((o) => `<button data-d="joint:${t}:${o}">Gemeinsam gegen ${esc(NATIONS[o]!.n)}</button>`)
    .join('');
}

function tribeBox(t: number): string {
  const tribe = TRIBES[t]!;
  const s = G.nations[G.human]!.tribe[t]!;
  const villages = G.villages.filter((v) => v.tribe === t).length;
  return (
    `<div class="dip-box" style="border-left-color:${tribe.c}"><h3>${esc(tribe.n)}</h3>` +
    `<p>${formatWhole(villages)} ${villages === 1 ? 'Dorf' : 'Dörfer'}. ${esc(TRIBE_GOALS[tribe.goal])}</p>` +
    `${tribeState(s)}<div class="dip-btns">${dealButtons(t, s)}${jointLine(t, s)}</div></div>`
  );
}

function warAsk(o: number): void {
  ui.after = diplomacy;
  ask('Krieg erklären?', `Krieg gegen die ${esc(NATIONS[o]!.adj)}?`, [
    {
      t: 'Krieg erklären',
      f: () => {
        if (declareWar(G.human, o)) sting('kriegsruf');
        // The window came back before the declaration; it shows the war.
        diplomacy();
      },
    },
    { t: 'Abbrechen' },
  ]);
}

function act(kind: string, a: number, b: string | undefined): void {
  const n = G.nations[G.human]!;
  if (kind === 'peace') {
    const price = peacePrice(G.human, a);
    if (n.gold < price) return;
    n.gold -= price;
    G.nations[a]!.gold += price;
    makePeace(G.human, a);
    sting('frieden');
  } else if (kind === 'deal') {
    if (!doDeal(G.human, a, b as DealKind)) return;
    sfx('feder');
    sting('frieden');
  } else if (kind === 'joint') {
    jointWar(G.human, a, Number(b));
  }
}

/** The nations and the tribes met as the window's HTML. */
export function diplomacyHTML(): string {
  const tribes = TRIBES.map((_, t) => t).filter((t) => G.nations[G.human]!.tribe[t]?.met);
  return (
    '<h2>Diplomatie</h2><div class="dip-cols">' +
    `<div><h3>Nationen</h3>${EUROPEANS.filter((o) => o !== G.human).map(nationBox).join('')}</div>` +
    `<div><h3>Stämme</h3>${tribes.length ? tribes.map(tribeBox).join('') : '<p class="dim">Wir sind noch keinem Stamm begegnet.</p>'}</div>` +
    '</div>'
  );
}

/** Opens (or draws afresh) the diplomacy window. */
export function diplomacy(): void {
  if (!currentGame()) return;
  const win = modal(diplomacyHTML(), { id: 'dip', cls: 'wide diplomacy' });
  win.addEventListener('click', (e) => {
    const el = e.target instanceof Element ? e.target.closest<HTMLButtonElement>('button[data-d]') : null;
    if (!el || el.disabled) return;
    e.stopPropagation();
    const [kind = '', a, b] = (el.dataset.d ?? '').split(':');
    if (kind === 'war') return warAsk(Number(a));
    act(kind, Number(a), b);
    diplomacy();
    hooks.changed?.();
  });
}

windows.dip = diplomacy;
