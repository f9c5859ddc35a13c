// Making canvases (blank ones of a size, ones holding painted pixel lists) and the small
// drawing helpers every layer shares: blur on any engine, text in tile units, rounded boxes.

export function makeCanvas(w: number, h: number): HTMLCanvasElement {
  const c = document.createElement('canvas');
  c.width = Math.max(1, Math.round(w));
  c.height = Math.max(1, Math.round(h));
  return c;
}

export function ctx2d(c: HTMLCanvasElement, alpha = true): CanvasRenderingContext2D {
  return c.getContext('2d', { alpha })!;
}

/** A canvas showing the RGBA bytes; the ImageData is returned so it can be repainted in part. */
export function pixelCanvas(data: Uint8ClampedArray, w: number, h: number): { canvas: HTMLCanvasElement; image: ImageData } {
  const canvas = makeCanvas(w, h);
  const image = new ImageData(data as Uint8ClampedArray<ArrayBuffer>, w, h);
  ctx2d(canvas).putImageData(image, 0, 0);
  return { canvas, image };
}

/** A full-canvas picture kept between frames while its key stays the same. */
export interface Kept {
  canvas: HTMLCanvasElement | null;
  key: string;
  /** The key of the frame before, drawn straight onto the map. */
  last?: string;
}

/** Copies the kept picture onto g, painting it anew (transparent first) when the key or
 *  size changed. While the key changes from frame to frame (a moving camera), the picture
 *  is painted straight onto g: painting it aside and copying it would cost twice. */
export function drawKept(g: CanvasRenderingContext2D, kept: Kept, key: string, paint: (k: CanvasRenderingContext2D) => void): void {
  const w = g.canvas.width;
  const h = g.canvas.height;
  const full = `${key}|${w}x${h}`;
  if (kept.key !== full && kept.last !== full) {
    kept.last = full;
    g.save();
    paint(g);
    g.restore();
    return;
  }
  kept.last = full;
  if (!kept.canvas || kept.key !== full) {
    kept.canvas ??= makeCanvas(w, h);
    const c = kept.canvas;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    const k = ctx2d(c);
    k.setTransform(1, 0, 0, 1, 0, 0);
    k.clearRect(0, 0, w, h);
    paint(k);
    kept.key = full;
  }
  g.save();
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.drawImage(kept.canvas, 0, 0);
  g.restore();
}

// Some engines draw no canvas filters; a shadow thrown back from far outside gives the
// same soft edge there.
let filters: boolean | null = null;
function canFilter(): boolean {
  filters ??= typeof CanvasRenderingContext2D !== 'undefined' && 'filter' in CanvasRenderingContext2D.prototype;
  return filters;
}

/** Runs `draw` with everything it paints blurred by px device pixels (shadow colour
 *  `colour` where the engine lacks filters: the colour the drawing itself has). */
export function blurred(g: CanvasRenderingContext2D, px: number, colour: string, draw: () => void): void {
  g.save();
  if (canFilter()) {
    g.filter = `blur(${px}px)`;
  } else {
    const far = 100000;
    const m = g.getTransform();
    g.shadowColor = colour;
    g.shadowBlur = 2 * px;
    g.shadowOffsetX = far;
    g.translate(-far / (m.a || 1), 0);
  }
  draw();
  g.restore();
}

/** Fills the path that `path` builds in the colour, blurred by px device pixels. */
export function softly(g: CanvasRenderingContext2D, px: number, colour: string, path: () => void): void {
  g.fillStyle = colour;
  blurred(g, px, colour, () => {
    path();
    g.fill();
  });
}

/** Text of a size given in the current units (tiles), set at whole device pixels: the
 *  same letters on every engine, however small the unit. */
export function unitText(g: CanvasRenderingContext2D, text: string, x: number, y: number, size: number, weight: string, colour: string): void {
  const k = g.getTransform().a || 1;
  g.save();
  g.translate(x, y);
  g.scale(1 / k, 1 / k);
  g.font = `${weight} ${size * k}px Alegreya Sans, sans-serif`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillStyle = colour;
  g.fillText(text, 0, 0);
  g.restore();
}

/** Width of the text at a size given in the current units. */
export function unitTextWidth(g: CanvasRenderingContext2D, text: string, size: number, weight: string): number {
  const k = g.getTransform().a || 1;
  g.save();
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.font = `${weight} ${size * k}px Alegreya Sans, sans-serif`;
  const w = g.measureText(text).width / k;
  g.restore();
  return w;
}

/** A rectangle with rounded corners as the current path. */
export function roundedRect(g: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, r: number): void {
  const q = Math.min(r, w / 2, h / 2);
  g.beginPath();
  g.moveTo(x + q, y);
  g.arcTo(x + w, y, x + w, y + h, q);
  g.arcTo(x + w, y + h, x, y + h, q);
  g.arcTo(x, y + h, x, y, q);
  g.arcTo(x, y, x + w, y, q);
  g.closePath();
}
