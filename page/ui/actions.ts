// What a unit can be told to do here: the side panel's order buttons and the letter
// keys share this one list, with each order's key, label, explanation and the reason
// why it is not possible on this tile; and the words for standing orders.
import { GOODS, UNITS } from '../rules/index';
import {
  G, atWarWithKing, canFound, cashTreasure, colAt, formatWhole, has, idx, maxMoves, nCols, workGain, workLeft,
  clearLumber, workTown, type Order, type Unit,
} from '../engine/index';
import { sfx } from '../sound/index';
import { formatTenth } from './format';
import { toast, toastSound, toastText } from './shell';
import { hooks } from './state';

export interface Action {
  /** Key letter, or "␣" for the space bar. */
  k: string;
  t: string;
  f: () => void;
  /** Tooltip text (plain), or empty. */
  tip: string;
  /** Sub-line (plain text, lines split by "\n"): an explanation, or why the action is off. */
  sub: string;
  off: boolean;
}

/** The status word of each standing order, in the side panel and the units table. */
export const ORDER_WORDS: Readonly<Record<Order, string>> = Object.freeze({
  fort: 'verschanzt',
  sentry: 'wartet',
  goto: 'unterwegs',
  auto: 'fährt von selbst',
  plow: 'bearbeitet das Land',
  road: 'baut eine Straße',
});

const TASK_TOOLS = 20;
const NO_TOOLS = 'Keine Werkzeuge mehr';
const MOUNTAINS = 2;
const HILLS = 1;
const ARCTIC_T = 8;

/** "Züge 0,7 von 1": moves left and a full turn's moves, counted in thirds. */
export function movesLine(u: Unit): string {
  return `Züge ${formatTenth(u.mv / 3)} von ${formatTenth(maxMoves(u) / 3)}`;
}

const turns = (n: number): string => `${n} ${n === 1 ? 'Runde' : 'Runden'}`;

/** "+1 Nahrung, +1 Zucker": what a pioneer's work adds to the tile. */
function gains(i: number, ord: 'plow' | 'road'): string {
  return workGain(i, ord)
    .map(([g, q]) => `+${q} ${GOODS[g]!.n}`)
    .join(', ');
}

/** Why a pioneer may not plough (or clear) here, in the order the player is told; null when it may. */
export function plowRefusal(u: Unit): string | null {
  const i = idx(u.x, u.y);
  const m = G.map;
  if ((u.tools ?? 0) < TASK_TOOLS) return NO_TOOLS;
  if (m.k[i] === MOUNTAINS) return 'Geht nicht auf Gebirge';
  if (m.k[i] === HILLS) return 'Geht nicht auf Hügeln';
  if (m.t[i] === ARCTIC_T) return 'Geht nicht in der Arktis';
  if (!m.f[i] && m.plow[i]) return 'Dieses Feld ist schon gepflügt';
  return null;
}

export function roadRefusal(u: Unit): string | null {
  if ((u.tools ?? 0) < TASK_TOOLS) return NO_TOOLS;
  if (G.map.road[idx(u.x, u.y)]) return 'Hier ist schon eine Straße';
  return null;
}

function plowLine(u: Unit): string {
  const i = idx(u.x, u.y);
  const head = `${turns(workLeft(u, 'plow'))}, ${TASK_TOOLS} Werkzeuge`;
  if (G.map.f[i]) {
    const town = workTown(u);
    return `${head}\n${town ? `${clearLumber(u)} Holz für ${town.name}, danach pflügbar` : 'Danach pflügbar'}`;
  }
  const more = gains(i, 'plow');
  return more ? `${head}\nFeld bringt ${more}` : head;
}

function roadLine(u: Unit): string {
  const more = gains(idx(u.x, u.y), 'road');
  return `${turns(workLeft(u, 'road'))}, ${TASK_TOOLS} Werkzeuge\nSchneller reisen${more ? `, Feld bringt ${more}` : ''}`;
}

/** Sells a treasure train in its own colony through the crown, at once. */
export function sellTreasure(u: Unit): void {
  const before = G.news.length;
  const got = cashTreasure(u, false);
  // The toast tells the sale; the rule's own message would say it twice.
  G.news.splice(before);
  toast(`${formatWhole(got)} Gold erhalten`, 'good');
  hooks.changed?.();
  hooks.next?.();
}

function act(k: string, t: string, f: () => void, o: Partial<Pick<Action, 'tip' | 'sub' | 'off'>> = {}): Action {
  return { k, t, f, tip: o.tip ?? '', sub: o.sub ?? '', off: o.off ?? false };
}

/** Every order the unit can be given now, in the panel's order. */
export function actions(u: Unit): Action[] {
  const T = UNITS[u.t];
  const i = idx(u.x, u.y);
  const here = colAt(i);
  const own = here && here.n === u.n ? here : null;
  const war = atWarWithKing(u.n);
  const list: Action[] = [];
  const armed = u.t === 'soldier' || u.t === 'dragoon';
  if (!here && canFound(u.x, u.y, u.n) && ((!T.sea && T.person && !armed) || (armed && nCols(u.n).length === 0))) {
    list.push(act('B', 'Kolonie gründen', () => hooks.found?.(u)));
  }
  if (own && T.person && !T.mil) list.push(act('B', 'In die Kolonie ziehen', () => hooks.join?.(u, own)));
  if (u.t === 'pioneer') {
    const no = plowRefusal(u);
    list.push(act('P', G.map.f[i] ? 'Wald roden' : 'Pflügen', () => hooks.order?.(u, 'plow'), { sub: no ?? plowLine(u), off: no !== null }));
    const noRoad = roadRefusal(u);
    list.push(act('R', 'Straße bauen', () => hooks.order?.(u, 'road'), { sub: noRoad ?? roadLine(u), off: noRoad !== null }));
  }
  if (T.mil && !T.sea) list.push(act('F', 'Verschanzen', () => hooks.order?.(u, 'fort'), { tip: '50 % mehr Verteidigung' }));
  list.push(act('S', 'Warten, bis ich rufe', () => hooks.order?.(u, 'sentry')));
  if (T.sea && T.hold > 0 && T.a === 0 && !war) {
    list.push(act('A', 'Handel automatisch', () => hooks.order?.(u, 'auto'), {
      tip: 'Das Schiff holt Waren aus deinen Kolonien, verkauft sie in Europa und bringt Siedler und Werkzeuge zurück.',
    }));
  }
  if (u.t === 'wagon') {
    list.push(act('A', 'Transport automatisch', () => hooks.order?.(u, 'auto'), { tip: 'Der Wagen bringt Waren aus dem Landesinneren zum Hafen.' }));
  }
  if (T.sea && !war) list.push(act('H', 'Nach Europa fahren', () => hooks.toEurope?.(u)));
  if (u.t === 'treasure' && own) {
    list.push(act('V', 'Schatz verkaufen', () => sellTreasure(u), {
      tip: has(u.n, 'pirezda')
        ? 'Der König holt ihn kostenlos ab.'
        : 'Der König behält für den Transport mindestens die Hälfte. Mit einer Galeone zahlst du nur die Steuer.',
    }));
  }
  list.push(act('G', 'Gehe zu …', () => hooks.gotoMode?.(u)));
  list.push(act('␣', 'Runde aussetzen', () => hooks.skip?.(u)));
  return list;
}

/**
 * A key pressed for the unit: the first action of that key letter runs; one that is off
 * sounds the error and tells its reason instead. Whether an action had the key.
 */
export function keyAction(u: Unit, key: string): boolean {
  const k = key === ' ' ? '␣' : key.toUpperCase();
  const a = actions(u).find((x) => x.k === k);
  if (!a) return false;
  if (a.off) {
    // The toast sounds the error itself when its words call for it.
    if (toastSound(a.sub) !== 'fehler') sfx('fehler');
    toastText(a.sub);
  } else a.f();
  return true;
}
