// Number formats of the German locale and the small picture pieces every window uses.
import { iconURL } from '../art/index';

// The rules write whole numbers into their news the same way.
export { formatWhole } from '../engine/index';

const tenth = new Intl.NumberFormat('de-DE', { maximumFractionDigits: 1 });

/** Rounded to one decimal in German notation; a whole result shows none: 2.46 → "2,5", 3 → "3". */
export function formatTenth(v: number): string {
  return tenth.format(Math.round(v * 10) / 10 || 0);
}

/** An icon drawn once at 64 pixels and shown at size × size. */
export function iconImg(icon: string, size = 22): string {
  return `<img class="ic" src="${iconURL(icon, 64)}" width="${size}" height="${size}" alt="">`;
}

/** An inline bar filled to the fraction (clamped to 0–100 %); `width` widens it. */
export function progressBar(fraction: number, colour: string, width?: number): string {
  const pct = Math.max(0, Math.min(100, (Number.isFinite(fraction) ? fraction : 0) * 100));
  const w = width ? ` style="width:${width}px"` : '';
  return `<span class="bar"${w}><i style="width:${pct.toFixed(1)}%;background:${colour}"></i></span>`;
}
