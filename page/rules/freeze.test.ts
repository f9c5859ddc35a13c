import { describe, expect, test } from 'vitest';
import { deepFreeze } from './freeze';

describe('deepFreeze', () => {
  test('freezes nested records and lists and returns the same value', () => {
    const table = { a: { y: [1, 2, 3] }, b: [{ n: 'x' }] };
    const frozen = deepFreeze(table);
    expect(frozen).toBe(table);
    expect(Object.isFrozen(table)).toBe(true);
    expect(Object.isFrozen(table.a)).toBe(true);
    expect(Object.isFrozen(table.a.y)).toBe(true);
    expect(Object.isFrozen(table.b[0])).toBe(true);
    expect(() => {
      (table.a.y as number[])[0] = 9;
    }).toThrow(TypeError);
  });

  test.each([null, 3, 'text', undefined])('leaves the plain value %s alone', (v) => {
    expect(deepFreeze(v)).toBe(v);
  });
});
