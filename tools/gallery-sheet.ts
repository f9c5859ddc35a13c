// The gallery's contact sheet, drawn inside the built page from window.SV.art: every icon,
// every unit of every nation, every portrait, colonies and villages. Bundled on its own
// and run in the page by tools/gallery-render.ts; returns the sheet as a PNG data address.
import type * as Art from '../page/art/index';
import type * as Rules from '../page/rules/index';

interface Sheet {
  ctx: CanvasRenderingContext2D;
  y: number;
}

const WIDTH = 1880;
const PAPER = '#efe3c4';
const GRASS = '#7f9a52';
const SEA = '#4f8597';
const INKC = '#3a2414';

function sv(): { art: typeof Art; D: typeof Rules } {
  return (window as unknown as { SV: { art: typeof Art; D: typeof Rules } }).SV;
}

async function image(url: string): Promise<HTMLImageElement> {
  const img = new Image();
  img.src = url;
  await img.decode();
  return img;
}

function heading(s: Sheet, text: string): void {
  s.y += 16;
  s.ctx.fillStyle = INKC;
  s.ctx.font = "30px 'Fell', serif";
  s.ctx.fillText(text, 24, s.y + 26);
  s.ctx.fillRect(24, s.y + 36, WIDTH - 48, 1.5);
  s.y += 48;
}

function label(s: Sheet, text: string, x: number, y: number, w: number): void {
  s.ctx.fillStyle = INKC;
  s.ctx.font = "12px 'Alegreya Sans', sans-serif";
  s.ctx.textAlign = 'center';
  s.ctx.fillText(text, x + w / 2, y, w + 4);
  s.ctx.textAlign = 'left';
}

async function icons(s: Sheet, art: typeof Art): Promise<void> {
  heading(s, 'Waren- und Ressourcensymbole (48 und 24 Pixel)');
  const keys = [...Object.keys(art.ICONS), 'wheat', 'unbekannt'];
  const cell = 104;
  const perRow = Math.floor((WIDTH - 48) / cell);
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    const x = 24 + (i % perRow) * cell;
    const y = s.y + Math.floor(i / perRow) * 84;
    s.ctx.drawImage(await image(art.iconURL(key, 48)), x + 8, y);
    s.ctx.drawImage(await image(art.iconURL(key, 24)), x + 64, y + 20);
    label(s, key, x, y + 66, cell - 8);
  }
  s.y += Math.ceil(keys.length / perRow) * 84;
  // The same icons drawn straight onto map colours, as the map view does.
  const bands = [GRASS, SEA, '#c9b27a'];
  bands.forEach((bg, b) => {
    s.ctx.fillStyle = bg;
    s.ctx.fillRect(24, s.y, WIDTH - 48, 40);
    Object.keys(art.ICONS).forEach((key, i) => art.icon(s.ctx, key, 48 + i * 56, s.y + 20, 32));
    s.y += 40 + (b === bands.length - 1 ? 8 : 0);
  });
}

interface UnitCell {
  u: Art.UnitLook;
  text: string;
}

async function unitRow(s: Sheet, art: typeof Art, cells: readonly UnitCell[], size: number, bg: string): Promise<void> {
  const cell = size + 8;
  const perRow = Math.floor((WIDTH - 48) / cell);
  const rows = Math.ceil(cells.length / perRow);
  s.ctx.fillStyle = bg;
  s.ctx.fillRect(24, s.y, WIDTH - 48, rows * (size + 18));
  for (let i = 0; i < cells.length; i++) {
    const x = 28 + (i % perRow) * cell;
    const y = s.y + Math.floor(i / perRow) * (size + 18);
    s.ctx.drawImage(await image(art.unitURL(cells[i]!.u, size)), x, y);
    s.ctx.fillStyle = '#fbf4e2';
    s.ctx.font = "11px 'Alegreya Sans', sans-serif";
    s.ctx.textAlign = 'center';
    s.ctx.fillText(cells[i]!.text, x + size / 2, y + size + 12, size + 6);
    s.ctx.textAlign = 'left';
  }
  s.y += rows * (size + 18) + 6;
}

async function units(s: Sheet, art: typeof Art, D: typeof Rules): Promise<void> {
  const types = Object.keys(D.UNITS) as Rules.UnitKey[];
  const european = types.filter((t) => D.UNITS[t].ind === 0);
  for (let n = 0; n < 4; n++) {
    heading(s, `Einheiten: ${D.NATIONS[n]!.n} (72 Pixel)`);
    const cells: UnitCell[] = european.map((t) => ({ u: { t, n }, text: D.UNITS[t].n }));
    cells.push({ u: { t: 'soldier', n, prof: 'soldier' }, text: 'Veteran' });
    cells.push({ u: { t: 'dragoon', n, prof: 'soldier' }, text: 'Veteranen-Dragoner' });
    cells.push({ u: { t: 'artillery', n, dmg: 1 }, text: 'Artillerie beschädigt' });
    await unitRow(s, art, cells, 72, n % 2 ? SEA : GRASS);
  }
  heading(s, 'Alle Einheitentypen groß (144 Pixel)');
  await unitRow(s, art, types.map((t) => ({ u: { t, n: D.UNITS[t].ind ? 7 : 1 }, text: D.UNITS[t].n })), 144, GRASS);
  heading(s, 'Einheiten der Stämme und der Krone');
  const natives: UnitCell[] = [];
  D.TRIBES.forEach((tribe, i) => {
    for (const t of types.filter((k) => D.UNITS[k].ind === 1)) natives.push({ u: { t, n: 4 + i }, text: `${tribe.n}` });
  });
  await unitRow(s, art, natives, 72, GRASS);
  const crown: UnitCell[] = (['regular', 'cavalry', 'artillery', 'manowar', 'frigate'] as const).map((t) => ({ u: { t, n: 12 }, text: D.UNITS[t].n }));
  await unitRow(s, art, crown, 72, SEA);
  heading(s, 'Einheiten auf der Karte, 48 Pixel, beide Blickrichtungen');
  const size = 48;
  s.ctx.fillStyle = GRASS;
  s.ctx.fillRect(24, s.y, WIDTH - 48, 2 * size + 24);
  // Natives in their tribes' colours, everyone else in the four nations' in turn.
  const owner = (t: Rules.UnitKey, i: number): number => (D.UNITS[t].ind ? 4 + (i % 8) : i % 4);
  types.forEach((t, i) => {
    const f = art.unitFrame(t, size);
    const x = 28 + i * 78;
    art.figure(s.ctx, { t, n: owner(t, i) }, x + f.x, s.y + f.y, f.s);
    art.figure(s.ctx, { t, n: owner(t, i), face: art.facing({ t, n: 0 }) === 1 ? -1 : 1 }, x + f.x, s.y + size + 20 + f.y, f.s);
  });
  s.y += 2 * size + 30;
  await mapTiles(s, art, D, owner);
}

// Units on tiles as the map view places them: foot 0.38 tiles below the tile centre, at the
// map's scales, on grass, forest-dark and sea tiles of 48 pixels.
async function mapTiles(s: Sheet, art: typeof Art, D: typeof Rules, owner: (t: Rules.UnitKey, i: number) => number): Promise<void> {
  heading(s, 'Einheiten auf Kacheln wie auf der Karte (48 Pixel je Kachel)');
  const px = 48;
  // Masts and spears stand above their tiles.
  s.y += 24;
  const types = Object.keys(D.UNITS) as Rules.UnitKey[];
  const ctx = s.ctx;
  types.forEach((t, i) => {
    const x = 24 + i * (px + 6);
    const sea = D.UNITS[t].sea === 1;
    ctx.fillStyle = sea ? SEA : i % 2 ? GRASS : '#5f7a3e';
    ctx.fillRect(x, s.y, px, px);
    const mounted = D.UNITS[t].horse === 1;
    const scale = sea ? 1.04 : mounted ? 0.92 : D.UNITS[t].person || D.UNITS[t].ind || t === 'regular' ? 0.9 : 0.95;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x - px, s.y - px, 3 * px, 2 * px);
    ctx.clip();
    ctx.translate(x + px / 2, s.y + px / 2);
    ctx.scale(px, px);
    art.figure(ctx, { t, n: owner(t, i) }, 0, 0.38, scale);
    ctx.restore();
  });
  s.y += px + 16;
}

async function professions(s: Sheet, art: typeof Art, D: typeof Rules): Promise<void> {
  heading(s, 'Berufe (64 Pixel)');
  const profs = Object.keys(D.PROF);
  const cell = 96;
  const perRow = Math.floor((WIDTH - 48) / cell);
  for (let i = 0; i < profs.length; i++) {
    const x = 24 + (i % perRow) * cell;
    const y = s.y + Math.floor(i / perRow) * 92;
    s.ctx.fillStyle = '#d8c8a0';
    s.ctx.fillRect(x + 16, y, 64, 64);
    s.ctx.drawImage(await image(art.profURL(profs[i]!, 64)), x + 16, y);
    label(s, D.PROF[profs[i] as Rules.ProfId], x, y + 78, cell - 4);
  }
  s.y += Math.ceil(profs.length / perRow) * 92;
}

function tile(s: Sheet, x: number, y: number, w: number, h: number): void {
  const g = s.ctx.createLinearGradient(x, y, x + w, y + h);
  g.addColorStop(0, '#93ad62');
  g.addColorStop(1, '#6f8a46');
  s.ctx.fillStyle = g;
  s.ctx.fillRect(x, y, w, h);
}

function settlements(s: Sheet, art: typeof Art, D: typeof Rules): void {
  heading(s, 'Kolonien: 1, 4, 8, 14 Siedler; ohne Wall, Palisade, Fort; mit Kirche ab 8');
  const r = 110;
  const cw = 150;
  let i = 0;
  for (const fort of [0, 1, 2]) {
    for (const pop of [1, 4, 8, 14]) {
      const x = 24 + i * cw;
      tile(s, x, s.y, cw - 6, 170);
      const colony = { id: i, p: new Array(pop).fill(0), b: { fort, church: pop >= 8 ? 1 : 0 } };
      art.colonyArt(s.ctx, colony, x + cw / 2, s.y + 100, r, i % 4);
      label(s, `${pop} · ${['offen', 'Palisade', 'Fort'][fort]} · ${D.NATIONS[i % 4]!.n}`, x, s.y + 164, cw - 6);
      i++;
    }
  }
  s.y += 182;
  heading(s, 'Dörfer nach Technik (0 bis 3), Hauptort, mit Mission');
  i = 0;
  for (const tribe of [5, 2, 1, 0]) {
    for (const [cap, mission] of [[0, 0], [1, 0], [0, 1], [1, 1]] as const) {
      const x = 24 + (i % 12) * cw;
      const y = s.y + Math.floor(i / 12) * 176;
      tile(s, x, y, cw - 6, 170);
      art.villageArt(s.ctx, { tribe, cap, mission: mission ? { n: (i >> 2) % 4 } : null }, x + cw / 2, y + 100, r * 0.9);
      label(s, `${D.TRIBES[tribe]!.n} ${D.TRIBES[tribe]!.tech}${cap ? ' Hauptort' : ''}${mission ? ' Mission' : ''}`, x, y + 164, cw - 6);
      i++;
    }
  }
  s.y += Math.ceil(i / 12) * 176 + 6;
  mapSettlements(s, art);
  heading(s, 'Haus und Kirche, groß');
  tile(s, 24, s.y, 560, 260);
  art.house(s.ctx, 130, s.y + 220, 150, '#a5482f');
  art.house(s.ctx, 330, s.y + 220, 110, '#2f5aa8', '#e6d3ab');
  art.church(s.ctx, 500, s.y + 230, 90, '#8d3f2b');
  s.y += 272;
}

// Colonies and villages at the map's own scale: one tile of 64 pixels each, drawn in tile
// units as the map view does (r = 1).
function mapSettlements(s: Sheet, art: typeof Art): void {
  heading(s, 'Siedlungen wie auf der Karte (64 Pixel je Kachel)');
  const px = 64;
  const ctx = s.ctx;
  const colonies: [number, number][] = [[1, 0], [4, 0], [8, 1], [14, 1], [4, 2], [14, 2]];
  const villages: [number, number, number][] = [[5, 0, 0], [5, 1, 1], [2, 0, 0], [2, 1, 2], [1, 0, 3], [0, 1, 0]];
  const cells = [
    ...colonies.map(([pop, fort], i) => (): void => art.colonyArt(ctx, { id: i, p: new Array(pop).fill(0), b: { fort, church: pop >= 8 ? 1 : 0 } }, 0.5, 0.5, 1, i % 4)),
    ...villages.map(([tribe, cap, m]) => (): void => art.villageArt(ctx, { tribe, cap, mission: m ? { n: m - 1 } : null }, 0.5, 0.5, 1)),
  ];
  cells.forEach((draw, i) => {
    const x = 24 + i * (px + 40) + 20;
    tile(s, x - 20, s.y, px + 40, px + 24);
    ctx.save();
    ctx.translate(x, s.y + 16);
    ctx.scale(px, px);
    draw();
    ctx.restore();
  });
  s.y += px + 34;
}

export async function sheet(): Promise<string> {
  const { art, D } = sv();
  // Fonts load on first use: ask for both before the first label is written.
  await Promise.all([document.fonts.load("30px 'Fell'"), document.fonts.load("12px 'Alegreya Sans'")]);
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = 6000;
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = PAPER;
  ctx.fillRect(0, 0, WIDTH, canvas.height);
  const s: Sheet = { ctx, y: 0 };
  await icons(s, art);
  await units(s, art, D);
  await professions(s, art, D);
  settlements(s, art, D);
  const out = document.createElement('canvas');
  out.width = WIDTH;
  out.height = Math.ceil(s.y + 16);
  out.getContext('2d')!.drawImage(canvas, 0, 0);
  return out.toDataURL('image/png');
}
