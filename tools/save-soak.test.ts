import { beforeAll, describe, expect, test } from 'vitest';
import { G, bind, checkGame, endOfTurn, serializeGame } from '../page/engine/index';
import { computerTurns, takeFaults } from '../page/ai/index';
import { mutate } from './mutations';
import { simGame, simTurn } from './sim-turn';

const MUTATIONS = 1000;
let base = '';

beforeAll(() => {
  simGame(3, { human: 0 });
  for (let t = 0; t < 60; t++) simTurn();
  takeFaults();
  base = serializeGame(G);
});

/** Binds the text (a refusal leaves the game bound before) and plays one end of turn. */
function loadAndPlay(text: string): string | null {
  const g: unknown = JSON.parse(text);
  if (checkGame(g) !== null || !bind(g)) return null;
  G.news = [];
  endOfTurn({ computers: computerTurns });
  return serializeGame(G);
}

describe('damaged saves', () => {
  test(`${MUTATIONS} seeded damages are each refused untouched or load and play a turn`, () => {
    let loaded = 0;
    let before = serializeGame(G);
    for (let seed = 1; seed <= MUTATIONS; seed++) {
      const m = mutate(base, seed);
      let g: unknown = null;
      try {
        g = JSON.parse(m.text);
      } catch {
        continue; // a cut text is no JSON: the loader's parse refuses it
      }
      const bound = G;
      if (checkGame(g) !== null) {
        expect(bind(g), m.what).toBe(false);
        expect(G, m.what).toBe(bound);
        expect(serializeGame(G), m.what).toBe(before);
        continue;
      }
      loaded++;
      expect(bind(g), m.what).not.toBe(false);
      G.news = [];
      expect(() => endOfTurn({ computers: computerTurns }), m.what).not.toThrow();
      expect(takeFaults(), m.what).toEqual([]);
      // What the rules make of a sound game is itself a sound game.
      before = serializeGame(G);
      expect(checkGame(JSON.parse(before)), m.what).toBeNull();
    }
    // The damage is varied enough that many saves still load.
    expect(loaded).toBeGreaterThan(MUTATIONS / 10);
  });

  test('one save text loaded twice goes on identically', () => {
    const play = (): string => {
      let out = base;
      for (let t = 0; t < 3; t++) out = loadAndPlay(out)!;
      return out;
    };
    const first = play();
    expect(first).not.toBe(base);
    expect(play()).toBe(first);
  });
});
