import './test-canvas';
import { beforeEach, describe, expect, test } from 'vitest';
import { G, addColony, addUnit, dockUnit } from '../engine/index';
import { testWorld } from '../engine/fixture';
import { diplomacyHTML, moodWord, peaceLabel } from './diplomacy';
import { OVERVIEW_TABS, overviewTab } from './overview';
import { coloniesTab, rankTab, signedWhole, unitsTab } from './overview-tabs';
import { ui } from './state';

beforeEach(() => {
  testWorld('~....~');
});

describe('diplomacy', () => {
  test.each([[76, 'wütend'], [75, 'gereizt'], [51, 'gereizt'], [50, 'unruhig'], [26, 'unruhig'], [25, 'zufrieden'], [0, 'zufrieden']])(
    'anger %s reads %s', (anger, word) => expect(moodWord(anger)).toBe(word),
  );

  test('peace costs nothing when the price rule gives 0', () => {
    expect(peaceLabel(0)).toBe('Frieden schließen (kostenlos)');
    expect(peaceLabel(1250)).toBe('Frieden schließen (1.250 Gold)');
    const n = G.nations[0]!;
    n.met[1] = 1;
    n.rel[1] = -1;
    G.nations[1]!.rel[0] = -1;
    n.fathers.push('dorrabee');
    expect(diplomacyHTML()).toContain('>Frieden schließen (kostenlos)</button>');
  });

  test('nations met and unmet, tribes by state with refused deals explained', () => {
    const n = G.nations[0]!;
    n.met[2] = 1;
    n.met[1] = 1;
    n.rel[1] = -1;
    n.gold = 500;
    Object.assign(n.tribe[0]!, { met: 1, anger: 60 });
    Object.assign(n.tribe[3]!, { met: 1, anger: 10, treaty: 1, ally: 1 });
    const html = diplomacyHTML();
    expect(html).toContain('<h3>Niederlande</h3><p class="dim">Noch nicht begegnet</p>');
    expect(html).toContain('data-d="war:2">Krieg erklären');
    expect(html).toContain('Frieden, gereizt');
    expect(html).toContain('data-tip="Sie trauen uns noch nicht. Der Zorn muss unter 40 liegen.">Handelsvertrag</button>');
    expect(html).toContain('Verbündet, zufrieden');
    expect(html).toContain('data-d="joint:3:1">Gemeinsam gegen Frankreich');
    expect(html).not.toContain('Wir sind noch keinem Stamm begegnet.');
  });

  test.each([
    [0, '0 Kolonien, 0 Einwohner'],
    [1, '1 Kolonie, 0 Einwohner'],
    [2, '2 Kolonien, 0 Einwohner'],
  ])('a nation met with %i colonies reads "%s"', (count, facts) => {
    G.nations[0]!.met[1] = 1;
    for (let k = 0; k < count; k++) addColony(1, 1 + 2 * k, 0, `Ort ${k}`);
    expect(diplomacyHTML()).toContain(facts);
  });

  test('without a tribe met the tribes column says so', () => {
    expect(diplomacyHTML()).toContain('Wir sind noch keinem Stamm begegnet.');
  });
});

describe('the overview', () => {
  test('opens at the tab chosen last, and at the first for an unknown one', () => {
    ui.tab = 'rank';
    expect(overviewTab().t).toBe('Rangliste');
    ui.tab = 'nonsense';
    expect(overviewTab()).toBe(OVERVIEW_TABS[0]);
  });

  test.each([[-0.5, '-1'], [0.5, '+1'], [-1.5, '-2'], [1.5, '+2'], [-0.4, '0'], [0.4, '0'], [1234.4, '+1.234']])(
    'a change of %s reads %s', (v, text) => expect(signedWhole(v)).toBe(text),
  );

  test('colonies list their figures, and a colony named with markup shows as text', () => {
    expect(coloniesTab()).toBe('<p class="dim">Noch keine Kolonien.</p>');
    const c = addColony(0, 2, 0, '<img src=x onerror=alert(1)>');
    c.q = [];
    const html = coloniesTab();
    expect(html).toContain('<td>&lt;img src=x onerror=alert(1)&gt;</td>');
    expect(html).toContain('<span class="down">nichts</span>');
    expect(html).toContain(`data-gov="${c.id}"`);
  });

  test('units tell their place and order; the ranking hides nations not met', () => {
    addColony(0, 2, 0, 'Jamestown');
    addUnit(0, 'soldier', 2, 0, { ord: 'fort' });
    addUnit(0, 'pioneer', 3, 0);
    const ship = dockUnit(0, 'free', 'caravel');
    ship.hold = [{ g: 4, q: 100 }];
    const html = unitsTab();
    expect(html).toContain('<td>Soldaten</td><td>Jamestown</td><td>verschanzt</td>');
    expect(html).toContain('<td>Pioniere</td><td>Ebene</td><td>keiner</td>');
    expect(html).toContain('<td>Karavelle</td><td>London</td><td>keiner</td><td>100 Pelze</td>');
    expect(rankTab()).toContain('<td colspan="6" class="dim">Noch nicht begegnet</td>');
    expect(rankTab().match(/Noch nicht begegnet/g)).toHaveLength(3);
  });
});
