// The colony screen's pictures: the land around the colony cut from the map's terrain
// with the settlement on its centre, and each building's small card picture. Both are
// drawn once per change of what they show and kept, never per redraw of the screen.
import { church, colorOf, house, icon, shade } from '../art/index';
import { G, idx, type Colony } from '../engine/index';
import { inb } from '../world/index';
import { tileCanvas } from '../view/index';

/** Pixels of one tile of the ring. */
export const RING_TILE = 124;
const CARD_W = 120;
const CARD_H = 76;

const HOUSE_COLOURS: Readonly<Record<string, string>> = Object.freeze({
  fort: '#7a746a', hall: '#4d5f9c', church: '#8d3f2b', armory: '#5a5f66', smith: '#5a4a42', school: '#6f429a',
  docks: '#3f7f86', market: '#b98a2d', tavern: '#9c5a2b',
});
const OTHER_HOUSE = '#a5482f';
const LIGHT_ROOF = '#c9a27a';
const CARD_ICONS: Readonly<Record<string, string>> = Object.freeze({
  carpenter: 'hammers', smith: 'tools', armory: 'muskets', press: 'bells', hall: 'bells', store: 'trade',
  stable: 'horses', market: 'gold', tavern: 'rum', docks: 'fish', school: 'pop',
  rum: 'rum', cigars: 'cigars', cloth: 'cloth', coats: 'coats', chocolate: 'chocolate', robes: 'robes', jewelry: 'jewelry',
});

function canvas(w: number, h: number): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return [c, c.getContext('2d')!];
}

// What the ring shows of each of its nine tiles, and whether the settlement has a church.
function ringKey(c: Colony): string {
  const m = G.map;
  const parts: (string | number)[] = [c.id, c.b.church ? 1 : 0, c.n];
  for (let y = c.y - 1; y <= c.y + 1; y++) {
    for (let x = c.x - 1; x <= c.x + 1; x++) {
      const i = inb(x, y) ? idx(x, y) : -1;
      parts.push(i < 0 ? '-' : `${m.t[i]}${m.k[i]}${m.f[i]}${m.w[i]}${m.road[i]}${m.plow[i]}${m.riv[i]}${m.res[i] ?? ''}`);
    }
  }
  return parts.join(':');
}

const rings = new Map<number, { key: string; pic: HTMLCanvasElement }>();

function settlement(g: CanvasRenderingContext2D, c: Colony): void {
  const mid = 1.5 * RING_TILE;
  const roof = shade(colorOf(c.n), -0.1);
  g.save();
  g.beginPath();
  g.ellipse(mid, mid + 10, 50, 34, 0, 0, Math.PI * 2);
  g.fillStyle = 'rgba(190,154,100,.8)';
  g.fill();
  if (c.b.church) {
    house(g, mid - 22, mid + 2, 30, '#a5482f');
    church(g, mid + 18, mid + 26, 30, '#8d3f2b');
    house(g, mid - 6, mid + 30, 28, roof);
  } else {
    house(g, mid - 24, mid + 6, 30, '#a5482f');
    house(g, mid + 18, mid + 2, 28, roof);
    house(g, mid - 4, mid + 32, 30, '#b1613a');
  }
  g.restore();
}

/** The 3 × 3 tiles around the colony at 124 pixels a tile, with the settlement in the middle. */
export function ringPicture(c: Colony): HTMLCanvasElement {
  const key = ringKey(c);
  const known = rings.get(c.id);
  if (known && known.key === key) return known.pic;
  const pic = tileCanvas(c.x, c.y, RING_TILE, 1);
  const g = pic.getContext('2d');
  if (g) settlement(g, c);
  pic.className = 'ringpic';
  rings.set(c.id, { key, pic });
  return pic;
}

function stakes(g: CanvasRenderingContext2D, level: number): void {
  const base = 66;
  const pointed = level === 1;
  const h = pointed ? 34 : 30;
  g.fillStyle = pointed ? '#9a6a3c' : '#a89f8c';
  g.strokeStyle = 'rgba(40,22,10,.8)';
  g.lineWidth = 1;
  for (let k = 0; k < 10; k++) {
    const x = 8 + k * 10.4;
    g.beginPath();
    g.moveTo(x, base);
    g.lineTo(x, base - h);
    if (pointed) g.lineTo(x + 4, base - h - 6);
    g.lineTo(x + 8, base - h);
    g.lineTo(x + 8, base);
    g.closePath();
    g.fill();
    g.stroke();
  }
  if (pointed) return;
  for (const x of [2, CARD_W - 26]) {
    g.fillRect(x, base - 50, 24, 50);
    g.strokeRect(x, base - 50, 24, 50);
    g.fillStyle = shade('#a89f8c', -0.25);
    for (let k = 0; k < 3; k++) g.fillRect(x + 2 + k * 8, base - 54, 5, 5);
    g.fillStyle = '#a89f8c';
  }
}

function chimney(g: CanvasRenderingContext2D, x: number, y: number, size: number): void {
  g.fillStyle = '#6b4a36';
  g.strokeStyle = 'rgba(40,22,10,.85)';
  g.lineWidth = 1;
  g.fillRect(x + 0.2 * size, y - 0.95 * size, 0.12 * size, 0.3 * size);
  g.strokeRect(x + 0.2 * size, y - 0.95 * size, 0.12 * size, 0.3 * size);
}

const blobs = new Map<string, string>();

/**
 * A short blob: address for a picture's data: address, made once per picture. The screen
 * is rebuilt as one HTML string after every change; long data addresses would make most
 * of its length and of the time the browser takes to read it.
 */
export function shortURL(data: string): string {
  const known = blobs.get(data);
  if (known) return known;
  const comma = data.indexOf(',');
  const bin = atob(data.slice(comma + 1));
  const bytes = new Uint8Array(bin.length);
  for (let k = 0; k < bin.length; k++) bytes[k] = bin.charCodeAt(k);
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  blobs.set(data, url);
  return url;
}

const cards = new Map<string, string>();

/** A building's card picture for its level: sky and meadow, its houses or walls, its icon. */
export function buildingPicture(family: string, level: number): string {
  const key = `${family}${level}`;
  const known = cards.get(key);
  if (known) return known;
  const [pic, g] = canvas(CARD_W, CARD_H);
  const sky = g.createLinearGradient(0, 0, 0, CARD_H);
  sky.addColorStop(0, '#bfd3cf');
  sky.addColorStop(0.6, '#dfe0b8');
  sky.addColorStop(0.61, '#a9b86a');
  sky.addColorStop(1, '#8a9a4c');
  g.fillStyle = sky;
  g.fillRect(0, 0, CARD_W, CARD_H);
  if (family === 'church') church(g, 70, 68, 34 + 5 * level, HOUSE_COLOURS.church!);
  else if (family === 'fort') stakes(g, level);
  else {
    const roof = HOUSE_COLOURS[family] ?? OTHER_HOUSE;
    const size = 34 + 6 * level;
    if (level >= 2) house(g, 96, 62, 26 + 5 * level, LIGHT_ROOF);
    house(g, 62, 70, size, roof);
    if (level >= 3) chimney(g, 62, 70, size);
  }
  const ic = CARD_ICONS[family];
  if (ic) icon(g, ic, 15, 15, 24);
  const url = shortURL(pic.toDataURL('image/png'));
  cards.set(key, url);
  return url;
}
