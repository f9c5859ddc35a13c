// Making canvases: blank ones of a size and ones holding painted pixel lists.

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
}

/** Copies the kept picture onto g, painting it anew (transparent first) when the key or size changed. */
export function drawKept(g: CanvasRenderingContext2D, kept: Kept, key: string, paint: (k: CanvasRenderingContext2D) => void): void {
  const w = g.canvas.width;
  const h = g.canvas.height;
  const full = `${key}|${w}x${h}`;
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
