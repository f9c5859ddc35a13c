// The independence demonstration of the game tool: the player's nation gets three
// colonies near its landing place (two harbours and one inland), 60 % behind the liberty
// movement and a few veterans, declares, and the war is played out turn by turn: the
// king's will, recognition and allies, landings, the blockade, captures and the end.
import { DIRS, idx, inb } from '../page/world/index';
import { GI, NATIONS, UNITS } from '../page/rules/index';
import {
  G, R, addColony, addUnit, attack, bestDefender, canFound, coastal, colonyName, colonyTurn, combat, crownOf, declare,
  kingsWar, libCap, maxMoves, nCols, nUnits, solNation, unitsAt, type Colony, type Game,
} from '../page/engine/index';
import { staff } from './crown-demo';

const num = (v: number, digits = 1): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits, minimumFractionDigits: digits });
const MAX_TURNS = 600;
// A rebel garrison only sallies out when the odds are clearly its own.
const SALLY = 0.6;

function sites(g: Game, n: number): { x: number; y: number; harbour: boolean }[] {
  const s = g.nations[n]!.start;
  const found: { x: number; y: number; harbour: boolean }[] = [];
  const want = (harbour: boolean): number => found.filter((f) => f.harbour === harbour).length;
  for (let r = 0; r < 30 && (want(true) < 2 || want(false) < 1); r++) {
    for (let y = s.y - r; y <= s.y + r; y++) {
      for (let x = s.x - r; x <= s.x + r; x++) {
        if (Math.max(Math.abs(x - s.x), Math.abs(y - s.y)) !== r || !canFound(x, y, n)) continue;
        if (found.some((f) => Math.max(Math.abs(f.x - x), Math.abs(f.y - y)) < 4)) continue;
        const harbour = coastal(x, y);
        const inland = DIRS.every(([dx, dy]) => inb(x + dx, y + dy) && G.map.w[idx(x + dx, y + dy)] === 0);
        if ((harbour && want(true) < 2) || (inland && want(false) < 1)) found.push({ x, y, harbour });
      }
    }
  }
  return found;
}

function build(g: Game): Colony[] {
  const n = g.human;
  const cols: Colony[] = [];
  for (const site of sites(g, n)) {
    const c = addColony(n, site.x, site.y, colonyName(n));
    staff(c, ['statesman', 'farmer', 'free', 'farmer', 'free']);
    c.lib = 0.6 * libCap(c);
    if (site.harbour) c.b.fort = 1;
    const guards = R.int(1, 4);
    for (let k = 0; k < guards; k++) addUnit(n, 'soldier', c.x, c.y, { prof: 'soldier', ord: 'fort' });
    if (site.harbour) addUnit(n, 'artillery', c.x, c.y, { ord: 'fort' });
    cols.push(c);
  }
  // Now and then a frigate already cruises on the nearest sea lane: a blockade from the start.
  const lane = nearestLane(g, g.nations[n]!.start.x, g.nations[n]!.start.y);
  if (lane && R() < 0.5) addUnit(n, 'frigate', lane.x, lane.y);
  return cols;
}

function nearestLane(g: Game, x0: number, y0: number): { x: number; y: number } | null {
  for (let r = 0; r < 12; r++) {
    for (let y = y0 - r; y <= y0 + r; y++) {
      for (let x = x0 - r; x <= x0 + r; x++) if (inb(x, y) && g.map.w[idx(x, y)] === 2) return { x, y };
    }
  }
  return null;
}

// Soldiers in a colony strike at a king's unit beside it when the odds are good.
function sally(n: number): void {
  for (const u of nUnits(n)) {
    if (u.dead || !UNITS[u.t].mil || UNITS[u.t].sea || u.in || u.eu) continue;
    u.mv = maxMoves(u);
    for (const [dx, dy] of DIRS) {
      const x = u.x + dx;
      const y = u.y + dy;
      if (!inb(x, y) || !unitsAt(x, y).some((v) => v.n === crownOf(n) && !UNITS[v.t].sea)) continue;
      const def = bestDefender(x, y, u);
      if (def && combat(u, def).p >= SALLY) attack(u, x, y);
      break;
    }
  }
}

export function independenceDemo(g: Game): string[] {
  const lines: string[] = [];
  const out = (s = ''): void => void lines.push(s);
  const n = g.human;
  const nation = g.nations[n]!;
  const cols = build(g);
  out(`Unabhängigkeitskrieg der ${NATIONS[n]!.adj}, Schwierigkeit ${g.diff}, Tempo ${g.pace.toLocaleString('de-DE')}`);
  for (const c of cols) {
    const guard = unitsAt(c.x, c.y).map((u) => UNITS[u.t].n).join(', ');
    out(`  ${c.name} (${c.x}, ${c.y}) ${coastal(c.x, c.y) ? 'Hafen' : 'im Inland'}, ${c.p.length} Siedler, Wache: ${guard}`);
  }
  out(`  Freiheitsbewegung ${Math.round(solNation(n) * 100)} %`);
  if (!declare(n)) return [...lines, 'Die Erklärung ist nicht möglich.'];
  const cont = nUnits(n).filter((u) => u.t === 'continental').length;
  out(`Die Unabhängigkeit ist erklärt (Runde ${g.turn}); ${cont} Trupps werden Kontinentalarmee.`);
  const k = nation.king;
  out(`  Der König hat ${k.inf} Infanterie, ${k.cav} Kavallerie, ${k.art} Artillerie, ${k.ships} Schiffe.`);

  for (let t = 0; t < MAX_TURNS && !g.over && nation.rev && !nation.free; t++) {
    g.news = [];
    const owners = new Map(nCols(n).concat(g.colonies.filter((c) => c.n === crownOf(n))).map((c) => [c, c.n]));
    for (const c of nCols(n)) {
      colonyTurn(c);
      c.s[GI.food] = Math.max(c.s[GI.food] ?? 0, 10);
    }
    sally(n);
    g.turn++;
    const known = new Set(nUnits(crownOf(n)).map((u) => u.id));
    kingsWar(n);
    const rev = nation.rev;
    const parts: string[] = [];
    if (rev) {
      parts.push(`Wille ${num(rev.will)}`, `Anerkennung ${Math.round(rev.rec)}/${260 + 340 * rev.ally.length}`);
      parts.push(`Verbündete ${rev.ally.map((a) => NATIONS[a]!.n).join(', ') || '–'}`, `Blockade ${num(rev.block)}`);
    }
    const landed = nUnits(crownOf(n)).filter((u) => !known.has(u.id) && !UNITS[u.t].sea);
    if (landed.length > 0) {
      const by = (t2: string): number => landed.filter((u) => u.t === t2).length;
      parts.push(`Welle ${rev?.wave ?? '?'}: ${by('regular')} Inf., ${by('cavalry')} Kav., ${by('artillery')} Art. gelandet`);
    }
    for (const e of g.news) {
      const id = (e.fight as { captured?: number } | undefined)?.captured;
      const c = id === undefined ? undefined : g.colonies.find((col) => col.id === id);
      if (c) parts.push(`${c.name} fällt an den König`);
    }
    for (const [c, before] of owners) {
      if (c.n === n && before !== n) parts.push(`${c.name} ${rev ? 'befreit' : 'kehrt zurück'}`);
    }
    for (const e of g.news) if (e.kind === 'good' && e.text.includes('erkennt uns an')) parts.push(e.text);
    const army = nation.king.inf + nation.king.cav + nation.king.art;
    parts.push(`Heimat ${army}, an Land ${nUnits(crownOf(n)).filter((u) => !UNITS[u.t].sea).length}, eigene Truppen ${nUnits(n).filter((u) => UNITS[u.t].mil && !UNITS[u.t].sea).length}`);
    out(`Runde ${g.turn}: ${parts.join(' · ')}`);
  }
  out();
  if (g.over) out(`Ende: ${g.over.win ? 'Sieg' : 'Niederlage'} – ${g.over.how}`);
  else out(`Nach ${MAX_TURNS} Runden dauert der Krieg noch an.`);
  return lines;
}
