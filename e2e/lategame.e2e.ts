// A late game played through the page: the computer plays the player's seat for 260
// turns, then the player calls on villages, trades in the home port, declares
// independence in the congress, hires mercenaries, saves and loads mid-war and ends
// turns until the war is decided and the ending window comes.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, type OpenPage } from './launch';
import { openGame, sleep, toasts as toastList } from './newgame';

let page: OpenPage;

beforeAll(async () => {
  page = await openGame({ width: 1200, height: 800, setup: { seed: 3 }, storage: { 'solvanei-rundenende': '0' } });
  await page.evaluate(() => {
    const { A, C, U } = window.SV;
    C.G.human = -1;
    for (let t = 0; t < 260; t++) C.endOfTurn({ computers: A.computerTurns });
    C.G.human = 0;
    C.G.news = [];
    C.G.nations[0]!.gold = 30000;
    U.hooks.save?.(2);
    U.hooks.load?.(2);
  });
  await sleep(300);
});
afterAll(async () => {
  await page.close();
  await closeBrowsers();
});

const openWindow = (): Promise<string | null> => page.evaluate(() => window.SV.U.ui.open);
const winText = (): Promise<string> => page.evaluate(() => (document.querySelector('#veil .win') as HTMLElement | null)?.innerText ?? '');
const toasts = async (): Promise<string> => (await toastList(page)).join(' | ');
const gold = (): Promise<number> => page.evaluate(() => window.SV.C.G.nations[0]!.gold);

async function clearToasts(): Promise<void> {
  await page.evaluate(() => document.querySelectorAll('#toasts .toast').forEach((t) => t.remove()));
}

/** Ends the turn and reads every report it brings, answering it with "Weiter". */
async function endTurn(): Promise<string> {
  const pw = page.pw!;
  const turn = await page.evaluate(() => window.SV.C.G.turn);
  await page.evaluate(() => window.SV.U.hooks.endTurn?.());
  for (let i = 0; i < 200 && (await page.evaluate(() => window.SV.C.G.turn)) === turn; i++) await sleep(25);
  await sleep(150);
  let read = '';
  for (let i = 0; i < 5 && (await openWindow()) === 'report'; i++) {
    read += await winText();
    await pw.click('.report [data-r="done"]');
    await sleep(100);
  }
  return read;
}

describe('a late game', () => {
  test('a unit set down beside a village meets the tribe when it calls there', async () => {
    const tribe = await page.evaluate(() => {
      const { C, U } = window.SV;
      const g = C.G;
      const free = (x: number, y: number): boolean =>
        C.inb(x, y) && !C.isSea(C.idx(x, y)) && !C.vilAt(C.idx(x, y)) && !C.colAt(C.idx(x, y)) && C.unitsAt(x, y).length === 0;
      const v = g.villages.find((w) => free(w.x + 1, w.y) && !g.nations[0]!.tribe[w.tribe]!.met)!;
      g.nations[0]!.seen.fill(1);
      U.hooks.select?.(C.addUnit(0, 'scout', v.x + 1, v.y, { prof: 'scout' }));
      return v.tribe;
    });
    await sleep(300);
    await clearToasts();
    await page.pw!.keyboard.press('ArrowLeft');
    await sleep(400);
    expect(await openWindow()).toBe('modal');
    expect(await toasts()).toMatch(/Wir sind den .+ begegnet\./);
    expect(await page.evaluate((t) => window.SV.C.G.nations[0]!.tribe[t]!.met, tribe)).toBe(1);
    await page.pw!.getByRole('button', { name: 'Weiterziehen' }).click();
    expect(await openWindow()).toBe(null);
  });

  test('the home port: sell a cargo, buy goods, train, buy a ship, board and sail', async () => {
    const pw = page.pw!;
    const ship = await page.evaluate(() => {
      const { C, D } = window.SV;
      // A ship of the player's in port with two lots to sell.
      const s = C.purchase(0, 'merchantman')!;
      s.hold = [{ g: D.GI.furs, q: 100 }, { g: D.GI.sugar, q: 100 }];
      return s.id;
    });
    await pw.keyboard.press('e');
    await sleep(200);
    expect(await openWindow()).toBe('europe');
    let before = await gold();
    await pw.click(`.europe [data-a="sellall:${ship}"]`);
    expect(await gold()).toBeGreaterThan(before);
    before = await gold();
    const cloth = await page.evaluate(() => window.SV.D.GI.cloth);
    await pw.click(`.europe [data-a="good:${cloth}"]`);
    expect(await gold()).toBeLessThan(before);
    await pw.click('.europe [data-a="train:statesman"]');
    await pw.click('.europe [data-a="buy:caravel"]');
    await pw.click(`.europe [data-a="ship:${ship}"]`);
    await pw.click('.europe [data-a="boardall"]');
    const aboard = await page.evaluate((id) => window.SV.C.G.units[id]!.pax?.length ?? 0, ship);
    expect(aboard).toBeGreaterThan(0);
    // More people than room: the ship fills, and the next click says why nobody boards.
    const room = await page.evaluate((id) => window.SV.C.holdFree(window.SV.C.G.units[id]!), ship);
    for (let k = 0; k <= room; k++) await pw.click('.europe [data-a="train:statesman"]');
    await pw.click('.europe [data-a="boardall"]');
    expect(await page.evaluate((id) => window.SV.C.holdFree(window.SV.C.G.units[id]!), ship)).toBe(0);
    await clearToasts();
    await pw.click('.europe [data-a="boardall"]');
    expect(await toasts()).toContain('Das Schiff ist voll.');
    await pw.click(`.europe [data-a="sail:${ship}"]`);
    expect(await page.evaluate((id) => window.SV.C.G.units[id]!.eu, ship)).toBe('from');
    expect(await winText()).not.toMatch(/NaN|undefined/);
    await pw.keyboard.press('Escape');
    expect(await openWindow()).toBe(null);
  });

  test('independence through the congress, mercenaries, a save mid-war, and the war to its end', async () => {
    const pw = page.pw!;
    // Every colony stands behind the liberty movement, whatever the computer made of them.
    await page.evaluate(() => {
      for (const c of window.SV.C.G.colonies) if (c.n === 0) c.lib = 1e6;
    });
    await pw.click('#top button:has-text("Kongress")');
    await pw.click('[data-c="declare"]');
    await pw.click('#veil button:has-text("Wir sind frei!")');
    await sleep(200);
    expect(await openWindow()).toBe('report');
    expect(await winText()).toContain('Wir haben die Unabhängigkeit erklärt!');
    await pw.click('.report [data-r="done"]');
    // Europe is closed while the war lasts.
    await pw.keyboard.press('e');
    expect(await openWindow()).toBe(null);

    await pw.click('#top button:has-text("Kongress")');
    const before = await gold();
    await pw.click('[data-c="mercs"]');
    await pw.locator('#veil .win.small button, #veil .win button').filter({ hasText: 'Truppen vor Ort' }).first().click();
    expect(await gold()).toBeLessThan(before);
    expect(await toasts()).toContain('Die Söldner sind in');
    await pw.keyboard.press('Escape');

    let read = '';
    read += await endTurn();
    read += await endTurn();
    // Saved and loaded in the middle of the war, the war goes on.
    await page.evaluate(() => {
      window.SV.U.hooks.save?.(3);
      window.SV.U.hooks.load?.(3);
    });
    await sleep(200);
    if ((await openWindow()) === 'report') await pw.click('.report [data-r="done"]');
    expect(await page.evaluate(() => !!window.SV.C.G.nations[0]!.rev && !window.SV.C.G.over)).toBe(true);
    for (let t = 0; t < 40 && !(await page.evaluate(() => !!window.SV.C.G.over)); t++) read += await endTurn();
    expect(read).toContain('Königstruppen');
    expect(read).not.toMatch(/NaN|undefined/);
    // The turn that decides the war asks nothing more of the player.
    expect(read).not.toContain('Die Krone verlangt');
    expect(await openWindow()).toBe('ende');
    expect(await winText()).toMatch(/Das Ende|Unabhängig!/);
    expect(page.errors).toEqual([]);
  });
});
