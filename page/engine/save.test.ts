import { describe, expect, test } from 'vitest';
import { testWorld } from './fixture';
import { serializeGame } from './save';
import { addUnit } from './units';

describe('the saved-game text', () => {
  test('fractions keep three decimals, whole numbers and goals stay, routes and the trace go', () => {
    const g = testWorld(`~~~~~
                         ~.C.~
                         ~~~~~`);
    g.colonies[0]!.s[0] = 12.3456;
    g.colonies[0]!.s[1] = -0.0004;
    const u = addUnit(0, 'soldier', 1, 1);
    u.goal = { x: 3, y: 1 };
    u.path = { g: 63, p: [62, 63] };
    g.trace = () => undefined;
    const back = JSON.parse(serializeGame(g)) as typeof g;
    expect(back.colonies[0]!.s[0]).toBe(12.346);
    expect(back.colonies[0]!.s[1]).toBe(0);
    expect(back.units[u.id]!.goal).toEqual({ x: 3, y: 1 });
    expect('path' in back.units[u.id]!).toBe(false);
    expect('trace' in back).toBe(false);
    expect(typeof back.nations[0]!.path).toBe('number');
  });

  test('a game of whole numbers comes back identical', () => {
    const g = testWorld(`~~~
                         ~C~`);
    delete g.trace;
    const text = serializeGame(g);
    expect(JSON.parse(text)).toEqual(JSON.parse(JSON.stringify(g)));
    expect(serializeGame(JSON.parse(text) as typeof g)).toBe(text);
  });
});
