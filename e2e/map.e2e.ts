// The same seed and setup give the same world in Chromium, in Firefox and in Node,
// so a game started in one browser is the same game in another.
import { afterAll, describe, expect, test } from 'vitest';
import type { LandTypeId } from '../page/rules/index';
import { generateMap } from '../page/world/index';
import { closeBrowsers, open, type Engine } from './launch';

afterAll(closeBrowsers);

type Case = [seed: number, type: LandTypeId, mass: number, temp: number, wet: number];

const CASES: Case[] = [
  [1, 'continent', 2, 0, 0],
  [424242, 'two', 1, -1, 1],
  [-9001, 'fjord', 0, 1, -1],
  [77, 'islands', 2, 0, 1],
  [2 ** 31 - 5, 'islands', 0, -1, -1],
  [31, 'fjord', 2, 1, 1],
];

const inNode = CASES.map((c) => JSON.stringify(generateMap(...c)));

// Many more seeds, compared by a hash of the saved form to keep the traffic small.
const TYPES: LandTypeId[] = ['continent', 'two', 'fjord', 'islands'];
const MANY: Case[] = Array.from({ length: 48 }, (_, k) => [k * 7333 - 90000, TYPES[k % 4]!, k % 3, (k % 5) % 3 - 1, (k % 7) % 3 - 1]);

function fnv1a(text: string): number {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 0x01000193);
  return h >>> 0;
}
const manyInNode = MANY.map((c) => fnv1a(JSON.stringify(generateMap(...c))));

describe.each<Engine>(['chromium', 'firefox'])('maps made in %s', (engine) => {
  test('are identical to the maps made in Node', async () => {
    const page = await open(engine);
    try {
      const made = await page.evaluate((cases) => {
        const C = (window as unknown as { SV: { C: { generateMap: (...a: unknown[]) => unknown } } }).SV.C;
        return cases.map((c) => JSON.stringify(C.generateMap(...c)));
      }, CASES);
      expect(made).toHaveLength(CASES.length);
      made.forEach((json, n) => expect(json === inNode[n], `case ${CASES[n]!.join(', ')}`).toBe(true));
      const names = await page.evaluate(() =>
        (window as unknown as { SV: { D: { LANDTYPES: { n: string }[] } } }).SV.D.LANDTYPES.map((l) => l.n),
      );
      expect(names).toEqual(['Großkontinent', 'Zwei Kontinente', 'Zerklüftete Küste', 'Inselwelt']);
      const hashes = await page.evaluate(
        ({ cases, hash }) => {
          const C = (window as unknown as { SV: { C: { generateMap: (...a: unknown[]) => unknown } } }).SV.C;
          const fnv = new Function('text', `return (${hash})(text)`) as (t: string) => number;
          return cases.map((c) => fnv(JSON.stringify(C.generateMap(...c))));
        },
        { cases: MANY, hash: fnv1a.toString() },
      );
      expect(hashes).toEqual(manyInNode);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});
