import { describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { tileHash } from './hash';
import { buildRiverPaths } from './rivers';

const J = (x: number, y: number): [number, number] => [
  x + 0.5 + (tileHash(x, y, 70) - 0.5) * 0.46,
  y + 0.5 + (tileHash(x, y, 71) - 0.5) * 0.46,
];
const mid = (a: [number, number], b: [number, number]): [number, number] => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];

describe('river paths', () => {
  // Two river tiles flowing south into the sea, at (12, 11) and (12, 12).
  const g = testWorld(`~~~~~
                       ~.%.~
                       ~.%.~
                       ~~~~~`, { at: { x: 10, y: 10 } });
  const rivers = buildRiverPaths(g.map);

  test('a source draws a straight stub from its centre to the midpoint towards the next tile', () => {
    const src = rivers[0]!;
    expect(src.pieces).toEqual([{ from: J(12, 11), ctrl: null, to: mid(J(12, 11), J(12, 12)) }]);
  });

  test('the mouth runs on 1.15 tiles into the water, curving from the upstream midpoint', () => {
    const mouth = rivers[1]!;
    expect(mouth.pieces).toEqual([{ from: mid(J(12, 12), J(12, 11)), ctrl: J(12, 12), to: [12.5, 12.5 + 1.15] }]);
  });

  test('rivers widen downstream by their order', () => {
    expect(rivers.map((r) => r.width)).toEqual([0.62 + 0.07, 0.62 + 0.14]);
  });

  test('a river tile draining off the map draws nothing; a join gets one piece per tributary', () => {
    const h = testWorld(`~~~~~~
                         ~%.%.~
                         ~...~~`, { at: { x: 20, y: 69 } });
    const m = h.map;
    const i = (x: number, y: number): number => y * 60 + x;
    // (21, 70) flows east into (22, 70), which (23, 70) feeds from the east; (22, 70) drains south.
    m.riv[i(21, 70)] = 2;
    m.riv[i(23, 70)] = 4;
    m.riv[i(22, 70)] = 3;
    m.riv[i(22, 71)] = 3;
    m.w[i(22, 71)] = 0;
    const r = buildRiverPaths(m);
    const join = r.find((p) => p.pieces.length === 2)!;
    expect(join.pieces.map((p) => p.from)).toEqual([mid(J(22, 70), J(21, 70)), mid(J(22, 70), J(23, 70))]);
    // Four river tiles, but (22, 71) drains off the bottom edge and draws nothing.
    expect(r.length).toBe(3);
    expect(r.every((p) => p.pieces.every((s) => s.to[1] < 71.5))).toBe(true);
  });
});
