// The interface shell in Chromium: one window on the veil, closing rules, questions,
// toasts on their clock, tooltips at the edges and the top bar's states.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, type OpenPage } from './launch';
import { openGame } from './newgame';

afterAll(closeBrowsers);


function game(seed = 5): Promise<OpenPage> {
  return openGame({ setup: { seed } });
}

describe('windows on the veil', () => {
  test('one window at a time; ui.open is null exactly when the veil is hidden; the veil closes only closable ones', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { U } = window.SV;
        const veil = document.getElementById('veil')!;
        const seen: [string | null, boolean][] = [];
        const note = (): number => seen.push([U.ui.open, veil.hidden]);
        note();
        U.modal('<p id="a">A</p>', { id: 'eins' });
        note();
        U.modal('<p id="b">B</p>', { id: 'zwei' });
        note();
        const count = veil.querySelectorAll('section.win').length;
        // A click inside the window leaves it open; a press on the veil around it closes it.
        document.getElementById('b')!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        note();
        veil.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        note();
        U.modal('<p>fest</p>', { id: 'start', closable: false });
        veil.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        note();
        const noCross = !veil.querySelector('.x');
        U.close();
        note();
        return { seen, count, noCross };
      });
      expect(r.count).toBe(1);
      expect(r.noCross).toBe(true);
      expect(r.seen).toEqual([
        [null, true],
        ['eins', false],
        ['zwei', false],
        ['zwei', false],
        [null, true],
        ['start', false],
        [null, true],
      ]);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('a choice closes first (running ui.after), then runs its function, then hooks.changed', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { U } = window.SV;
        const order: string[] = [];
        const changed = U.hooks.changed;
        U.hooks.changed = () => order.push('changed');
        U.ui.after = () => order.push('after');
        U.ask('Frage', 'Text', [
          { t: 'Neu', f: () => { order.push('f'); U.modal('<p>danach</p>', { id: 'danach' }); } },
          { t: 'Nur zu' },
        ]);
        (document.querySelector('#veil .opts button.pri') as HTMLButtonElement).click();
        const open = U.ui.open;
        U.close();
        U.ask('Frage', 'Text', [{ t: 'Ja', f: () => order.push('ja') }, { t: 'Nur zu' }]);
        (document.querySelectorAll('#veil .opts button')[1] as HTMLButtonElement).click();
        U.hooks.changed = changed;
        return { order, open, after: U.ui.open };
      });
      expect(r.order).toEqual(['after', 'f', 'changed', 'changed']);
      expect(r.open).toBe('danach');
      expect(r.after).toBeNull();
    } finally {
      await page.close();
    }
  });

  test('Enter presses the first enabled default button of a question, Escape closes it', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const w = window as unknown as { picked: string[] };
        w.picked = [];
        window.SV.U.ask('Frage', '', [{ t: 'Eins', f: () => w.picked.push('eins') }, { t: 'Zwei' }]);
      });
      await page.pw!.keyboard.press('Enter');
      const picked = await page.evaluate(() => (window as unknown as { picked: string[] }).picked);
      expect(picked).toEqual(['eins']);
      await page.evaluate(() => window.SV.U.ask('Frage', '', [{ t: 'Eins' }]));
      await page.pw!.keyboard.press('Escape');
      expect(await page.evaluate(() => window.SV.U.ui.open)).toBeNull();
    } finally {
      await page.close();
    }
  });
  test('while a window stands, Tab and Space reach nothing behind the veil', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const w = window as unknown as { behind: number };
        w.behind = 0;
        document.querySelectorAll('#top button, #side button').forEach((b) => b.addEventListener('click', () => w.behind++));
        window.SV.U.modal('<p>Fenster</p><button id="inside">Drinnen</button>', { id: 'probe', closable: false });
      });
      for (let k = 0; k < 12; k++) {
        await page.pw!.keyboard.press('Tab');
        await page.pw!.keyboard.press('Space');
      }
      const r = await page.evaluate(() => ({
        behind: (window as unknown as { behind: number }).behind,
        inert: ['map', 'top', 'side'].map((id) => document.getElementById(id)!.inert),
      }));
      expect(r.behind).toBe(0);
      expect(r.inert).toEqual([true, true, true]);
      await page.evaluate(() => window.SV.U.close());
      expect(await page.evaluate(() => ['map', 'top', 'side'].map((id) => document.getElementById(id)!.inert))).toEqual([false, false, false]);
    } finally {
      await page.close();
    }
  });
});

describe('toasts and tooltips', () => {
  test('a toast fades at 3.6 s and is gone at 4.2 s', async () => {
    const page = await game();
    try {
      const start = Date.now();
      await page.pw!.clock.install({ time: start });
      await page.pw!.clock.pauseAt(start + 1000);
      await page.evaluate(() => window.SV.U.toast('Probe', 'good'));
      const at = async (): Promise<string | null> =>
        page.evaluate(() => [...document.querySelectorAll('#toasts .toast')].find((t) => t.textContent === 'Probe')?.className ?? null);
      await page.pw!.clock.runFor(3500);
      expect(await at()).toBe('toast good');
      await page.pw!.clock.runFor(200);
      expect(await at()).toBe('toast good out');
      await page.pw!.clock.runFor(600);
      expect(await at()).toBeNull();
    } finally {
      await page.close();
    }
  });

  test('a tooltip near the bottom opens above its element and stays 8 pixels inside the right edge', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        for (const [id, css] of [['unten', 'left:40px;bottom:4px'], ['rechts', 'right:0;top:300px']] as const) {
          const s = document.createElement('span');
          s.id = id;
          s.textContent = id;
          s.dataset.tip = 'Ein Hinweis mit genug Worten, dass er eine gewisse Breite braucht.';
          s.style.cssText = `position:fixed;z-index:50;${css}`;
          document.body.appendChild(s);
        }
      });
      const box = async (id: string): Promise<{ tip: DOMRect; el: DOMRect }> => {
        await page.pw!.hover('#' + id);
        return page.evaluate((i) => ({
          tip: document.getElementById('tip')!.getBoundingClientRect().toJSON() as DOMRect,
          el: document.getElementById(i)!.getBoundingClientRect().toJSON() as DOMRect,
        }), id);
      };
      const low = await box('unten');
      expect(low.tip.bottom).toBeLessThanOrEqual(low.el.top - 7.5);
      const right = await box('rechts');
      expect(right.tip.right).toBeCloseTo(1440 - 8, 0);
      expect(right.tip.top).toBeCloseTo(right.el.bottom + 8, 0);
    } finally {
      await page.close();
    }
  });
});

describe('the top bar', () => {
  test('at war with the king the war will replaces tax and crosses and the father button goes; 25 fathers hide it too', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { C, D, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        const text = (): string => document.getElementById('top')!.textContent ?? '';
        const father = (): boolean => !!document.querySelector('#top .father');
        U.top();
        const peace = { text: text(), father: father() };
        n.rev = { will: 64, start: 0, ally: [], rec: 0, wave: 0, block: 0 } as never;
        U.top();
        const war = { text: text(), father: father(), europe: (document.querySelector('#top [data-win="europe"]') as HTMLButtonElement).disabled };
        n.rev = null;
        n.fathers = D.FATHERS.map((f) => f.id);
        U.top();
        return { peace, war, all: father() };
      });
      expect(r.peace.text).toContain('Steuer');
      expect(r.peace.father).toBe(true);
      expect(r.war.text).toContain('Kriegswille des Königs');
      expect(r.war.text).not.toContain('Steuer');
      expect(r.war.father).toBe(false);
      expect(r.war.europe).toBe(true);
      expect(r.all).toBe(false);
    } finally {
      await page.close();
    }
  });
});
