// The map view in headless Chromium: the 2D ground when WebGL2 is missing, the shaded
// ground on the GPU, and chunks that come out the same every time they are rendered.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, openChromium, type OpenPage } from './launch';

afterAll(closeBrowsers);

/** A new game in view; `shaded` keeps the shaded ground on however slow the GPU is. */
async function startGame(page: OpenPage, seed: number, shaded = false): Promise<{ gpu: boolean; canvases: number }> {
  return page.evaluate(({ seed, shaded }) => {
    const { C, R } = window.SV;
    R.gpuTrial.off = shaded;
    C.newGame({ seed });
    // The terrain is what these tests look at: all of it explored, so no fog lies over it.
    C.G.nations[C.G.human]!.seen.fill(1);
    R.prepare();
    R.cam.z = 40;
    const s = C.G.map.starts[1]!;
    R.center(s.x - 10, s.y, true);
    return { gpu: R.gpuPath(), canvases: document.querySelectorAll('#app canvas#map').length };
  }, { seed, shaded });
}

async function settle(page: OpenPage): Promise<void> {
  for (let i = 0; i < 600 && (await page.evaluate(() => window.SV.R.missingChunks())) > 0; i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  await new Promise((r) => setTimeout(r, 100));
}

/** Distinct colours among a grid of samples of the map canvas, and the share of parchment. */
async function sample(page: OpenPage): Promise<{ colours: number; parchment: number }> {
  return page.evaluate(() => {
    const c = document.getElementById('map') as HTMLCanvasElement;
    const g = c.getContext('2d')!;
    const seen = new Set<string>();
    let parchment = 0;
    let n = 0;
    for (let y = 10; y < c.height; y += 37) {
      for (let x = 10; x < c.width - 300; x += 41) {
        const d = g.getImageData(x, y, 1, 1).data;
        seen.add(`${d[0]! >> 3},${d[1]! >> 3},${d[2]! >> 3}`);
        if (Math.abs(d[0]! - 0xc4) < 6 && Math.abs(d[1]! - 0xa9) < 6 && Math.abs(d[2]! - 0x70) < 6) parchment++;
        n++;
      }
    }
    return { colours: seen.size, parchment: parchment / n };
  });
}

describe('map view', () => {
  test('without WebGL2 the 2D ground draws the map, warning only on the console', async () => {
    // Warnings kept from the page's first moment: the shaders warm up right after load.
    const keep = `window.__warnings = []; const warn = console.warn;
      console.warn = (...a) => { window.__warnings.push(a.join(' ')); warn.apply(console, a); };`;
    const page = await openChromium({ noWebGL2: true, initScript: keep });
    try {
      const s = await startGame(page, 7);
      expect(s).toEqual({ gpu: false, canvases: 1 });
      await settle(page);
      const px = await sample(page);
      expect(px.colours).toBeGreaterThan(40);
      expect(px.parchment).toBeLessThan(0.05);
      // With every chunk gone, one frame renders what its budget allows and lets the
      // overview picture stand in for the rest: no parchment holes in the map.
      const cold = await page.evaluate(() => {
        const { R } = window.SV;
        R.chunkCache.clear();
        R.frame(performance.now());
        return { rendered: R.renderedLastFrame, missing: R.missingChunks() };
      });
      expect(cold.rendered).toBeGreaterThan(0);
      expect(cold.missing).toBeGreaterThan(0);
      expect((await sample(page)).parchment).toBeLessThan(0.05);
      await settle(page);
      const same = await page.evaluate(() => {
        const { R } = window.SV;
        const a = R.renderChunk(6, 4, 40).toDataURL();
        const b = R.renderChunk(6, 4, 40).toDataURL();
        return { same: a === b, size: a.length };
      });
      expect(same.same).toBe(true);
      expect(same.size).toBeGreaterThan(10000);
      // The colony screen's picture, and a changed tile sending its chunks back for drawing.
      const more = await page.evaluate(() => {
        const { C, R } = window.SV;
        const s = C.G.map.starts[1]!;
        const pic = R.tileCanvas(s.x - 10, s.y, 124, 1);
        const before = R.missingChunks();
        R.dirty(Math.floor(R.cam.x), Math.floor(R.cam.y));
        return { w: pic.width, h: pic.height, before, after: R.missingChunks() };
      });
      expect(more).toMatchObject({ w: 372, h: 372, before: 0 });
      expect(more.after).toBeGreaterThan(0);
      await settle(page);
      const warnings = await page.evaluate(() => (window as unknown as { __warnings: string[] }).__warnings);
      expect(warnings.some((w) => w.includes('WebGL2'))).toBe(true);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('grid, tile cursor and route preview are drawn over the terrain, and only where they lie', async () => {
    const page = await openChromium({ noWebGL2: true });
    try {
      await startGame(page, 7);
      await settle(page);
      const r = await page.evaluate(() => {
        const { R } = window.SV;
        const c = document.getElementById('map') as HTMLCanvasElement;
        const g = c.getContext('2d')!;
        const k = R.pixelRatio;
        // A frame at a fixed time (the cursor at its smallest inset, the shimmer still),
        // then the brightness of a device pixel at a tile point.
        const lum = (tx: number, ty: number): number => {
          const s = R.toScreen(tx, ty);
          const d = g.getImageData(Math.floor(s.x * k), Math.floor(s.y * k), 1, 1).data;
          return d[0]! + d[1]! + d[2]!;
        };
        const draw = (): void => R.frame(180 * Math.PI * 3);
        const tx = Math.floor(R.cam.x) - 3;
        const ty = Math.floor(R.cam.y);
        const points = (): number[] => [
          lum(tx + 0.5, ty + 0.5), lum(tx, ty + 0.25), lum(tx + 0.03, ty + 0.5), lum(tx + 3.5 + 0.3, ty + 0.5),
        ];
        R.view.grid = false;
        R.view.cur = null;
        R.view.path = null;
        draw();
        const plain = points();
        draw();
        const again = points();
        R.view.grid = true;
        draw();
        const grid = points();
        R.view.grid = false;
        R.view.cur = { x: tx, y: ty };
        R.view.path = [[tx, ty], [tx + 1, ty], [tx + 2, ty], [tx + 3, ty]];
        draw();
        const marks = points();
        R.view.cur = null;
        R.view.path = null;
        return { plain, again, grid, marks, z: R.cam.z };
      });
      expect(r.again).toEqual(r.plain);
      const [centre, gridLine, cursorEdge, ring] = [0, 1, 2, 3];
      // The grid darkens the line between two tiles and leaves the tiles' insides alone.
      expect(r.grid[gridLine]!).toBeLessThan(r.plain[gridLine]! - 6);
      expect(r.grid[centre]).toBe(r.plain[centre]);
      // The cursor's light frame runs just inside the tile's edge; the route ends in a ring.
      expect(r.marks[cursorEdge]!).toBeGreaterThan(r.plain[cursorEdge]! + 60);
      expect(r.marks[ring]!).toBeGreaterThan(r.plain[ring]! + 60);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('the speed trial keeps the shaded ground only where the GPU draws a small chunk quickly', async () => {
    const keep = `window.__warnings = []; const warn = console.warn;
      console.warn = (...a) => { window.__warnings.push(a.join(' ')); warn.apply(console, a); };`;
    const page = await openChromium({ initScript: keep });
    try {
      const s = await startGame(page, 7);
      const r = await page.evaluate(() => ({
        ms: window.SV.R.gpuTrial.ms,
        max: window.SV.R.GPU_TRIAL_MAX_MS,
        warnings: (window as unknown as { __warnings: string[] }).__warnings,
      }));
      expect(r.ms).toBeGreaterThan(0);
      expect(s.gpu).toBe(r.ms <= r.max);
      expect(r.warnings.some((w) => w.includes('zu langsam'))).toBe(!s.gpu);
      // The verdict holds for the page: the next game does not try again.
      const again = await startGame(page, 8);
      expect(again.gpu).toBe(s.gpu);
      await settle(page);
      expect((await sample(page)).colours).toBeGreaterThan(40);
    } finally {
      await page.close();
    }
  });

  test('with WebGL2 the GPU shades chunks, the same every time', async () => {
    const page = await openChromium();
    try {
      const s = await startGame(page, 7, true);
      expect(s.gpu).toBe(true);
      const r = await page.evaluate(() => {
        const { R } = window.SV;
        const a = R.renderChunk(7, 5, 20);
        const b = R.renderChunk(7, 5, 20);
        const g = a.getContext('2d')!;
        const d = g.getImageData(0, 0, a.width, a.height).data;
        const colours = new Set<number>();
        for (let i = 0; i < d.length; i += 4 * 97) colours.add((d[i]! >> 3) * 1024 + (d[i + 1]! >> 3) * 32 + (d[i + 2]! >> 3));
        return { same: a.toDataURL() === b.toDataURL(), w: a.width, h: a.height, colours: colours.size, gpu: R.gpuPath(), ready: R.ready() };
      });
      expect(r).toMatchObject({ same: true, w: 120, h: 120, gpu: true, ready: true });
      expect(r.colours).toBeGreaterThan(20);
      // A forest cleared on plains or prairie: the ground turns from forest green to the
      // open land's lighter colour in the next chunk drawn, without a new map.
      const cleared = await page.evaluate(() => {
        const { C, R } = window.SV;
        const m = C.G.map;
        const W = 60;
        let tile = -1;
        for (let i = 0; i < m.w.length && tile < 0; i++) {
          const x = i % W;
          const y = (i - x) / W;
          if (x < 2 || y < 2 || x > 57 || y > 69 || !m.f[i] || m.k[i] || (m.t[i] !== 2 && m.t[i] !== 3)) continue;
          let inland = true;
          for (let dy = -2; dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) if (m.w[i + dy * W + dx]) inland = false;
          if (inland) tile = i;
        }
        const x = tile % W;
        const y = (tile - x) / W;
        const cx = Math.floor(x / 6);
        const cy = Math.floor(y / 6);
        const green = (): number => {
          const c = R.renderChunk(cx, cy, 20);
          const d = c.getContext('2d')!.getImageData((x - 6 * cx) * 20 + 6, (y - 6 * cy) * 20 + 6, 8, 8).data;
          let sum = 0;
          for (let i = 0; i < d.length; i += 4) sum += d[i]! + d[i + 1]! + d[i + 2]!;
          return sum / (d.length / 4);
        };
        const before = green();
        m.f[tile] = 0;
        R.dirty(x, y);
        const after = green();
        m.f[tile] = 1;
        R.dirty(x, y);
        return { tile, before, after, back: green() };
      });
      expect(cleared.tile).toBeGreaterThanOrEqual(0);
      expect(cleared.after).toBeGreaterThan(cleared.before + 20);
      expect(cleared.back).toBeCloseTo(cleared.before, 0);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });
});
