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
  types.forEach((t, i) => {
    const f = art.unitFrame(t, size);
    const x = 28 + i * 78;
    art.figure(s.ctx, { t, n: i % 4 }, x + f.x, s.y + f.y - size + size, f.s);
    art.figure(s.ctx, { t, n: i % 4, face: art.facing({ t, n: 0 }) === 1 ? -1 : 1 }, x + f.x, s.y + size + 20 + f.y, f.s);
  });
  s.y += 2 * size + 30;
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
      art.villageArt(s.ctx, { tribe, cap, mission: mission ? { n: i % 4 } : null }, x + cw / 2, y + 100, r * 0.9);
      label(s, `${D.TRIBES[tribe]!.n} ${D.TRIBES[tribe]!.tech}${cap ? ' Hauptort' : ''}${mission ? ' Mission' : ''}`, x, y + 164, cw - 6);
      i++;
    }
  }
  s.y += Math.ceil(i / 12) * 176 + 6;
  heading(s, 'Haus und Kirche, groß');
  tile(s, 24, s.y, 560, 260);
  art.house(s.ctx, 130, s.y + 220, 150, '#a5482f');
  art.house(s.ctx, 330, s.y + 220, 110, '#2f5aa8', '#e6d3ab');
  art.church(s.ctx, 500, s.y + 230, 90, '#8d3f2b');
  s.y += 272;
}

export async function sheet(): Promise<string> {
  const { art, D } = sv();
  await document.fonts.ready;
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
