// The crown demonstration of the game tool: every nation gets two small colonies near its
// landing place that ring bells and ship their goods to Europe; then T turns of congress
// and crown: fathers elected, tax demands and answers, boycotts, the army at home,
// random events, royal orders and crown aid. The human answers by a fixed rule.
import { DIRS, idx, inb } from '../page/world/index';
import { FATHERS, FI, GOODS, JI, NATIONS, PATHS, type FatherId, type ProfId } from '../page/rules/index';
import {
  addColony, bestSeller, canFound, chooseFather, colonyName, colonyTurn, crownAid, electFather, fatherChoices,
  fatherCost, isSea, kingTurn, lapseQuest, marketTurn, nCols, quest, randomEvent, sell, taxAnswer,
  type Colony, type Game, type NationState, type TaxDemand,
} from '../page/engine/index';

const num = (v: number): string => Math.round(v).toLocaleString('de-DE');
const FOOD = 0;

// Two colonies on the first free land west of the start place; the weakest nation gets
// settlers too few to stand on their own, so the crown's aid has someone to reach.
function settle(g: Game, nation: NationState): Colony[] {
  const out: Colony[] = [];
  const s = nation.start;
  for (let dy = 0; dy < 30 && out.length < 2; dy += 3) {
    for (const y of [s.y + dy, s.y - dy]) {
      if (out.length >= 2 || !inb(0, y)) continue;
      const x = g.map.coast[y] ?? -1;
      if (x < 0 || !canFound(x, y, nation.i)) continue;
      const c = addColony(nation.i, x, y, colonyName(nation.i));
      staff(c, nation.i === 3 ? ['statesman'] : ['statesman', 'farmer', 'free']);
      out.push(c);
    }
  }
  return out;
}

// The statesman rings bells in the town hall; the others work the first fields there are.
export function staff(c: Colony, profs: ProfId[]): void {
  const fields = DIRS.map((_, k) => k).filter((k) => {
    const [dx, dy] = DIRS[k]!;
    return inb(c.x + dx, c.y + dy) && !isSea(idx(c.x + dx, c.y + dy));
  });
  c.p = profs.map((prof, k) => prof === 'statesman'
    ? { prof, job: JI.statesman, tile: null }
    : { prof, job: k === 1 ? JI.farmer : JI.trapper, tile: fields[k - 1] ?? null });
}

// Every good but food is carried to Europe and sold each turn, as a ship would.
function ship(c: Colony): string[] {
  const sold: string[] = [];
  for (let g = 1; g < GOODS.length; g++) {
    const q = Math.floor(c.s[g] ?? 0);
    if (q <= 0) continue;
    const gold = sell(c.n, g, q);
    if (gold <= 0) continue;
    c.s[g]! -= q;
    quest(c.n, 'ship', q, g);
    sold.push(`${q} ${GOODS[g]!.n}`);
  }
  return sold;
}

// A father of the nation's own path first, else the first in the table.
function pick(nation: NationState): FatherId | undefined {
  const choices = fatherChoices(nation.i);
  return choices.find((id) => FATHERS[FI[id]]!.p === nation.path) ?? choices[0];
}

export function crownDemo(g: Game, turns: number): string[] {
  const lines: string[] = [];
  const out = (s = ''): void => void lines.push(s);
  out(`Krone und Kongress über ${turns} Runden, Tempo ${g.pace.toLocaleString('de-DE')}; Spieler: ${NATIONS[g.human]!.n}`);
  out('Der Spieler nimmt Steuern bis 2 % an und lehnt höhere ab.');
  for (const nation of g.nations) {
    const cols = settle(g, nation);
    out(`  ${NATIONS[nation.i]!.n} (Weg ${PATHS[nation.path]!.n}): ${cols.map((c) => `${c.name} (${c.x}, ${c.y}), ${c.p.length} Siedler`).join('; ') || 'kein Platz'}`);
  }
  for (let t = 0; t < turns; t++) {
    const turn: string[] = [];
    for (const nation of g.nations) {
      const n = nation.i;
      const name = NATIONS[n]!.n;
      const before = { tax: nation.tax, fathers: nation.fathers.length, boycott: { ...nation.boycott }, aid: nation.aidT };
      g.news = [];
      for (const c of nCols(n)) {
        colonyTurn(c);
        c.s[FOOD] = Math.min(c.s[FOOD] ?? 0, 50);
        ship(c);
      }
      marketTurn(n);
      if (!nation.pending) chooseFather(n, pick(nation) ?? 'lindquell');
      const cost = fatherCost(n);
      const elected = electFather(n);
      const k = nation.king;
      const clock = k.next;
      kingTurn(n);
      const event = randomEvent(n);
      crownAid(n);
      lapseQuest(n);

      const parts: string[] = [];
      if (elected) parts.push(`${FATHERS[FI[elected]]!.n} gewählt für ${num(cost)} Glocken, der nächste kostet ${num(fatherCost(n))}`);
      const ask = g.news.find((e) => e.ask === 'tax');
      if (ask) {
        const d = ask.d as TaxDemand;
        const yes = d.up <= 2;
        taxAnswer(n, d, yes);
        parts.push(`Forderung +${d.up} % auf ${GOODS[d.g]!.n}: ${yes ? `angenommen, Steuer ${nation.tax} %` : 'abgelehnt'}`);
      } else if (nation.tax > before.tax) {
        parts.push(`Forderung +${nation.tax - before.tax} %: angenommen, Steuer ${nation.tax} %`);
      }
      for (const [gi, end] of Object.entries(nation.boycott)) {
        if (before.boycott[gi] === undefined) parts.push(`Boykott auf ${GOODS[Number(gi)]!.n} ${end === 9999 ? 'bis zur Strafe' : `bis Runde ${end}`}`);
      }
      for (const gi of Object.keys(before.boycott)) if (nation.boycott[gi] === undefined) parts.push(`Boykott auf ${GOODS[Number(gi)]!.n} aufgehoben`);
      if (clock === 1) {
        const best = bestSeller(n);
        parts.push(`der König handelt: Armee ${k.inf}/${k.cav}/${k.art} (Inf./Kav./Art.), ${k.ships} Schiffe, ` +
          `wieder in ${k.next} Runden${best.value > 0 ? `; bester Absatz ${GOODS[best.g]!.n} (${num(best.value)})` : ''}`);
      }
      if (event) parts.push(`Ereignis: ${event.text}`);
      if (nation.aidT !== before.aid) parts.push('die Krone schickt Hilfe');
      if (nation.quest && g.news.some((e) => e.text.startsWith('Auftrag des Königs'))) parts.push(`Auftrag: ${nation.quest.t} (${nation.quest.gold} Gold)`);
      if (g.news.some((e) => e.text.startsWith('Auftrag erfüllt'))) parts.push('Auftrag erfüllt');
      if (g.news.some((e) => e.text.startsWith('Die Frist'))) parts.push('Auftrag verfallen');
      if (parts.length > 0) turn.push(`  ${name.padEnd(11)} ${parts.join(' · ')}`);
    }
    if (turn.length > 0 || g.turn % 25 === 0) {
      out();
      out(`Runde ${g.turn}`);
      if (g.turn % 25 === 0) for (const nation of g.nations) out(`  ${status(nation)}`);
      lines.push(...turn);
    }
    g.turn++;
  }
  out();
  out('Am Ende');
  for (const nation of g.nations) out(`  ${status(nation)}`);
  return lines;
}

function status(nation: NationState): string {
  const k = nation.king;
  const boycotts = Object.keys(nation.boycott).map((gi) => GOODS[Number(gi)]!.n);
  return `${NATIONS[nation.i]!.n.padEnd(11)} ${nation.fathers.length} Gründerväter, Glocken ${num(nation.bells)}/${num(fatherCost(nation.i))}, ` +
    `Steuer ${nation.tax} %, Boykott ${boycotts.join(', ') || '–'}, Armee ${k.inf}/${k.cav}/${k.art}, ${k.ships} Schiffe, ` +
    `${num(nation.gold)} Gold${nation.quest ? `, Auftrag: ${nation.quest.t} (${num(nation.quest.done)}/${nation.quest.n})` : ''}`;
}
