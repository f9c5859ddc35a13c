// The colony screen and the side panel in headless Chromium: the whole screen rebuilt
// after a placement for colonies of 4 and 20 colonists, and the side panel for a loaded
// ship (median and longest of 50, layout included). Also counts how often the land ring
// was drawn over those rebuilds: once, since the land did not change.
import { existsSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium, type OpenPage } from '../../e2e/launch';
import { fmt } from '../measure';
import { buildPage, ROOT } from '../page-build';
import { colonyScene } from '../screens-colony';

const RUNS = 50;

interface Figures {
  median: number;
  max: number;
  rings: number;
}

async function rebuild(page: OpenPage, people: number): Promise<Figures> {
  const id = await colonyScene(page, { people, all: people > 4, ship: true });
  return page.evaluate(({ id, runs }) => {
    const { C, U } = window.SV;
    const c = C.G.colonies.find((k) => k.id === id)!;
    U.colony(c);
    const p = c.p[0]!;
    const spots = C.tilesOf(c).filter((t) => C.tileFree(c, t.k, p)).map((t) => t.k);
    const times: number[] = [];
    const rings = new Set<Element>();
    for (let k = 0; k < runs; k++) {
      const t = performance.now();
      U.placeAt(c, p, { tile: spots[k % spots.length]! });
      U.colony(c);
      void document.getElementById('veil')!.offsetHeight;
      times.push(performance.now() - t);
      const ring = document.querySelector('.ringpic');
      if (ring) rings.add(ring);
    }
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(times.length / 2)]!, max: times[times.length - 1]!, rings: rings.size };
  }, { id, runs: RUNS });
}

async function panel(page: OpenPage): Promise<Figures> {
  await colonyScene(page, { unit: 'merchantman' });
  return page.evaluate((runs) => {
    const { U } = window.SV;
    const times: number[] = [];
    for (let k = 0; k < runs; k++) {
      const t = performance.now();
      U.side();
      void document.getElementById('unit')!.offsetHeight;
      times.push(performance.now() - t);
    }
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(times.length / 2)]!, max: times[times.length - 1]!, rings: 0 };
  }, RUNS);
}

const ms = (v: number): string => `${fmt(v, 2)} ms`;

export default {
  name: 'kolonieschirm',
  async run() {
    const file = resolve(ROOT, 'build', 'spiel.html');
    if (!existsSync(file)) writeFileSync(file, await buildPage({ minify: true }));
    try {
      for (const people of [4, 20]) {
        const page = await openChromium({ noWebGL2: true, width: 1440, height: 900 });
        try {
          const f = await rebuild(page, people);
          console.log(`Kolonieschirm nach einer Platzierung, ${people} Siedler: Median ${ms(f.median)}, längstes ${ms(f.max)} (${RUNS}×), Landring ${f.rings}× gezeichnet`);
        } finally {
          await page.close();
        }
      }
      const page = await openChromium({ noWebGL2: true, width: 1440, height: 900 });
      try {
        const f = await panel(page);
        console.log(`Seitenleiste für ein beladenes Schiff: Median ${ms(f.median)}, längstes ${ms(f.max)} (${RUNS}×); Ziel unter 16,7 ms`);
      } finally {
        await page.close();
      }
    } finally {
      await closeBrowsers();
    }
  },
};
