import { describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { addUnit, unitsAt, type Order, type Unit } from '../engine/index';
import type { UnitKey } from '../rules/index';
import { figureScale, shieldLetter, stackShown } from './stacks';

// Land at x 20…22 of row 10, a colony of nation 0 at 21, the sea around it.
const world = (): void => {
  testWorld(`~~~~~
             ~.C.~
             ~~~~~`, { at: { x: 19, y: 9 } });
};

const put = (n: number, t: UnitKey, x: number, y: number, ord: Order | null = null): Unit => addUnit(n, t, x, y, { ord });
const none = (): boolean => false;

describe('the unit a stack shows, and its letter', () => {
  test.each<[string, () => { list: readonly Unit[]; settled: boolean; sel: Unit | null; top: UnitKey | null; letter: string }]>([
    ['a frigate and two soldiers on a coast show the frigate with 3', () => {
      world();
      put(0, 'soldier', 19, 10);
      put(0, 'frigate', 19, 10);
      put(0, 'soldier', 19, 10);
      return { list: unitsAt(19, 10), settled: false, sel: null, top: 'frigate', letter: '3' };
    }],
    ['the stronger defender stands on top, ties in stack order', () => {
      world();
      put(1, 'colonist', 20, 10);
      put(1, 'soldier', 20, 10, 'sentry');
      put(1, 'soldier', 20, 10, 'fort');
      return { list: unitsAt(20, 10), settled: false, sel: null, top: 'soldier', letter: 'W' };
    }],
    ['the selected unit stands on top of any stack', () => {
      world();
      put(0, 'frigate', 19, 10);
      const s = put(0, 'colonist', 19, 10, 'goto');
      return { list: unitsAt(19, 10), settled: false, sel: s, top: 'colonist', letter: '›' };
    }],
    ['a unit selected in a colony is drawn alone, the others stay inside', () => {
      world();
      put(0, 'soldier', 21, 10, 'fort');
      const s = put(0, 'pioneer', 21, 10, 'plow');
      put(0, 'artillery', 21, 10);
      return { list: unitsAt(21, 10), settled: true, sel: s, top: 'pioneer', letter: 'P' };
    }],
    ['in a colony without a selected unit nothing is drawn', () => {
      world();
      put(0, 'soldier', 21, 10, 'fort');
      return { list: unitsAt(21, 10), settled: true, sel: null, top: null, letter: '' };
    }],
    ['another nation\'s unit alone with an order shows no letter', () => {
      world();
      put(1, 'soldier', 22, 10, 'fort');
      return { list: unitsAt(22, 10), settled: false, sel: null, top: 'soldier', letter: '' };
    }],
    ['in a stack of two, another nation\'s unit shows its order letter', () => {
      world();
      put(1, 'soldier', 22, 10, 'fort');
      put(1, 'colonist', 22, 10);
      return { list: unitsAt(22, 10), settled: false, sel: null, top: 'soldier', letter: 'V' };
    }],
    ['the human\'s unit alone shows its order letter, none without an order', () => {
      world();
      put(0, 'wagon', 22, 10, 'auto');
      return { list: unitsAt(22, 10), settled: false, sel: null, top: 'wagon', letter: 'A' };
    }],
    ['the human\'s unit alone without an order shows nothing', () => {
      world();
      put(0, 'scout', 22, 10);
      return { list: unitsAt(22, 10), settled: false, sel: null, top: 'scout', letter: '' };
    }],
    ['a road builder in a stack of five shows S, not the count', () => {
      world();
      for (let i = 0; i < 4; i++) put(2, 'colonist', 20, 10);
      put(2, 'soldier', 20, 10, 'road');
      return { list: unitsAt(20, 10), settled: false, sel: null, top: 'soldier', letter: 'S' };
    }],
  ])('%s', (_, make) => {
    const c = make();
    const shown = stackShown(c.list, c.settled, c.sel, none);
    expect(shown?.unit.t ?? null).toBe(c.top);
    if (shown) expect(shieldLetter(shown.unit, shown.count, 0)).toBe(c.letter);
  });

  test('a gliding top unit draws nothing for its tile; a gliding selected unit in a colony neither', () => {
    world();
    const f = put(0, 'frigate', 19, 10);
    put(0, 'soldier', 19, 10);
    expect(stackShown(unitsAt(19, 10), false, null, (id) => id === f.id)).toBeNull();
    const p = put(0, 'pioneer', 21, 10);
    expect(stackShown(unitsAt(21, 10), true, p, (id) => id === p.id)).toBeNull();
    expect(stackShown(unitsAt(21, 10), true, p, none)).toEqual({ unit: p, count: 1 });
  });

  test.each<[UnitKey, number]>([
    ['caravel', 1.04], ['manowar', 1.04], ['dragoon', 0.92], ['scout', 0.92], ['mountedbrave', 0.92], ['cavalry', 0.92],
    ['colonist', 0.9], ['missionary', 0.9], ['brave', 0.9], ['regular', 0.9], ['artillery', 0.95], ['wagon', 0.95],
    ['treasure', 0.95],
  ])('a %s stands at scale %s', (t, s) => {
    expect(figureScale(t)).toBe(s);
  });
});
