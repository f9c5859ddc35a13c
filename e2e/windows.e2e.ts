// The home port, the report, the congress and the overview in Chromium: a ship's round
// trip through Europe, the closed port in the war with the king, the report that only
// finishing ends, choosing and declaring in the congress, the overview's clicks, and
// names from the game record that never become markup in these windows.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { openGame, sleep } from './newgame';

afterAll(closeBrowsers);

function game(seed = 5): Promise<OpenPage> {
  return openGame({ setup: { seed }, storage: { 'solvanei-rundenende': '0' } });
}

/** Waits until the page's condition holds, at most about 10 s. */
async function until(page: OpenPage, what: () => boolean): Promise<void> {
  for (let k = 0; k < 200; k++) {
    if (await page.evaluate(what)) return;
    await sleep(50);
  }
  throw new Error('Zustand nicht erreicht');
}

/** Ends the turn and waits for the report or the next unit; returns the report's text. */
async function endTurn(page: OpenPage): Promise<string> {
  const turn = await page.evaluate(() => window.SV.C.G.turn);
  await page.pw!.click('#end');
  await until(page, () => window.SV.C.G.turn > 0 && !(document.getElementById('end') as HTMLButtonElement).disabled);
  await sleep(50);
  expect(await page.evaluate(() => window.SV.C.G.turn)).toBe(turn + 1);
  return page.evaluate(() => (window.SV.U.ui.open === 'report' ? document.getElementById('veil')!.innerText : ''));
}

describe('a ship through the home port and back', () => {
  test('furs sold, a colonist recruited and boarded, ship and colonist back on the map', async () => {
    const page = await game();
    try {
      const shipId = await page.evaluate(() => {
        const { C, D, U } = window.SV;
        const ship = Object.values(C.G.units).find((u) => u.n === C.G.human && D.UNITS[u.t].sea)!;
        for (const id of [...(ship.pax ?? [])]) C.placeUnit(C.G.units[id]!, ship.x - 1, ship.y);
        ship.hold = [{ g: D.GI.furs, q: 100 }];
        U.hooks.toEurope?.(ship);
        return ship.id;
      });
      let text = '';
      for (let k = 0; k < 4 && !text.includes('eingelaufen'); k++) {
        if (await page.evaluate(() => window.SV.U.ui.open === 'report')) await page.pw!.click('#veil [data-r="done"]');
        text = await endTurn(page);
      }
      expect(text).toContain('ist in London eingelaufen.');
      const row = page.pw!.locator('.rep-row', { hasText: 'eingelaufen' });
      await row.locator('button', { hasText: 'Ansehen' }).click();
      expect(await page.evaluate(() => window.SV.U.ui.open)).toBe('europe');

      const gold = await page.evaluate(() => window.SV.C.G.nations[window.SV.C.G.human]!.gold);
      await page.pw!.click(`[data-a="lot:${shipId}:0"]`);
      const sold = await page.evaluate(({ id, before }) => {
        const { C } = window.SV;
        return { hold: C.G.units[id]!.hold!.length, gain: C.G.nations[C.G.human]!.gold - before };
      }, { id: shipId, before: gold });
      expect(sold.hold).toBe(0);
      expect(sold.gain).toBeGreaterThan(0);
      await until(page, () => [...document.querySelectorAll('.toast.good')].some((t) => / Gold für 100 Pelze$/.test(t.textContent ?? '')));

      await page.pw!.click('[data-a="recruit:0"]');
      const recruit = await page.evaluate(() => window.SV.C.docked(window.SV.C.G.human).map((u) => u.id));
      expect(recruit).toHaveLength(1);
      await page.pw!.click(`[data-a="dock:${recruit[0]}"]`);
      await page.pw!.click('#veil .opts button.pri');
      expect(await page.evaluate(() => window.SV.U.ui.open)).toBe('europe');
      await page.pw!.click(`[data-a="sail:${shipId}"]`);
      const sailing = await page.evaluate(({ id, p }) => {
        const { C } = window.SV;
        return { eu: C.G.units[id]!.eu, aboard: C.G.units[p]!.in };
      }, { id: shipId, p: recruit[0]! });
      expect(sailing).toEqual({ eu: 'from', aboard: shipId });
      await page.pw!.click('#veil .x');

      for (let k = 0; k < 4 && (await page.evaluate((id) => !!window.SV.C.G.units[id]!.eu, shipId)); k++) {
        if (await page.evaluate(() => window.SV.U.ui.open === 'report')) await page.pw!.click('#veil [data-r="done"]');
        await endTurn(page);
      }
      const back = await page.evaluate(({ id, p }) => {
        const { C } = window.SV;
        const ship = C.G.units[id]!;
        return { onMap: C.onMap(ship), at: C.unitsAt(ship.x, ship.y).some((u) => u.id === id), aboard: C.G.units[p]!.in };
      }, { id: shipId, p: recruit[0]! });
      expect(back).toEqual({ onMap: true, at: true, aboard: shipId });
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

describe('the closed port in the war with the king', () => {
  test('neither the button, nor E, nor a report entry opens it', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        C.G.nations[C.G.human]!.rev = { will: 100, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
        U.top();
      });
      expect(await page.evaluate(() => (document.querySelector('#top [data-win="europe"]') as HTMLButtonElement).disabled)).toBe(true);
      await page.pw!.click('#top [data-win="europe"]', { force: true });
      await page.pw!.keyboard.press('e');
      const byReport = await page.evaluate(() => {
        const { U } = window.SV;
        const opened: (string | null)[] = [U.ui.open];
        U.report([{ kind: 'europe', text: 'Die Karavelle ist in London eingelaufen.', x: null, y: null, eu: 1 }]);
        (document.querySelector('[data-r^="look:"]') as HTMLButtonElement).click();
        opened.push(U.ui.open);
        return opened;
      });
      expect(byReport).toEqual([null, null]);
    } finally {
      await page.close();
    }
  });
});

describe('the report', () => {
  test('Escape and a press beside it do nothing; choosing a father pays the tax left open and opens the congress', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        C.G.nations[C.G.human]!.tax = 5;
        U.report([
          { kind: 'king', text: 'Die Krone verlangt 2 % mehr Steuern.', x: null, y: null, ask: 'tax', d: { up: 2, g: 4 } },
          { kind: 'father', text: 'Der Kongress wartet auf deine Wahl.', x: null, y: null, ask: 'father' },
        ]);
      });
      await page.pw!.keyboard.press('Escape');
      await page.pw!.mouse.click(5, 450);
      expect(await page.evaluate(() => [window.SV.U.ui.open, document.querySelector('#veil .x')])).toEqual(['report', null]);
      await page.pw!.click('[data-r^="father:"]');
      expect(await page.evaluate(() => [window.SV.U.ui.open, window.SV.C.G.nations[window.SV.C.G.human]!.tax])).toEqual(['cong', 7]);
    } finally {
      await page.close();
    }
  });

  test('a turn whose news has no text shows no report and selects the next unit', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { U } = window.SV;
        const show = U.screens.report!;
        // Whatever the turn brings, the report gets it without words.
        U.screens.report = (entries) => show(entries.map((e) => ({ kind: e.kind, text: '', x: null, y: null })));
      });
      await endTurn(page);
      expect(await page.evaluate(() => [window.SV.U.ui.open, !!window.SV.R.view.sel])).toEqual([null, true]);
    } finally {
      await page.close();
    }
  });

  test('Enter finishes it; an answered question shows its line', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        C.G.nations[C.G.human]!.pool = ['free', 'carpenter', 'free'];
        U.report([{ kind: 'europe', text: 'Ein Auswanderer ist bereit. Wähle, wer kommt.', x: null, y: null, ask: 'immigrant' }]);
      });
      await page.pw!.click('[data-r$=":1"]');
      expect(await page.evaluate(() => document.querySelector('.rep-ans')?.textContent)).toBe('Zimmermeister wartet am Kai.');
      await page.pw!.keyboard.press('Enter');
      expect(await page.evaluate(() => [window.SV.U.ui.open, window.SV.C.docked(window.SV.C.G.human).length])).toEqual([null, 1]);
    } finally {
      await page.close();
    }
  });
});

describe('the attack window', () => {
  test('Enter attacks; after Escape a later Enter never attacks from the closed window', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        const w = window as unknown as { calls: number[][] };
        w.calls = [];
        U.hooks.attack = (u, x, y) => void w.calls.push([u.id, x, y]);
        const ship = Object.values(C.G.units).find((u) => u.n === C.G.human)!;
        const x = C.G.map.coast[ship.y]!;
        const att = C.addUnit(C.G.human, 'dragoon', x, ship.y, { mv: 12 });
        C.addUnit(1, 'soldier', x - 1, ship.y, { mv: 3 });
        U.fight(att, x - 1, ship.y, true);
      });
      expect(await page.evaluate(() => document.querySelector('#veil .warn')?.textContent)).toBe('Das bedeutet Krieg.');
      await page.pw!.keyboard.press('Enter');
      expect(await page.evaluate(() => [window.SV.U.ui.open, (window as unknown as { calls: number[][] }).calls.length])).toEqual([null, 1]);
      await page.evaluate(() => {
        const { C, U } = window.SV;
        const att = Object.values(C.G.units).find((u) => u.t === 'dragoon')!;
        U.fight(att, att.x - 1, att.y, false);
      });
      await page.pw!.keyboard.press('Escape');
      await page.evaluate(() => window.SV.U.modal('<button id="go">Los</button>', { id: 'anders' }));
      await page.pw!.keyboard.press('Enter');
      expect(await page.evaluate(() => (window as unknown as { calls: number[][] }).calls.length)).toBe(1);
    } finally {
      await page.close();
    }
  });
});

describe('the congress', () => {
  test('choosing a father keeps the bells; declaring independence shows the report', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.bells = 33;
        const c = C.addColony(C.G.human, C.G.map.coast[20]!, 20, 'Freistadt');
        c.p = [{ prof: 'free', job: null, tile: null }, { prof: 'free', job: null, tile: null }];
        c.lib = 1000;
        U.congress();
      });
      // The first press starts the sound; then its effects are counted as they are asked for.
      await page.pw!.click('#veil h2');
      await page.evaluate(() => {
        const e = window.SV.S.get();
        const w = window as unknown as { played: string[] };
        w.played = [];
        if (!e) return;
        const play = e.sfx.bind(e);
        e.sfx = (id, o) => {
          w.played.push(id);
          return play(id, o);
        };
      });
      await page.pw!.click('[data-f="tessaro"]');
      expect(await page.evaluate(() => {
        const n = window.SV.C.G.nations[window.SV.C.G.human]!;
        return [n.pending, n.bells, window.SV.U.ui.open, !!document.querySelector('.father.chosen[data-f="tessaro"]')];
      })).toEqual(['tessaro', 33, 'cong', true]);
      await page.pw!.click('[data-c="declare"]');
      await page.pw!.click('#veil .opts button.pri');
      expect(await page.evaluate(() => [window.SV.U.ui.open, document.getElementById('veil')!.innerText.includes('Wir haben die Unabhängigkeit erklärt!')]))
        .toEqual(['report', true]);
      const played = await page.evaluate(() => (window as unknown as { played: string[] }).played);
      expect(played).toContain('feder');
      expect(played).toContain('jubel');
    } finally {
      await page.close();
    }
  });
});

describe('the overview', () => {
  test('remembers its tab, and a click on a colony row opens the colony', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        C.addColony(C.G.human, C.G.map.coast[20]!, 20, 'Freistadt');
        U.overview();
      });
      await page.pw!.click('[data-tab="units"]');
      await page.pw!.click('#veil .x');
      await page.evaluate(() => window.SV.U.overview());
      expect(await page.evaluate(() => document.querySelector('.tab.on')?.textContent)).toBe('Einheiten');
      await page.pw!.click('[data-tab="cols"]');
      await page.pw!.click('tr[data-o^="col:"] td');
      expect(await page.evaluate(() => window.SV.U.ui.open)).toBe('colony');
    } finally {
      await page.close();
    }
  });
});

describe('diplomacy', () => {
  test('a declared war shows at once, and peace is bought back', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.met[1] = 1;
        n.gold = 5000;
        U.diplomacy();
      });
      await page.pw!.click('[data-d="war:1"]');
      await page.pw!.click('#veil .opts button.pri');
      const war = await page.evaluate(() => [window.SV.U.ui.open, document.querySelector('[data-d="peace:1"]')?.textContent ?? '']);
      expect(war[0]).toBe('dip');
      expect(war[1]).toMatch(/^Frieden schließen \([\d.]+ Gold\)$/);
      await page.pw!.click('[data-d="peace:1"]');
      expect(await page.evaluate(() => [window.SV.C.G.nations[window.SV.C.G.human]!.rel[1]! > 0, !!document.querySelector('[data-d="war:1"]')]))
        .toEqual([true, true]);
    } finally {
      await page.close();
    }
  });
});

describe('names from the game record stay text in these windows', () => {
  test('report, overview, mercenary choices and their toast', async () => {
    const page = await game();
    try {
      const evil = '<img src=x onerror=alert(1)> & "Co"';
      const r = await page.evaluate((name) => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        const c = C.addColony(C.G.human, C.G.map.coast[20]!, 20, name);
        const seen: string[] = [];
        const imgs = (): number => document.querySelectorAll('#veil img:not(.ic):not(.upic):not(.ppic):not(.fp), .toast img').length;
        U.report([{ kind: 'colony', text: `${name} hat einen Speicher gebaut.`, x: c.x, y: c.y }]);
        seen.push(document.querySelector('.rep-text')!.textContent!);
        U.ui.tab = 'cols';
        U.overview();
        seen.push(document.querySelector('tr[data-o] td')!.textContent!);
        n.rev = { will: 100, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
        n.gold = 99999;
        U.congress();
        (document.querySelector('[data-c="mercs"]') as HTMLButtonElement).click();
        const choice = document.querySelector('#veil .opts button') as HTMLButtonElement;
        seen.push(choice.firstChild!.textContent!);
        choice.click();
        seen.push([...document.querySelectorAll('.toast')].map((t) => t.textContent).find((t) => t?.startsWith('Die Söldner')) ?? '');
        seen.push(`${U.ui.open} ${document.querySelector('[data-c="mercs"]')?.textContent}`);
        return { seen, imgs: imgs() };
      }, evil);
      expect(r.imgs).toBe(0);
      expect(r.seen).toEqual([
        `${evil} hat einen Speicher gebaut.`, evil, evil, `Die Söldner sind in ${evil} gelandet.`, 'cong Söldner anheuern (1.050 Gold)',
      ]);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

describe('in Firefox too', () => {
  test('every window of these opens, draws its pictures and raises no error', async () => {
    const page = await open('firefox', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { C, U } = window.SV;
        U.hooks.newGame?.({ seed: 5, slot: 1 });
        C.dockUnit(C.G.human, 'free', 'galleon').hold = [{ g: 4, q: 100 }];
        C.addColony(C.G.human, C.G.map.coast[20]!, 20, 'Freistadt');
        const seen: [string | null, number][] = [];
        const note = (): number => seen.push([U.ui.open, document.querySelectorAll('#veil img').length]);
        U.europeScreen();
        note();
        U.congress();
        note();
        U.diplomacy();
        note();
        for (const tab of ['cols', 'goods', 'units', 'rank']) {
          U.ui.tab = tab;
          U.overview();
          note();
        }
        U.report([{ kind: 'colony', text: 'Freistadt wächst.', x: null, y: null }]);
        note();
        return seen;
      });
      expect(r.map((s) => s[0])).toEqual(['europe', 'cong', 'dip', 'over', 'over', 'over', 'over', 'report']);
      expect(r[0]![1]).toBeGreaterThan(30);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});
