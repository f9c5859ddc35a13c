// Names and texts from the game record or the player never become markup: a colony named
// like an image tag with a handler, quotes and ampersands show as text in every window
// that shows them. The colony screen's and the Europe and report windows' own sinks are
// checked in colony.e2e.ts and windows.e2e.ts; a colony named so in an imported file (foreign
// dialog, map tip) and slot descriptions in storage in saves.e2e.ts.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, type OpenPage } from './launch';
import { openGame } from './newgame';

afterAll(closeBrowsers);

function game(seed = 5): Promise<OpenPage> {
  return openGame({ setup: { seed } });
}

describe('names from the game record stay text', () => {
  const NAME = `<img src=x onerror="window.__xss=1">"&'`;
  test('in a toast, the royal order line, a tooltip and a question', async () => {
    const page = await game();
    try {
      const r = await page.evaluate((name) => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.quest = { k: 'colony', n: 2, t: `Gründe ${name}.`, gold: 800, done: 0, until: C.G.turn + 20 } as never;
        U.top();
        C.note(C.G.human, 'good', `${name} ist gegründet.`, null, null);
        U.hooks.changed?.();
        const s = document.createElement('span');
        s.id = 'probe';
        s.textContent = 'x';
        s.style.cssText = 'position:fixed;left:300px;top:400px;z-index:50';
        s.setAttribute('data-tip', U.esc(name));
        document.body.appendChild(s);
        return {
          order: document.querySelector('#top .order')?.textContent ?? '',
          toast: [...document.querySelectorAll('#toasts .toast')].map((t) => t.textContent).join('|'),
        };
      }, NAME);
      await page.pw!.hover('#probe');
      const tip = await page.evaluate(() => document.getElementById('tip')!.textContent);
      const question = await page.evaluate((name) => {
        const { U } = window.SV;
        U.ask(U.esc(name), U.esc(name), [{ t: U.esc(name) }]);
        return document.querySelector('#veil h2')?.textContent ?? '';
      }, NAME);
      expect(r.order).toContain(NAME);
      expect(r.toast).toContain(NAME);
      expect(question).toBe(NAME);
      expect(tip).toBe(NAME);
      const leaked = await page.evaluate(() => ({ imgs: document.querySelectorAll('img[src="x"]').length, xss: (window as unknown as { __xss?: number }).__xss ?? 0 }));
      expect(leaked).toEqual({ imgs: 0, xss: 0 });
    } finally {
      await page.close();
    }
  });
});
