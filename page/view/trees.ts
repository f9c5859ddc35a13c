// Tree pictures: firs, leafy trees, bushes and palms by the forest's climate, each kind
// in eight variants from a seeded generator, painted once per resolution and cached, so
// a chunk costs one image copy per tree.
import { shade } from '../art/index';
import { ctx2d, makeCanvas, softly } from './canvas';

type Ctx = CanvasRenderingContext2D;

export type TreeForm = 'fir' | 'bush' | 'leaf' | 'palm';

/** By forest type (the terrain type of a forest tile). */
export interface TreeKind {
  readonly colour: string;
  readonly form: TreeForm;
  readonly snow: boolean;
}

const kind = (colour: string, form: TreeForm, snow = false): TreeKind => Object.freeze({ colour, form, snow });

/** By forest type (the terrain type of a forest tile): the tundra's firs carry snow. */
export const TREE_KINDS: readonly TreeKind[] = Object.freeze([
  kind('#5d7a5f', 'fir', true),
  kind('#8f9150', 'bush'),
  kind('#5f8a3c', 'leaf'),
  kind('#76913a', 'leaf'),
  kind('#3f6f4a', 'fir'),
  kind('#468a3c', 'palm'),
  kind('#587a42', 'leaf'),
  kind('#2f6e3a', 'palm'),
]);

/** What a tree of the kind and variant is drawn as: every third palm is a leafy tree. */
export function treeForm(k: number, variant: number): TreeForm {
  const form = (TREE_KINDS[k] ?? TREE_KINDS[2]!).form;
  return form === 'palm' && variant % 3 === 0 ? 'leaf' : form;
}

// Park–Miller: the same tree for the same seed on every engine.
let state = 1;
const value = (): number => (state = (state * 48271) % 2147483647) / 2147483647;
const u = (a: number, b: number): number => a + value() * (b - a);

function seed(s: number): void {
  state = s % 2147483647 || 1;
}

const clamp = (v: number, a: number, b: number): number => (v < a ? a : v > b ? b : v);

export function drawLeafyTree(g: Ctx, c: string, n: number, q = 0.86): void {
  g.strokeStyle = '#4a3218';
  g.lineWidth = 0.05;
  g.lineCap = 'round';
  g.beginPath();
  g.moveTo(0, 0);
  g.lineTo(0, -0.9 * n);
  g.stroke();
  const y0 = -1.35 * n;
  const blobs: { x: number; y: number; r: number; light: number }[] = [];
  for (let i = 0; i < 46; i++) {
    const th = 6.283 * value();
    const rho = Math.sqrt(value()) * 0.8 * n;
    const r = u(0.2, 0.34) * n;
    const x = Math.cos(th) * rho;
    const y = y0 + Math.sin(th) * rho * q;
    // Light from the upper left.
    blobs.push({ x, y, r, light: (-0.55 * x) / n - (0.75 * (y - y0)) / n });
  }
  g.fillStyle = shade(c, -0.62);
  g.beginPath();
  for (const b of blobs) {
    g.moveTo(b.x + 0.012 + b.r + 0.014, b.y + 0.02);
    g.arc(b.x + 0.012, b.y + 0.02, b.r + 0.014, 0, Math.PI * 2);
  }
  g.fill();
  blobs.sort((a, b) => a.light - b.light);
  for (const b of blobs) {
    g.fillStyle = shade(c, clamp(0.46 * b.light - 0.06 + u(-0.05, 0.05), -0.42, 0.3));
    g.beginPath();
    g.arc(b.x, b.y, b.r, 0, Math.PI * 2);
    g.fill();
  }
  g.globalAlpha = 0.75;
  for (let i = 0; i < 60; i++) {
    const b = blobs[Math.min(45, Math.floor(46 * u(0.35, 1)))]!;
    const phi = 6.28 * value();
    g.fillStyle = shade(c, Math.min(0.5, 0.5 * b.light + u(0, 0.22)));
    g.beginPath();
    g.ellipse(b.x + 0.7 * b.r * Math.cos(phi), b.y + 0.7 * b.r * Math.sin(phi), 0.016, 0.011, phi, 0, Math.PI * 2);
    g.fill();
  }
  g.globalAlpha = 1;
}

export function drawFir(g: Ctx, c: string, n: number, snow: boolean): void {
  g.fillStyle = '#4a3218';
  g.fillRect(-0.02, -0.1, 0.04, 0.1);
  for (let k = 0; k <= 6; k++) {
    const a = k / 6;
    const s = -0.07 - 0.74 * a * n;
    const l = 0.33 * n * (1 - 0.84 * a);
    const d = 0.3 * n * (1 - 0.35 * a);
    // The apex, then a jagged hem from right to left.
    g.beginPath();
    g.moveTo(0, s - d);
    for (let j = 0; j <= 6; j++) {
      const b = j / 6;
      g.lineTo(l * (1 - 2 * b), s + (j % 2 ? -0.028 : 0.012) + u(-0.008, 0.008) - 0.03 * Math.abs(b - 0.5));
    }
    g.closePath();
    const grad = g.createLinearGradient(-l, s - d, l, s);
    grad.addColorStop(0, shade(c, 0.26 + 0.1 * a));
    grad.addColorStop(0.48, shade(c, -0.1));
    grad.addColorStop(1, shade(c, -0.5));
    g.fillStyle = grad;
    g.fill();
    g.strokeStyle = shade(c, -0.68);
    g.lineWidth = 0.009;
    g.stroke();
    if (snow) {
      g.fillStyle = 'rgba(240,246,250,.75)';
      g.beginPath();
      g.moveTo(0, s - d);
      g.lineTo(-0.75 * l, s - 0.012);
      g.lineTo(-0.3 * l, s - 0.35 * d);
      g.lineTo(0.1 * l, s - 0.25 * d);
      g.closePath();
      g.fill();
    }
  }
}

export function drawPalm(g: Ctx, c: string): void {
  const m = u(-0.12, 0.16);
  const h = u(0.42, 0.56);
  for (let k = 0; k < 12; k++) {
    const s = k / 12;
    const x = m * s * s;
    const w = 0.034 - 0.012 * s;
    const grad = g.createLinearGradient(x - w, 0, x + w, 0);
    grad.addColorStop(0, '#b08a56');
    grad.addColorStop(1, '#5d4022');
    g.fillStyle = grad;
    g.fillRect(x - w, -h * s - h / 12, 2 * w, h / 12 + 0.006);
  }
  const angles: number[] = [];
  for (let k = 0; k < 9; k++) angles.push((Math.PI * 2 * k) / 9 + u(-0.2, 0.2));
  // Fronds pointing up first, the drooping ones on top.
  angles.sort((a, b) => Math.sin(a) - Math.sin(b));
  g.lineWidth = 0.008;
  for (const an of angles) {
    const cos = Math.cos(an);
    const sin = Math.sin(an);
    const L = u(0.22, 0.3);
    const tx = m + L * cos;
    const ty = -h + 0.55 * L * sin + 0.06;
    const cx = m + 0.55 * L * cos;
    const cy = -h + 0.32 * L * sin - 0.075;
    g.fillStyle = shade(c, clamp(-0.22 * cos - 0.22 * sin, -0.45, 0.35));
    g.strokeStyle = shade(c, -0.6);
    g.beginPath();
    g.moveTo(m, -h);
    g.quadraticCurveTo(cx, cy - 0.035, tx, ty);
    g.quadraticCurveTo(cx, cy + 0.045, m, -h);
    g.fill();
    g.stroke();
    g.beginPath();
    for (const t of [0.3, 0.44, 0.58, 0.72, 0.86]) {
      const a = (1 - t) * (1 - t);
      const b = 2 * (1 - t) * t;
      const e = t * t;
      const px = a * m + b * cx + e * tx;
      const py = a * -h + b * cy + e * ty;
      g.moveTo(px, py);
      g.lineTo(px + 0.03 * cos, py + 0.035);
    }
    g.stroke();
  }
}

/** At most this many pictures: 8 kinds × 8 variants × 4 chunk levels. */
export const TREE_CACHE_MAX = 256;
const cache = new Map<string, HTMLCanvasElement>();

/** Whether the picture is painted already. */
export const treeReady = (kindNo: number, variant: number, T: number): boolean => cache.has(`${kindNo},${variant},${T}`);

/** How many tree pictures are kept (for tests and measurements). */
export const treeCacheSize = (): number => cache.size;

function paintTree(kindNo: number, variant: number, T: number): HTMLCanvasElement {
  const side = Math.max(8, Math.ceil(0.9 * T));
  const c = makeCanvas(side, side);
  const g = ctx2d(c);
  seed(77 + 131 * kindNo + 977 * variant);
  value();
  value();
  g.setTransform(T, 0, 0, T, 0.45 * T, 0.8 * T);
  softly(g, Math.max(0.4, 0.012 * T), 'rgba(14,20,8,.34)', () => {
    g.beginPath();
    g.ellipse(0.07, 0.005, 0.17, 0.06, 0.15, 0, Math.PI * 2);
  });
  const k = TREE_KINDS[kindNo] ?? TREE_KINDS[2]!;
  const form = treeForm(kindNo, variant);
  if (form === 'fir') drawFir(g, shade(k.colour, u(-0.12, 0.1)), u(0.46, 0.6), k.snow);
  else if (form === 'palm') drawPalm(g, k.colour);
  else if (form === 'bush') drawLeafyTree(g, shade(k.colour, u(-0.1, 0.12)), u(0.085, 0.115), 0.7);
  else drawLeafyTree(g, shade(k.colour, u(-0.16, 0.08)), u(0.15, 0.2));
  return c;
}

/** The picture of a tree of the kind and variant at T pixels per tile, foot at (0.45, 0.8)
 *  of its 0.9-tile square; painted on first use and kept for the page's lifetime. */
export function treeSprite(kindNo: number, variant: number, T: number): HTMLCanvasElement {
  const key = `${kindNo},${variant},${T}`;
  let img = cache.get(key);
  if (!img) {
    img = paintTree(kindNo, variant, T);
    cache.set(key, img);
    // Chunks ask only at their four levels; anything else asking must not grow it for good.
    while (cache.size > TREE_CACHE_MAX) cache.delete(cache.keys().next().value as string);
  }
  return img;
}
