import { describe, expect, test } from 'vitest';
import { G } from '../page/engine/index';
import { figures, simGame, simTurn } from './sim-turn';

describe('the sim with its fixed opening', () => {
  test('every nation founds a colony that grows, its ship trades and emigrants come', () => {
    simGame(1);
    for (let t = 0; t < 150; t++) simTurn();
    for (let n = 0; n < 4; n++) {
      const f = figures(G, n);
      expect(f.colonies).toBeGreaterThanOrEqual(1);
      expect(f.colonists).toBeGreaterThan(3);
      expect(f.sold).toBeGreaterThan(0);
      expect(f.emigrants).toBeGreaterThan(0);
    }
    expect(G.turn).toBe(150);
  });

  test('each turn reports the time of every step of the end of turn', () => {
    simGame(3);
    expect(Object.keys(simTurn())).toEqual(['orders', 'computers', 'advance', 'start', 'after']);
  });
});
