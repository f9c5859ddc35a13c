// Independence: the nation's liberty share, the declaration, the king's war will and the
// two ends of the war, mercenaries for the rebels, and the score. The war's turn itself
// (recognition, blockade, landings, the king's moves) is in kingswar.ts.
import { MERC_TRADE, NATIONS, UNITS, UNSKILLED } from '../rules/index';
import { clamp } from '../world/index';
import { libCap, sol } from './colony';
import { atWarWithKing, crownOf, europeanNation } from './nations';
import { isHuman, nCols, note, open, pathCount } from './queries';
import { G, unitsAt } from './state';
import { coastal } from './tiles';
import { addUnit, removeUnit } from './units';
import type { Colony, NationNo } from './types';

const MAX_WILL = 130;
const START_WILL = 100;
const SHARE_TO_DECLARE = 0.5;
const MERC_BASE = 900;
const MERC_STEP = 150;
// A crushed rebellion: the king raises more infantry, the colonies keep a fifth of their fervour.
const CRUSHED_INF = 6;
const CRUSHED_LIB = 0.2;
const BLOCKADE_ENDING = 25;

// Asked here beside the war's other questions; nation numbers live in nations.ts.
export { crownOf };

/** The share of all the nation's colonists behind the liberty movement; 0 without colonists. */
export function solNation(n: NationNo): number {
  let people = 0;
  let rebels = 0;
  for (const c of nCols(n)) {
    people += c.p.length;
    rebels += c.p.length * sol(c);
  }
  return people > 0 ? rebels / people : 0;
}

/** Whether the nation may declare independence now. */
export function canDeclare(n: NationNo): boolean {
  const nation = europeanNation(n);
  if (!nation || atWarWithKing(n) || nation.free) return false;
  return nCols(n).length > 0 && solNation(n) >= SHARE_TO_DECLARE;
}

/** The nation declares independence: Europe closes, veterans join the continental army. */
export function declare(n: NationNo): boolean {
  const nation = europeanNation(n);
  if (!nation || !canDeclare(n)) return false;
  nation.rev = { will: START_WILL, start: G.turn, ally: [], rec: 0, wave: 0, block: 0 };
  nation.ally = [];
  // A king at war with his colonies no longer pays them for his orders.
  nation.quest = null;
  for (const u of Object.values(G.units)) {
    if (u.n !== n || !u.eu) continue;
    if (u.eu === 'dock') removeUnit(u);
    // Ships in port or under way there turn back at once and reach the coast next turn.
    else if (u.eu === 'to' || u.eu === 'port') {
      u.eu = 'from';
      u.eta = 1;
    }
  }
  for (const c of nCols(n)) {
    let k = Math.floor((sol(c) * c.p.length) / 3);
    for (const u of [...unitsAt(c.x, c.y)]) {
      if (k <= 0) break;
      if (u.n !== n || u.prof !== 'soldier' || (u.t !== 'soldier' && u.t !== 'dragoon')) continue;
      u.t = u.t === 'soldier' ? 'continental' : 'contcav';
      k--;
    }
    c.lib = Math.min(libCap(c), c.lib * 1.1);
  }
  const text = isHuman(n)
    ? 'Wir haben die Unabhängigkeit erklärt!'
    : `Die Kolonien der ${NATIONS[n]!.adj} haben die Unabhängigkeit erklärt!`;
  note('all', 'war', text, null, null, { now: 1, pic: 'declare' });
  return true;
}

/** Changes the king's war will against a rebel nation, kept within 0–130. */
export function warWill(n: NationNo, change: number): void {
  const rev = europeanNation(n)?.rev;
  if (!rev || !atWarWithKing(n) || !Number.isFinite(change)) return;
  rev.will = clamp(rev.will + change, 0, MAX_WILL);
}

/** The king's strength: regiments at home and his land units on the map. */
export function kingStrength(n: NationNo): number {
  const nation = europeanNation(n);
  if (!nation) return 0;
  const k = nation.king;
  let land = 0;
  for (const u of Object.values(G.units)) if (u.n === crownOf(n) && !UNITS[u.t]?.sea) land++;
  return k.inf + k.cav + k.art + land;
}

/**
 * Decides whether the war is over: free when the king's will or strength is spent,
 * crushed when no harbour is left. Returns which, or null while the war goes on.
 */
export function warEnd(n: NationNo): 'free' | 'crushed' | null {
  const nation = europeanNation(n);
  const rev = nation?.rev;
  if (!nation || !rev || !atWarWithKing(n) || (isHuman(n) && G.over)) return null;
  const strength = kingStrength(n);
  if (rev.will <= 0 || strength <= 0) {
    nation.free = Math.max(1, G.turn);
    endCrownPresence(n, 1);
    note('all', 'war', isHuman(n) ? 'Der König gibt auf. Wir sind unabhängig!' : `Die Kolonien der ${NATIONS[n]!.adj} sind unabhängig.`, null, null, { now: 1 });
    if (isHuman(n)) {
      const how = strength <= 0 ? 'Die Armee des Königs ist geschlagen.'
        : rev.ally.length >= 2 ? 'Die Welt erkennt euch an, der König steht allein.'
          : rev.block > BLOCKADE_ENDING ? 'Eure Seeblockade hat den König zermürbt.'
            : 'Der Kriegswille des Königs ist gebrochen.';
      G.over = { n, win: 1, how };
    } else if (open()) {
      nation.rev = null;
      nation.tax = 0;
      nation.boycott = {};
      nation.ally = [];
    }
    return 'free';
  }
  if (nCols(n).some((c) => coastal(c.x, c.y))) return null;
  nation.rev = null;
  nation.ally = [];
  nation.king.inf += CRUSHED_INF;
  endCrownPresence(n, CRUSHED_LIB);
  if (isHuman(n)) G.over = { n, win: 0, how: 'Alle Hafenstädte sind in der Hand des Königs.' };
  return 'crushed';
}

// Every unit of the king's forces leaves the map, and the colonies they held go back to
// the nation with the given share of their liberty points. A colony his troops took from
// one of the rebels' allies goes back to that ally as it was.
function endCrownPresence(n: NationNo, keepLib: number): void {
  const crown = crownOf(n);
  for (const u of Object.values(G.units)) if (u.n === crown && !u.dead) removeUnit(u);
  for (const c of G.colonies) {
    if (c.n !== crown) continue;
    const owner = c.held !== undefined && c.held !== n && europeanNation(c.held) ? c.held : n;
    c.n = owner;
    delete c.held;
    if (owner === n) c.lib *= keepLib;
  }
}

/** The price of the next mercenary band; each trade father makes it cheaper. */
export function MERC_COST(n: NationNo): number {
  const bands = europeanNation(n)?.mercs ?? 0;
  return Math.round((MERC_BASE + MERC_STEP * bands) * (1 - (pathCount(n, 'trade') * MERC_TRADE) / 100));
}

/** Hires a band for a rebel: two veteran soldiers and an artillery land in a coastal colony. */
export function hireMercs(n: NationNo, c: Colony): boolean {
  const nation = europeanNation(n);
  if (!nation || !atWarWithKing(n) || c.n !== n || !coastal(c.x, c.y)) return false;
  const price = MERC_COST(n);
  if (nation.gold < price) return false;
  nation.gold -= price;
  nation.mercs = (nation.mercs ?? 0) + 1;
  addUnit(n, 'soldier', c.x, c.y, { prof: 'soldier', mv: 0 });
  addUnit(n, 'soldier', c.x, c.y, { prof: 'soldier', mv: 0 });
  addUnit(n, 'artillery', c.x, c.y, { mv: 0 });
  return true;
}

/** Points: fathers, gold, liberty, colonists by skill, and an early independence. */
export function score(n: NationNo): number {
  const nation = europeanNation(n);
  if (!nation) return 0;
  let s = 5 * nation.fathers.length + Math.floor(nation.gold / 1000) + Math.floor(solNation(n) * 50);
  for (const c of nCols(n)) {
    for (const p of c.p) s += p.prof === 'criminal' || p.prof === 'servant' ? 1 : UNSKILLED.includes(p.prof) ? 2 : 4;
  }
  if (nation.free) s += 200 + Math.max(0, Math.round((700 - nation.free) / 2));
  return s;
}
