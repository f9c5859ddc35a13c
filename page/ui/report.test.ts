import './test-canvas';
import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { G, addUnit, combat, docked, type NewsEntry } from '../engine/index';
import { testWorld } from '../engine/fixture';
import { defenderLabel, fightDefender, fightTable, percentText, warWarning } from './fight';
import { report, reportHTML } from './report';
import { answerImmigrant, answerPeace, answerTax, finishAnswers, newsIcon, reportEntries } from './report-answers';

const entry = (kind: string, text: string, more: Partial<NewsEntry> = {}): NewsEntry => ({ kind, text, x: null, y: null, ...more });

beforeEach(() => {
  testWorld('~..V~');
});

describe('which news the report shows, and in what order', () => {
  test('entries without a text or a question show nothing', () => {
    expect(report([entry('good', ''), entry('ship', '')])).toBe(false);
  });

  test('questions first, then the urgent, the bad, the warnings, the rest; stable within each', () => {
    const list = [
      entry('colony', 'a'), entry('warn', 'b'), entry('bad', 'c'), entry('good', 'd', { now: 1 }),
      entry('king', '', { ask: 'tax', d: { up: 2, g: 1 } }), entry('colony', 'e'), entry('bad', 'f'), entry('ship', ''),
    ];
    expect(reportEntries(list).map((e) => e.text || e.ask)).toEqual(['tax', 'd', 'c', 'f', 'b', 'a', 'e']);
  });

  test.each([['good', 'bells'], ['ship', 'fish'], ['king', 'gold'], ['peace', 'crosses'], ['nonsense', 'trade']])(
    'news of kind %s shows the icon %s', (kind, icon) => expect(newsIcon(kind)).toBe(icon),
  );
});

describe('answers', () => {
  test('finishing with a tax demand open raises the tax as paying would; an open emigrant choice takes the first', () => {
    const n = G.nations[0]!;
    n.tax = 7;
    n.pool = ['farmer', 'criminal', 'free'];
    const list = [entry('king', 'Die Krone verlangt 3 % mehr Steuern.', { ask: 'tax', d: { up: 3, g: GI.furs } }),
      entry('europe', 'Ein Auswanderer ist bereit.', { ask: 'immigrant', eu: 1 })];
    G.news = [...list];
    finishAnswers(list);
    expect(n.tax).toBe(10);
    expect(n.boycott[GI.furs]).toBeUndefined();
    expect(docked(0).map((u) => u.prof)).toEqual(['farmer']);
    expect(G.news).toEqual([]);
  });

  test('refusing the tax throws the good into the sea and forbids its trade', () => {
    const e = entry('king', 'x', { ask: 'tax', d: { up: 3, g: GI.furs } });
    expect(answerTax(e, false)).toBe('Pelze liegen im Hafenbecken. Der Handel damit ist verboten.');
    expect(G.nations[0]!.boycott[GI.furs]).toBeDefined();
    expect(answerTax(e, true)).toBeNull();
    expect(G.nations[0]!.tax).toBe(0);
  });

  test('a refused tax on a good named in the singular takes the singular verb', () => {
    const e = entry('king', 'x', { ask: 'tax', d: { up: 3, g: GI.sugar } });
    expect(answerTax(e, false)).toBe('Zucker liegt im Hafenbecken. Der Handel damit ist verboten.');
  });

  test('an emigrant button clicked twice brings one emigrant', () => {
    G.nations[0]!.pool = ['free', 'carpenter', 'free'];
    const e = entry('europe', 'Ein Auswanderer ist bereit.', { ask: 'immigrant' });
    expect(answerImmigrant(e, 1)).toBe('Zimmermeister wartet am Kai.');
    expect(answerImmigrant(e, 1)).toBeNull();
    expect(answerImmigrant(e, 0)).toBeNull();
    expect(docked(0)).toHaveLength(1);
  });

  test('accepting peace ends the war; the answered row shows its line instead of buttons', () => {
    G.nations[0]!.rel[1] = -1;
    G.nations[1]!.rel[0] = -1;
    const e = entry('peace', 'Die Franzosen bieten Frieden an.', { ask: 'peace', from: 1 });
    expect(reportHTML([e])).toContain('Annehmen');
    expect(answerPeace(e, true)).toBe('Es herrscht Frieden.');
    expect(G.nations[0]!.rel[1]).toBeGreaterThan(0);
    const html = reportHTML([e]);
    expect(html).toContain('<div class="rep-ans">Es herrscht Frieden.</div>');
    expect(html).not.toContain('Annehmen');
  });

  test('a row escapes the news text and offers a look at its place and the fight values', () => {
    const att = addUnit(1, 'soldier', 1, 0, { mv: 3 });
    const def = addUnit(0, 'soldier', 2, 0, { mv: 3 });
    const r = combat(att, def);
    const e = entry('bad', 'Angriff auf <img src=x onerror=alert(1)> & "Co"', {
      x: 2, y: 0, fight: { r, at: 'soldier', dt: 'soldier' },
    });
    const html = reportHTML([e]);
    expect(html).toContain('Angriff auf &lt;img src=x onerror=alert(1)&gt; &amp; &quot;Co&quot;');
    expect(html).not.toContain('<img src=x');
    expect(html).toContain('>Kampfwerte</button>');
    expect(html).toContain('>Ansehen</button>');
  });
});

describe('the fight table', () => {
  test('labels, modifiers with their signs, strengths to two decimals and the chance', () => {
    const att = addUnit(0, 'soldier', 1, 0, { mv: 3, prof: 'soldier' });
    const def = addUnit(1, 'soldier', 2, 0, { mv: 3 });
    const html = fightTable(combat(att, def), 'Veteranen: Soldaten', 'Soldaten');
    expect(html).toContain('<th colspan="2">Veteranen: Soldaten</th>');
    expect(html).toContain('<td>Grundwert</td><td>2</td>');
    expect(html).toContain('<td>Veteran</td><td class="up">+50 %</td>');
    expect(html).toContain('<td>Kampfwert</td><td>4,00</td>');
    expect(html).toContain('<td>Kampfwert</td><td>2,00</td>');
    expect(html).toContain('<b>66,7 %</b>');
  });

  test.each([[50, '+50 %'], [-33, '-33 %'], [0, '0 %'], [6.5, '+6,5 %']])('a modifier of %s reads %s', (p, text) => {
    expect(percentText(p)).toBe(text);
  });

  test('at sea the window names the ship the attack will meet: the sturdiest, however loaded', () => {
    const att = addUnit(0, 'frigate', 0, 1, { mv: 18 });
    const galleon = addUnit(1, 'galleon', 1, 1, { hold: [1, 2, 3, 4, 5, 6].map((g) => ({ g, q: 100 })) });
    addUnit(1, 'privateer', 1, 1, { hold: [] });
    expect(fightDefender(att, 1, 1)).toBe(galleon);
  });

  test('an attack on a village warns of war with the whole tribe', () => {
    expect(warWarning(3, 0)).toBe('Das bedeutet Krieg mit dem ganzen Stamm.');
    expect(warWarning(2, 0)).toBe('Das bedeutet Krieg.');
  });

  test("a village's warriors are named by their tribe and number", () => {
    const v = G.villages[0]!;
    v.pop = 4.6;
    const att = addUnit(0, 'soldier', 2, 0, { mv: 3 });
    expect(defenderLabel({ n: 4, t: 'brave', x: v.x, y: v.y, mv: 3, prof: 'free', ord: null, village: v })).toBe('Inka, noch 4 Verteidiger');
    expect(defenderLabel(att)).toBe('Soldaten');
  });
});
