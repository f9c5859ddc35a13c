// The interface shell on a late game in headless Chromium: rebuilding the top bar and a
// large question window (median and longest of 50), and the end of turn from the click
// to the next unit or report (median of 20) beside the rules' own end of turn on the same
// game. Goals: rebuilds within a frame, the end of turn within the rules' figure + 50 ms.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../../e2e/launch';
import { fmt } from '../measure';
import { buildPage, ROOT } from '../page-build';

const TURNS = 150;
const REBUILDS = 50;
const ENDS = 20;

export default {
  name: 'oberfläche',
  async run() {
    writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
    const page = await openChromium({ noWebGL2: true, width: 1440, height: 900, initScript: `localStorage.setItem('solvanei-rundenende', '0')` });
    try {
      const save = await page.evaluate(({ turns }) => {
        const { A, C, U } = window.SV;
        U.hooks.newGame?.({ seed: 7, slot: 1 });
        C.G.human = -1;
        for (let k = 0; k < turns; k++) C.endOfTurn({ computers: A.computerTurns });
        C.G.human = 0;
        return C.serializeGame(C.G);
      }, { turns: TURNS });
      // No named helpers inside the page: the tool's compiler would wrap them in a function the page lacks.
      const rebuild = await page.evaluate(({ n }) => {
        const { U } = window.SV;
        const choices = Array.from({ length: 14 }, (_, i) => ({ t: `Wahl ${i + 1}: <b>Zucker</b> nach Jamestown`, s: 'Ein Hinweis unter der Wahl, lang genug für zwei Zeilen in einem kleinen Fenster.' }));
        const builds: [string, () => unknown][] = [
          ['top', () => U.top()],
          ['ask', () => U.ask('Wer geht von Bord?', 'Eine lange Frage mit <b>Auszeichnung</b> und mehreren Sätzen, wie der Bericht sie stellt.', choices)],
        ];
        const out: Record<string, { median: number; max: number }> = {};
        for (const [name, build] of builds) {
          const t: number[] = [];
          for (let k = 0; k < n; k++) {
            const t0 = performance.now();
            build();
            void document.body.offsetHeight;
            t.push(performance.now() - t0);
          }
          t.sort((a, b) => a - b);
          out[name] = { median: t[Math.floor(n / 2)]!, max: t[n - 1]! };
        }
        U.close();
        return { top: out.top!, ask: out.ask! };
      }, { n: REBUILDS });
      // The rules alone on the same game, then the same turns through the button.
      const ends = await page.evaluate(async ({ text, n }) => {
        const { A, C, U } = window.SV;
        const rules: number[] = [];
        C.bind(JSON.parse(text));
        for (let k = 0; k < n; k++) {
          const t0 = performance.now();
          C.endOfTurn({ computers: A.computerTurns });
          rules.push(performance.now() - t0);
        }
        C.bind(JSON.parse(text));
        const clicks: number[] = [];
        const button = document.getElementById('end') as HTMLButtonElement;
        for (let k = 0; k < n; k++) {
          if (U.ui.open) U.close();
          const t0 = performance.now();
          U.hooks.endTurn?.();
          await new Promise<void>((done) => {
            const iv = setInterval(() => {
              if (button.disabled) return;
              clearInterval(iv);
              done();
            }, 1);
          });
          clicks.push(performance.now() - t0);
        }
        rules.sort((a, b) => a - b);
        clicks.sort((a, b) => a - b);
        return { rules: rules[Math.floor(n / 2)]!, clicks: clicks[Math.floor(n / 2)]!, turn: C.G.turn };
      }, { text: save, n: ENDS });
      const frame = 1000 / 60;
      const under = (t: number): string => (t < frame ? 'unter einem Bild' : 'LÄNGER als ein Bild');
      console.log(`spätes Spiel nach ${TURNS} Runden, ${fmt(Buffer.byteLength(save) / 1024, 0)} KB`);
      console.log(`Leiste oben: Median ${fmt(rebuild.top.median, 2)} ms, längster ${fmt(rebuild.top.max, 2)} ms (${under(rebuild.top.median)})`);
      console.log(`Frage mit 14 Wahlen: Median ${fmt(rebuild.ask.median, 2)} ms, längster ${fmt(rebuild.ask.max, 2)} ms (${under(rebuild.ask.median)})`);
      const extra = ends.clicks - ends.rules;
      console.log(`Rundenende: Regeln ${fmt(ends.rules, 1)} ms, vom Klick bis zur nächsten Einheit ${fmt(ends.clicks, 1)} ms (Median von ${ENDS}; ${fmt(extra, 1)} ms mehr, Ziel ≤ 50)`);
    } finally {
      await page.close();
      await closeBrowsers();
    }
  },
};
