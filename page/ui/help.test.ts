import { afterEach, describe, expect, test } from 'vitest';
import { BI } from '../rules/index';
import { buildingEffect, goodOrigin } from './helptables';
import { helpKeys } from './helptext';
import { hooks } from './state';

describe('the handbook from the rule tables', () => {
  test.each([
    ['food', 'Bauer auf dem Feld'],
    ['lumber', 'Holzfäller auf dem Feld'],
    ['rum', 'Brenner im Gebäude „Brennstube“, aus Zucker'],
    ['robes', 'Schneider im Gebäude „Nähstube“, aus Stoffe und Indigo'],
    ['tools', 'Schmied im Gebäude „Schmiede“, aus Erz'],
    ['muskets', 'Büchsenmacher im Gebäude „Waffenkammer“, aus Werkzeuge'],
    ['horses', 'Wachsen in der Kolonie nach, wenn zwei Pferde und Futter da sind'],
    ['trade', 'Aus Europa kaufen, Indianer schätzen sie'],
  ])('%s comes from: %s', (good, origin) => {
    expect(goodOrigin(good)).toBe(origin);
  });

  test.each<[string, number, string]>([
    ['fort', 0, 'Kolonie verteidigt sich 100 % besser'],
    ['fort', 2, 'Kolonie verteidigt sich 200 % besser'],
    ['docks', 0, 'Fischer können aufs Meer'],
    ['docks', 1, 'Beschädigte Schiffe werden hier repariert'],
    ['docks', 2, 'Eigene Schiffe bauen'],
    ['school', 2, 'Lehrt alle Berufe'],
    ['market', 0, 'Verkauft Überschüsse von selbst, sobald Gerlo Hamvik im Kongress sitzt'],
    ['market', 1, 'Verkauft Überschüsse von selbst'],
    ['rum', 2, 'Verarbeitet Rohstoffe, 9 je Arbeiter'],
    ['carpenter', 1, 'Zimmerleute machen aus Holz Hämmer, 6 je Arbeiter'],
  ])('%s level %i: %s', (id, k, effect) => {
    const b = BI[id as keyof typeof BI];
    expect(buildingEffect(b, k, b.lv[k]!)).toBe(effect);
  });
});

describe('the keys tab', () => {
  afterEach(() => {
    delete hooks.host;
  });

  test.each([
    [false, false],
    [true, true],
  ])('with full screen from the host %s the F11 row is there: %s', (full, row) => {
    hooks.host = () => ({ quit: full, full });
    const html = helpKeys();
    expect(html.includes('<b>F11</b>')).toBe(row);
    expect(html.trimEnd().endsWith('<td><b>Esc</b></td><td>Fenster schließen, Auswahl aufheben</td></tr></tbody></table>')).toBe(true);
  });
});
