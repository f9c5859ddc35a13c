import { describe, expect, test } from 'vitest';
import { UNIT_KEYS, UNITS } from '../rules/index';
import { SOUND_IDS, SOUNDS } from './sounds';

// Every effect the interface, the controller and the director ask for by name.
const PLAYED = [
  'klick', 'fenster', 'zu', 'fehler', 'gold', 'laden', 'hammer', 'axt', 'schaufel', 'bauen', 'feder', 'jubel',
  'raub', 'laub', 'treffer', 'sinken', 'schiffschaden', 'brand', 'flucht', 'abgewehrt', 'fahnenruf',
  'a_soldier', 'a_artillery', 'a_continental',
];

describe('SOUNDS', () => {
  test.each(UNIT_KEYS.map((k) => [k]))('unit type %s has a movement sound', (k) => {
    expect(SOUNDS['g_' + k]).toBeDefined();
  });

  test.each(UNIT_KEYS.filter((k) => UNITS[k].a > 0 || UNITS[k].person === 1).map((k) => [k]))(
    'attacking type %s has an attack sound',
    (k) => expect(SOUNDS['a_' + k]).toBeDefined(),
  );

  test('every g_ and a_ id names a unit type', () => {
    const types = new Set<string>(UNIT_KEYS);
    for (const id of SOUND_IDS.filter((i) => /^[ga]_/.test(i))) expect(types.has(id.slice(2))).toBe(true);
  });

  test.each(PLAYED.map((id) => [id]))('"%s" exists', (id) => {
    expect(SOUNDS[id]).toBeDefined();
  });

  test.each([
    ['g_armedbrave', 'g_brave'],
    ['g_mountedwarrior', 'g_mountedbrave'],
    ['a_merchantman', 'a_caravel'],
    ['a_galleon', 'a_caravel'],
    ['a_pioneer', 'a_colonist'],
    ['a_missionary', 'a_colonist'],
  ])('%s shares the row of %s', (a, b) => expect(SOUNDS[a]).toBe(SOUNDS[b]));

  test('"fehler" and "glocke" have one variant; every other id two or three', () => {
    for (const id of SOUND_IDS) {
      const n = SOUNDS[id]!.variants;
      if (id === 'fehler' || id === 'glocke') expect(n).toBe(1);
      else expect([2, 3]).toContain(n);
    }
  });

  test('the table is frozen', () => {
    expect(Object.isFrozen(SOUNDS)).toBe(true);
    expect(Object.isFrozen(SOUNDS.klick)).toBe(true);
  });
});
