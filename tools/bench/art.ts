// The procedural art in headless Chromium: how long one figure, settlement and icon
// takes to draw straight into a canvas (as the map view does each frame), what a first
// cached picture costs, and how fast a cached picture address comes back.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { buildPage, ROOT } from '../page-build';
import { fmt } from '../measure';

export default {
  name: 'grafik',
  async run() {
    writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
    const page = await openChromium({ noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const art = window.SV.art;
        const c = document.createElement('canvas');
        c.width = c.height = 256;
        const ctx = c.getContext('2d')!;
        const out: [string, number][] = [];
        const n = 400;
        const cases: [string, number][] = [
          ['Siedler', 0], ['Dragoner', 1], ['Königliche Infanterie', 2], ['Linienschiff', 3], ['Artillerie', 4],
          ['Kolonie, 14 Siedler, Fort', 5], ['Dorf, Hauptort mit Mission', 6], ['Symbol 32 px', 7], ['Porträt 64 px', 8],
        ];
        for (const [name, k] of cases) {
          const t = performance.now();
          for (let i = 0; i < n; i++) {
            if (k === 0) art.figure(ctx, { t: 'colonist', n: i % 4 }, 128, 200, 64);
            else if (k === 1) art.figure(ctx, { t: 'dragoon', n: i % 4 }, 128, 200, 64);
            else if (k === 2) art.figure(ctx, { t: 'regular', n: 12 }, 128, 200, 64);
            else if (k === 3) art.figure(ctx, { t: 'manowar', n: 12 }, 128, 200, 64);
            else if (k === 4) art.figure(ctx, { t: 'artillery', n: 1, dmg: 1 }, 128, 200, 64);
            else if (k === 5) art.colonyArt(ctx, { id: i, p: new Array(14), b: { fort: 2, church: 1 } }, 128, 128, 96, i % 4);
            else if (k === 6) art.villageArt(ctx, { tribe: i % 8, cap: 1, mission: { n: 0 } }, 128, 128, 96);
            else if (k === 7) art.icon(ctx, 'cloth', 128, 128, 32);
            else art.drawPortrait(ctx, 'weaver', 64);
          }
          ctx.getImageData(0, 0, 1, 1);
          out.push([name, ((performance.now() - t) * 1000) / n]);
        }
        let t = performance.now();
        const types = Object.keys(window.SV.D.UNITS);
        for (let nation = 0; nation < 4; nation++) for (const type of types) art.unitURL({ t: type, n: nation }, 72);
        const firstUnits = ((performance.now() - t) * 1000) / (4 * types.length);
        t = performance.now();
        const keys = Object.keys(art.ICONS);
        for (const key of keys) art.iconURL(key, 48);
        const firstIcons = ((performance.now() - t) * 1000) / keys.length;
        t = performance.now();
        const m = 200000;
        let len = 0;
        for (let i = 0; i < m; i++) len += art.unitURL({ t: types[i % types.length]!, n: i % 4 }, 72).length;
        const cached = ((performance.now() - t) * 1000) / m;
        return { out, firstUnits, firstIcons, cached, len };
      });
      for (const [name, us] of r.out) console.log(`${name}: ${fmt(us, 1)} µs je Zeichnung`);
      console.log(`erstes Einheitenbild 72 px (zeichnen und PNG): ${fmt(r.firstUnits, 0)} µs`);
      console.log(`erstes Symbolbild 48 px (zeichnen und PNG): ${fmt(r.firstIcons, 0)} µs`);
      console.log(`Einheitenbild aus dem Speicher: ${fmt(r.cached, 2)} µs`);
    } finally {
      await page.close();
      await closeBrowsers();
    }
  },
};
