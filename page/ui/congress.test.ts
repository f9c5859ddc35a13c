import './test-canvas';
import { beforeEach, describe, expect, test } from 'vitest';
import { G, addColony } from '../engine/index';
import { rebel, testWorld } from '../engine/fixture';
import { congressHTML } from './congress';

beforeEach(() => {
  testWorld('~...~');
});

const fatherButtons = (html: string): string[] => html.match(/<button class="father[^>]*>/g) ?? [];

describe('the congress', () => {
  test('before the war: elected fathers filled and off, the chosen one glowing, the declaration offered', () => {
    const n = G.nations[0]!;
    n.fathers = ['tessaro'];
    n.pending = 'lindquell';
    n.bells = 40;
    const html = congressHTML();
    expect(html).toContain('<b>Bervo Lindquell</b> kommt bei ');
    expect(html).toContain('Bisher sind es 40.');
    expect(fatherButtons(html)).toHaveLength(25);
    expect(fatherButtons(html).filter((b) => b.includes('disabled'))).toHaveLength(1);
    expect(html).toMatch(/class="father chosen" data-f="lindquell"/);
    expect(html).toMatch(/class="father in" data-f="tessaro" style="background:#[0-9a-f]{6}" disabled/);
    expect(html).toContain('1 / 5');
    expect(html).toContain('data-c="declare" disabled>Unabhängigkeit erklären');
    expect(html).not.toContain('data-c="mercs"');
  });

  test('without a choice the congress asks for one', () => {
    expect(congressHTML()).toContain('Wähle den nächsten Gründervater. Jeder Weg ist gleich stark');
  });

  test('during the war every father is off and mercenaries replace the declaration', () => {
    const n = G.nations[0]!;
    n.rev = rebel(1, { will: 84, ally: [1] });
    n.gold = 5000;
    addColony(0, 1, 0, 'Jamestown');
    const html = congressHTML();
    expect(fatherButtons(html).every((b) => b.includes('disabled'))).toBe(true);
    expect(html).not.toContain('Unabhängigkeit erklären');
    expect(html).toContain('Kriegswille des Königs 84. ');
    expect(html).toContain('Verbündete: Frankreich.');
    expect(html).toMatch(/data-c="mercs">Söldner anheuern \([\d.]+ Gold\)/);
  });

  test('mercenaries are off without a coastal colony or without the gold', () => {
    const n = G.nations[0]!;
    n.rev = rebel();
    n.gold = 100000;
    expect(congressHTML()).toMatch(/data-c="mercs" disabled>/);
    addColony(0, 1, 0, 'Jamestown');
    n.gold = 10;
    expect(congressHTML()).toMatch(/data-c="mercs" disabled>/);
  });
});
