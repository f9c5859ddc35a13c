// The terrain sheet of the gallery, drawn inside the built page from window.SV.R: the
// eight tree kinds in eight variants at every chunk resolution, mountains and hills on
// each base colour, the ruin, ploughed fields and ground marks of every climate, waves,
// road shapes and 2D rivers cut from rendered chunks, and every resource badge. Bundled
// on its own and run in the page by tools/gallery-render.ts; returns a PNG data address.
import type * as Engine from '../page/engine/index';
import type * as Rules from '../page/rules/index';
import type * as View from '../page/view/index';

type Ctx = CanvasRenderingContext2D;

function sv(): { C: typeof Engine; D: typeof Rules; R: typeof View } {
  return (window as unknown as { SV: { C: typeof Engine; D: typeof Rules; R: typeof View } }).SV;
}

const WIDTH = 1880;
const PAPER = '#efe3c4';
const INKC = '#3a2414';
const CLIMATES = ['Tundra', 'Wüste', 'Ebene', 'Prärie', 'Grasland', 'Savanne', 'Marsch', 'Sumpf', 'Arktis'];
const FORESTS = ['Nadelwald der Tundra', 'Buschland', 'Mischwald', 'Laubwald', 'Nadelwald', 'Tropenwald', 'Auwald', 'Regenwald'];

// Rows of the little world the marks are drawn from (tile coordinates).
const MARKS_ROW = 11;
const FIELDS_ROW = 15;
const ROADS = { x: 22, y: 11 };
const RIVER = { x: 38, y: 12 };

function rgb(c: readonly number[]): string {
  return `rgb(${c[0]},${c[1]},${c[2]})`;
}

/** A world of open land bands, fields, a road network and a river into the sea. */
function world(): void {
  const { C } = sv();
  const g = C.newGame({ seed: 3 });
  const m = g.map;
  for (let i = 0; i < C.W * C.H; i++) {
    m.w[i] = 1;
    m.f[i] = 0;
    m.k[i] = 0;
    m.riv[i] = 0;
    m.road[i] = 0;
    m.plow[i] = 0;
    m.res[i] = null;
  }
  for (const k of Object.keys(m.ruin)) delete m.ruin[k];
  const land = (x: number, y: number, t: number): void => {
    m.w[C.idx(x, y)] = 0;
    m.t[C.idx(x, y)] = t;
  };
  for (let t = 0; t < 9; t++) for (let dy = -2; dy <= 2; dy++) for (let dx = 0; dx < 2; dx++) land(2 + 2 * t + dx, MARKS_ROW + dy, t);
  for (let t = 0; t < 8; t++) for (let dy = -1; dy <= 1; dy++) for (let dx = 0; dx < 2; dx++) land(2 + 2 * t + dx, FIELDS_ROW + dy, t);
  for (let t = 0; t < 8; t++) m.plow[C.idx(2 + 2 * t, FIELDS_ROW)] = 1;
  for (let y = ROADS.y - 2; y <= ROADS.y + 8; y++) for (let x = ROADS.x - 2; x <= ROADS.x + 12; x++) land(x, y, 2);
  // Road shapes: a straight run, a corner, a crossing, a diagonal, a lone tile, a colony.
  const roads: [number, number][] = [
    [0, 0], [1, 0], [2, 0],
    [4, 0], [5, 0], [5, 1],
    [8, 2], [7, 3], [8, 3], [9, 3], [8, 4],
    [0, 3], [1, 4], [2, 5],
    [4, 6],
    [7, 7],
  ];
  for (const [dx, dy] of roads) m.road[C.idx(ROADS.x + dx, ROADS.y + dy)] = 1;
  for (let y = RIVER.y - 3; y <= RIVER.y + 4; y++) for (let x = RIVER.x - 3; x <= RIVER.x + 3; x++) land(x, y, 4);
  // A river from the north joined by a branch from the east, out into the sea to the south.
  for (let y = RIVER.y - 3; y <= RIVER.y + 4; y++) m.riv[C.idx(RIVER.x, y)] = 3;
  m.riv[C.idx(RIVER.x + 2, RIVER.y + 2)] = 4;
  m.riv[C.idx(RIVER.x + 1, RIVER.y + 2)] = 4;
  g.units = {};
  g.colonies = [];
  g.villages = [];
  C.bind(g);
  C.addColony(0, ROADS.x + 7, ROADS.y + 7, 'Wegkreuz');
  g.nations[g.human]!.seen.fill(1);
  sv().R.prepare();
}

function heading(ctx: Ctx, y: number, text: string): number {
  ctx.fillStyle = INKC;
  ctx.font = "30px 'Fell', serif";
  ctx.textAlign = 'left';
  ctx.fillText(text, 24, y + 42);
  ctx.fillRect(24, y + 52, WIDTH - 48, 1.5);
  return y + 66;
}

function label(ctx: Ctx, text: string, x: number, y: number): void {
  ctx.fillStyle = INKC;
  ctx.font = "13px 'Alegreya Sans', sans-serif";
  ctx.textAlign = 'center';
  ctx.fillText(text, x, y);
  ctx.textAlign = 'left';
}

/** Draws with the tile transform of T pixels per tile that puts tile (tx, ty) at (px, py). */
function atTile(ctx: Ctx, T: number, px: number, py: number, tx: number, ty: number, draw: () => void): void {
  ctx.save();
  ctx.setTransform(T, 0, 0, T, px - tx * T, py - ty * T);
  draw();
  ctx.restore();
}

function trees(ctx: Ctx, y: number): number {
  const { R } = sv();
  y = heading(ctx, y, 'Bäume: 8 Waldarten × 8 Varianten bei 20, 40, 80 und 160 Pixeln je Feld');
  for (const T of [20, 40, 80, 160]) {
    const cell = Math.ceil(0.9 * T);
    const perRow = 1280 / T;
    const rows = 64 / perRow;
    for (let k = 0; k < 8; k++) {
      for (let v = 0; v < 8; v++) {
        const i = k * 8 + v;
        const x = 200 + (i % perRow) * (cell + 4);
        const top = y + Math.floor(i / perRow) * (cell + 4);
        ctx.fillStyle = rgb(sv().R.FOREST_COLOURS[k]!);
        ctx.fillRect(x, top, cell, cell);
        ctx.drawImage(R.treeSprite(k, v, T), x, top);
      }
    }
    label(ctx, `${T} px/Feld`, 100, y + 20);
    y += rows * (cell + 4) + 14;
  }
  // The kinds named once, at 80 pixels, each on its ground.
  const T = 80;
  FORESTS.forEach((n, k) => {
    const x = 24 + k * 230;
    ctx.fillStyle = rgb(sv().R.FOREST_COLOURS[k]!);
    ctx.fillRect(x, y, 220, 96);
    for (let v = 0; v < 4; v++) ctx.drawImage(R.treeSprite(k, v * 2 + 1, T), x + 4 + v * 52, y + 6);
    label(ctx, `${k} ${n}`, x + 110, y + 114);
  });
  return y + 130;
}

function relief(ctx: Ctx, y: number): number {
  const { R } = sv();
  y = heading(ctx, y, 'Berge, Hügel (auf jeder Grundfarbe) und Ruine, 2D-Weg, 120 Pixel je Feld');
  const T = 120;
  const ground: [number, string][] = [[2, 'Ebene'], [1, 'Wüste'], [0, 'Tundra'], [8, 'Arktis'], [4, 'Grasland']];
  ground.forEach(([t, n], i) => {
    const x = 24 + i * 300;
    ctx.fillStyle = rgb(R.LAND_COLOURS[t]!);
    ctx.fillRect(x, y, 290, 150);
    atTile(ctx, T, x, y, 0, 0, () => {
      R.drawHill(ctx, 0.45, 1.05, 0.3, t);
      R.drawHill(ctx, 1.3, 1.15, 0.46, t);
      R.drawMountain(ctx, 1.95, 1.15, 0.6, i / 4);
    });
    label(ctx, n, x + 145, y + 168);
  });
  const x = 24 + 5 * 300;
  ctx.fillStyle = rgb(R.LAND_COLOURS[3]!);
  ctx.fillRect(x, y, 290, 150);
  atTile(ctx, T, x, y, 0, 0, () => R.drawRuin(ctx, 1.2, 0.95));
  label(ctx, 'Ruine', x + 145, y + 168);
  return y + 186;
}

function tiles(ctx: Ctx, y: number, title: string, count: number, tile: (t: number) => [number, number], names: readonly string[], draw: (x: number, y: number) => void): number {
  const { R } = sv();
  y = heading(ctx, y, title);
  const T = 180;
  for (let t = 0; t < count; t++) {
    const x = 24 + t * (T + 24);
    const [tx, ty] = tile(t);
    ctx.fillStyle = rgb(R.LAND_COLOURS[t]!);
    ctx.fillRect(x, y, T, T);
    atTile(ctx, T, x, y, tx, ty, () => draw(tx, ty));
    label(ctx, `${t} ${names[t]}`, x + T / 2, y + T + 18);
  }
  return y + T + 34;
}

function pictures(ctx: Ctx, y: number): number {
  const { R } = sv();
  y = heading(ctx, y, 'Wellen, Wege und 2D-Flüsse mit Mündung (aus gezeichneten Chunks), Ressourcen');
  // Waves on the painted sea.
  ctx.fillStyle = '#4f8597';
  ctx.fillRect(24, y, 360, 360);
  atTile(ctx, 120, 24, y, 0, 0, () => {
    for (let x = 0; x < 3; x++) for (let yy = 0; yy < 3; yy++) R.drawWaves(ctx, x, yy);
  });
  label(ctx, 'Wellen (jedes Feld)', 204, y + 380);
  ctx.drawImage(R.tileCanvas(ROADS.x + 4, ROADS.y + 3, 50, 5), 410, y, 550, 550);
  label(ctx, 'Wege: gerade, Ecke, Kreuzung, schräg, einzeln, in einer Kolonie (ohne Strich)', 685, y + 570);
  ctx.drawImage(R.tileCanvas(RIVER.x, RIVER.y + 3, 90, 2), 985, y, 450, 450);
  label(ctx, 'Fluss mit Zufluss und Mündung', 1210, y + 470);
  const keys = Object.keys(sv().D.RES);
  keys.forEach((k, i) => {
    const x = 1460 + (i % 3) * 136;
    const top = y + Math.floor(i / 3) * 100;
    ctx.fillStyle = rgb(R.LAND_COLOURS[4]!);
    ctx.fillRect(x, top, 120, 80);
    atTile(ctx, 200, x - 90, top - 20, 0, 0, () => R.drawResourceBadge(ctx, 0, 0, k));
    label(ctx, k === 'wheat' ? 'wheat (Nahrung)' : k, x + 60, top + 94);
  });
  return y + 590;
}

export async function sheet(): Promise<string> {
  await document.fonts.load("30px 'Fell'");
  await document.fonts.load("13px 'Alegreya Sans'");
  world();
  const c = document.createElement('canvas');
  c.width = WIDTH;
  c.height = 4600;
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = PAPER;
  ctx.fillRect(0, 0, c.width, c.height);
  const { R } = sv();
  let y = trees(ctx, 0);
  y = relief(ctx, y);
  y = tiles(ctx, y, 'Gepflügte Felder je Klima', 8, (t) => [2 + 2 * t, FIELDS_ROW], CLIMATES, (x, yy) => R.drawPloughedField(ctx, x, yy));
  y = tiles(ctx, y, 'Bodenzeichen je Klima', 9, (t) => [2 + 2 * t, MARKS_ROW], CLIMATES, (x, yy) => R.drawGroundMarks(ctx, x, yy));
  y = pictures(ctx, y);
  const out = document.createElement('canvas');
  out.width = WIDTH;
  out.height = Math.ceil(y + 20);
  out.getContext('2d')!.drawImage(c, 0, 0);
  return out.toDataURL('image/png');
}
