// The turn's report without its window: which news it shows and in what order, the icon of
// each kind of news, and the answers to its questions — tax, peace, the next emigrant —
// with the defaults that finishing the report gives every question left open.
import { GOODS, PROF, goodVerb } from '../rules/index';
import { G, immigrate, makePeace, taxAnswer, type NewsEntry, type TaxDemand } from '../engine/index';
import { sfx, sting } from '../sound/index';

const NEWS_ICONS: Readonly<Record<string, string>> = Object.freeze({
  good: 'bells',
  bad: 'muskets',
  warn: 'food',
  colony: 'hammers',
  europe: 'pop',
  ship: 'fish',
  king: 'gold',
  father: 'bells',
  event: 'trade',
  meet: 'pop',
  war: 'muskets',
  trade: 'trade',
  unit: 'tools',
  peace: 'crosses',
});

/** The icon of a kind of news. */
export function newsIcon(kind: string): string {
  return Object.hasOwn(NEWS_ICONS, kind) ? NEWS_ICONS[kind]! : 'trade';
}

function rank(e: NewsEntry): number {
  if (e.ask) return 0;
  if (e.now) return 1;
  if (e.kind === 'bad') return 2;
  if (e.kind === 'warn') return 3;
  return 4;
}

/** The entries the report shows: those with a text or a question, questions first, then the urgent, the bad, the warnings. */
export function reportEntries(entries: readonly NewsEntry[]): NewsEntry[] {
  return entries
    .filter((e) => !!e.text || !!e.ask)
    .map((e, k) => ({ e, k }))
    .sort((a, b) => rank(a.e) - rank(b.e) || a.k - b.k)
    .map((x) => x.e);
}

/** The line that replaces an answered question's buttons. */
const answers = new WeakMap<NewsEntry, string>();

export function answerOf(e: NewsEntry): string | undefined {
  return answers.get(e);
}

function answered(e: NewsEntry, text: string): string {
  e.ok = 1;
  answers.set(e, text);
  return text;
}

/** The tax demand of an entry, and the tax it would bring. */
export function taxDemand(e: NewsEntry): TaxDemand | null {
  const d = e.d as TaxDemand | undefined;
  return d && Number.isFinite(d.up) && GOODS[d.g] ? d : null;
}

/** Pays or refuses the crown's demand; the news it makes is told here, so the list empties. */
export function answerTax(e: NewsEntry, accept: boolean): string | null {
  const d = taxDemand(e);
  if (e.ok || !d || !taxAnswer(G.human, d, accept)) return null;
  G.news = [];
  if (accept) {
    sfx('gold');
    return answered(e, `Die Steuer beträgt jetzt ${G.nations[G.human]!.tax} %.`);
  }
  sfx('raub');
  sting('teeparty');
  return answered(e, `${GOODS[d.g]!.n} ${goodVerb(d.g, 'liegt', 'liegen')} im Hafenbecken. Der Handel damit ist verboten.`);
}

/** Accepts or turns down another nation's offer of peace. */
export function answerPeace(e: NewsEntry, accept: boolean): string | null {
  if (e.ok) return null;
  if (accept) makePeace(G.human, Number(e.from));
  G.news = [];
  if (!accept) return answered(e, 'Der Krieg geht weiter.');
  sting('frieden');
  return answered(e, 'Es herrscht Frieden.');
}

/** The emigrant of the pool slot comes to the quay; only the first choice counts. */
export function answerImmigrant(e: NewsEntry, slot: number): string | null {
  if (e.ok) return null;
  const prof = G.nations[G.human]!.pool[slot];
  if (!prof || !immigrate(G.human, slot)) return null;
  return answered(e, `${PROF[prof]} wartet am Kai.`);
}

/** Finishing the report: open tax demands are paid, open emigrant choices take the first, the news is done. */
export function finishAnswers(list: readonly NewsEntry[]): void {
  for (const e of list) {
    if (e.ok) continue;
    if (e.ask === 'tax') answerTax(e, true);
    else if (e.ask === 'immigrant') answerImmigrant(e, 0);
  }
  G.news = [];
}
