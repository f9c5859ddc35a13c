// The side panel and the colony screen in Chromium: founding from the panel opens the
// screen, dragging colonists changes the food line and the build status, a ship in port
// takes on goods, the name field keeps its keys, closing returns to the map; names with
// markup show as text everywhere they appear.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { sleep } from './newgame';
import { colonyScene } from '../tools/screens-colony';

afterAll(closeBrowsers);

const EVIL = '<img src=x onerror=alert(1)>';

async function page(): Promise<OpenPage> {
  return open('chromium', { noWebGL2: true, width: 1440, height: 900 });
}

function text(p: OpenPage, selector: string): Promise<string> {
  return p.evaluate((s) => document.querySelector(s)?.textContent ?? '', selector);
}

describe('side panel and colony screen', () => {
  test('found from the panel, place by dragging, load a ship, rename, close', async () => {
    const p = await page();
    try {
      await colonyScene(p, { unit: 'colonist' });
      const pw = p.pw!;
      await pw.locator('#unit button.act', { hasText: 'Kolonie gründen' }).click();
      await sleep(200);
      expect(await p.evaluate(() => window.SV.U.ui.open)).toBe('colony');
      expect(await pw.locator('#veil .win.colony .ring .tile').count()).toBeGreaterThan(0);

      // A second colonist in the town hall, lumber for the carpenter.
      // Every price at the floor, so that an open field is farmed.
      const field = await p.evaluate(() => {
        const { C, U } = window.SV;
        const c = U.ui.colony!;
        c.p.push({ prof: 'free', tile: null, job: 22 });
        c.s[5] = 60;
        const n = C.G.nations[c.n]!;
        n.price = n.price.map(() => 1);
        U.colony(c);
        const m = C.G.map;
        return C.tilesOf(c).find((t) => {
          const i = C.idx(t.x, t.y);
          return !m.w[i] && !m.f[i] && !m.k[i] && C.tileFree(c, t.k) && !c.p.some((q) => q.tile === t.k);
        })!.k;
      });
      const foodBefore = await text(p, '.colony .food');
      const free = pw.locator(`.colony .ring .tile[data-tile="${field}"]`);
      await pw.locator('.colony .bcard .tok').first().dragTo(free);
      await sleep(150);
      const foodAfter = await text(p, '.colony .food');
      expect(foodAfter).not.toBe(foodBefore);
      expect(await p.evaluate(() => window.SV.U.ui.colony!.auto)).toBe(0);

      const statusBefore = await text(p, '.colony .bcol .status');
      expect(statusBefore).toBe('Es arbeitet kein Zimmermann, oder Holz fehlt.');
      const carpenter = pw.locator('.colony .bcard.drop', { hasText: 'Zimmerei' });
      await pw.locator('.colony .ring .tok').last().dragTo(carpenter);
      await sleep(150);
      expect(await text(p, '.colony .bcol .status')).toMatch(/^noch \d+ Runde/);

      // A ship sails in; chosen, it takes on 100 of a stock of 150 tools.
      await p.evaluate(() => {
        const { C, D, U } = window.SV;
        const c = U.ui.colony!;
        const ship = Object.values(C.G.units).find((u) => u.n === C.G.human && D.UNITS[u.t].sea)!;
        C.placeUnit(ship, c.x, c.y);
        ship.hold = [];
        c.s[19] = 150;
        U.colony(c);
      });
      await pw.locator('.colony [data-carrier]').first().click();
      await pw.locator('.colony [data-good="19"]').click();
      const loaded = await p.evaluate(() => {
        const u = window.SV.U.ui.ship!;
        return { hold: u.hold, store: window.SV.U.ui.colony!.s[19] };
      });
      expect(loaded).toEqual({ hold: [{ g: 19, q: 100 }], store: 50 });

      // A stock of 0.6 reads as nothing in the button and its tooltip alike, and loads
      // nothing without calling the hold full.
      await p.evaluate(() => {
        const c = window.SV.U.ui.colony!;
        c.s[19] = 0.6;
        window.SV.U.colony(c);
      });
      const tools = pw.locator('.colony [data-good="19"]');
      expect(await tools.locator('b').textContent()).toBe('0');
      expect(await tools.getAttribute('data-tip')).toContain('Lager 0 von');
      await tools.click();
      expect(await p.evaluate(() => [window.SV.U.ui.ship!.hold, window.SV.U.ui.colony!.s[19]])).toEqual([[{ g: 19, q: 100 }], 0.6]);
      expect(await pw.locator('#toasts .toast', { hasText: 'Der Laderaum ist voll.' }).count()).toBe(0);

      // Renaming: markup and quotes fall away, and "m" typed in the field mutes nothing.
      const muted = await p.evaluate(() => window.SV.S.vol.stumm);
      await pw.click('#rename');
      await pw.keyboard.press('Control+A');
      await pw.keyboard.type('m<b>&"x');
      await pw.keyboard.press('Enter');
      expect(await text(p, '#cname')).toBe('mbx');
      expect(await p.evaluate(() => window.SV.S.vol.stumm)).toBe(muted);
      expect(await p.evaluate(() => window.SV.U.ui.open)).toBe('colony');

      await pw.click('#veil .win > .x');
      await sleep(150);
      expect(await p.evaluate(() => window.SV.U.ui.open)).toBeNull();
      expect(await pw.locator('#veil').isHidden()).toBe(true);
      expect(await pw.locator('#unit').isVisible()).toBe(true);
      expect(p.errors).toEqual([]);
    } finally {
      await p.close();
    }
  });

  test('a pioneer without tools: P sounds no order and tells why; the panel shows the reason', async () => {
    const p = await page();
    try {
      await colonyScene(p, { unit: 'pioneer', tools: 19 });
      const pw = p.pw!;
      const off = await pw.locator('#unit button.act[disabled]').allTextContents();
      expect(off.filter((t) => t.includes('Keine Werkzeuge mehr'))).toHaveLength(2);
      await pw.keyboard.press('p');
      await sleep(100);
      expect(await pw.locator('#toasts .toast', { hasText: 'Keine Werkzeuge mehr' }).count()).toBe(1);
      expect(await p.evaluate(() => window.SV.R.view.sel?.ord ?? null)).toBeNull();
    } finally {
      await p.close();
    }
  });

  test('the panel: a passenger set ashore from its slot, looking at a tile and back, a unit beside chosen', async () => {
    const p = await page();
    try {
      await colonyScene(p, { unit: 'merchantman' });
      const pw = p.pw!;
      expect(await pw.locator('#unit .hold .slot.pax').count()).toBe(2);
      await pw.locator('#unit .hold .slot.pax').first().click();
      await sleep(200);
      expect(await pw.locator('#unit .hold .slot.pax').count()).toBe(1);
      expect(await pw.locator('#unit .hold .slot.empty').count()).toBe(1);

      const at = await p.evaluate(() => {
        const { R } = window.SV;
        const u = R.view.sel!;
        return R.toScreen(u.x - 1 + 0.5, u.y + 0.5);
      });
      await pw.mouse.click(at.x, at.y, { button: 'right' });
      await sleep(150);
      expect(await text(p, '#unit .leave')).toBe('EscZurück zur Einheit');
      await pw.click('#unit .tilenote');
      await sleep(150);
      expect(await p.evaluate(() => window.SV.R.view.cur)).toBeNull();
      expect(await text(p, '#unit .uname')).toBe('Handelsschiff');

      await p.evaluate(() => {
        const { C, R, U } = window.SV;
        const u = R.view.sel!;
        C.addUnit(C.G.human, 'frigate', u.x, u.y);
        U.side();
      });
      await pw.locator('#unit .mate').first().click();
      await sleep(100);
      expect(await text(p, '#unit .uname')).toBe('Fregatte');
      expect(p.errors).toEqual([]);
    } finally {
      await p.close();
    }
  });

  test('a treasure at the gate is offered a berth only on a ship with six free slots, and boards it', async () => {
    const p = await page();
    try {
      const id = await colonyScene(p, { people: 2 });
      const pw = p.pw!;
      const ids = await p.evaluate((id) => {
        const { C, U } = window.SV;
        const c = C.G.colonies.find((k) => k.id === id)!;
        const t = C.addUnit(C.G.human, 'treasure', c.x, c.y, { val: 3000 });
        const caravel = C.addUnit(C.G.human, 'caravel', c.x, c.y);
        const galleon = C.addUnit(C.G.human, 'galleon', c.x, c.y);
        U.ui.ship = null;
        U.colony(c);
        return { t: t.id, caravel: caravel.id, galleon: galleon.id };
      }, id);
      const offers = async (carrier: number): Promise<string[]> => {
        await pw.locator(`.colony [data-carrier="${carrier}"] > b`).click();
        await pw.locator(`.colony [data-gate="${ids.t}"]`).click();
        await sleep(100);
        return pw.locator('#veil .opts button').allTextContents();
      };
      expect(await offers(ids.caravel)).toEqual(['Auf der Karte auswählen']);
      // The menu belongs to the colony screen: the colony's music plays on under it.
      expect(await p.evaluate(() => window.SV.S.dir.scene)).toBe('colony');
      await pw.click('#veil .win > .x');
      await sleep(100);
      expect(await offers(ids.galleon)).toEqual(['An Bord: Galeone', 'Auf der Karte auswählen']);
      await pw.locator('#veil .opts button', { hasText: 'An Bord: Galeone' }).click();
      await sleep(100);
      expect(await p.evaluate((t) => window.SV.C.G.units[t]!.in, ids.t)).toBe(ids.galleon);
      expect(await p.evaluate(() => window.SV.U.ui.open)).toBe('colony');
      expect(p.errors).toEqual([]);
    } finally {
      await p.close();
    }
  });

  test('a colony name with markup shows as text in the header, the build list, the questions, the toast and the panel', async () => {
    const p = await page();
    try {
      const id = await colonyScene(p, { people: 2, unit: 'pioneer', forest: true, tools: 60 });
      const pw = p.pw!;
      await p.evaluate(({ id, evil }) => {
        const { C, U } = window.SV;
        const c = C.G.colonies.find((k) => k.id === id)!;
        c.name = `${evil} & "Q"`;
        U.side();
      }, { id, evil: EVIL });
      expect(await text(p, '#unit .acts')).toContain(`40 Holz für ${EVIL} & "Q", danach pflügbar`);
      await p.evaluate((id) => {
        const { C, U } = window.SV;
        U.colony(C.G.colonies.find((k) => k.id === id)!);
      }, id);
      expect(await text(p, '#cname')).toBe(`${EVIL} & "Q"`);
      await pw.click('#add');
      expect(await text(p, '#veil h2')).toBe(`Was soll ${EVIL} & "Q" bauen?`);
      expect(await p.evaluate(() => window.SV.S.dir.scene)).toBe('colony');
      await pw.click('#veil .win > .x');
      await pw.click('#abandon');
      expect(await text(p, '#veil h2')).toBe(`${EVIL} & "Q" aufgeben?`);
      await pw.locator('#veil button', { hasText: 'Ja, aufgeben' }).click();
      await sleep(100);
      expect(await pw.locator('#toasts .toast', { hasText: 'ist aufgegeben.' }).first().textContent()).toBe(`${EVIL} & "Q" ist aufgegeben.`);
      // Not one element came out of the name.
      expect(await p.evaluate(() => document.querySelectorAll('img[src="x"]').length)).toBe(0);
      expect(p.errors).toEqual([]);
    } finally {
      await p.close();
    }
  });
});
