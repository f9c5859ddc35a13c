import { beforeEach, describe, expect, test } from 'vitest';
import {
  SIDE_PANEL_W, cam, camTarget, center, clampCam, glideStep, onScreen, resetClock, setScreen, stopGlide,
  toScreen, toTile,
} from './camera';

beforeEach(() => {
  setScreen(1440, 900, 1);
  Object.assign(cam, { x: 30, y: 36, z: 104 });
  stopGlide();
  resetClock();
});

describe('conversions', () => {
  test.each([
    [720, 450, 30, 36],
    [719, 449, 29, 35],
    [720 + 104, 450 + 104 * 2.5, 31, 38],
    [0, 0, 23, 31],
  ])('screen (%d, %d) lies on tile (%d, %d)', (sx, sy, tx, ty) => {
    expect(toTile(sx, sy)).toEqual({ x: tx, y: ty });
  });

  test('a tile point goes to the screen and back to its tile', () => {
    Object.assign(cam, { x: 12.37, y: 50.8, z: 37 });
    for (const [tx, ty] of [[12, 50], [3, 60], [20, 44]] as const) {
      const s = toScreen(tx + 0.5, ty + 0.5);
      expect(toTile(s.x, s.y)).toEqual({ x: tx, y: ty });
    }
    expect(toScreen(cam.x, cam.y)).toEqual({ x: 720, y: 450 });
  });
});

describe('clampCam', () => {
  test.each([
    ['stops zooming out at 14 px', 1440, 900, 2, 14],
    ['or where the whole map fits the smaller dimension', 3000, 2000, 2, 2000 / 72],
    ['stops zooming in at 210 px', 1440, 900, 500, 210],
  ])('%s', (_, w, h, z, expected) => {
    setScreen(w, h, 1);
    cam.z = z;
    clampCam();
    expect(cam.z).toBeCloseTo(expected, 9);
  });

  test('a window wider than the map at this zoom keeps it centred across', () => {
    Object.assign(cam, { x: 3, y: 60, z: 14 });
    clampCam();
    expect(cam.x).toBe(30);
    expect(cam.y).toBeCloseTo(72 - 900 / 14 / 2 + 1, 9);
  });

  test('a window larger than the map both ways keeps it centred both ways', () => {
    setScreen(1440, 1100, 1);
    Object.assign(cam, { x: 3, y: 60, z: 14 });
    clampCam();
    expect(cam).toEqual({ x: 30, y: 36, z: 1100 / 72 });
  });

  test('one tile may show beyond the left and top edge, no more', () => {
    Object.assign(cam, { x: -10, y: -10, z: 104 });
    clampCam();
    expect(cam.x).toBeCloseTo(1440 / 104 / 2 - 1, 9);
    expect(cam.y).toBeCloseTo(900 / 104 / 2 - 1, 9);
    const s = toScreen(-1, -1);
    expect(s.x).toBeCloseTo(0, 9);
    expect(s.y).toBeCloseTo(0, 9);
  });

  test('on the right the last column shows just left of the side panel, plus one tile', () => {
    Object.assign(cam, { x: 999, y: 999, z: 50 });
    clampCam();
    expect(toScreen(60 + 1, 0).x).toBeCloseTo(1440 - SIDE_PANEL_W, 9);
    expect(toScreen(0, 72 + 1).y).toBeCloseTo(900, 9);
  });
});

describe('center and the glide', () => {
  test('center jumps at once with now, putting the tile mid-way left of the side panel', () => {
    center(20, 30, true);
    expect(camTarget).toBeNull();
    const s = toScreen(20.5, 30.5);
    expect(s.x).toBeCloseTo((1440 - SIDE_PANEL_W) / 2, 9);
    expect(s.y).toBeCloseTo(450, 9);
  });

  test('without now it only sets the target; stopGlide clears it', () => {
    center(20, 30);
    expect(camTarget).toEqual({ x: 20.5 + 145 / 104, y: 30.5 });
    expect(cam.x).toBe(30);
    stopGlide();
    expect(camTarget).toBeNull();
  });

  function glideFor(frames: number, ms: number): { x: number; y: number } {
    Object.assign(cam, { x: 30, y: 36 });
    resetClock();
    center(10, 20);
    for (let i = 0; i <= frames; i++) glideStep((i * ms) / frames);
    return { x: cam.x, y: cam.y };
  }

  test('the glide covers the same way at 30, 60 and 150 frames per second', () => {
    const a = glideFor(6, 100);
    for (const frames of [3, 15]) {
      const b = glideFor(frames, 100);
      expect(b.x).toBeCloseTo(a.x, 6);
      expect(b.y).toBeCloseTo(a.y, 6);
    }
    // e^(−(100 + 16)/55) of the way is left after 100 ms (the first frame counts 16 ms).
    expect((a.x - 10.5 - 145 / 104) / (30 - 10.5 - 145 / 104)).toBeCloseTo(Math.exp(-116 / 55), 6);
  });

  test('a 16 ms frame closes about a quarter of the gap; a stall counts at most 400 ms', () => {
    center(0, 36);
    const target = camTarget!.x;
    glideStep(1000);
    expect((30 - cam.x) / (30 - target)).toBeCloseTo(1 - Math.exp(-16 / 55), 9);
    const before = cam.x;
    glideStep(11000);
    expect((before - cam.x) / (before - target)).toBeCloseTo(1 - Math.exp(-400 / 55), 9);
  });

  test('the target clears once the camera is within 0.03 tiles', () => {
    center(29.5 - 145 / 104 + 0.02, 35.5);
    glideStep(0);
    expect(camTarget).toBeNull();
  });

  test('a target beyond the clamp range pulls the camera to the limit and stays set', () => {
    center(0, 0);
    for (let t = 0; t < 3000; t += 16) {
      glideStep(t);
      clampCam();
    }
    expect(cam.x).toBeCloseTo(1440 / 104 / 2 - 1, 9);
    expect(cam.y).toBeCloseTo(900 / 104 / 2 - 1, 9);
    expect(camTarget).not.toBeNull();
  });
});

describe('onScreen', () => {
  // At 30 px per tile the 2-tile margin (60 px) is narrower than the top bar (100 px).
  test.each([
    ['the centre tile', 30, 36, true],
    ['the first row below the top bar', 30, 24, true],
    ['a row under the top bar', 30, 23, false],
    ['the last column left of the side panel', 42, 36, true],
    ['a column under the side panel', 43, 36, false],
    ['the first column clear of the left margin', 8, 36, true],
    ['a column in the left margin', 7, 36, false],
    ['the last row clear of the bottom margin', 30, 48, true],
    ['a row in the bottom margin', 30, 49, false],
  ])('%s', (_, x, y, expected) => {
    cam.z = 30;
    expect(onScreen(x, y)).toBe(expected);
  });

  test('at high zoom the margin, not the top bar, decides', () => {
    // 2 tiles at 104 px = 208 px: the tile centred at 190 px is off screen though below the bar.
    expect(onScreen(30, 33)).toBe(false);
    expect(onScreen(30, 33, 1)).toBe(true);
  });
});
