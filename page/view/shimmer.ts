// The water shimmer: a 256-pixel tile of faint light strokes, laid over the map in
// soft light and drifting slowly right and down.
import { ctx2d, makeCanvas } from './canvas';
import { tileHash } from './hash';

export function shimmerImage(): HTMLCanvasElement {
  const c = makeCanvas(256, 256);
  const g = ctx2d(c);
  g.strokeStyle = 'rgba(255,250,225,.5)';
  g.lineCap = 'round';
  for (let i = 0; i < 46; i++) {
    const x = tileHash(i, 1) * 256;
    const y = tileHash(i, 2) * 256;
    const len = 6 + tileHash(i, 3) * 16;
    g.lineWidth = 0.8 + tileHash(i, 4);
    // Drawn three times, shifted a whole tile either way, so the picture repeats seamlessly.
    for (const s of [0, -256, 256]) {
      g.beginPath();
      g.moveTo(x + s, y);
      g.quadraticCurveTo(x + s + len / 2, y - 3, x + s + len, y);
      g.stroke();
    }
  }
  return c;
}

export function drawShimmer(g: CanvasRenderingContext2D, pattern: CanvasPattern, ox: number, oy: number, n: number, time: number): void {
  g.save();
  g.globalAlpha = 0.34 + 0.12 * Math.sin(time / 2600);
  g.globalCompositeOperation = 'soft-light';
  const f = (n / 64) * 1.6;
  const tx = ox + ((time / 90) % 256) * f;
  const ty = oy + ((time / 210) % 256) * f;
  g.setTransform(f, 0, 0, f, tx, ty);
  g.fillStyle = pattern;
  g.fillRect(-tx / f - 512, -ty / f - 512, g.canvas.width / f + 1024, g.canvas.height / f + 1024);
  g.restore();
}
