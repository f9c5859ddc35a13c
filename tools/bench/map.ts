// Time of generateMap per land type and mass over many seeds, and the attempts it needs.
import { LANDMASS, LANDTYPES } from '../../page/rules/index';
import { ATTEMPT_STEP, generateMap } from '../../page/world/index';
import { fmt, median, quantile, timings, worst } from '../measure';

const SEEDS = 200;

export default {
  name: 'karte',
  run() {
    // Warm the engine up so the first land type does not pay for compilation.
    for (let s = 0; s < 20; s++) generateMap(s);
    const all: number[] = [];
    console.log('Landform         Masse   Median ms   90 % ms   Schlechteste ms   Versuche (Mittel / max)');
    for (const { id } of LANDTYPES) {
      for (let mass = 0; mass < LANDMASS.length; mass++) {
        let attempts = 0;
        let most = 0;
        const times = timings(SEEDS, (i) => {
          const seed = 1000 + i * 37;
          const a = (generateMap(seed, id, mass).seed - seed) / ATTEMPT_STEP + 1;
          attempts += a;
          most = Math.max(most, a);
        });
        all.push(...times);
        console.log(
          `${id.padEnd(16)} ${String(mass).padStart(5)} ${fmt(median(times), 2).padStart(11)} ${fmt(quantile(times, 0.9), 2).padStart(9)}` +
            ` ${fmt(worst(times), 2).padStart(17)}   ${fmt(attempts / SEEDS, 2)} / ${most}`,
        );
      }
    }
    console.log(`Alle ${all.length} Karten: Median ${fmt(median(all), 2)} ms, schlechteste ${fmt(worst(all), 2)} ms`);
  },
};
