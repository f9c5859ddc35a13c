import { afterEach, describe, expect, test } from 'vitest';
import { BURST_MS, combatBurst } from './burst';
import { view } from './state';
import { recorder } from './testcanvas';

afterEach(() => {
  view.anim = null;
});

describe('combat burst', () => {
  test.each([
    [true, '255,226,140'],
    [false, '210,200,190'],
  ])('victory %s: seven puffs flying apart and fading in the colour %s', (victory, colour) => {
    const anim = combatBurst(10, 20, victory, 1000);
    view.anim = anim;
    const r = recorder();
    anim.draw(r.ctx, 1000 + BURST_MS / 2);
    const arcs = r.of('arc');
    expect(arcs.length).toBe(7);
    expect(r.of('fill').every((c) => c.fillStyle === `rgba(${colour},0.5)`)).toBe(true);
    // Halfway: each puff 0.275 tiles out from the tile centre (0.7 of that up and down), radius 0.13.
    const [x, y, radius] = arcs[0]!.args as number[];
    expect(x).toBeCloseTo(10.5 + 0.275, 9);
    expect(y).toBeCloseTo(20.5, 9);
    expect(radius).toBeCloseTo(0.13, 9);
    expect(arcs[1]!.args[1]).toBeCloseTo(20.5 + 0.275 * 0.7 * Math.sin(0.9), 9);
    expect(view.anim).toBe(anim);
  });

  test('after 520 ms it draws nothing and takes itself out, but not a newer animation', () => {
    const anim = combatBurst(1, 1, true, 0);
    view.anim = anim;
    const r = recorder();
    anim.draw(r.ctx, BURST_MS + 1);
    expect(r.calls).toEqual([]);
    expect(view.anim).toBeNull();
    const newer = combatBurst(2, 2, false, 0);
    view.anim = newer;
    anim.draw(r.ctx, BURST_MS + 2);
    expect(view.anim).toBe(newer);
  });
});
