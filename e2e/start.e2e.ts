// The start screen, the menu, the handbook and the sound settings in Chromium: what the
// page alone offers and what the host adds, setting sail, the way back from the windows
// it opens, and a slider that wakes a silent channel.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { sleep } from './newgame';

afterAll(closeBrowsers);

const HOST = 'window.appQuit = () => {}; window.appFull = () => {};';

/** The labels of the buttons on the veil. */
function buttons(page: OpenPage): Promise<string[]> {
  return page.evaluate(() => [...document.querySelectorAll('#veil button:not(.x)')].map((b) => b.firstChild?.textContent?.trim() ?? ''));
}

async function click(page: OpenPage, label: string): Promise<void> {
  await page.evaluate((label) => {
    [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent?.trim().startsWith(label))!.click();
  }, label);
}

describe('the start screen', () => {
  test('a fresh page opens on it: no "Weiterspielen" without an automatic save, no host buttons, Enter does nothing', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      expect(await page.evaluate(() => window.SV.U.ui.open)).toBe('start');
      const labels = await buttons(page);
      expect(labels.some((l) => l.startsWith('Weiterspielen'))).toBe(false);
      expect(labels).not.toContain('Beenden');
      expect(labels.slice(-4)).toEqual(['Segel setzen', 'Spielstände', 'Ton', 'Handbuch']);
      await page.pw!.keyboard.press('Enter');
      await sleep(200);
      expect(await page.evaluate(() => [window.SV.U.ui.open, window.SV.C.currentGame() === null])).toEqual(['start', true]);
    } finally {
      await page.close();
    }
  });

  test('"Segel setzen" first says the map is being drawn, then starts the game with the seven choices', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(async () => {
        const { U } = window.SV;
        const calls: unknown[] = [];
        const real = U.hooks.newGame!;
        U.hooks.newGame = (s) => {
          calls.push(s);
          real(s);
        };
        const pick = (field: string, v: string): void => document.querySelector<HTMLButtonElement>(`[data-opt="${field}"][data-v="${v}"]`)!.click();
        pick('human', '2');
        pick('type', 'fjord');
        pick('wet', '2');
        const sail = [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Segel setzen')!;
        sail.click();
        const waiting = [sail.textContent, sail.disabled, calls.length];
        await new Promise((r) => setTimeout(r, 400));
        return { waiting, calls, human: window.SV.C.G.human, open: U.ui.open };
      });
      expect(r.waiting).toEqual(['Karte wird gezeichnet …', true, 0]);
      expect(r.calls).toEqual([{ human: 2, type: 'fjord', mass: 2, temp: 1, wet: 2, diff: 2, len: 1 }]);
      expect(r.human).toBe(2);
      expect(r.open).toBe(null);
    } finally {
      await page.close();
    }
  });

  test('a map that cannot be drawn gives the button back and says so', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(async () => {
        const { U } = window.SV;
        U.hooks.newGame = () => {
          throw new Error('Karte konnte nicht erzeugt werden');
        };
        const sail = [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Segel setzen')!;
        sail.click();
        await new Promise((r) => setTimeout(r, 200));
        return [sail.textContent, sail.disabled, document.querySelector('#toasts .toast.bad')?.textContent, U.ui.open];
      });
      expect(r).toEqual(['Segel setzen', false, 'Karte konnte nicht erzeugt werden', 'start']);
    } finally {
      await page.close();
    }
  });

  test('"Weiterspielen" names the automatic save and loads it; the host adds "Beenden"', async () => {
    const page = await open('chromium', { noWebGL2: true, initScript: HOST });
    try {
      await page.evaluate(() => {
        window.SV.U.hooks.newGame?.({ seed: 5, slot: 1, human: 3 });
        window.SV.U.hooks.start?.();
      });
      const labels = await buttons(page);
      expect(labels[0]).toBe('Weiterspielen: Niederlande, 1492');
      expect(labels.at(-1)).toBe('Beenden');
      await page.evaluate(() => window.SV.U.hooks.newGame?.({ seed: 9, slot: 1, human: 0 }));
      await page.evaluate(() => window.SV.U.hooks.start?.());
      await click(page, 'Weiterspielen');
      expect(await page.evaluate(() => [window.SV.C.G.human, window.SV.C.G.seed, window.SV.U.ui.open])).toEqual([0, 9, null]);
    } finally {
      await page.close();
    }
  });

  test.each<[string, boolean, boolean]>([
    ['saves the game left behind, then closes', false, true],
    ['closes even when storage refuses: from here no menu leads to a file', true, false],
  ])('"Beenden" %s', async (_what, full, saved) => {
    const quitting = 'window.quits = []; window.appQuit = () => { window.quits.push(localStorage.getItem("solvanei-m0") !== null); };';
    const page = await open('chromium', { noWebGL2: true, initScript: quitting });
    try {
      const r = await page.evaluate((full) => {
        const { U } = window.SV;
        U.hooks.newGame?.({ seed: 5, slot: 1 });
        localStorage.clear();
        if (full) {
          Storage.prototype.setItem = () => {
            throw new Error('voll');
          };
        }
        U.hooks.start?.();
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Beenden')!.click();
        return (window as unknown as { quits: boolean[] }).quits;
      }, full);
      // One close asked for; whether the automatic slot held the game by then.
      expect(r).toEqual([saved]);
    } finally {
      await page.close();
    }
  });

  test.each(['Spielstände', 'Ton', 'Handbuch'])('closing "%s" comes back to the start screen', async (label) => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      await click(page, label);
      const opened = await page.evaluate(() => window.SV.U.ui.open);
      await page.pw!.keyboard.press('Escape');
      expect([opened, await page.evaluate(() => window.SV.U.ui.open)]).toEqual([{ Spielstände: 'saves', Ton: 'ton', Handbuch: 'hilfe' }[label], 'start']);
    } finally {
      await page.close();
    }
  });
});

describe('in Firefox', () => {
  test('the start screen opens, takes a choice and shows the handbook without an error', async () => {
    const page = await open('firefox', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { U } = window.SV;
        const open = U.ui.open;
        document.querySelector<HTMLButtonElement>('[data-opt="human"][data-v="3"]')!.click();
        const chosen = U.ui.opt.human;
        U.help(7);
        return { open, chosen, rows: document.querySelectorAll('.hb-table tbody tr').length };
      });
      expect(r).toEqual({ open: 'start', chosen: 3, rows: 20 });
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

describe('a whole visit', () => {
  test('a fresh page starts a game, plays a turn, quits through the menu and continues after a restart', async () => {
    const page = await open('chromium', { noWebGL2: true, initScript: HOST + ' window.appQuit = () => { window.quit = 1; };' });
    try {
      await click(page, 'Segel setzen');
      await page.pw!.waitForFunction(() => window.SV.C.currentGame() !== null && window.SV.U.ui.open === null);
      await page.evaluate(() => window.SV.U.hooks.endTurn?.());
      await page.pw!.waitForFunction(() => window.SV.C.G.turn === 1 && !(document.getElementById('end') as HTMLButtonElement).disabled);
      const played = await page.evaluate(() => {
        const { C, U } = window.SV;
        if (U.ui.open) U.close();
        C.G.nations[C.G.human]!.gold = 777;
        U.windows.menu?.();
        return { turn: C.G.turn, human: C.G.human };
      });
      await click(page, 'Spiel beenden');
      expect(await page.evaluate(() => (window as { quit?: number }).quit)).toBe(1);
      await page.pw!.reload();
      await page.pw!.waitForFunction(() => window.SV?.U.ui.open === 'start');
      expect((await buttons(page))[0]).toBe('Weiterspielen: Frankreich, 1493');
      await click(page, 'Weiterspielen');
      const back = await page.evaluate(() => ({ turn: window.SV.C.G.turn, human: window.SV.C.G.human, gold: window.SV.C.G.nations[window.SV.C.G.human]!.gold }));
      expect(back).toEqual({ ...played, gold: 777 });
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

describe('menu and handbook by host', () => {
  test.each([
    ['the page alone', '', false],
    ['the host', HOST, true],
  ])('with %s', async (_what, init, host) => {
    const page = await open('chromium', { noWebGL2: true, initScript: init });
    try {
      await page.evaluate(() => {
        window.SV.U.hooks.newGame?.({ seed: 5, slot: 1 });
        window.SV.U.windows.menu?.();
      });
      const menu = await buttons(page);
      expect(menu.slice(0, 10)).toEqual([
        'Speichern', 'Laden', 'Spielstand als Datei sichern', 'Spielstand aus Datei laden', 'Ton', 'Handbuch',
        'Tempo der Bewegungen', 'Runde endet von selbst', 'Gitter ein oder aus', 'Neue Partie',
      ]);
      expect(menu.includes('Vollbild')).toBe(host);
      expect(menu.includes('Spiel beenden')).toBe(host);
      const keys = await page.evaluate(() => {
        window.SV.U.help(2);
        return [...document.querySelectorAll('.hb-table tr td:first-child')].map((td) => td.textContent);
      });
      expect(keys.includes('F11')).toBe(host);
      expect(keys.at(-1)).toBe('Esc');
    } finally {
      await page.close();
    }
  });

  test('every handbook tab opens with content; the menu switches tempo and the automatic end', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { U } = window.SV;
        U.hooks.newGame?.({ seed: 5, slot: 1 });
        const sizes = U.HELP_TABS.map((_, k) => {
          U.help(k);
          return document.querySelector('.hb-body')!.textContent!.length > 100;
        });
        U.windows.menu?.();
        const byLabel = (l: string): HTMLButtonElement => [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent?.startsWith(l))!;
        byLabel('Tempo der Bewegungen').click();
        const offered = [...document.querySelectorAll('#veil button:not(.x)')].map((b) => b.textContent);
        byLabel('Schnell').click();
        const auto = U.hooks.autoEnd?.();
        U.windows.menu?.();
        byLabel('Runde endet von selbst').click();
        return { sizes, offered, tempo: U.hooks.tempo?.(), stored: localStorage.getItem('solvanei-tempo'), auto, after: U.hooks.autoEnd?.(), told: document.querySelector('#toasts .toast:last-child')?.textContent };
      });
      expect(r.sizes).toEqual(Array(9).fill(true));
      expect(r.offered.slice(0, 3)).toEqual(['Gemächlich', 'MittelEingestellt', 'Schnell']);
      expect([r.tempo, r.stored, r.auto, r.after, r.told]).toEqual([180, '180', true, false, 'Du beendest die Runde selbst.']);
    } finally {
      await page.close();
    }
  });
});

describe('sound settings', () => {
  test('moving the slider of a switched-off channel switches it on and lifts the muting', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { S, U } = window.SV;
        S.toggle('umgebung', false);
        S.setVol('stumm', 1);
        U.windows.sound?.();
        const before = [document.querySelector('.snd-row:nth-child(4)')!.classList.contains('off'), !!S.vol.aus.umgebung, S.vol.stumm];
        const slider = document.querySelector<HTMLInputElement>('[data-vol="umgebung"]')!;
        slider.value = '35';
        slider.dispatchEvent(new Event('input', { bubbles: true }));
        return { before, after: [!!S.vol.aus.umgebung, S.vol.stumm, S.vol.umgebung], mute: document.querySelector<HTMLInputElement>('[data-mute]')!.checked };
      });
      expect(r).toEqual({ before: [true, true, 1], after: [false, 0, 0.35], mute: false });
    } finally {
      await page.close();
    }
  });

  test.each<[string, boolean, boolean, [boolean, number]]>([
    ['switching a silent channel on lifts the muting', false, true, [false, 0]],
    ['switching a channel off leaves the muting', true, false, [true, 1]],
  ])('%s', async (_what, onBefore, check, after) => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(
        ({ onBefore, check }) => {
          const { S, U } = window.SV;
          S.toggle('effekte', onBefore);
          S.setVol('stumm', 1);
          U.windows.sound?.();
          const box = document.querySelector<HTMLInputElement>('[data-ch="effekte"]')!;
          box.checked = check;
          box.dispatchEvent(new Event('change', { bubbles: true }));
          // The window is drawn anew: its rows and its mute box follow.
          const row = document.querySelector<HTMLInputElement>('[data-ch="effekte"]')!.closest('.snd-row')!;
          return [!!S.vol.aus.effekte, S.vol.stumm, row.classList.contains('off'), document.querySelector<HTMLInputElement>('[data-mute]')!.checked];
        },
        { onBefore, check },
      );
      expect(r).toEqual([...after, after[0], after[1] === 1]);
    } finally {
      await page.close();
    }
  });

  test('"Alles stumm" mutes and unmutes, a chosen piece is kept, "Fertig" closes', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { S, U } = window.SV;
        S.setVol('stumm', 0);
        U.windows.sound?.();
        const mute = document.querySelector<HTMLInputElement>('[data-mute]')!;
        mute.checked = true;
        mute.dispatchEvent(new Event('change', { bubbles: true }));
        const muted = S.vol.stumm;
        mute.checked = false;
        mute.dispatchEvent(new Event('change', { bubbles: true }));
        const list = document.querySelector<HTMLSelectElement>('[data-piece]')!;
        const offered = [...list.options].map((o) => o.value);
        list.value = 'krieg';
        list.dispatchEvent(new Event('change', { bubbles: true }));
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Fertig')!.click();
        return { muted, now: S.vol.stumm, offered: [offered[0], offered.length], piece: S.vol.stueck, open: U.ui.open };
      });
      expect(r).toEqual({ muted: 1, now: 0, offered: ['auto', 18], piece: 'krieg', open: null });
    } finally {
      await page.close();
    }
  });
});
