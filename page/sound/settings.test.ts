import { describe, expect, test } from 'vitest';
import { DEFAULT_SETTINGS, STORE_KEY, effective, effectiveVolumes, loadSettings, readSettings, saveSettings } from './settings';

describe('stored settings', () => {
  test.each([
    ['nothing stored', null, {}],
    ['all fields', '{"musik":0.3,"ereignis":0,"effekte":1,"umgebung":0.25,"stumm":1,"aus":{"effekte":1},"stueck":"hof"}',
      { musik: 0.3, ereignis: 0, effekte: 1, umgebung: 0.25, stumm: 1, aus: { effekte: 1 }, stueck: 'hof' }],
    ['some fields', '{"umgebung":0.1}', { umgebung: 0.1 }],
    ['not JSON', 'kaputt{', {}],
    ['a list', '[0.1,0.2]', {}],
    ['null', 'null', {}],
    ['a number as text', '{"musik":"0.3","effekte":0.5}', { effekte: 0.5 }],
    ['out of range', '{"musik":1.5,"ereignis":-0.1,"stumm":2}', {}],
    ['not finite', '{"musik":1e999}', {}],
    ['aus a list', '{"aus":["musik"]}', {}],
    ['aus a text', '{"aus":"musik"}', {}],
    ['aus with strangers', '{"aus":{"musik":1,"<b>":1,"umgebung":0}}', { aus: { musik: 1 } }],
    ['an unknown piece', '{"stueck":"walzer"}', {}],
    ['an inherited name', '{"stueck":"__proto__"}', {}],
    ['a piece as a number', '{"stueck":7}', {}],
    ['auto', '{"stueck":"auto","musik":0}', { musik: 0 }],
  ])('%s', (_, text, over) => {
    expect(readSettings(text)).toEqual({ ...DEFAULT_SETTINGS, aus: {}, ...over });
  });

  test('the channels switched off are a record of their own', () => {
    const a = readSettings(null);
    const b = readSettings(null);
    a.aus.musik = 1;
    expect(b.aus).toEqual({});
    expect(DEFAULT_SETTINGS.aus).toEqual({});
  });

  test('saved and loaded again; storage that refuses or is missing is no error', () => {
    const mem = new Map<string, string>();
    const store = { getItem: (k: string) => mem.get(k) ?? null, setItem: (k: string, v: string) => void mem.set(k, v) } as Storage;
    const v = readSettings(null);
    v.musik = 0.2;
    v.aus.umgebung = 1;
    saveSettings(v, store);
    expect(JSON.parse(mem.get(STORE_KEY)!)).toMatchObject({ musik: 0.2, aus: { umgebung: 1 } });
    expect(loadSettings(store)).toEqual(v);
    const full = { getItem: () => { throw new Error('verboten'); }, setItem: () => { throw new Error('voll'); } } as unknown as Storage;
    expect(() => saveSettings(v, full)).not.toThrow();
    expect(loadSettings(full)).toEqual(readSettings(null));
    expect(loadSettings(null)).toEqual(readSettings(null));
  });
});

describe('effective volumes', () => {
  test.each([
    [{}, { musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 }],
    [{ stumm: 1 }, { musik: 0, ereignis: 0, effekte: 0, umgebung: 0 }],
    [{ aus: { musik: 1 } }, { musik: 0, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 }],
    [{ aus: { effekte: 1, umgebung: 1 }, musik: 0.4 }, { musik: 0.4, ereignis: 0.8, effekte: 0, umgebung: 0 }],
  ])('%j', (over, vols) => {
    const v = { ...readSettings(null), ...over };
    expect(effectiveVolumes(v)).toEqual(vols);
    expect(effective(v, 'musik')).toBe(vols.musik);
  });
});
