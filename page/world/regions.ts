// Labelling of 8-connected regions of tiles (land masses, water bodies).
// Pure: no DOM, no clock.
import { DX, DY, N } from './draft';
import { H, W } from './grid';

export interface Regions {
  /** Region number per tile, −1 outside the predicate. */
  id: Int16Array;
  /** Tiles per region number. */
  size: number[];
}

/** Numbers regions in index order of their first tile; each is filled from a stack. */
export function labelRegions(inside: (i: number) => boolean): Regions {
  const id = new Int16Array(N).fill(-1);
  const open = new Uint8Array(N);
  for (let i = 0; i < N; i++) open[i] = inside(i) ? 1 : 0;
  const size: number[] = [];
  const stack = new Int16Array(N);
  for (let i = 0; i < N; i++) {
    if (!open[i] || id[i]! >= 0) continue;
    const r = size.length;
    let count = 0;
    let top = 0;
    stack[top++] = i;
    id[i] = r;
    while (top > 0) {
      const c = stack[--top]!;
      count++;
      const x = c % W;
      const y = (c - x) / W;
      for (let k = 0; k < 8; k++) {
        const nx = x + DX[k]!;
        const ny = y + DY[k]!;
        if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
        const n = ny * W + nx;
        if (open[n] && id[n]! < 0) {
          id[n] = r;
          stack[top++] = n;
        }
      }
    }
    size.push(count);
  }
  return { id, size };
}
