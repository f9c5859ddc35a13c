// The water shimmer: a 256-pixel tile of faint light strokes, laid over the map in
// soft light and drifting slowly right and down; where the repeats are few, only the
// boxes holding strokes are copied, not the clear rest of the canvas.
import { ctx2d, makeCanvas } from './canvas';
import { tileHash } from './hash';

// Where the strokes lie in the 256-pixel tile: outside these boxes the tile is clear, and
// soft light with a clear source leaves the map as it is.
function strokeBoxes(): [number, number, number, number][] {
  const out: [number, number, number, number][] = [];
  for (let i = 0; i < 46; i++) {
    const x = tileHash(i, 1) * 256;
    const y = tileHash(i, 2) * 256;
    const len = 6 + tileHash(i, 3) * 16;
    for (const s of [0, -256, 256]) {
      const x0 = Math.max(0, Math.floor(x + s - 3));
      const x1 = Math.min(256, Math.ceil(x + s + len + 3));
      const y0 = Math.max(0, Math.floor(y - 5));
      const y1 = Math.min(256, Math.ceil(y + 3));
      if (x1 > x0 && y1 > y0) out.push([x0, y0, x1 - x0, y1 - y0]);
    }
  }
  return out;
}

const BOXES = strokeBoxes();
// Past this many copies a frame, one fill of the whole canvas is cheaper.
const MAX_COPIES = 900;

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
// plain copy at whole-pixel offsets: a scaled pattern fill costs about twice as much.
// Resampling costs far more still (tens of milliseconds at high zoom), so while the zoom
// changes from frame to frame the last tile is scaled on the fly, and it is resampled
// once the zoom rests.
const scaled = {
  source: null as HTMLCanvasElement | null,
  factor: 0,
  canvas: null as HTMLCanvasElement | null,
  pattern: null as CanvasPattern | null,
  size: 256,
  lastF: 0,
};

function scaledPattern(g: CanvasRenderingContext2D, source: HTMLCanvasElement, f: number): { pattern: CanvasPattern; k: number } {
  const factor = Math.min(8, f);
  const resting = f === scaled.lastF;
  scaled.lastF = f;
  if (scaled.source !== source || !scaled.pattern || (resting && scaled.factor !== factor)) {
    const size = Math.round(256 * factor);
    const c = makeCanvas(size, size);
    const cg = ctx2d(c);
    cg.imageSmoothingQuality = 'high';
    cg.drawImage(source, 0, 0, size, size);
    Object.assign(scaled, { source, factor, canvas: c, pattern: g.createPattern(c, 'repeat'), size });
  }
  // A tile resampled for this zoom repeats every `size` pixels, within half a pixel of 256·f.
  const exact = scaled.factor === factor && f <= 8;
  return { pattern: scaled.pattern!, k: exact ? 1 : (f * 256) / scaled.size };
}

// The tile's strokes copied box by box onto every repeat of the tile that the canvas shows.
function copyStrokes(g: CanvasRenderingContext2D, tile: HTMLCanvasElement, repeat: number, tx: number, ty: number): void {
  const w = g.canvas.width;
  const h = g.canvas.height;
  const i0 = Math.floor(-tx / repeat);
  const j0 = Math.floor(-ty / repeat);
  const k = tile.width / 256;
  const d = repeat / 256;
  for (let j = j0; ty + j * repeat < h; j++) {
    for (let i = i0; tx + i * repeat < w; i++) {
      const ox = tx + i * repeat;
      const oy = ty + j * repeat;
      for (const [bx, by, bw, bh] of BOXES) {
        g.drawImage(tile, bx * k, by * k, bw * k, bh * k, ox + bx * d, oy + by * d, bw * d, bh * d);
      }
    }
  }
}

/** Soft light over the whole canvas; the pattern spans 6.4 tiles and drifts right and down. */
export function drawShimmer(g: CanvasRenderingContext2D, source: HTMLCanvasElement, ox: number, oy: number, n: number, time: number): void {
  const f = (n / 64) * 1.6;
  const { pattern, k } = scaledPattern(g, source, f);
  g.save();
  g.globalAlpha = 0.34 + 0.12 * Math.sin(time / 2600);
  g.globalCompositeOperation = 'soft-light';
  const tx = Math.round(ox + ((time / 90) % 256) * f);
  const ty = Math.round(oy + ((time / 210) % 256) * f);
  const repeat = scaled.size * k;
  const copies = Math.ceil(g.canvas.width / repeat + 1) * Math.ceil(g.canvas.height / repeat + 1) * BOXES.length;
  if (copies <= MAX_COPIES) {
    g.setTransform(1, 0, 0, 1, 0, 0);
    copyStrokes(g, scaled.canvas!, repeat, tx, ty);
  } else {
    g.setTransform(k, 0, 0, k, tx, ty);
    g.fillStyle = pattern;
    const margin = 512 * f / k;
    g.fillRect(-tx / k - margin, -ty / k - margin, g.canvas.width / k + 2 * margin, g.canvas.height / k + 2 * margin);
  }
  g.restore();
}
