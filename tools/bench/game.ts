// Time of a new game over many seeds (and the share of the map in it), binding a
// saved game, and tile yields per second.
import { JI } from '../../page/rules/index';
import { G, bind, generateMap, newGame, tileYield } from '../../page/engine/index';
import { fmt, median, quantile, rate, timings, worst } from '../measure';

const SEEDS = 100;
const FIELD_JOBS = Object.values(JI).filter((j) => j <= JI.fish);

export default {
  name: 'spiel',
  run() {
    for (let s = 0; s < 10; s++) newGame({ seed: s });
    const games = timings(SEEDS, (i) => newGame({ seed: 500 + i }));
    const maps = timings(SEEDS, (i) => generateMap(500 + i));
    console.log(
      `newGame über ${SEEDS} Startwerte: Median ${fmt(median(games), 2)} ms, 90 % ${fmt(quantile(games, 0.9), 2)} ms, ` +
        `schlechteste ${fmt(worst(games), 2)} ms`,
    );
    console.log(`  davon Karte (generateMap allein): Median ${fmt(median(maps), 2)} ms`);

    const saved = JSON.stringify(G);
    const loads = timings(50, () => bind(JSON.parse(saved)));
    console.log(`Spielstand ${fmt(saved.length / 1024)} KB: JSON lesen und bind, Median ${fmt(median(loads), 2)} ms`);

    let sink = 0;
    const tiles = G.map.W * G.map.H;
    const call = (k: number): void => {
      sink += tileYield(k % tiles, FIELD_JOBS[k % FIELD_JOBS.length]!, 'free', 0);
    };
    console.log(`tileYield: ${fmt(rate(call))} Aufrufe/s`);
    G.nations[0]!.fathers = ['tessaro', 'argallez', 'oskridge'];
    console.log(`tileYield mit drei Entdeckern im Kongress: ${fmt(rate(call))} Aufrufe/s`);
    if (sink < 0) console.log('');
  },
};
