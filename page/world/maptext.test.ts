import { describe, expect, test } from 'vitest';
import { generateMap } from './map';
import { mapFigures, mapLegend, mapText } from './maptext';

const map = generateMap(7, 'fjord', 1);

describe('mapText', () => {
  const rows = mapText(map).split('\n');

  test('one line per row, one character per tile', () => {
    expect(rows).toHaveLength(72);
    expect(rows.every((r) => r.length === 60)).toBe(true);
  });

  test('every character it draws is in the legend', () => {
    const known = new Set(mapLegend().flatMap(([c]) => (c === '1-4' ? ['1', '2', '3', '4'] : [c])));
    const used = new Set(rows.join(''));
    expect([...used].filter((c) => !known.has(c))).toEqual([]);
    expect(used.size).toBeGreaterThan(12);
  });

  test('starts are numbered north to south in column 59; lanes and ocean are water signs', () => {
    map.starts.forEach((s, n) => expect(rows[s.y]![59]).toBe(String(n + 1)));
    expect(rows[0]![0]).toBe('=');
    expect(rows[0]![30]).toBe('~');
  });

  test('marks go over everything; bare shows terrain and water only', () => {
    const s = map.starts[0]!;
    const marked = mapText(map, { [s.y * 60 + s.x]: 'K', 0: 'D' }).split('\n');
    expect(marked[s.y]![59]).toBe('K');
    expect(marked[0]![0]).toBe('D');
    const bare = mapText(map, undefined, { bare: true });
    expect(bare).not.toMatch(/[%$?1-4]/);
    expect(bare.replace(/\n/g, '')).toHaveLength(4320);
  });
});

describe('mapFigures', () => {
  test('counts land, rivers, ruins and resources of the map', () => {
    const fig = mapFigures(map);
    expect(fig.land).toBe(map.w.filter((w) => w === 0).length);
    expect(fig.lakes).toBe(map.w.filter((w) => w === 3).length);
    expect(fig.riverTiles).toBe(map.riv.filter((r) => r).length);
    expect(fig.rivers).toBeGreaterThan(0);
    expect(fig.rivers).toBeLessThan(fig.riverTiles / 2);
    expect(fig.ruins).toBe(Object.keys(map.ruin).length);
    const total = Object.values(fig.res).reduce((a, b) => a + b, 0);
    expect(total).toBe(map.res.filter((r) => r).length);
    expect(Object.keys(fig.res)).toEqual(Object.keys(fig.res).sort((a, b) => order(a) - order(b)));
  });
});

const KEYS = ['oasis', 'wheat', 'cotton', 'tobacco', 'sugar', 'minerals', 'fish', 'beaver', 'game', 'timber', 'silver', 'ore', 'cocoa', 'indigo'];
const order = (k: string) => KEYS.indexOf(k);
