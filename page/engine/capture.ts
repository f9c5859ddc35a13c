// Settlements that fall: a village destroyed and looted, a colony raided by warriors,
// captured by a European power or the crown, or taken back from the crown by its rebels.
import { BI, GOODS, LOOT_CAPITAL, LOOT_SWING, TRIBES, type BuildingId } from '../rules/index';
import { angerTribe } from './actions';
import type { FightRecord } from './attack';
import { autoAssign, reassign } from './governor';
import { warEnd, warWill } from './independence';
import { atWarWithKing, europeanNation, isEuropean, isKing, kingOf, tribeNation, tribeOf } from './nations';
import { formatWhole } from './names';
import { has, isHuman, nCols, note } from './queries';
import { G, R, unfileVillage, unitsAt } from './state';
import { moveUnit } from './step';
import { reveal } from './tiles';
import { cashTreasure } from './treasure';
import { addUnit, removeUnit } from './units';
import type { Colony, NationNo, Unit, Village } from './types';

// Buildings warriors cannot burn down: the town hall and carpenter every colony keeps, and the walls they failed to take.
const FIREPROOF: readonly string[] = ['hall', 'carpenter', 'fort'];

/** The gold of the treasure a destroyed village yields to nation n, in tens. */
export function lootValue(v: Village, n: NationNo): number {
  let loot = (TRIBES[v.tribe]?.loot ?? 0) * (1 + (2 * R() - 1) * LOOT_SWING);
  if (v.cap) loot *= LOOT_CAPITAL;
  if (has(n, 'pirezda')) loot *= 1.5;
  return Math.round(loot / 10) * 10;
}

/** The village falls: its treasure goes to the attacker, and a tribe without villages is gone. */
export function destroyVillage(att: Unit, v: Village, fight: FightRecord): void {
  const k = G.villages.indexOf(v);
  if (k >= 0) G.villages.splice(k, 1);
  unfileVillage(v);
  const loot = lootValue(v, att.n);
  const treasure = addUnit(att.n, 'treasure', v.x, v.y, { val: loot, mv: 0 });
  angerTribe(v.tribe, att.n, 25);
  fight.text += ` Das Dorf ist gefallen. Beute: ${formatWhole(loot)} Gold.`;
  fight.loot = loot;
  // The conquerors' father has the crown fetch the treasure at once, for the usual tax only.
  if (has(att.n, 'pirezda')) cashTreasure(treasure);
  if (G.villages.some((w) => w.tribe === v.tribe)) return;
  const nation = tribeNation(v.tribe);
  for (const u of Object.values(G.units)) if (u.n === nation) removeUnit(u);
  note('all', 'event', `Der Stamm der ${TRIBES[v.tribe]!.n} ist untergegangen.`);
}

/** Warriors raid the colony: goods, gold, a settler's life or a building; then they go home. */
export function raidColony(raider: Unit, c: Colony, fight: FightRecord): void {
  const i = R();
  const owner = europeanNation(c.n);
  if (i < 0.4) {
    let g = 0;
    for (let k = 1; k < c.s.length; k++) if ((c.s[k] ?? 0) > (c.s[g] ?? 0)) g = k;
    const amount = Math.floor((c.s[g] ?? 0) / 2);
    // An empty store has nothing to lose; no news of nought robbed.
    if (amount > 0) {
      c.s[g]! -= amount;
      fight.text += ` ${amount} ${GOODS[g]!.n} wurden geraubt.`;
    }
  } else if (i < 0.6) {
    const gold = Math.min(owner?.gold ?? 0, R.int(5, 15) * 10);
    if (owner) owner.gold -= gold;
    fight.text += ` ${gold} Gold wurden geraubt.`;
  } else if (i < 0.85 && c.p.length > 1) {
    c.p.pop();
    fight.text += ' Ein Siedler kam ums Leben.';
  } else {
    const built = Object.keys(c.b).filter((id) => (c.b[id] ?? 0) > 0 && !FIREPROOF.includes(id)) as BuildingId[];
    // Nothing to burn means nothing to choose: no draw is spent on it.
    const id = built.length > 0 ? R.pick(built) : undefined;
    if (id !== undefined) {
      const level = c.b[id]!;
      fight.text += ` „${BI[id].lv[level - 1]?.n ?? BI[id].n}“ ist abgebrannt.`;
      if (level > 1) c.b[id] = level - 1;
      else delete c.b[id];
    }
  }
  angerTribe(tribeOf(raider.n), c.n, -18);
  removeUnit(raider);
  reassign(c);
}

/** The colony's tile is cleared of everyone but the newcomers. */
function clearTile(c: Colony, keep: NationNo): void {
  for (const u of [...unitsAt(c.x, c.y)]) if (u.n !== keep) removeUnit(u);
}

/**
 * The attacker takes the colony. The loser pays a share of its treasury; the crown keeps
 * the colony as it was and remembers whose it was, anyone else takes it over as plunder.
 */
export function captureColony(att: Unit, c: Colony, fight: FightRecord): void {
  fight.text += ` ${c.name} ist gefallen.`;
  fight.captured = c.id;
  const loser = c.n;
  clearTile(c, att.n);
  const lost = europeanNation(loser);
  let share = 0;
  if (lost) {
    share = Math.floor(lost.gold * Math.min(0.5, 1 / Math.max(1, nCols(loser).length)));
    lost.gold -= share;
  }
  c.n = att.n;
  if (isKing(att.n)) {
    c.held = loser;
  } else {
    // The crown's claim ends with its hold on the colony.
    delete c.held;
    const won = europeanNation(att.n);
    if (won) won.gold += share;
    c.lib *= 0.4;
    c.q = [];
    if (!isHuman(att.n)) c.auto = 1;
  }
  moveUnit(att, c.x, c.y, 0);
  if (isEuropean(att.n)) {
    autoAssign(c);
    reveal(att.n, c.x, c.y, 2);
  }
  if (isKing(att.n)) warWill(kingOf(att.n), 4);
  if (atWarWithKing(loser)) warEnd(loser);
}

/**
 * A nation's unit takes back its own colony from the crown: the colony is its own again
 * with its rebels and plans as they were, and the king's will to fight on falls.
 * Refused (false) unless the crown holds that colony taken from this nation.
 */
export function liberate(u: Unit, c: Colony): boolean {
  if (!isKing(c.n) || c.held !== u.n || u.dead) return false;
  clearTile(c, u.n);
  c.n = u.n;
  delete c.held;
  warWill(u.n, -6);
  moveUnit(u, c.x, c.y, 0);
  note(u.n, 'good', `${c.name} ist befreit!`, c.x, c.y);
  reassign(c);
  return true;
}
