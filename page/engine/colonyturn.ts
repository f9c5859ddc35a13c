// One turn of a colony: production applied to the store, bells and crosses to the
// nation, rebels, starvation and growth, construction, teaching, the market's sales,
// spoilage, and the news of it.
import { GI, GOODS, NG, PROF, SKILL_LEVEL, goodVerb, type ProfId } from '../rules/index';
import { libCap, sol, storeCap } from './colony';
import { advanceConstruction } from './construction';
import { reassign } from './governor';
import { boycotted, sell } from './market';
import { advantage, atWarWithKing, europeanNation } from './nations';
import { produce } from './production';
import { foodNeed, has, isHuman, note, pc } from './queries';
import { G } from './state';
import type { Colonist, Colony } from './types';

const FOOD = GI.food;
const MOST_COLONISTS = 32;
// A store the market leaves alone by default: what the colony needs for itself.
const KEPT: readonly number[] = (['lumber', 'ore', 'tools', 'muskets', 'horses', 'trade'] as const).map((g) => GI[g]);
// Who learns first: the least skilled.
const STUDENTS: readonly ProfId[] = ['free', 'servant', 'criminal'];
const LEARNED: Readonly<Partial<Record<ProfId, ProfId>>> = { criminal: 'servant', servant: 'free' };
// Rounding noise of fractional stores is not a debt.
const DUST = 1e-9;

export function colonyTurn(c: Colony): void {
  const p = produce(c);
  const before = sol(c);
  const n = c.n;
  const nation = europeanNation(n);
  if (nation) {
    nation.bells += p.bells;
    // The turn's bells are kept apart too: in a war with the king they win foreign recognition.
    if (nation.tb?.t !== G.turn) nation.tb = { t: G.turn, b: 0 };
    nation.tb.b += p.bells;
    nation.crosses += p.crosses * advantage(n).crosses;
  }
  c.lib = Math.min(libCap(c), Math.max(0, c.lib + (0.5 * p.bells - 0.14 * c.p.length) / pc()));
  for (let g = 0; g < NG; g++) {
    const v = (c.s[g] ?? 0) + p.net[g]!;
    c.s[g] = g !== FOOD && v < 0 && v > -DUST ? 0 : v;
  }
  c.ham += p.hammers;
  c.p.forEach((q, k) => {
    q.y = p.y[k] ?? 0;
  });
  const governed = c.auto > 0 || !isHuman(n);

  if (c.s[FOOD]! < 0) {
    c.s[FOOD] = 0;
    if (c.p.length > 1) {
      c.p.pop();
      note(n, 'bad', `${c.name}: Ein Siedler ist verhungert.`, c.x, c.y);
      reassign(c);
    }
  } else if (p.net[FOOD]! < 0 && c.s[FOOD]! < -3 * p.net[FOOD]!) {
    note(n, 'warn', `${c.name}: Die Nahrung reicht keine 3 Runden mehr.`, c.x, c.y);
    if (governed) reassign(c, true);
  }

  if (c.s[FOOD]! >= foodNeed() && c.p.length < MOST_COLONISTS) {
    c.s[FOOD]! -= foodNeed();
    c.p.push({ prof: 'free', job: null, tile: null });
    note(n, 'colony', `${c.name}: Ein neuer Siedler ist herangewachsen.`, c.x, c.y);
    reassign(c, true);
  }

  advanceConstruction(c);
  teach(c, p.teach);
  sellAndSpoil(c);

  if (has(n, 'bovanne') && c.p.length >= 3 && !((c.b.fort ?? 0) > 0)) c.b.fort = 1;
  const after = sol(c);
  for (const t of [0.5, 1]) {
    if (before < t && after >= t) {
      note(n, 'good', `${c.name}: ${t * 100} % stehen hinter der Freiheitsbewegung, alle arbeiten besser.`, c.x, c.y);
    }
  }
}

// Each teacher whose trade the school is good enough for counts a turn; when the course
// is over, the least skilled colonist rises one step, a free colonist to the teacher's trade.
function teach(c: Colony, teachers: readonly Colonist[]): void {
  const school = c.b.school ?? 0;
  for (const t of teachers) {
    const level = SKILL_LEVEL[t.prof];
    // A teacher who starved this turn teaches no more.
    if (level === undefined || level > school || !c.p.includes(t)) continue;
    t.tt = (t.tt ?? 0) + 1;
    if (t.tt < Math.max(2, (2 + 2 * level) * pc())) continue;
    t.tt = 0;
    let student: Colonist | undefined;
    for (const prof of STUDENTS) {
      student = c.p.find((q) => q !== t && q.prof === prof);
      if (student) break;
    }
    if (!student) continue;
    student.prof = LEARNED[student.prof] ?? t.prof;
    note(c.n, 'colony', `${c.name}: Ausbildung beendet – ${PROF[student.prof]}.`, c.x, c.y);
    reassign(c);
  }
}

// The colony's market sells surpluses down to a quarter of the store; whatever is still
// above the limit spoils. Food keeps without limit.
function sellAndSpoil(c: Colony): void {
  const limit = storeCap(c);
  const n = c.n;
  const nation = europeanNation(n);
  const market = c.b.market ?? 0;
  const hamvik = has(n, 'hamvik');
  const sells = !!nation && market > 0 && (hamvik || market >= 2) && (!atWarWithKing(n) || hamvik);
  for (let g = 1; g < NG; g++) {
    const allow = c.sellOn[g];
    const permitted = allow === undefined ? !KEPT.includes(g) : allow !== 0;
    if (sells && permitted && c.s[g]! > limit / 2 && !boycotted(n, g)) {
      const amount = Math.floor(c.s[g]! - limit / 4);
      sell(n, g, amount, 0.5);
      c.s[g]! -= amount;
    }
    if (c.s[g]! > limit) {
      const lost = c.s[g]! - limit;
      c.s[g] = limit;
      if (lost > 2 && G.turn % 4 === 0) {
        note(n, 'warn', `${c.name}: Das Lager ist voll, ${GOODS[g]!.n} ${goodVerb(g, 'verdirbt', 'verderben')}.`, c.x, c.y);
      }
    }
  }
}
