// A new game made in the page is the same record in Chromium, in Firefox and in Node,
// and SV.C.G is always the game that bind made live.
import { afterAll, describe, expect, test } from 'vitest';
import { newGame, type Setup } from '../page/engine/index';
import { closeBrowsers, open, type Engine } from './launch';

afterAll(closeBrowsers);

const SETUPS: Setup[] = [
  { seed: 1 },
  { seed: -4242, type: 'islands', mass: 0, temp: 0, wet: 2, human: 3, len: 0, slot: 0 },
  { seed: 2 ** 31 - 7, type: 'two', paths: [0, 4, null, 2], diff: 0, name: 'Statthalterin' },
  { seed: 909, type: 'fjord', human: 1, slot: 3 },
];
const inNode = SETUPS.map((s) => JSON.stringify(newGame(s)));

interface EngineApi {
  newGame(s: Setup): unknown;
  bind(g: unknown): unknown;
  G: { seed: number };
}

describe.each<Engine>(['chromium', 'firefox'])('new games in %s', (engine) => {
  test('are identical to the games made in Node; SV.C.G follows bind', async () => {
    const page = await open(engine);
    try {
      const made = await page.evaluate((setups) => {
        const C = (window as unknown as { SV: { C: EngineApi } }).SV.C;
        return setups.map((s) => JSON.stringify(C.newGame(s)));
      }, SETUPS);
      made.forEach((json, n) => expect(json === inNode[n], `setup ${JSON.stringify(SETUPS[n])}`).toBe(true));
      const live = await page.evaluate((saved) => {
        const C = (window as unknown as { SV: { C: EngineApi } }).SV.C;
        const first = C.G.seed;
        const refused = C.bind({ v: 1 });
        const still = C.G.seed;
        const bound = C.bind(JSON.parse(saved)) !== false;
        const loaded = C.G.seed;
        const unseeded = C.newGame({}) as { seed: number };
        return { first, refused, still, bound, loaded, unseeded: unseeded === C.G };
      }, inNode[0]!);
      expect(live).toEqual({ first: 909, refused: false, still: 909, bound: true, loaded: 1, unseeded: true });
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});
