// Unit figures and flag shields painted once per look and size and then copied, so
// that a frame with hundreds of units on screen costs one image copy each. Sizes come
// in steps of about √2 (the next step at or above the tile's device pixels), so that
// zooming reuses the pictures; the cache keeps the newest 600 of them.
import { colorOf, facing, figure } from '../art/index';
import type { Unit } from '../engine/index';
import { ctx2d, makeCanvas, unitText } from './canvas';

type Ctx = CanvasRenderingContext2D;

/** Pixels per tile at which pictures are painted. */
export const SPRITE_SIZES: readonly number[] = Object.freeze([16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512]);
export const SPRITE_CACHE_MAX = 600;

/** The size step for n device pixels per tile: the first at or above it. */
export function spriteSize(n: number): number {
  for (const s of SPRITE_SIZES) if (s >= n) return s;
  return SPRITE_SIZES[SPRITE_SIZES.length - 1]!;
}

// Every figure fits this box around its foot point, in tiles (the widest ship, the
// tallest mast and the rider's spear measured at their map scale).
const FIG = { left: 0.9, top: 1.45, w: 1.8, h: 1.6 };
// The shield around its centre.
const SHIELD = { left: 0.1, top: 0.115, w: 0.2, h: 0.27 };

const cache = new Map<string, HTMLCanvasElement>();

/** How many pictures are kept (for tests and measurements). */
export const spriteCacheSize = (): number => cache.size;

function kept(key: string, w: number, h: number, px: number, x: number, y: number, paint: (g: Ctx) => void): HTMLCanvasElement {
  let c = cache.get(key);
  if (!c) {
    c = makeCanvas(Math.ceil(w * px), Math.ceil(h * px));
    const g = ctx2d(c);
    g.setTransform(px, 0, 0, px, x * px, y * px);
    paint(g);
    cache.set(key, c);
    while (cache.size > SPRITE_CACHE_MAX) cache.delete(cache.keys().next().value as string);
  }
  return c;
}

/** What a unit's figure depends on: type, owner (the crowns alike), veteran, damage, facing. */
export function figureKey(u: Unit, scale: number, px: number): string {
  return `f${u.t},${Math.min(12, u.n)},${u.prof === 'soldier' ? 1 : 0},${u.dmg ? 1 : 0},${facing(u)},${scale},${px}`;
}

/** The unit's figure with its foot at (x, y), as `figure` draws it at the scale. */
export function drawFigure(g: Ctx, u: Unit, x: number, y: number, scale: number, n: number): void {
  const px = spriteSize(n);
  const img = kept(figureKey(u, scale, px), FIG.w, FIG.h, px, FIG.left, FIG.top, (k) => figure(k, u, 0, 0, scale));
  g.drawImage(img, x - FIG.left, y - FIG.top, img.width / px, img.height / px);
}

export function paintShield(g: Ctx, nation: number, letter: string): void {
  g.beginPath();
  g.moveTo(-0.085, -0.1);
  g.lineTo(0.085, -0.1);
  g.lineTo(0.085, 0.03);
  g.quadraticCurveTo(0.07, 0.1, 0, 0.14);
  g.quadraticCurveTo(-0.07, 0.1, -0.085, 0.03);
  g.closePath();
  g.fillStyle = colorOf(nation);
  g.fill();
  g.strokeStyle = '#2b1a10';
  g.lineWidth = 0.02;
  g.stroke();
  if (letter) unitText(g, letter, 0, 0.012, 0.16, 'bold', '#fff6de');
}

/** The flag shield in the nation's colour with its letter, centred at (x, y). */
export function drawShield(g: Ctx, nation: number, letter: string, x: number, y: number, n: number): void {
  const px = spriteSize(n);
  const img = kept(`s${nation},${letter},${px}`, SHIELD.w, SHIELD.h, px, SHIELD.left, SHIELD.top, (k) => paintShield(k, nation, letter));
  g.drawImage(img, x - SHIELD.left, y - SHIELD.top, img.width / px, img.height / px);
}
