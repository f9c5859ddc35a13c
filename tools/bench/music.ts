// The music's page-thread cost in headless Chromium: `tick` per call (median, worst, and
// worst once the instrument buffers are made) with the audio nodes made per bar, for every
// piece at intensity 1; and `judge` + `direct` on a late game, at peace and at war.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { fmt, median, quantile, worst } from '../measure';
import type { Take } from '../music-page';
import '../node-worker';
import { buildPage, ROOT } from '../page-build';
import { pageScript, runInPage } from '../page-script';

const { PIECE_IDS } = await import('../../page/sound/index');
const SECONDS = 40;
const ms3 = (v: number[]): string => `${fmt(median(v), 2)}/${fmt(quantile(v, 0.99), 2)}/${fmt(worst(v), 2)} ms`;
const RATE = 44100;

export default {
  name: 'music',
  async run() {
    writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
    const page = await openChromium({ initScript: 'window.__name = (f) => f;' });
    try {
      // Kept on window: a strict bundle's own names end with its evaluation.
      await runInPage(page, await pageScript('music-page.ts', '__music'), 'void (window.__music = __music)');
      const rows: { id: string; med: number; max: number; at: number; warm: number; perBar: number }[] = [];
      for (const id of PIECE_IDS) {
        const r = await runInPage<Take>(page, '', `__music.take([{ at: 0, piece: '${id}', int: 1 }], ${SECONDS}, ${RATE}, false)`);
        // Ticks are 110 ms apart: those after the first 10 s find every buffer of the piece made.
        const later = r.ticks.slice(Math.ceil(10 / 0.11));
        const top = r.ticks.indexOf(worst(r.ticks));
        rows.push({ id, med: median(r.barTicks), max: worst(r.ticks), at: top * 0.11, warm: worst(later), perBar: r.nodes / Math.max(1, r.bars) });
      }
      rows.sort((a, b) => b.perBar - a.perBar);
      console.log(`tick bei Intensität 1, ${SECONDS} s je Stück, ${fmt(RATE)} Hz (Ziel: nie über 5 ms):`);
      console.log('  Stück        Knoten/Takt  Median*  schlechtester (bei s)  nach 10 s');
      for (const r of rows) {
        console.log(
          `  ${r.id.padEnd(12)} ${fmt(r.perBar, 0).padStart(11)}  ${fmt(r.med, 2).padStart(7)}  ${fmt(r.max, 2).padStart(13)} (${fmt(r.at, 1).padStart(4)})  ${fmt(r.warm, 2).padStart(8)} ms`,
        );
      }
      console.log('  * Median der Aufrufe, die einen Takt planen; die Uhr der Seite misst auf 0,1 ms genau');
      console.log(`tick auf einem laufenden AudioContext (stumm, Uhr von Hand weitergestellt, Puffer fertig), ${SECONDS} s je Stück:`);
      for (const id of rows.slice(0, 4).map((r) => r.id)) {
        const r = await runInPage<{ ticks: number[]; barTicks: number[] }>(page, '', `__music.live('${id}', 1, ${SECONDS})`);
        console.log(`  ${id.padEnd(12)} Takt-Aufrufe Median ${fmt(median(r.barTicks), 2)} ms, 99 % ${fmt(quantile(r.barTicks, 0.99), 2)} ms, schlechtester ${fmt(worst(r.ticks), 2)} ms`);
      }
      for (const war of [false, true]) {
        const made = await runInPage<{ colonies: number; units: number }>(page, '', `__music.lateGame(${war})`);
        const d = await runInPage<{ judge: number[]; direct: number[] }>(page, '', '__music.direction(400)');
        console.log(
          `judge + direct, spätes Spiel ${war ? 'im Krieg' : 'im Frieden'} (${made.colonies} Kolonien, ${made.units} Einheiten), 400 Aufrufe: ` +
          `judge ${ms3(d.judge)}, direct ${ms3(d.direct)} (Median/99 %/schlechtester, der erste Aufruf übersetzt den Code; Ziel direct unter 1 ms)`,
        );
      }
    } finally {
      await page.close();
      await closeBrowsers();
    }
  },
};
