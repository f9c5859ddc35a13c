import { describe, expect, test } from 'vitest';
import { makeRng } from './random';

describe('makeRng', () => {
  test('the sequence from state 0 and the state it leaves', () => {
    const state = { s: 0 };
    const g = makeRng(state);
    expect([g(), g(), g()]).toEqual([0.26642920868471265, 0.0003297457005828619, 0.2232720274478197]);
    expect(state.s).toBe(1199730143);
  });

  test('state wraps to a signed 32-bit integer', () => {
    const state = { s: 0x7fffffff };
    makeRng(state)();
    expect(state.s).toBe((0x7fffffff + 0x6d2b79f5) | 0);
    expect(state.s).toBeLessThan(0);
  });

  test('draws stay in [0, 1) over many steps', () => {
    const g = makeRng({ s: -123456 });
    let lo = 1;
    let hi = 0;
    for (let i = 0; i < 100000; i++) {
      const v = g();
      lo = Math.min(lo, v);
      hi = Math.max(hi, v);
    }
    expect(lo).toBeGreaterThanOrEqual(0);
    expect(hi).toBeLessThan(1);
    expect(hi - lo).toBeGreaterThan(0.99);
  });

  test.each([
    ['int(3, 3)', (g: ReturnType<typeof makeRng>) => g.int(3, 3), 3, 1],
    ['int(1, 6) from state 0', (g: ReturnType<typeof makeRng>) => g.int(1, 6), 2, 1],
    ['pick of a list', (g: ReturnType<typeof makeRng>) => g.pick(['a', 'b', 'c', 'd']), 'b', 1],
    ['pick of an empty list', (g: ReturnType<typeof makeRng>) => g.pick([]), undefined, 1],
    ['shuffle of one element', (g: ReturnType<typeof makeRng>) => g.shuffle([9]).join(), '9', 0],
    ['shuffle of none', (g: ReturnType<typeof makeRng>) => g.shuffle([]).join(), '', 0],
    ['shuffle of five', (g: ReturnType<typeof makeRng>) => g.shuffle([1, 2, 3, 4, 5]).length, 5, 4],
  ])('%s gives %s and costs the right draws', (_name, op, result, draws) => {
    const state = { s: 0 };
    const g = makeRng(state);
    expect(op(g)).toEqual(result);
    const reference = { s: 0 };
    const r = makeRng(reference);
    for (let i = 0; i < draws; i++) r();
    expect(state.s).toBe(reference.s);
  });

  test('shuffle follows the backward swap and keeps every element', () => {
    const list = [0, 1, 2, 3, 4, 5, 6, 7];
    const g = makeRng({ s: 42 });
    const expected = [...list];
    const r = makeRng({ s: 42 });
    for (let i = expected.length - 1; i > 0; i--) {
      const k = Math.floor(r() * (i + 1));
      [expected[i], expected[k]] = [expected[k]!, expected[i]!];
    }
    expect(g.shuffle(list)).toBe(list);
    expect(list).toEqual(expected);
    expect([...list].sort()).toEqual([0, 1, 2, 3, 4, 5, 6, 7]);
  });

  test('copies of one state, and a JSON round trip between draws, give the same draws', () => {
    const state = { s: 987654 };
    const g = makeRng(state);
    g();
    const saved = JSON.parse(JSON.stringify({ rng: state })) as { rng: { s: number } };
    const copy = makeRng({ ...state });
    const loaded = makeRng(saved.rng);
    const next = g();
    expect(copy()).toBe(next);
    expect(loaded()).toBe(next);
  });
});
