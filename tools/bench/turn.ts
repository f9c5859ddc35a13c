// The end of the player's turn over 300 turns of the sim's opening game at pace 1, for
// four seeds: median, 95th percentile and maximum, and each step's share of the time.
import { fmt, median, quantile } from '../measure';
import { simGame, simTurn } from '../sim-turn';

const SEEDS = [1, 2, 3, 4];
const TURNS = 300;
// The steps in the order the end of turn runs them.
const STEPS: Record<string, string> = {
  orders: 'Befehle des Spielers',
  computers: 'Computernationen',
  advance: 'Kalender, Stämme, Königskriege',
  start: 'Rundenbeginn des Spielers',
  after: 'Befehle danach',
};

export default {
  name: 'rundenende',
  run() {
    const totals: number[] = [];
    const share: Record<string, number> = {};
    for (const seed of SEEDS) {
      simGame(seed);
      for (let t = 0; t < TURNS; t++) {
        const ms = simTurn();
        let sum = 0;
        for (const [step, v] of Object.entries(ms)) {
          share[step] = (share[step] ?? 0) + v;
          sum += v;
        }
        totals.push(sum);
      }
    }
    const all = totals.reduce((a, b) => a + b, 0);
    console.log(`Rundenende, ${SEEDS.length} Spiele × ${TURNS} Runden (Tempo 1, feste Eröffnung): ` +
      `Median ${fmt(median(totals), 2)} ms, 95 % ${fmt(quantile(totals, 0.95), 2)} ms, höchstens ${fmt(Math.max(...totals), 2)} ms`);
    for (const [step, label] of Object.entries(STEPS)) {
      console.log(`  ${label.padEnd(32)} ${fmt((100 * (share[step] ?? 0)) / all, 1)} %`);
    }
  },
};
