// The end window in Chromium: its title by the outcome, the ranking by points, and its
// buttons by game length — playing on only in the long game, one more look at the map.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';

afterAll(closeBrowsers);

interface Shown {
  title: string;
  buttons: string[];
  rows: string[];
  mine: string[];
  ranks: number[];
}

/** A game of this length ended with this outcome, the end window open; what it shows. */
async function ended(len: number, win: number): Promise<{ page: OpenPage; shown: Shown }> {
  const page = await open('chromium', { noWebGL2: true });
  const shown = await page.evaluate(
    ({ len, win }) => {
      const { C, U } = window.SV;
      U.hooks.newGame?.({ seed: 5, slot: 1, len });
      C.G.nations[C.G.human]!.gold = 50000;
      C.G.over = { n: C.G.human, win, how: win ? 'Der König gibt auf.' : 'Das Jahr 1850 ist erreicht.' };
      U.screens.ending?.();
      const veil = document.getElementById('veil')!;
      const rows = [...veil.querySelectorAll('.end-rank tr')];
      return {
        title: veil.querySelector('h2')?.textContent ?? '',
        buttons: [...veil.querySelectorAll('button:not(.x)')].map((b) => `${b.textContent}${b.classList.contains('pri') ? ' *' : ''}`),
        rows: rows.map((r) => r.children[1]!.textContent ?? ''),
        mine: rows.filter((r) => r.classList.contains('me')).map((r) => r.children[1]!.textContent ?? ''),
        ranks: rows.map((r) => Number((r.children[2]!.textContent ?? '').replace(/\D/g, ''))),
      };
    },
    { len, win },
  );
  return { page, shown };
}

describe('the end window', () => {
  test.each<[string, number, number, string, string[]]>([
    ['won, long game', 2, 1, 'Unabhängig!', ['Weiterspielen *', 'Neue Partie', 'Karte ansehen']],
    ['lost, long game', 2, 0, 'Das Ende', ['Weiterspielen *', 'Neue Partie', 'Karte ansehen']],
    ['won, middle game', 1, 1, 'Unabhängig!', ['Neue Partie *', 'Karte ansehen']],
    ['lost, short game', 0, 0, 'Das Ende', ['Neue Partie *', 'Karte ansehen']],
  ])('%s: title and buttons', async (_what, len, win, title, buttons) => {
    const { page, shown } = await ended(len, win);
    try {
      expect(shown.title).toBe(title);
      expect(shown.buttons).toEqual(buttons);
      expect(shown.rows).toHaveLength(4);
      // The rich player leads; points fall or stay down the table.
      expect(shown.mine).toEqual([shown.rows[0]]);
      expect(shown.ranks).toEqual([...shown.ranks].sort((a, b) => b - a));
    } finally {
      await page.close();
    }
  });

  test.each<[number, string]>([
    [1, 'Dein Land ist frei. Kein König, keine Steuern, und Europa handelt wieder mit dir.'],
    [0, 'Es geht weiter. Der König hat seine Truppen abgezogen.'],
  ])('Enter in the long game plays on (won %i): the window goes, the game goes on, and says so', async (win, told) => {
    const { page } = await ended(2, win);
    try {
      await page.pw!.keyboard.press('Enter');
      const after = await page.evaluate(() => [
        window.SV.U.ui.open,
        window.SV.C.G.over,
        [...document.querySelectorAll('#toasts .toast.good')].map((t) => t.textContent).pop(),
      ]);
      expect(after).toEqual([null, null, told]);
    } finally {
      await page.close();
    }
  });

  test('"Karte ansehen" leaves the finished game on the map; "Neue Partie" opens the start screen', async () => {
    const { page } = await ended(1, 0);
    try {
      const look = await page.evaluate(() => {
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Karte ansehen')!.click();
        return [window.SV.U.ui.open, !!window.SV.C.G.over];
      });
      expect(look).toEqual([null, true]);
      const fresh = await page.evaluate(() => {
        window.SV.U.screens.ending?.();
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent === 'Neue Partie')!.click();
        return window.SV.U.ui.open;
      });
      expect(fresh).toBe('start');
    } finally {
      await page.close();
    }
  });
});
