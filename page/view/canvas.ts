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
