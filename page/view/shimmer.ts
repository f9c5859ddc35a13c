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

// The tile resampled to its size on screen (up to 8×), so the frame's pattern fill is a
// plain copy at whole-pixel offsets: a scaled pattern fill costs several times more.
const scaled = { source: null as HTMLCanvasElement | null, factor: 0, pattern: null as CanvasPattern | null, size: 256 };

function scaledPattern(g: CanvasRenderingContext2D, source: HTMLCanvasElement, factor: number): { pattern: CanvasPattern; size: number } {
  if (scaled.source !== source || scaled.factor !== factor || !scaled.pattern) {
    const size = Math.round(256 * factor);
    const c = makeCanvas(size, size);
    const cg = ctx2d(c);
    cg.imageSmoothingQuality = 'high';
    cg.drawImage(source, 0, 0, size, size);
    Object.assign(scaled, { source, factor, pattern: g.createPattern(c, 'repeat'), size });
  }
  return { pattern: scaled.pattern!, size: scaled.size };
}

/** Soft light over the whole canvas; the pattern spans 6.4 tiles and drifts right and down. */
export function drawShimmer(g: CanvasRenderingContext2D, source: HTMLCanvasElement, ox: number, oy: number, n: number, time: number): void {
  const f = (n / 64) * 1.6;
  const { pattern, size } = scaledPattern(g, source, Math.min(8, f));
  g.save();
  g.globalAlpha = 0.34 + 0.12 * Math.sin(time / 2600);
  g.globalCompositeOperation = 'soft-light';
  // The resampled tile repeats every `size` pixels, within half a pixel of 256·f.
  const k = f > 8 ? (f * 256) / size : 1;
  const tx = Math.round(ox + ((time / 90) % 256) * f);
  const ty = Math.round(oy + ((time / 210) % 256) * f);
  g.setTransform(k, 0, 0, k, tx, ty);
  g.fillStyle = pattern;
  const margin = 2 * size;
  g.fillRect(-tx / k - margin, -ty / k - margin, g.canvas.width / k + 2 * margin, g.canvas.height / k + 2 * margin);
  g.restore();
}
