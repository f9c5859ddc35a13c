// The end window: how the game ended, the player's points and the ranking of the four
// nations, a new game, playing on in the long game, or one more look at the map.
import { NATIONS } from '../rules/index';
import { G, goOn, score, year } from '../engine/index';
import { sting } from '../sound/index';
import { formatWhole } from './format';
import { esc } from './html';
import { screens } from './screens';
import { close, modal, toast } from './shell';
import { hooks, ui } from './state';

/** The long game has an open end: its pace factor is 1. */
const LONG_PACE = 1;

/** "1 Punkt", "12 Punkte". */
export function pointsText(points: number): string {
  return `${formatWhole(points)} ${points === 1 ? 'Punkt' : 'Punkte'}`;
}

/** The nations by points, highest first, the earlier nation on a tie. */
export function ranking(): { n: number; points: number }[] {
  return G.nations.map((nation) => ({ n: nation.i, points: score(nation.i) })).sort((a, b) => b.points - a.points || a.n - b.n);
}

function table(): string {
  const rows = ranking().map((r, k) =>
    `<tr${r.n === G.human ? ' class="me"' : ''}><td>${k + 1}.</td><td>${esc(NATIONS[r.n]!.n)}</td>` +
    `<td class="num">${pointsText(r.points)}</td></tr>`,
  );
  return `<table class="end-rank">${rows.join('')}</table>`;
}

function playOn(won: boolean): void {
  goOn();
  close();
  hooks.changed?.();
  hooks.next?.();
  toast(
    won ? 'Dein Land ist frei. Kein König, keine Steuern, und Europa handelt wieder mit dir.' : 'Es geht weiter. Der König hat seine Truppen abgezogen.',
    'good',
  );
}

/** The end window; only its buttons leave it. */
export function ending(): void {
  const over = G.over;
  if (!over) return;
  const won = !!over.win;
  sting(won ? 'grossersieg' : 'verlust');
  const long = G.pace === LONG_PACE;
  const me = NATIONS[G.human]?.n ?? '';
  const buttons =
    (long ? '<button id="go" class="pri" data-act="weiter">Weiterspielen</button>' : '') +
    `<button${long ? '' : ' id="go" class="pri"'} data-act="neu">Neue Partie</button>` +
    '<button data-act="karte">Karte ansehen</button>';
  const win = modal(
    `<h2>${won ? 'Unabhängig!' : 'Das Ende'}</h2>` +
      `<p class="end-how">${esc(over.how)}<br>${esc(me)}, ${esc(year())}: <b>${pointsText(score(G.human))}</b></p>` +
      table() +
      `<div class="opts row">${buttons}</div>`,
    { id: 'ende', cls: 'mid', closable: false },
  );
  const acts: Record<string, () => void> = {
    weiter: () => playOn(won),
    neu: () => hooks.start?.(),
    karte: () => close(),
  };
  ui.enter = acts[long ? 'weiter' : 'neu']!;
  win.querySelectorAll<HTMLButtonElement>('[data-act]').forEach((b) => b.addEventListener('click', () => acts[b.dataset.act!]!()));
}

screens.ending = ending;
