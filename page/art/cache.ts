// Picture addresses for the interface: each icon, unit and portrait is drawn once per
// key and size into its own canvas and kept as a PNG data address for the page's lifetime.
import { figure, unitFrame, type UnitLook } from './figure';
import { icon, iconLayers } from './icons';
import { drawPortrait } from './portrait';

const icons = new Map<string, string>();
const units = new Map<string, string>();
const portraits = new Map<string, string>();

export function iconKey(key: string, size: number): string {
  return key + String(size);
}

// The picture of a unit does not follow its facing: only these five decide it.
export function unitKey(u: UnitLook, size: number): string {
  return [u.t, u.n, u.prof === 'soldier' ? 1 : 0, u.dmg ? 1 : 0, size].join(':');
}

export function portraitKey(prof: string, size: number): string {
  return 'p' + prof + String(size);
}

function render(store: Map<string, string>, key: string, size: number, draw: (ctx: CanvasRenderingContext2D) => void): string {
  const known = store.get(key);
  if (known !== undefined) return known;
  const canvas = document.createElement('canvas');
  canvas.width = size;
  canvas.height = size;
  const ctx = canvas.getContext('2d');
  if (ctx) draw(ctx);
  const url = canvas.toDataURL('image/png');
  store.set(key, url);
  return url;
}

export function iconURL(key: string, size = 48): string {
  return render(icons, iconKey(key, size), size, (ctx) => {
    if (!iconLayers(key)) return;
    ctx.shadowColor = 'rgba(0,0,0,.45)';
    ctx.shadowBlur = 0.05 * size;
    ctx.shadowOffsetY = 0.04 * size;
    icon(ctx, key, size / 2, size / 2, 0.88 * size);
  });
}

export function unitURL(u: UnitLook, size = 72): string {
  const look: UnitLook = { t: u.t, n: u.n, ...(u.prof !== undefined && { prof: u.prof }), ...(u.dmg ? { dmg: 1 } : {}) };
  return render(units, unitKey(u, size), size, (ctx) => {
    const f = unitFrame(u.t, size);
    figure(ctx, look, f.x, f.y, f.s);
  });
}

export function profURL(prof: string, size = 64): string {
  return render(portraits, portraitKey(prof, size), size, (ctx) => drawPortrait(ctx, prof, size));
}
