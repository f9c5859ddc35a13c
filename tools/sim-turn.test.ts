import { describe, expect, test } from 'vitest';
import { G } from '../page/engine/index';
import { takeFaults } from '../page/ai/index';
import { ended, figures, simGame, simTurn } from './sim-turn';

describe('the headless game with the computer players', () => {
  test('an all-computer short game is played to 1850 by all four nations without a fault', () => {
    simGame(5, { human: -1, len: 0 });
    takeFaults();
    while (!ended(G)) simTurn();
    expect(takeFaults()).toEqual([]);
    expect(G.over).toMatchObject({ n: -1, win: 0 });
    expect(G.year).toBe(1850);
    for (let n = 0; n < 4; n++) {
      const f = figures(G, n);
      expect(f.colonies).toBeGreaterThanOrEqual(2);
      expect(f.colonists).toBeGreaterThan(10);
      expect(f.fathers).toBeGreaterThan(3);
    }
  });

  test('with a human seat the human idles while the three others play', () => {
    simGame(3, { human: 1 });
    for (let t = 0; t < 40; t++) simTurn();
    expect(figures(G, 1).colonies).toBe(0);
    for (const n of [0, 2, 3]) expect(figures(G, n).colonies).toBeGreaterThan(0);
    expect(Object.keys(simTurn())).toEqual(['orders', 'computers', 'advance', 'start', 'after']);
  });
});
