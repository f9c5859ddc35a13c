// A colony's turn: production alone and the whole turn per colony (median over many
// generated colonies), and the governor for colonies of 4, 12 and 24 colonists.
import { BUILDINGS, NG, TRAIN, type ProfId } from '../../page/rules/index';
import {
  G, addUnit, autoAssign, canFound, colonyTurn, foundColony, makeRng, newGame, produce, type Colony,
} from '../../page/engine/index';
import { fmt, median, quantile } from '../measure';

const PROFS: ProfId[] = ['free', 'free', 'servant', 'criminal', ...(Object.keys(TRAIN) as ProfId[])];
const REPEAT = 200;

function colonies(seed: number, count: number): Colony[] {
  newGame({ seed });
  const rnd = makeRng({ s: seed });
  for (let tries = 0; tries < 20000 && G.colonies.length < count; tries++) {
    const x = rnd.int(0, G.map.W - 1);
    const y = rnd.int(0, G.map.H - 1);
    if (!canFound(x, y, 0)) continue;
    const c = foundColony(addUnit(rnd.int(0, 3), 'colonist', x, y, { prof: rnd.pick(PROFS)! }))!;
    const size = rnd.int(1, 16);
    for (let k = 1; k < size; k++) c.p.push({ prof: rnd.pick(PROFS)!, job: null, tile: null });
    for (let g = 0; g < NG; g++) c.s[g] = rnd() < 0.5 ? 0 : rnd() * 200;
    for (const b of BUILDINGS) if (rnd() < 0.4) c.b[b.id] = rnd.int(1, b.lv.length);
    c.q = ['docks', 'school', 'press'];
    c.auto = 1;
    autoAssign(c);
  }
  return G.colonies;
}

// Microseconds per call of fn on each colony, measured over a batch of calls.
function perColony(cols: readonly Colony[], fn: (c: Colony) => unknown): number[] {
  return cols.map((c) => {
    const t = performance.now();
    for (let k = 0; k < REPEAT; k++) fn(c);
    G.news.length = 0;
    return ((performance.now() - t) / REPEAT) * 1000;
  });
}

export default {
  name: 'kolonie',
  run() {
    const cols = colonies(11, 60);
    const size = median(cols.map((c) => c.p.length));
    perColony(cols, produce);
    const made = perColony(cols, produce);
    console.log(`produce über ${cols.length} Kolonien (Median ${size} Siedler): Median ${fmt(median(made), 1)} µs, ` +
      `90 % ${fmt(quantile(made, 0.9), 1)} µs`);
    const turns = perColony(cols, colonyTurn);
    console.log(`colonyTurn: Median ${fmt(median(turns), 1)} µs, 90 % ${fmt(quantile(turns, 0.9), 1)} µs`);
    for (const n of [4, 12, 24]) {
      const sized = colonies(23, 30).map((c) => {
        while (c.p.length < n) c.p.push({ prof: 'free', job: null, tile: null });
        c.p.length = n;
        return c;
      });
      const assign = perColony(sized, autoAssign);
      console.log(`autoAssign mit ${n} Siedlern: Median ${fmt(median(assign), 1)} µs, 90 % ${fmt(quantile(assign, 0.9), 1)} µs`);
    }
  },
};
