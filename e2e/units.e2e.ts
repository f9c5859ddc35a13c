// The map's layers over the terrain in headless Chromium, by their pixels: the fog over
// unexplored land, the minimap's tiles, colony markers and view rectangle, units and
// their selection ring, and chunks with forests, roads, fields and rivers that come out
// the same every time.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, openChromium, type OpenPage } from './launch';

afterAll(closeBrowsers);

let page: OpenPage;
beforeAll(async () => {
  page = await openChromium({ noWebGL2: true, width: 1200, height: 800 });
});
afterAll(() => page.close());

/** A new game of seed 4, with the land of rows 20 to 30 rebuilt as a test area. */
async function world(): Promise<void> {
  await page.evaluate(() => {
    const { C, R } = window.SV;
    const g = C.newGame({ seed: 4 });
    const m = g.map;
    for (let y = 18; y <= 32; y++) {
      for (let x = 0; x < C.W; x++) {
        const i = C.idx(x, y);
        m.w[i] = y === 18 || y === 32 || x < 2 || x > 40 ? 1 : 0;
        m.t[i] = 2;
        m.k[i] = 0;
        m.f[i] = x >= 20 && x < 26 ? 1 : 0;
        m.riv[i] = 0;
        m.road[i] = 0;
        m.plow[i] = 0;
        m.res[i] = null;
      }
    }
    // A lane in the sea, a mountain, roads through the forest, fields, a river to the coast.
    for (let y = 24; y <= 26; y++) for (let x = 43; x <= 45; x++) m.w[C.idx(x, y)] = 2;
    for (let y = 24; y <= 26; y++) for (let x = 9; x <= 11; x++) m.k[C.idx(x, y)] = 2;
    for (let x = 18; x <= 27; x++) m.road[C.idx(x, 22)] = 1;
    for (let y = 22; y <= 26; y++) m.road[C.idx(23, y)] = 1;
    m.plow[C.idx(28, 24)] = 1;
    m.plow[C.idx(29, 24)] = 1;
    for (let y = 19; y <= 31; y++) m.riv[C.idx(31, y)] = 3;
    m.res[C.idx(22, 28)] = 'game';
    g.units = {};
    g.colonies = [];
    g.villages = [];
    C.bind(g);
    C.addColony(0, 14, 24, 'Probe');
    C.addVillage(2, 34, 27, true);
    const seen = g.nations[g.human]!.seen;
    seen.fill(0);
    for (let y = 19; y <= 31; y++) for (let x = 2; x <= 36; x++) seen[C.idx(x, y)] = 1;
    for (let y = 19; y <= 30; y++) for (let x = 41; x <= 49; x++) seen[C.idx(x, y)] = 1;
    R.prepare();
    R.view.sel = null;
    R.cam.z = 60;
    R.center(18, 25, true);
    R.frame(performance.now());
  });
}

describe('layers over the terrain', () => {
  test('fog: unexplored land opaque parchment, explored land clear, rebuilt only after fog()', async () => {
    await world();
    const r = await page.evaluate(() => {
      const { C, R } = window.SV;
      const img = R.fogImage();
      const g = img.getContext('2d')!;
      const alpha = (x: number, y: number): number => g.getImageData(x * 8 + 4, y * 8 + 4, 1, 1).data[3]!;
      const rgb = (x: number, y: number): number[] => [...g.getImageData(x * 8 + 4, y * 8 + 4, 1, 1).data.slice(0, 3)];
      const before = { explored: alpha(20, 25), unexplored: alpha(50, 50), edge: alpha(37, 25), colour: rgb(50, 50) };
      for (let y = 49; y <= 51; y++) for (let x = 49; x <= 51; x++) C.G.nations[C.G.human]!.seen[C.idx(x, y)] = 1;
      R.frame(performance.now());
      const still = alpha(50, 50);
      R.fog();
      R.frame(performance.now());
      return { before, still, after: alpha(50, 50), size: [img.width, img.height] };
    });
    expect(r.size).toEqual([480, 576]);
    expect(r.before.explored).toBe(0);
    expect(r.before.unexplored).toBe(255);
    // Next to an explored tile the blur softens the edge.
    expect(r.before.edge).toBeGreaterThan(60);
    expect(r.before.edge).toBeLessThan(255);
    // The parchment gradient, between its ends #d9c291 and #bfa26b.
    expect(r.before.colour[0]).toBeGreaterThan(0xbf - 2);
    expect(r.before.colour[0]).toBeLessThan(0xd9 + 2);
    expect(r.still).toBe(255);
    expect(r.after).toBe(0);
  });

  test('minimap: tile classes, villages, colony markers overlapping their neighbours, units and the view rectangle', async () => {
    await world();
    const r = await page.evaluate(() => {
      const { C, R } = window.SV;
      C.addUnit(C.G.human, 'soldier', 8, 28);
      R.cam.x = 20;
      R.cam.y = 25;
      R.cam.z = 40;
      const c = document.createElement('canvas');
      c.width = 240;
      c.height = 288;
      R.minimap(c);
      const g = c.getContext('2d')!;
      const px = (x: number, y: number): number[] => [...g.getImageData(x, y, 1, 1).data.slice(0, 3)];
      const tile = (x: number, y: number): number[] => px(x * 4 + 2, y * 4 + 2);
      const w = R.viewW / 40;
      const left = Math.round((20 - w / 2) * 4);
      return {
        land: tile(5, 21), forest: tile(22, 20), mountain: tile(10, 25), water: tile(47, 20), lane: tile(44, 25), unexplored: tile(50, 60),
        village: tile(34, 27), colony: tile(14, 24), ring: px(14 * 4 - 1, 24 * 4 + 2), edge: px(14 * 4 - 2, 24 * 4 + 2),
        beyond: px(14 * 4 - 3, 24 * 4 + 2),
        unit: px(8 * 4 + 1, 28 * 4 + 1), frame: px(left, 25 * 4), inside: px(left + 6, 25 * 4),
        tribe: window.SV.art.parseColour(window.SV.art.colorOf(4 + 2))!, nation: window.SV.art.parseColour(window.SV.art.colorOf(0))!,
      };
    });
    expect(r.land).toEqual([186, 180, 112]);
    expect(r.forest).toEqual([96, 130, 72]);
    expect(r.mountain).toEqual([150, 136, 116]);
    expect(r.water).toEqual([58, 118, 138]);
    expect(r.lane).toEqual([86, 148, 160]);
    expect(r.unexplored).toEqual([196, 170, 116]);
    expect(r.village).toEqual(r.tribe);
    expect(r.colony).toEqual(r.nation);
    // The cream edge of a colony marker reaches 1.5 pixels into the neighbouring tiles, the
    // nation's square half a pixel: the first pixel out is half cream, half nation colour,
    // the second half cream, half land, the third land.
    const cream = [0xff, 0xf6, 0xde];
    const land = [186, 180, 112];
    for (let i = 0; i < 3; i++) {
      expect(Math.abs(r.ring[i]! - (cream[i]! + r.nation[i]!) / 2)).toBeLessThan(6);
      expect(Math.abs(r.edge[i]! - (cream[i]! + land[i]!) / 2)).toBeLessThan(6);
    }
    expect(r.beyond).toEqual(land);
    expect(r.unit).toEqual([255, 255, 255]);
    for (const [c, v] of r.frame.map((v, i) => [[0xff, 0xf3, 0xcf][i]!, v])) expect(Math.abs(c! - v!)).toBeLessThan(40);
    expect(r.inside).toEqual([186, 180, 112]);
  });

  test('a chunk with forests, roads, fields and rivers renders the same twice, cold and warm, and band by band', async () => {
    await world();
    const r = await page.evaluate(() => {
      const { R } = window.SV;
      const a = R.renderChunk(3, 3, 80);
      const b = R.renderChunk(3, 3, 80);
      const d1 = a.getContext('2d')!.getImageData(0, 0, a.width, a.height).data;
      const d2 = b.getContext('2d')!.getImageData(0, 0, b.width, b.height).data;
      let diff = 0;
      for (let i = 0; i < d1.length; i++) if (d1[i] !== d2[i]) diff++;
      // Drawn band by band, as the frame does when a whole chunk would take too long.
      const c = document.createElement('canvas');
      c.width = 480;
      c.height = 480;
      for (const [r0, r1] of [[0, 1], [2, 2], [3, 5]] as const) R.renderChunkRows(c, 3, 3, 80, r0, r1);
      const d3 = c.getContext('2d')!.getImageData(0, 0, 480, 480).data;
      let bands = 0;
      for (let i = 0; i < d1.length; i++) if (Math.abs(d1[i]! - d3[i]!) > 2) bands++;
      // The forest tiles carry trees: many distinct greens, darker than the open plains.
      const seen = new Set<number>();
      for (let i = 0; i < d1.length; i += 4 * 97) seen.add((d1[i]! >> 3) * 1024 + (d1[i + 1]! >> 3) * 32 + (d1[i + 2]! >> 3));
      return { diff, bands, size: [a.width, a.height], colours: seen.size };
    });
    expect(r.size).toEqual([480, 480]);
    expect(r.diff).toBe(0);
    // Band by band, the coast is stroked in other runs: a few pixels at their ends may differ.
    expect(r.bands).toBeLessThan((480 * 480 * 4) / 5000);
    expect(r.colours).toBeGreaterThan(150);
  });

  test('a unit stands on its tile with a shield in its nation\'s colour; selected, the ring glows around it', async () => {
    await world();
    const r = await page.evaluate(() => {
      const { C, R } = window.SV;
      const u = C.addUnit(C.G.human, 'soldier', 16, 25);
      const c = document.getElementById('map') as HTMLCanvasElement;
      const g = c.getContext('2d')!;
      const k = R.pixelRatio;
      const at = (tx: number, ty: number): number[] => {
        const s = R.toScreen(tx, ty);
        return [...g.getImageData(Math.floor(s.x * k), Math.floor(s.y * k), 1, 1).data.slice(0, 3)];
      };
      const time = 260 * (Math.PI / 2);
      R.frame(time);
      const shield = at(16 + 0.1, 25 + 0.66);
      const ringPlain = at(16.5 + 0.44, 25.8);
      R.view.sel = u;
      R.frame(time);
      const ringSel = at(16.5 + 0.44, 25.8);
      R.view.sel = null;
      return { shield, ringPlain, ringSel, nation: window.SV.art.parseColour(window.SV.art.colorOf(C.G.human))! };
    });
    for (let i = 0; i < 3; i++) expect(Math.abs(r.shield[i]! - r.nation[i]!)).toBeLessThan(30);
    const lum = (c: number[]): number => c[0]! + c[1]! + c[2]!;
    expect(lum(r.ringSel)).toBeGreaterThan(lum(r.ringPlain) + 120);
  });
});
