// The minimap of the side panel: explored tiles by class (water, sea lane, mountain,
// forest, open land), villages, colony markers, the human's units and the rectangle the
// map view shows. Drawn anew on every side-panel refresh.
import { colorOf } from '../art/index';
import { G, H, W, currentGame, idx, onMap, tribeNation, type Game } from '../engine/index';
import { cam, viewH, viewW } from './camera';
import { ctx2d, makeCanvas } from './canvas';

/** Tile colours of the minimap, RGB. */
export const MINI_COLOURS = Object.freeze({
  unexplored: [196, 170, 116], lane: [86, 148, 160], water: [58, 118, 138],
  mountain: [150, 136, 116], forest: [96, 130, 72], land: [186, 180, 112],
} as const);

/** The class of a tile on the minimap. */
export function miniClass(g: Game, i: number, seen: ArrayLike<number>): keyof typeof MINI_COLOURS {
  const m = g.map;
  if (!seen[i]) return 'unexplored';
  if (m.w[i]) return m.w[i] === 2 ? 'lane' : 'water';
  if (m.k[i] === 2) return 'mountain';
  return m.f[i] ? 'forest' : 'land';
}

let tiles: HTMLCanvasElement | null = null;

export function minimap(canvas: HTMLCanvasElement): void {
  if (!currentGame()) return;
  const seen = G.nations[G.human]?.seen ?? [];
  const s = canvas.width / W;
  tiles ??= makeCanvas(W, H);
  const tg = ctx2d(tiles);
  const px = tg.createImageData(W, H);
  for (let i = 0; i < W * H; i++) {
    const c = MINI_COLOURS[miniClass(G, i, seen)];
    px.data.set([c[0], c[1], c[2], 255], 4 * i);
  }
  tg.putImageData(px, 0, 0);
  const g = ctx2d(canvas);
  g.save();
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.imageSmoothingEnabled = true;
  g.drawImage(tiles, 0, 0, canvas.width, canvas.height);
  for (const v of G.villages) {
    if (!seen[idx(v.x, v.y)]) continue;
    g.fillStyle = colorOf(tribeNation(v.tribe));
    g.fillRect(v.x * s, v.y * s, s, s);
  }
  for (const c of G.colonies) {
    if (!seen[idx(c.x, c.y)]) continue;
    g.fillStyle = '#fff6de';
    g.fillRect(c.x * s - 1.5, c.y * s - 1.5, s + 3, s + 3);
    g.fillStyle = colorOf(c.n);
    g.fillRect(c.x * s - 0.5, c.y * s - 0.5, s + 1, s + 1);
  }
  g.fillStyle = '#fff';
  for (const u of Object.values(G.units)) {
    if (u.n === G.human && onMap(u)) g.fillRect(u.x * s, u.y * s, 0.8 * s, 0.8 * s);
  }
  g.strokeStyle = '#fff3cf';
  g.lineWidth = 1.5;
  const w = viewW / cam.z;
  const h = viewH / cam.z;
  g.strokeRect((cam.x - w / 2) * s, (cam.y - h / 2) * s, w * s, h * s);
  g.restore();
}
