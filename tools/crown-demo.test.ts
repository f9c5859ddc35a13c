import { describe, expect, test } from 'vitest';
import { newGame } from '../page/engine/index';
import { crownDemo } from './crown-demo';
import { independenceDemo } from './independence-demo';

describe('the crown printer', () => {
  test('200 turns show fathers, the king acting, demands and their answers, aid and a closing state', () => {
    const text = crownDemo(newGame({ seed: 3 }), 200).join('\n');
    expect(text).toMatch(/gewählt für 60 Glocken, der nächste kostet 109/);
    expect(text).toMatch(/der König handelt: Armee \d+\/\d+\/\d+/);
    expect(text).toMatch(/Forderung \+\d % auf \S+: (angenommen|abgelehnt)/);
    expect(text).toContain('die Krone schickt Hilfe');
    expect(text).toMatch(/Boykott auf \S+/);
    expect(text).toContain('Am Ende');
    expect(text).not.toMatch(/NaN|undefined/);
  });
});

describe('the independence printer', () => {
  test('plays each war to its end; over a few seeds both endings come', () => {
    const ends = new Set<string>();
    for (const seed of [1, 2, 3, 8]) {
      for (const diff of [2, 4]) {
        const lines = independenceDemo(newGame({ seed, diff }));
        const text = lines.join('\n');
        expect(text).toMatch(/Welle 1: \d+ Inf\., \d+ Kav\., \d+ Art\. gelandet/);
        expect(text).not.toMatch(/NaN|undefined/);
        ends.add(lines.at(-1)!.split(' – ')[0]!);
      }
    }
    expect(ends).toEqual(new Set(['Ende: Sieg', 'Ende: Niederlage']));
  });
});
