import { beforeEach, expect, test } from 'vitest';
import { idx } from '../world/index';
import { stateForDraw, testWorld } from './fixture';
import { exploreRuin } from './ruins';
import { G, unitsAt } from './state';
import { addUnit } from './units';
import type { FatherId } from '../rules/index';
import type { Unit } from './types';

beforeEach(() => {
  testWorld(`~~~~~
             ~...~
             ~~~~~`);
  G.map.ruin[idx(2, 1)] = 1;
});

type Finding = 'lost' | 'nothing' | 'gift' | 'jewels' | 'survivors' | 'city';

// The unlucky draws of a lucky unit land in the better findings: 0.05 counts as 0.4, 0.2 as 0.7.
test.each<[string, [number, number], Partial<Unit>, FatherId[], Finding]>([
  ['a colonist never comes back', [0.05, 0.06], {}, [], 'lost'],
  ['overgrown walls', [0.2, 0.21], {}, [], 'nothing'],
  ['a small tribe\'s gift', [0.4, 0.41], {}, [], 'gift'],
  ['jewellery', [0.7, 0.71], {}, [], 'jewels'],
  ['survivors of a lost colony', [0.9, 0.91], {}, [], 'survivors'],
  ['a lost city', [0.95, 0.96], {}, [], 'city'],
  ['a lucky scout drawing 0.05', [0.05, 0.0501], { t: 'scout', prof: 'scout' }, [], 'gift'],
  ['a scout drawing 0.11 still brings a gift', [0.11, 0.1101], { t: 'scout', prof: 'scout' }, [], 'gift'],
  ['the explorers\' patron guards any unit', [0.2, 0.2001], {}, ['argallez'], 'jewels'],
  ['a mounted colonist without the trade is not lucky', [0.05, 0.06], { t: 'scout' }, [], 'lost'],
  ['luck changes nothing above 0.3', [0.95, 0.96], { t: 'scout', prof: 'scout' }, [], 'city'],
])('%s', (_what, [lo, hi], extra, fathers, finding) => {
  G.nations[0]!.fathers.push(...fathers);
  const u = addUnit(0, 'colonist', 2, 1, extra);
  const gold0 = G.nations[0]!.gold;
  const units0 = Object.keys(G.units).length;
  G.rng.s = stateForDraw(lo, hi);
  const text = exploreRuin(u, idx(2, 1));
  const gold = G.nations[0]!.gold - gold0;
  const others = unitsAt(2, 1).filter((v) => v !== u);
  expect(G.map.ruin[idx(2, 1)]).toBeUndefined();
  expect(G.news).toEqual([{ kind: 'event', text, x: 2, y: 1, now: 1, pic: 'ruin' }]);
  expect(!!u.dead).toBe(finding === 'lost');
  if (finding === 'lost') expect(text).toBe('Niemand ist zurückgekehrt. Die Einheit ist verschollen.');
  if (finding === 'nothing') expect(text).toBe('Nur überwucherte Mauern und der Wind.');
  if (finding === 'gift') {
    expect(text).toBe(`Ein kleiner Stamm schenkt uns ${gold} Gold.`);
    expect(gold % 10 === 0 && gold >= 60 && gold <= 140).toBe(true);
  } else if (finding === 'jewels') {
    expect(text).toBe(`In den Ruinen liegen Schmuckstücke im Wert von ${gold} Gold.`);
    expect(gold % 10 === 0 && gold >= 200 && gold <= 400).toBe(true);
  } else {
    expect(gold).toBe(0);
  }
  if (finding === 'survivors') {
    expect(text).toBe('Überlebende einer verlorenen Kolonie schließen sich uns an.');
    expect(others).toHaveLength(1);
    expect(others[0]).toMatchObject({ n: 0, t: 'colonist' });
    expect(['free', 'farmer', 'lumber', 'scout', 'pioneer']).toContain(others[0]!.prof);
  } else if (finding === 'city') {
    expect(others).toHaveLength(1);
    const value = others[0]!.val!;
    expect(others[0]!.t).toBe('treasure');
    expect(value % 100 === 0 && value >= 1800 && value <= 2600).toBe(true);
    expect(text).toBe(`Wir haben eine verlorene Stadt gefunden! Ein Schatz im Wert von ${value.toLocaleString('de-DE')} Gold.`);
  } else {
    expect(others).toHaveLength(0);
    expect(Object.keys(G.units).length).toBe(units0 - (finding === 'lost' ? 1 : 0));
  }
});
