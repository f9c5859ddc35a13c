import { describe, expect, test } from 'vitest';
import { newGame } from '../page/engine/index';
import { fightDemo, type FightValues } from './fight-demo';
import { ruinsDemo } from './ruins-demo';

// The strengths and the chance as the fight table prints them.
const figures = (lines: string[]): string[] => lines
  .filter((l) => /Kampfwert|Siegchance/.test(l))
  .map((l) => l.trim().replace(/\s+/g, ' '));

describe('the fight printer', () => {
  test.each<[string, FightValues, string, string[], string[]]>([
    ['a soldier on plains', { fight: 'soldier' }, 'soldier', ['Angriff +50 %'], ['Kampfwert 3', 'Kampfwert 2', 'Siegchance 60 %']],
    ['a tired veteran dragoon against a soldier on a hill', { fight: 'dragoon', vet: true, mv: 2, terrain: 'hills' }, 'soldier',
      ['Veteran +50 %', 'Erschöpfung -33 %', 'Hügel +100 %'], ['Kampfwert 5,01', 'Kampfwert 4', 'Siegchance 55,6 %']],
    ['damaged artillery on its last point', { fight: 'artillery', dmg: true, mv: 1 }, 'soldier',
      ['Artillerie im offenen Feld -75 %'], ['Kampfwert 0,5', 'Kampfwert 2', 'Siegchance 20 %']],
    ['the crown against a palisade', { fight: 'regular', colony: true, fortlevel: 1, rebels: 0.3 }, 'none',
      ['Königstreue in der Kolonie +35 %', 'Palisade +100 %', 'Freiheitsbewegung +15 %'], ['Kampfwert 9,25', 'Kampfwert 2,15', 'Siegchance 81,1 %']],
    ['a capital of the highest craft', { fight: 'soldier', 'in-village': true, capital: true }, 'none',
      ['Stadt +200 %'], ['Kampfwert 3', 'Kampfwert 3', 'Siegchance 50 %']],
  ])('%s', (_what, o, def, mods, want) => {
    const lines = fightDemo(newGame({ seed: 7 }), o, [def]);
    const flat = lines.map((l) => l.trim().replace(/\s+/g, ' '));
    for (const m of mods) expect(flat).toContain(m);
    expect(figures(lines)).toEqual(want);
  });
});

test('the ruins printer counts every ruin once', () => {
  const lines = ruinsDemo(newGame({ seed: 3 }), 500, false);
  const counts = lines.slice(1, 7).map((l) => Number(/\s(\d[\d.]*)\s+[\d,]+ %/.exec(l)![1]!.replace('.', '')));
  expect(counts.reduce((a, b) => a + b, 0)).toBe(500);
});
