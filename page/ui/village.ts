// The village dialog: what a unit of the player can do at a native village — sell,
// give and buy goods, talk with the chief, live and learn, found a mission, attack —
// each choice as the rules allow it, and the result told before the next unit.
import { GOODS, PROF, TRIBES, TRIBE_GOALS, UNITS, VILLAGE_NAME, CAPITAL_NAME } from '../rules/index';
import {
  G, chief, gift, holdFree, learn, mission, tradeBuy, tradeSell, villageOffer, villageStock, type Unit, type Village,
} from '../engine/index';
import { formatWhole, iconImg } from './format';
import { esc } from './html';
import { screens } from './screens';
import { ask, toast, type Choice } from './shell';
import { hooks } from './state';

/** A village sells again this many turns after its last sale. */
const SOLD_OUT_TURNS = 6;
const MOST = 100;
const BUY_FACTOR = 0.55;

/** Settlement word: the capital, else by the tribe's technology level. */
export function settlementWord(v: Village): string {
  return v.cap ? CAPITAL_NAME : VILLAGE_NAME[TRIBES[v.tribe]?.tech ?? 0] ?? '';
}

/** The tribe's mood toward the player, as the dialog names it. */
export function mood(v: Village): string {
  const s = G.nations[G.human]?.tribe[v.tribe];
  if (!s) return 'zufrieden';
  if (s.war) return 'Krieg';
  if (s.anger > 75) return 'wütend';
  if (s.anger > 50) return 'gereizt';
  if (s.anger > 25) return 'unruhig';
  return 'zufrieden';
}

export function wantedGoods(v: Village): string {
  return v.want.map((g) => esc(GOODS[g]?.n ?? '')).join(', ');
}

/** Each good in the hold once, in the order it first appears, with up to 100 of it. */
function holdGoods(u: Unit): [number, number][] {
  const out = new Map<number, number>();
  for (const lot of u.hold ?? []) out.set(lot.g, (out.get(lot.g) ?? 0) + lot.q);
  return [...out].map(([g, q]) => [g, Math.min(MOST, q)]);
}

/** After an action: the game is redrawn and the next unit chosen. */
function done(): void {
  hooks.changed?.();
  hooks.next?.();
}

/** The result of a visit in a window of its own, titled with the tribe. */
function tell(v: Village, text: string): void {
  ask(esc(TRIBES[v.tribe]?.n ?? ''), esc(text), [{ t: 'Weiter', f: done }]);
}

function goodLabel(g: number, q: number): string {
  return `${iconImg(GOODS[g]!.id)} ${formatWhole(q)} ${esc(GOODS[g]!.n)}`;
}

function tradeChoices(u: Unit, v: Village, war: boolean): Choice[] {
  const out: Choice[] = [];
  for (const [g, q] of holdGoods(u)) {
    out.push({
      t: `${goodLabel(g, q)} verkaufen für ${formatWhole(villageOffer(v, g, q, u.n))} Gold`,
      off: war,
      f: () => {
        toast(`${formatWhole(tradeSell(u, v, g))} Gold erhalten`, 'good');
        done();
      },
    });
    out.push({
      t: `${goodLabel(g, q)} schenken`,
      s: 'beruhigt den Stamm',
      f: () => {
        gift(u, v, g);
        toast('Der Stamm freut sich über das Geschenk.', 'good');
        done();
      },
    });
  }
  const gold = G.nations[u.n]?.gold ?? 0;
  const soldOut = v.bought !== undefined && G.turn - v.bought < SOLD_OUT_TURNS;
  for (const [g, q] of villageStock(v)) {
    const price = Math.round((GOODS[g]?.e[0] ?? 0) * q * BUY_FACTOR);
    // A refused purchase says why, in the order the player can do something about it.
    const why = war ? 'Im Krieg handelt der Stamm nicht.'
      : soldOut ? 'Das Dorf hat erst vor Kurzem verkauft.'
        : holdFree(u) < 1 ? 'Kein Platz im Laderaum.'
          : gold < price ? 'Nicht genug Gold.' : '';
    out.push({
      t: `${goodLabel(g, q)} kaufen für ${formatWhole(price)} Gold`,
      ...(why ? { s: why } : {}),
      off: why !== '',
      f: () => {
        tradeBuy(u, v, g, q);
        done();
      },
    });
  }
  return out;
}

/** The choices of unit u at village v, in the dialog's order. */
export function villageChoices(u: Unit, v: Village): Choice[] {
  const type = UNITS[u.t];
  const war = (G.nations[u.n]?.tribe[v.tribe]?.war ?? 0) > 0;
  const out: Choice[] = type && type.hold > 0 ? tradeChoices(u, v, war) : [];
  if (u.t === 'scout') out.push({ t: 'Mit dem Häuptling sprechen', f: () => tell(v, chief(u, v)) });
  if (type?.person && !type.mil && u.t !== 'scout' && u.t !== 'missionary') {
    out.push({
      t: `Bei ihnen leben und lernen: ${esc(PROF[v.skill])}`,
      off: !!v.taught && !v.cap,
      f: () => tell(v, learn(u, v).t),
    });
  }
  if (u.t === 'missionary') {
    const other = !!v.mission && v.mission.n !== u.n;
    out.push({
      t: other ? 'Die fremde Mission verdrängen' : 'Mission gründen',
      off: v.mission?.n === u.n,
      f: () => tell(v, mission(u, v)),
    });
  }
  if ((type?.a ?? 0) > 0) out.push({ t: 'Angreifen', f: () => screens.fight?.(u, v.x, v.y, !war) });
  out.push({ t: 'Weiterziehen' });
  return out;
}

/** The village dialog of unit u at village v. */
export function village(u: Unit, v: Village): void {
  const tribe = TRIBES[v.tribe];
  if (!tribe) return;
  const text =
    `Stimmung: ${mood(v)}. ${esc(TRIBE_GOALS[tribe.goal])}<br>Sie suchen ${wantedGoods(v)}.`;
  ask(`${esc(tribe.n)}: ${settlementWord(v)}`, text, villageChoices(u, v), {
    cls: 'list',
    scene: tribe.tech >= 2 ? 'reich' : 'stamm',
  });
}

screens.village = village;
