import { describe, expect, test } from 'vitest';
import { formatTenth, formatWhole } from './format';
import { esc, tipAttr } from './html';
import { tipPlace, toastSound } from './shell';

describe('number formats', () => {
  test.each([
    [1234.6, '1.235'],
    [0, '0'],
    [-0.4, '0'],
    [1e6, '1.000.000'],
  ])('formatWhole(%s) = %s', (v, out) => expect(formatWhole(v)).toBe(out));

  test.each([
    [2.46, '2,5'],
    [3, '3'],
    [2.96, '3'],
    [0.05, '0,1'],
    [1234.56, '1.234,6'],
  ])('formatTenth(%s) = %s', (v, out) => expect(formatTenth(v)).toBe(out));
});

describe('toast sounds by kind and words', () => {
  test.each<[string, 'good' | 'bad' | undefined, string | null]>([
    ['Ein Schatz wurde verkauft.', 'good', 'gold'],
    ['500 Gold erhalten', 'good', 'gold'],
    ['Kolonie gegründet', 'good', null],
    ['Das geht nicht.', undefined, 'fehler'],
    ['Der Laderaum ist voll.', undefined, 'fehler'],
    ['Nur Schiffe', undefined, 'fehler'],
    ['nur Schiffe', undefined, null],
    ['Kein Weg', undefined, null],
    ['Das Schiff braucht Platz', undefined, 'fehler'],
    ['Das geht nicht.', 'bad', null],
    ['An Bord', undefined, null],
  ])('%s (%s) → %s', (text, kind, sound) => expect(toastSound(text, kind)).toBe(sound));
});

describe('tooltip placement', () => {
  const box = { w: 200, h: 60 };
  test('below the element, centred under it', () => {
    expect(tipPlace({ left: 400, top: 100, width: 100, bottom: 130 }, box.w, box.h, 1440, 900)).toEqual({ left: 350, top: 138 });
  });
  test('above the element near the bottom edge', () => {
    expect(tipPlace({ left: 400, top: 820, width: 100, bottom: 850 }, box.w, box.h, 1440, 900)).toEqual({ left: 350, top: 752 });
  });
  test('8 pixels inside the window at the right and left edges', () => {
    expect(tipPlace({ left: 1400, top: 100, width: 40, bottom: 130 }, box.w, box.h, 1440, 900).left).toBe(1232);
    expect(tipPlace({ left: 0, top: 100, width: 20, bottom: 130 }, box.w, box.h, 1440, 900).left).toBe(8);
  });
});

describe('escaping', () => {
  test('every markup character of a name becomes text', () => {
    expect(esc(`<img src=x onerror=alert(1)> & "q" 'a'`)).toBe('&lt;img src=x onerror=alert(1)&gt; &amp; &quot;q&quot; &#39;a&#39;');
    expect(esc(null)).toBe('');
    expect(esc(42)).toBe('42');
  });
  test('a tooltip attribute holds its HTML escaped once more, and nothing when empty', () => {
    expect(tipAttr(`<b>${esc('A"&<')}</b>`)).toBe(' data-tip="&lt;b&gt;A&amp;quot;&amp;amp;&amp;lt;&lt;/b&gt;"');
    expect(tipAttr('')).toBe('');
  });
});
