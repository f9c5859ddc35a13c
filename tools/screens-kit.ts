// What every screenshot state needs: a game on the page, waiting until the map is drawn
// and glides and fades are over, and the pointer on a tile.
import type { OpenPage } from '../e2e/launch';
import { sleep, startGame } from '../e2e/newgame';

export interface ScreenState {
  name: string;
  /** One German line on what the picture shows. */
  about: string;
  width?: number;
  height?: number;
  /** Script run before the page's own. */
  init?: string;
  run(page: OpenPage): Promise<void>;
}

export { sleep };

/** A new game of the seed through the controller, the map drawn. */
export async function newGame(page: OpenPage, seed = 5): Promise<void> {
  await startGame(page, { seed });
  await settle(page);
}

/** Waits for the visible map chunks and running glides. */
export async function settle(page: OpenPage): Promise<void> {
  for (let k = 0; k < 200; k++) {
    const busy = await page.evaluate(() => {
      const { R } = window.SV;
      return (R.bound() ? R.missingChunks() : 0) + R.view.moves.size;
    });
    if (busy === 0) break;
    await sleep(50);
  }
  await sleep(250);
}

/** The screen point of a tile's centre. */
export function tilePoint(page: OpenPage, x: number, y: number): Promise<{ x: number; y: number }> {
  return page.evaluate(({ x, y }) => window.SV.R.toScreen(x + 0.5, y + 0.5), { x, y });
}
