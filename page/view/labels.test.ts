import { describe, expect, test } from 'vitest';
import { testWorld } from '../engine/fixture';
import { G } from '../engine/index';
import { cam, setScreen, toScreen } from './camera';
import { drawColonyLabel } from './labels';
import { recorder } from './testcanvas';

describe('colony labels', () => {
  test.each([
    [60, 12],
    [20, 11],
    [200, 19],
  ])('at zoom %s: the name in Fell at %s px beside a badge with the colonist count, under the tile', (z, size) => {
    testWorld('~.C.~', { at: { x: 20, y: 30 } });
    const c = G.colonies[0]!;
    c.p.push({ prof: 'free', job: 0, tile: 0 }, { prof: 'free', job: 0, tile: 1 });
    setScreen(1200, 800, 1);
    Object.assign(cam, { x: 22, y: 30, z });
    const r = recorder();
    drawColonyLabel(r.ctx, c);
    const texts = r.of('fillText');
    expect(texts.map((t) => t.args[0])).toEqual(['2', c.name]);
    const a = toScreen(c.x + 0.5, c.y + 1);
    const d = a.y + 0.55 * size;
    // The count sits left in the badge, the name right of it, both on the box's middle line.
    expect(texts[0]!.args[2]).toBeCloseTo(d + 1, 9);
    expect(texts[1]!.args[1]).toBeCloseTo(a.x + 0.28 * 1.5 * size, 9);
    expect(texts[0]!.args[1] as number).toBeLessThan(texts[1]!.args[1] as number);
    expect(texts[1]!.fillStyle).toBe('#3a2412');
    expect(texts[0]!.fillStyle).toBe('#fff6de');
  });
});
