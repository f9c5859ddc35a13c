// Saved games in Chromium: the format's rounding and what it leaves out, the slot list,
// storage that refuses, the exported file, imports that must be refused without touching
// anything, names from a file shown as text, and quitting only after the save.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { openGame, toasts } from './newgame';

afterAll(closeBrowsers);

const HOST = 'window.quits = []; window.appQuit = () => { window.quits.push(localStorage.getItem("solvanei-0") !== null); }; window.appFull = () => {};';
// The exported file's blob, as the page hands it to the download.
const BLOBS = 'window.blobs = []; { const make = URL.createObjectURL; URL.createObjectURL = (b) => { window.blobs.push(b.type); return make(b); }; }';

function game(init = '', len = 2): Promise<OpenPage> {
  return openGame({ initScript: init, setup: { len } });
}

/** Everything that must stay when an import is refused: the game's text and every storage value. */
function snapshot(page: OpenPage): Promise<string> {
  return page.evaluate(() => {
    const store: Record<string, string | null> = {};
    for (let k = 0; k < localStorage.length; k++) store[localStorage.key(k)!] = localStorage.getItem(localStorage.key(k)!);
    return JSON.stringify({ g: window.SV.C.serializeGame(window.SV.C.G), store, sel: window.SV.R.view.sel?.id ?? null });
  });
}

/** Picks a file of this text through the game's file chooser; the toasts shown after it. */
async function importText(page: OpenPage, text: string): Promise<string[]> {
  const chooser = page.pw!.waitForEvent('filechooser');
  await page.evaluate(() => {
    document.getElementById('toasts')!.innerHTML = '';
    window.SV.U.hooks.importFile?.();
  });
  await (await chooser).setFiles({ name: 'spiel.json', mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.pw!.waitForFunction(() => document.querySelectorAll('#toasts .toast').length > 0 || window.SV.R.view.sel !== null, null, { timeout: 5000 }).catch(() => undefined);
  await new Promise((r) => setTimeout(r, 150));
  return toasts(page);
}

describe('the saved-game format', () => {
  test('fractions keep three decimals; a whole game loads back equal, with the same tile answers; routes and the trace stay out, goals stay', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { C, U } = window.SV;
        const g = C.G;
        const whole = JSON.stringify(g) === C.serializeGame(g);
        const u = Object.values(g.units).find((v) => v.n === g.human)!;
        u.goal = { x: 3, y: 4 };
        const other = Object.values(g.units).find((v) => v.n !== g.human)!;
        other.path = { g: 5, p: [4, 5] };
        g.trace = () => undefined;
        const answers = (): string => JSON.stringify(Object.values(C.G.units).map((v) => C.unitsAt(v.x, v.y).map((w) => w.id)).concat(
          C.G.villages.map((v) => [C.vilAt(C.idx(v.x, v.y))?.id ?? -1]), C.G.colonies.map((c) => [C.colAt(C.idx(c.x, c.y))?.id ?? -1])));
        const before = answers();
        U.hooks.save?.(1);
        const text = localStorage.getItem('solvanei-1')!;
        const saved = JSON.parse(text);
        delete g.trace;
        delete other.path;
        const expected = JSON.stringify(JSON.parse(JSON.stringify(g)));
        U.hooks.load?.(1);
        const loaded = JSON.stringify(C.G);
        const tiles = answers() === before;
        const colony = C.addColony(C.G.human, 1, 1, 'Test');
        colony.s[0] = 12.3456;
        U.hooks.save?.(2);
        const store = JSON.parse(localStorage.getItem('solvanei-2')!).colonies.at(-1).s[0];
        return {
          whole, same: loaded === expected, tiles, trace: 'trace' in saved,
          route: 'path' in saved.units[other.id], goal: saved.units[u.id].goal, store, rebound: C.G !== g,
        };
      });
      expect(r).toEqual({ whole: true, same: true, tiles: true, trace: false, route: false, goal: { x: 3, y: 4 }, store: 12.346, rebound: true });
    } finally {
      await page.close();
    }
  });

  test('six slot entries, null when empty or unreadable', async () => {
    const page = await game();
    try {
      const list = await page.evaluate(() => {
        const { U } = window.SV;
        U.hooks.save?.(2);
        localStorage.setItem('solvanei-4', '{}');
        localStorage.setItem('solvanei-m4', '{kaputt');
        localStorage.setItem('solvanei-5', '{"map":');
        localStorage.setItem('solvanei-m5', JSON.stringify({ n: 'England', y: '1492', d: 'heute' }));
        return U.hooks.saves?.().map((s) => (s ? `${s.n}, ${s.y}` : null));
      });
      expect(list).toEqual(['England, 1492', null, 'England, 1492', null, null, null]);
    } finally {
      await page.close();
    }
  });

  test('with full storage the automatic save after turn 7 is silent, after turn 10 it speaks; saving a slot always does', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { C, U } = window.SV;
        Storage.prototype.setItem = () => {
          throw new Error('voll');
        };
        const told = (): number => document.querySelectorAll('#toasts .toast.bad').length;
        document.getElementById('toasts')!.innerHTML = '';
        C.G.turn = 7;
        U.hooks.endTurn?.();
        return new Promise<number[]>((done) => {
          setTimeout(() => {
            const after7 = told();
            // The turn's report stands in the way of the next end of turn.
            if (U.ui.open) U.close();
            C.G.turn = 9;
            U.hooks.endTurn?.();
            setTimeout(() => {
              const after10 = told();
              const saved = U.hooks.save?.(3) ? 1 : 0;
              done([after7, after10, told(), saved, C.G.turn]);
            }, 1500);
          }, 1500);
        });
      });
      expect(r).toEqual([0, 1, 2, 0, 10]);
    } finally {
      await page.close();
    }
  });

  test('the saves window: six rows, saving only into the player\'s slots while a game runs, loading only what is there', async () => {
    const rows = (page: OpenPage): Promise<string[]> =>
      page.evaluate(() =>
        [...document.querySelectorAll('#veil .sv-row')].map((r) => {
          const btns = [...r.querySelectorAll('button')].map((b) => `${b.textContent}${b.disabled ? '-' : ''}`);
          return [r.querySelector('b')!.textContent, r.querySelector('.sv-info')!.textContent!.replace(/\d\d\.\d\d\.\d\d, \d\d:\d\d/, 'D'), ...btns].join('|');
        }),
      );
    const fresh = await open('chromium', { noWebGL2: true });
    try {
      await fresh.evaluate(() => {
        localStorage.setItem('solvanei-2', '{}');
        localStorage.setItem('solvanei-m2', JSON.stringify({ n: 'Spanien', y: '1600 Herbst', d: '01.01.27, 10:00' }));
        document.querySelector<HTMLButtonElement>('[data-act="saves"]')!.click();
      });
      // Without a game nothing can be saved.
      expect(await rows(fresh)).toEqual([
        'Automatisch|leer|Laden-', 'Platz 1|leer|Laden-', 'Platz 2|Spanien, 1600 Herbst, D|Laden', 'Platz 3|leer|Laden-',
        'Platz 4|leer|Laden-', 'Platz 5|leer|Laden-',
      ]);
    } finally {
      await fresh.close();
    }
    const page = await game();
    try {
      await page.evaluate(() => {
        document.getElementById('toasts')!.innerHTML = '';
        window.SV.U.windows.menu?.();
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent?.startsWith('Speichern'))!.click();
      });
      expect(await rows(page)).toEqual([
        'Automatisch|England, 1492, D|Laden', 'Platz 1|leer|Speichern|Laden-', 'Platz 2|leer|Speichern|Laden-',
        'Platz 3|leer|Speichern|Laden-', 'Platz 4|leer|Speichern|Laden-', 'Platz 5|leer|Speichern|Laden-',
      ]);
      const told = await page.evaluate(() => {
        document.querySelector<HTMLButtonElement>('[data-save="4"]')!.click();
        return [...document.querySelectorAll('#toasts .toast.good')].map((t) => t.textContent);
      });
      expect(told).toEqual(['Gespeichert']);
      expect((await rows(page))[4]).toBe('Platz 4|England, 1492, D|Speichern|Laden');
    } finally {
      await page.close();
    }
  });

  test('the export is a JSON download named by nation and date', async () => {
    const page = await game(BLOBS);
    try {
      const download = page.pw!.waitForEvent('download');
      await page.evaluate(() => window.SV.U.hooks.exportFile?.());
      const d = await download;
      expect(d.suggestedFilename()).toBe('Solvanei England 1492.json');
      expect(await page.evaluate(() => (window as unknown as { blobs: string[] }).blobs)).toEqual(['application/json']);
    } finally {
      await page.close();
    }
  });
});

describe('importing', () => {
  const damaged: [string, (g: any) => unknown][] = [ // eslint-disable-line @typescript-eslint/no-explicit-any
    ['no nations', (g) => delete g.nations],
    ['a short per-tile list', (g) => g.map.f.pop()],
    ['a passenger of a missing carrier', (g) => {
      const ship = Object.values(g.units).find((u: any) => u.pax?.length) as any; // eslint-disable-line @typescript-eslint/no-explicit-any
      delete g.units[ship.id];
    }],
    ['duplicate ids', (g) => (g.villages[1].id = g.villages[0].id)],
    ['nation 20', (g) => ((Object.values(g.units)[0] as any).n = 20)], // eslint-disable-line @typescript-eslint/no-explicit-any
    ['null for a number', (g) => (g.nations[0].gold = null)],
    ['no seat for the player', (g) => (g.human = -1)],
  ];

  test('damaged files are refused and nothing changes: the game, the view, every storage value', async () => {
    const page = await game();
    try {
      const text = await page.evaluate(() => window.SV.C.serializeGame(window.SV.C.G));
      const cases: [string, string][] = [
        ['not JSON', 'Das ist kein Spiel'],
        ['a truncated file', text.slice(0, Math.floor(text.length / 2))],
        ...damaged.map(([what, f]): [string, string] => {
          const g = JSON.parse(text);
          f(g);
          return [what, JSON.stringify(g)];
        }),
      ];
      const before = await snapshot(page);
      for (const [what, file] of cases) {
        expect(await importText(page, file), what).toEqual(['Das ist kein Spielstand.']);
        expect(await snapshot(page), what).toBe(before);
      }
    } finally {
      await page.close();
    }
  });

  test('a damaged slot refuses to load and leaves everything as it was', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C } = window.SV;
        const g = JSON.parse(C.serializeGame(C.G));
        g.nations[1].seen.pop();
        localStorage.setItem('solvanei-3', JSON.stringify(g));
        localStorage.setItem('solvanei-m3', JSON.stringify({ n: 'England', y: '1492', d: 'heute' }));
        document.getElementById('toasts')!.innerHTML = '';
      });
      const before = await snapshot(page);
      const told = await page.evaluate(() => {
        window.SV.U.hooks.load?.(3);
        return [...document.querySelectorAll('#toasts .toast.bad')].map((t) => t.textContent);
      });
      expect(told).toEqual(['Dieser Spielstand lässt sich nicht laden.']);
      expect(await snapshot(page)).toBe(before);
    } finally {
      await page.close();
    }
  });

  test('a valid export imports, shows and plays a turn', async () => {
    const page = await game();
    try {
      const text = await page.evaluate(() => {
        const { C } = window.SV;
        C.G.nations[C.G.human]!.gold = 4321;
        return C.serializeGame(C.G);
      });
      await page.evaluate(() => window.SV.U.hooks.newGame?.({ seed: 9, slot: 2 }));
      expect(await importText(page, text)).toEqual([]);
      const r = await page.evaluate(() => {
        const { C, U } = window.SV;
        const turn = C.G.turn;
        U.hooks.endTurn?.();
        return new Promise<[number, number, number]>((done) => setTimeout(() => done([C.G.nations[C.G.human]!.gold, turn, C.G.turn]), 2500));
      });
      expect(r[0]).toBeGreaterThan(0);
      expect(r[2]).toBe(r[1] + 1);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('names from a file and from storage show as text: colony in the foreign dialog and the map tip, slot descriptions', async () => {
    const page = await game();
    try {
      const evil = '<img src=x onerror="window.hit=1">';
      const text = await page.evaluate((evil) => {
        const { C } = window.SV;
        const c = C.addColony((C.G.human + 1) % 4, 2, 2, `${evil} & "Söhne"`);
        c.p.push({ prof: 'free', job: null, tile: null });
        C.G.nations[C.G.human]!.seen[C.idx(2, 2)] = 1;
        return C.serializeGame(C.G);
      }, evil);
      await importText(page, text);
      const r = await page.evaluate((evil) => {
        const { C, U } = window.SV;
        const c = C.G.colonies.find((k) => k.name.startsWith('<img'))!;
        const u = C.addUnit(C.G.human, 'wagon', c.x, c.y);
        U.screens.foreign?.(u, c);
        const title = document.querySelector('#veil h2')!.textContent;
        const imgs = document.querySelectorAll('#veil img[src=x]').length;
        const tip = document.createElement('div');
        tip.innerHTML = U.screens.mapTip?.(c.x, c.y) ?? '';
        localStorage.setItem('solvanei-5', '{}');
        localStorage.setItem('solvanei-m5', JSON.stringify({ n: evil, y: '"1650"', d: '&amp;' }));
        U.savesWindow();
        const slot = [...document.querySelectorAll('.sv-info')][5]!.textContent;
        return { title, imgs, tipText: tip.querySelector('b')!.textContent, tipImgs: tip.querySelectorAll('img[src=x]').length, slot, hit: (window as { hit?: number }).hit ?? 0 };
      }, evil);
      expect(r).toEqual({ title: `${evil} & "Söhne"`, imgs: 0, tipText: `${evil} & "Söhne"`, tipImgs: 0, slot: `${evil}, "1650", &amp;`, hit: 0 });
    } finally {
      await page.close();
    }
  });
});

describe('quitting', () => {
  test('"Spiel beenden" with refusing storage stays and says why; otherwise slot 0 holds the game before the window closes', async () => {
    const page = await game(HOST);
    try {
      const r = await page.evaluate(() => {
        const { U } = window.SV;
        const quits = (): boolean[] => (window as unknown as { quits: boolean[] }).quits;
        const quit = (): void => {
          U.windows.menu?.();
          [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent?.startsWith('Spiel beenden'))!.click();
        };
        localStorage.clear();
        const set = Storage.prototype.setItem;
        Storage.prototype.setItem = () => {
          throw new Error('voll');
        };
        document.getElementById('toasts')!.innerHTML = '';
        quit();
        const refused = { quits: [...quits()], toast: document.querySelector('#toasts .toast.bad')?.textContent ?? '' };
        Storage.prototype.setItem = set;
        quit();
        return { refused, quits: quits() };
      });
      expect(r.refused).toEqual({ quits: [], toast: 'Speichern ist gerade nicht möglich. Sichere den Spielstand über das Menü als Datei.' });
      expect(r.quits).toEqual([true]);
    } finally {
      await page.close();
    }
  });
});
