// The tribes' turn with every tribe at war with two nations, each nation holding a few
// colonies near the villages: median and worst time of tribesTurn over many turns.
import {
  G, addUnit, canFound, foundColony, joinColony, makeRng, newGame, tribesTurn,
} from '../../page/engine/index';
import { fmt, median } from '../measure';

const TURNS = 150;
const SEEDS = [5, 17, 29];

/** Colonies of every nation beside random villages; every tribe met by all and at war with two. */
function warWorld(seed: number): void {
  newGame({ seed });
  const rnd = makeRng({ s: seed });
  for (let tries = 0; tries < 4000 && G.colonies.length < 24; tries++) {
    const v = rnd.pick(G.villages)!;
    const x = v.x + rnd.int(-4, 4);
    const y = v.y + rnd.int(-4, 4);
    if (!canFound(x, y)) continue;
    const n = G.colonies.length % 4;
    const c = foundColony(addUnit(n, 'colonist', x, y))!;
    for (let k = 0; k < 3; k++) joinColony(addUnit(n, 'colonist', x, y), c);
  }
  for (const nation of G.nations) {
    nation.tribe.forEach((s, k) => {
      s.met = 1;
      // Tribe k fights nations k mod 4 and (k + 1) mod 4, too angry to make peace.
      if (nation.i === k % 4 || nation.i === (k + 1) % 4) Object.assign(s, { war: 1, warAge: 0, anger: 95 });
    });
  }
}

export default {
  name: 'stämme',
  run() {
    const times: number[] = [];
    let units = 0;
    for (const seed of SEEDS) {
      warWorld(seed);
      for (let t = 0; t < TURNS; t++) {
        G.turn += 1;
        G.news.length = 0;
        const start = performance.now();
        tribesTurn();
        times.push(performance.now() - start);
      }
      units += Object.values(G.units).filter((u) => u.n >= 4 && u.n < 12).length;
    }
    console.log(`tribesTurn, jeder Stamm im Krieg mit zwei Nationen, ${SEEDS.length} Spiele × ${TURNS} Runden ` +
      `(am Ende im Mittel ${Math.round(units / SEEDS.length)} Krieger): Median ${fmt(median(times), 2)} ms, ` +
      `schlechteste ${fmt(Math.max(...times), 2)} ms`);
  },
};
