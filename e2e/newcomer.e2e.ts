// Things a newcomer ran into while playing the whole page, each kept here as it was
// met: a meeting told once, not twice; a game continued from the automatic save made at
// the end of a turn shows that turn's report again, questions and all.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, type OpenPage } from './launch';
import { openGame, sleep, toasts } from './newgame';

let page: OpenPage;

beforeAll(async () => {
  page = await openGame();
});
afterAll(async () => {
  await page.close();
  await closeBrowsers();
});

describe('what the newcomer sees on the map', () => {
  test('meeting a tribe on a step shows one toast, not two', async () => {
    // A scout three tiles from a village on open land, walking toward it with the arrow key.
    const key = await page.evaluate(() => {
      const { C, U } = window.SV;
      const g = C.G;
      const land = (x: number, y: number): boolean => C.inb(x, y) && !C.isSea(C.idx(x, y)) && !C.vilAt(C.idx(x, y));
      for (const v of g.villages) {
        for (const [dx, key] of [[3, 'ArrowLeft'], [-3, 'ArrowRight']] as const) {
          const x = v.x + dx;
          const step = x - Math.sign(dx);
          if (!land(x, v.y) || !land(step, v.y) || C.unitsAt(x, v.y).length || C.unitsAt(step, v.y).length) continue;
          g.nations[g.human]!.tribe[v.tribe]!.met = 0;
          const u = C.addUnit(g.human, 'scout', x, v.y, { prof: 'scout' });
          U.hooks.select?.(u);
          return key;
        }
      }
      return null;
    });
    expect(key).not.toBeNull();
    await page.evaluate(() => document.querySelectorAll('#toasts .toast').forEach((t) => t.remove()));
    await page.pw!.keyboard.press(key!);
    await sleep(500);
    const met = (await toasts(page)).filter((t) => t.includes('begegnet'));
    expect(met).toHaveLength(1);
    expect(met[0]).toMatch(/^Wir sind den .+ begegnet\./);
    expect(page.errors).toEqual([]);
  });
});

describe('continuing a game', () => {
  test('a game saved with its turn\'s report unread shows the report again when loaded', async () => {
    // The automatic save is written at the end of the turn, before the report is read.
    await page.evaluate(() => {
      const { C, D, U } = window.SV;
      const g = C.G;
      C.note(g.human, 'king', 'Die Krone verlangt 2 % mehr Steuern.', null, null, { ask: 'tax', d: { up: 2, g: D.GI.furs }, now: 1 });
      C.note(g.human, 'ship', 'Handelsschiff ist zurück in der Solvanei.');
      U.hooks.save?.(4);
      g.news = [];
    });
    await page.evaluate(() => document.querySelectorAll('#toasts .toast').forEach((t) => t.remove()));
    await page.evaluate(() => window.SV.U.hooks.load?.(4));
    await sleep(300);
    const shown = await page.evaluate(() => ({ open: window.SV.U.ui.open, text: document.querySelector('#veil .win')?.textContent ?? '' }));
    expect(shown.open).toBe('report');
    expect(shown.text).toContain('Die Krone verlangt 2 % mehr Steuern.');
    expect(shown.text).toContain('Handelsschiff ist zurück in der Solvanei.');
    expect(await toasts(page)).not.toContain('Handelsschiff ist zurück in der Solvanei.');
    // Paying the tax from the report raises it as it would have on the turn itself.
    const tax = await page.evaluate(() => window.SV.C.G.nations[window.SV.C.G.human]!.tax);
    await page.pw!.getByRole('button', { name: /^Zahlen/ }).click();
    await page.pw!.keyboard.press('Enter');
    await sleep(200);
    expect(await page.evaluate(() => [window.SV.U.ui.open, window.SV.C.G.nations[window.SV.C.G.human]!.tax])).toEqual([null, tax + 2]);
    expect(page.errors).toEqual([]);
  });
});

