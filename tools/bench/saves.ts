// Saving and loading a late game: an all-computer game played to its end in Node, then in
// headless Chromium the save (text of the game, written to local storage) and the load
// (read, parsed, checked field by field, bound), median and longest of 20, and the size.
// Goal: save and load together within 20 ms, the text within 300 KB.
import { G, serializeGame } from '../../page/engine/index';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { fmt, median, worst } from '../measure';
import { buildPage, ROOT } from '../page-build';
import { ended, simGame, simTurn } from '../sim-turn';
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { BenchSection } from '../bench';

const SEED = 7;
const RUNS = 20;

/** The saved text of an all-computer game at its end, with a seat for the player so it loads as a player's game. */
function lateSave(): { text: string; turn: number; year: number } {
  const g = simGame(SEED, { human: -1 });
  while (!ended(g)) simTurn();
  g.human = 0;
  return { text: serializeGame(G), turn: g.turn, year: g.year };
}

const section: BenchSection = {
  name: 'spielstand',
  async run() {
    const late = lateSave();
    const kb = Buffer.byteLength(late.text) / 1024;
    console.log(`Spiel: Seed ${SEED}, alle Nationen vom Computer, Runde ${late.turn} (${late.year}), ${fmt(kb, 0)} KB (Ziel ≤ 300 KB)`);
    writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
    const page = await openChromium({ noWebGL2: true });
    try {
      const t = await page.evaluate(({ text, runs }) => {
        const { C } = window.SV;
        const save: number[] = [];
        const load: number[] = [];
        let refused = 0;
        for (let k = 0; k < runs; k++) {
          let t0 = performance.now();
          const g: unknown = JSON.parse(k === 0 ? text : localStorage.getItem('solvanei-1')!);
          // bind checks every field before it makes the game live.
          if (!C.bind(g)) refused++;
          load.push(performance.now() - t0);
          t0 = performance.now();
          localStorage.setItem('solvanei-1', C.serializeGame(C.G));
          save.push(performance.now() - t0);
        }
        // The first load parsed the text handed in, not storage: timed again from storage.
        const t0 = performance.now();
        const again: unknown = JSON.parse(localStorage.getItem('solvanei-1')!);
        if (!C.bind(again)) refused++;
        load[0] = performance.now() - t0;
        return { save, load, refused };
      }, { text: late.text, runs: RUNS });
      const m = median(t.save) + median(t.load);
      console.log(`speichern (Text + localStorage): Median ${fmt(median(t.save), 1)} ms, längstes ${fmt(worst(t.save), 1)} ms`);
      console.log(`laden (lesen, parsen, prüfen, binden): Median ${fmt(median(t.load), 1)} ms, längstes ${fmt(worst(t.load), 1)} ms`);
      console.log(`zusammen: ${fmt(m, 1)} ms (Ziel ≤ 20 ms)${t.refused ? `, ABGELEHNT: ${t.refused}` : ''}`);
    } finally {
      await page.close();
      await closeBrowsers();
    }
  },
};

export default section;
