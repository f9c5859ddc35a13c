// A newcomer's first turns, through real keys and clicks only: set sail on the start
// screen, hold the mouse on the sea and press the arrow keys until the ship meets land,
// land everyone, found a colony with its key, set a colonist to work by dragging, queue
// a building, close the colony and end turns, answering each report with Enter. What
// the player should see along the way is checked, and the page raises no error.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { sleep, toasts } from './newgame';

afterAll(closeBrowsers);

// The start screen draws a fresh seed; this one gives the same map every time.
const FIXED_SEED = `(() => {
  const real = crypto.getRandomValues.bind(crypto);
  crypto.getRandomValues = (a) => (a instanceof Uint32Array && a.length === 1 ? (a[0] = 2 * 4711, a) : real(a));
})();`;
const DIRT = /NaN|undefined|\[object|Infinity/;

interface Seen {
  turn: number;
  open: string | null;
  sel: { t: string; x: number; y: number; mv: number } | null;
  veil: string;
}

function seen(p: OpenPage): Promise<Seen> {
  return p.evaluate(() => {
    const { C, R, U } = window.SV;
    const u = R.view.sel;
    return {
      turn: C.currentGame()?.turn ?? -1,
      open: U.ui.open,
      sel: u && !u.dead ? { t: u.t, x: u.x, y: u.y, mv: u.mv } : null,
      veil: document.querySelector('#veil .win')?.textContent ?? '',
    };
  });
}

function screenText(p: OpenPage): Promise<string> {
  return p.evaluate(() => document.body.innerText);
}

/** The screen point of a tile's middle. */
function tilePoint(p: OpenPage, x: number, y: number): Promise<{ x: number; y: number }> {
  return p.evaluate(([x, y]) => {
    const { R } = window.SV;
    const s = R.toScreen(x!, y!);
    return { x: s.x + R.cam.z / 2, y: s.y + R.cam.z / 2 };
  }, [x, y]);
}

/** Waits until the end of the turn has run and its report, if any, stands. */
async function settle(p: OpenPage): Promise<void> {
  for (let k = 0; k < 60; k++) {
    const busy = await p.evaluate(() => (document.getElementById('end') as HTMLButtonElement | null)?.disabled ?? false);
    if (!busy) break;
    await sleep(100);
  }
  await sleep(300);
}

/** Ends the turn with Enter and answers its report with Enter; returns the report's text. */
async function endTurn(p: OpenPage): Promise<string> {
  const pw = p.pw!;
  const now = await seen(p);
  const before = now.turn;
  // The automatic end may already be on its way once nothing can move.
  if (now.open === null) await pw.keyboard.press('Enter');
  for (let k = 0; k < 40 && (await seen(p)).turn === before; k++) await sleep(100);
  await settle(p);
  let report = '';
  const s = await seen(p);
  if (s.open === 'report') {
    report = s.veil;
    expect(report).not.toMatch(DIRT);
    await pw.keyboard.press('Enter');
    await sleep(300);
  }
  expect((await seen(p)).open).toBeNull();
  return report;
}

describe('a newcomer plays the first turns', () => {
  test('start, sail west, land, found, work the colony, end turns', async () => {
    const p = await open('chromium', { noWebGL2: true, width: 1440, height: 900, initScript: FIXED_SEED });
    const pw = p.pw!;
    try {
      // The start screen: the seven choices and "Segel setzen".
      expect((await seen(p)).open).toBe('start');
      await pw.getByRole('button', { name: 'Segel setzen' }).click();
      for (let k = 0; k < 50 && (await seen(p)).open !== null; k++) await sleep(100);
      const first = await seen(p);
      expect(first.open).toBeNull();
      expect(first.sel?.t).toBe('merchantman');
      expect(await toasts(p)).toContain('Westlich von hier liegt Land. Halte die linke Maustaste auf dem Ziel gedrückt, dann fährt dein Schiff dorthin.');
      expect(await p.evaluate(() => document.querySelector('#side')?.textContent)).toContain('Nach Europa fahren');

      // Holding the mouse on the sea two tiles west sails there.
      const target = { x: first.sel!.x - 2, y: first.sel!.y };
      const at = await tilePoint(p, target.x, target.y);
      await pw.mouse.move(at.x, at.y);
      await pw.mouse.down();
      await sleep(600);
      expect(await p.evaluate(() => document.body.classList.contains('aim'))).toBe(true);
      await pw.mouse.up();
      await sleep(1200);
      const sailed = await seen(p);
      expect(sailed.sel && [sailed.sel.x, sailed.sel.y]).toEqual([target.x, target.y]);

      // Then west with the arrow key until the coast asks who goes ashore.
      let asked = false;
      for (let k = 0; k < 40 && !asked; k++) {
        const s = await seen(p);
        if (s.open === 'report') {
          await pw.keyboard.press('Enter');
          await sleep(300);
          continue;
        }
        if (s.open === 'modal' && s.veil.includes('An Land gehen?')) {
          asked = true;
          break;
        }
        expect(s.open).toBeNull();
        if (s.sel?.t === 'merchantman' && s.sel.mv > 0) {
          await pw.keyboard.press('ArrowLeft');
          await sleep(450);
        } else {
          await endTurn(p);
        }
      }
      expect(asked).toBe(true);
      const landing = (await seen(p)).veil;
      expect(landing).toContain('Wer geht von Bord?');
      expect(landing).toContain('Niemand');
      await pw.getByRole('button', { name: 'Alle', exact: true }).click();
      await sleep(300);
      expect(await toasts(p)).toContain('Alle sind an Land. Ab der nächsten Runde können sie ziehen.');

      // Next turn a colonist on land founds the colony with its key.
      let lander: Seen['sel'] = null;
      for (let k = 0; k < 4 && !lander; k++) {
        await endTurn(p);
        for (let j = 0; j < 6; j++) {
          const s = await seen(p);
          if (s.sel && s.sel.t !== 'merchantman') {
            lander = s.sel;
            break;
          }
          // The ship is told to wait; the next unit comes up.
          if (s.sel) await pw.keyboard.press('s');
          await sleep(300);
        }
      }
      expect(lander).not.toBeNull();
      expect(await p.evaluate(() => document.querySelector('#side')?.textContent)).toContain('Kolonie gründen');
      await pw.keyboard.press('b');
      await sleep(600);
      const colony = await seen(p);
      expect(colony.open).toBe('colony');
      expect(await toasts(p)).toContain('Deine erste Kolonie! Ziehe Siedler auf Felder oder in Gebäude.');
      const name = await p.evaluate(() => window.SV.U.ui.colony!.name);
      expect(colony.veil).toContain(name);
      expect(colony.veil).toMatch(/\d+ geerntet, \d+ verbraucht\./);
      expect(colony.veil).not.toMatch(DIRT);

      // Dragging the colonist into the town hall makes a statesman of him.
      await pw.locator('.colony .tok').first().dragTo(pw.locator('.colony .bcard.drop', { hasText: 'Rathaus' }));
      await sleep(300);
      expect(await pw.locator('.colony .bcard', { hasText: 'Rathaus' }).locator('.tok').count()).toBe(1);
      expect(await p.evaluate(() => window.SV.U.ui.colony!.p.map((c) => window.SV.D.JOBS[c.job ?? 0]!.n))).toEqual(['Ratsherr']);

      // The build list: a printing press joins the queue.
      await pw.getByRole('button', { name: 'Zur Bauliste hinzufügen' }).click();
      await sleep(300);
      expect((await seen(p)).veil).toContain(`Was soll ${name} bauen?`);
      await pw.locator('#veil button', { hasText: 'Druckerei' }).click();
      await sleep(300);
      expect((await seen(p)).open).toBe('colony');
      const queue = await pw.locator('.colony .queue li').allTextContents();
      expect(queue.length).toBeGreaterThan(0);
      expect(queue.at(-1)).toMatch(/^Druckerei/);

      // Escape returns to the map; then a few turns go by.
      await pw.keyboard.press('Escape');
      await sleep(300);
      expect((await seen(p)).open).toBeNull();
      const year = await p.evaluate(() => window.SV.C.G.year);
      for (let k = 0; k < 4; k++) {
        // Whatever still can move waits for orders, then the turn ends.
        for (let j = 0; j < 6 && (await seen(p)).sel; j++) {
          await pw.keyboard.press('s');
          await sleep(250);
        }
        await endTurn(p);
        expect(await screenText(p)).not.toMatch(DIRT);
      }
      expect(await p.evaluate(() => window.SV.C.G.year)).toBeGreaterThan(year);
      expect(await p.evaluate(() => document.querySelector('#top')?.textContent)).toContain(String(await p.evaluate(() => window.SV.C.G.year)));
      expect(p.errors).toEqual([]);
    } finally {
      await p.close();
    }
  });
});
