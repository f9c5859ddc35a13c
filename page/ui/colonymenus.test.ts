import './test-canvas';
import { describe, expect, test } from 'vitest';
import { abandonText } from './colonymenus';

describe('giving up a colony', () => {
  test.each([
    [1, 'Der einzige Bewohner verlässt die Kolonie und steht als Siedler auf dem Feld. Gebäude und Lager gehen verloren.'],
    [3, 'Alle 3 Bewohner verlassen die Kolonie und stehen als Siedler auf dem Feld. Gebäude und Lager gehen verloren.'],
  ])('with %i people the question says "%s"', (people, text) => {
    expect(abandonText(people)).toBe(text);
  });
});
