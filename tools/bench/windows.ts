// The big windows rebuilt whole, as after every click, on a late game in headless
// Chromium: the home port with ships, cargo and people, the congress, and each overview
// tab. Per window the median and the longest of 50 rebuilds, HTML and layout together;
// a rebuild should stay within one frame (16,7 ms).
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { fmt } from '../measure';
import { buildPage, ROOT } from '../page-build';

const TURNS = 110;
const REBUILDS = 50;
const FRAME_MS = 1000 / 60;

export default {
  name: 'fenster',
  async run() {
    writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
    const page = await openChromium({ noWebGL2: true, width: 1440, height: 900 });
    try {
      const r = await page.evaluate(({ turns, n }) => {
        const { A, C, D, U } = window.SV;
        U.hooks.newGame?.({ seed: 7, slot: 1 });
        C.G.human = -1;
        for (let k = 0; k < turns; k++) C.endOfTurn({ computers: A.computerTurns });
        C.G.human = 0;
        C.G.nations[0]!.met = [0, 1, 1, 1];
        // A busy port: two loaded ships, one at sea, and people on the quay.
        for (const t of ['galleon', 'merchantman'] as const) {
          const ship = C.dockUnit(0, 'free', t);
          ship.hold = [{ g: D.GI.furs, q: 100 }, { g: D.GI.sugar, q: 70 }];
        }
        C.dockUnit(0, 'free', 'caravel').eu = 'to';
        for (const p of ['free', 'soldier', 'statesman', 'pioneer'] as const) C.dockUnit(0, p);
        // No named helpers in here: the tool's compiler would wrap them in a function the page lacks.
        const builds: [string, () => void][] = [['Europa', U.europeScreen], ['Kongress', U.congress]];
        for (const tab of ['cols', 'goods', 'units', 'rank']) {
          builds.push([`Übersicht ${tab}`, () => {
            U.ui.tab = tab;
            U.overview();
          }]);
        }
        const out: Record<string, { median: number; max: number }> = {};
        for (const [name, build] of builds) {
          const t: number[] = [];
          for (let k = 0; k < n; k++) {
            const t0 = performance.now();
            build();
            void document.getElementById('veil')!.offsetHeight;
            t.push(performance.now() - t0);
          }
          t.sort((a, b) => a - b);
          out[name] = { median: t[Math.floor(n / 2)]!, max: t[n - 1]! };
        }
        U.close();
        return { out, colonies: C.nCols(0).length, units: C.nUnits(0).length, turn: C.G.turn };
      }, { turns: TURNS, n: REBUILDS });
      console.log(`spätes Spiel nach ${r.turn} Runden: ${r.colonies} Kolonien, ${r.units} Einheiten des Spielers; ${REBUILDS} Neuaufbauten je Fenster`);
      for (const [name, t] of Object.entries(r.out)) {
        const verdict = t.median < FRAME_MS ? 'unter einem Bild' : 'LÄNGER als ein Bild';
        console.log(`${name}: Median ${fmt(t.median, 2)} ms, längster ${fmt(t.max, 2)} ms (${verdict})`);
      }
    } finally {
      await page.close();
      await closeBrowsers();
    }
  },
};
