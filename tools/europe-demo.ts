// The Europe demonstration of the game tool: the first nation's emigrants and home-port
// prices at the game's pace, then its first ship's round trip: the crossing, the arrival,
// one emigrant recruited and one expert trained, boarding, the way back and the landing.
import { NATIONS, PROF, TRAIN, UNITS, type ProfId } from '../page/rules/index';
import {
  EUROPE_SELLS, boardDock, crossNeed, docked, nUnits, recruit, recruitCost, sailEurope, sailHome, shipCost, shipsArrive,
  train, trainCost, unitName, type Game, type Unit,
} from '../page/engine/index';

const num = (v: number, digits = 0): string => v.toLocaleString('de-DE', { maximumFractionDigits: digits });
const where = (u: Unit): string =>
  u.eu === 'to' ? `auf dem Weg nach Europa, noch ${u.eta} Runde(n)`
    : u.eu === 'from' ? `auf dem Rückweg, noch ${u.eta} Runde(n)`
      : u.eu === 'port' ? 'im Hafen' : `bei (${u.x}, ${u.y})`;

export function europeDemo(g: Game): string[] {
  const n = 0;
  const nation = g.nations[n]!;
  const home = NATIONS[n]!.home;
  const lines: string[] = [];
  const out = (s = ''): void => void lines.push(s);
  const news = (): void => {
    for (const e of g.news) out(`    Nachricht: ${e.text}`);
    g.news = [];
  };

  out(`${NATIONS[n]!.n} – Europa bei Tempo ${num(g.pace, 2)}, ${num(nation.gold)} Gold`);
  out(`  Auswanderer am Kai: ${nation.pool.map((p, k) => `${k} ${PROF[p]}`).join(', ')}`);
  out(`  Kreuze für den nächsten: ${num(crossNeed(n), 2)} (gesammelt ${num(nation.crosses, 2)})`);
  out(`  Anwerben kostet ${num(recruitCost(n))} Gold`);
  out('  Ausbildung:');
  const trades = Object.keys(TRAIN) as ProfId[];
  for (const p of trades) out(`    ${PROF[p].padEnd(24)} ${num(trainCost(p)).padStart(6)} Gold`);
  out('  Kauf:');
  for (const t of EUROPE_SELLS) out(`    ${UNITS[t].n.padEnd(24)} ${num(shipCost(n, t)).padStart(6)} Gold`);

  const ship = nUnits(n).find((u) => UNITS[u.t].sea && !u.eu);
  if (!ship) return [...lines, '', 'Kein Schiff auf der Karte.'];
  g.news = [];
  out();
  out(`Überfahrt: ${unitName(ship)} #${ship.id} ${where(ship)}, an Bord ${ship.pax?.length ?? 0} Einheit(en)`);
  out(`  in See nach ${home}: ${sailEurope(ship) ? where(ship) : 'abgelehnt'}`);
  let turn = 0;
  while (ship.eu === 'to' && turn < 10) {
    shipsArrive(n);
    out(`  Runde ${++turn}: ${where(ship)}`);
    news();
  }
  out(`  am Kai: ${docked(n).map(unitName).join(', ') || 'niemand'}`);

  const cost = recruitCost(n);
  const recruited = recruit(n, 0);
  out(`  angeworben für ${num(cost)} Gold: ${recruited ? unitName(recruited) : 'abgelehnt'}; ` +
    `Auswanderer jetzt ${nation.pool.map((p) => PROF[p]).join(', ')}`);
  const cheapest = [...trades].sort((a, b) => trainCost(a) - trainCost(b))[0]!;
  const cheap = trainCost(cheapest);
  const trained = train(n, cheapest);
  out(`  ausgebildet für ${num(cheap)} Gold: ${trained ? unitName(trained) : 'abgelehnt (zu wenig Gold)'}; ` +
    `noch ${num(nation.gold)} Gold`);
  for (const u of docked(n)) out(`  ${unitName(u)} ${boardDock(u, ship) ? 'geht an Bord' : 'bleibt am Kai (kein Platz)'}`);

  out(`  zurück in die Neue Welt: ${sailHome(ship) ? where(ship) : 'abgelehnt'}`);
  while (ship.eu === 'from' && turn < 20) {
    shipsArrive(n);
    out(`  Runde ${++turn}: ${where(ship)}`);
    news();
  }
  const aboard = (ship.pax ?? []).map((id) => g.units[id]!);
  out(`  gelandet ${where(ship)} (Rückkehrpunkt ${ship.ret ? `(${ship.ret.x}, ${ship.ret.y})` : '–'}), ` +
    `Züge ${num(ship.mv / 3, 1)}, an Bord: ${aboard.map((u) => `${unitName(u)} bei (${u.x}, ${u.y})`).join(', ')}`);
  return lines;
}
