// The page most end-to-end tests begin from: the built game open in Chromium without
// WebGL2 and a new game started on seed 5 in slot 1, as a player would begin one; and
// the pause and the toast texts the tests read off it.
import type { Setup } from '../page/engine/index';
import { open, type Engine, type OpenOptions, type OpenPage } from './launch';

export interface GameOptions extends OpenOptions {
  engine?: Engine;
  /** Choices of the new game other than seed 5 in slot 1. */
  setup?: Partial<Setup>;
  /** Stored settings the page finds before the game starts ('solvanei-rundenende' and the like). */
  storage?: Record<string, string>;
}

/** Opens the page and starts a new game in it. */
export async function openGame(opts: GameOptions = {}): Promise<OpenPage> {
  const { engine = 'chromium', setup, storage, ...rest } = opts;
  const page = await open(engine, { noWebGL2: true, ...rest });
  await startGame(page, setup, storage);
  return page;
}

/** A new game of seed 5 in slot 1 (or these choices) through the controller, as the start screen begins one. */
export async function startGame(page: OpenPage, setup: Partial<Setup> = {}, storage: Record<string, string> = {}): Promise<void> {
  await page.evaluate(({ setup, storage }) => {
    for (const [k, v] of Object.entries(storage)) localStorage.setItem(k, v);
    window.SV.U.hooks.newGame?.({ seed: 5, slot: 1, ...setup });
  }, { setup, storage });
}

export const sleep = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

/** The texts of the toasts on show, oldest first. */
export function toasts(page: OpenPage): Promise<string[]> {
  return page.evaluate(() => [...document.querySelectorAll('#toasts .toast')].map((t) => t.textContent ?? ''));
}
