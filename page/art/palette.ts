// The shared palette: colour shading, the coat colours of the profession portraits and
// the display colour of every nation number. Pure: no canvas, so it runs in Node too.
import { isEuropean, isTribe, tribeOf } from '../engine/index';
import { NATIONS, TRIBES } from '../rules/index';

// The ink of every outline: a warm, dark brown rather than black, as on a coloured print.
export const INK = 'rgba(28,15,8,.85)';
export const GOLD = '#e0bb55';
export const WINDOW_LIGHT = '#ffd98a';
export const ROYAL = '#a32030';
export const CROWN = '#8e1f2b';

// Reads "#rrggbb" or any text holding three decimal numbers (as in "rgb(r,g,b)");
// null when neither fits.
export function parseColour(colour: string): [number, number, number] | null {
  const hex = /^#([0-9a-f]{6})$/i.exec(colour.trim());
  if (hex) {
    const v = parseInt(hex[1]!, 16);
    return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
  }
  const nums = colour.match(/\d+(?:\.\d+)?/g);
  if (!nums || nums.length < 3) return null;
  return [Number(nums[0]), Number(nums[1]), Number(nums[2])];
}

// Lightens towards white for k > 0, darkens towards black for k < 0.
export function shade(colour: string, k: number): string {
  const rgb = parseColour(colour) ?? [0, 0, 0];
  const ch = rgb.map((c) => {
    const v = Math.round(k > 0 ? c + (255 - c) * k : c * (1 + k));
    return Math.max(0, Math.min(255, v));
  });
  return `rgb(${ch[0]},${ch[1]},${ch[2]})`;
}

const DEFAULT_COAT = '#93714c';

export const PROF_COLOURS: Readonly<Record<string, string>> = Object.freeze({
  farmer: '#8a8a3c', sugar: '#c9b98d', tobacco: '#7c8a45', cotton: '#d9d3c0', trapper: '#7d4f2b',
  lumber: '#8f3f2c', ore: '#6d6a68', silver: '#8d9aa5', cocoa: '#6b3f1d', indigo: '#3f51a0',
  fish: '#3f7f9c', distiller: '#a25a25', cigarmaker: '#6b4423', weaver: '#b9485a', furrier: '#70482a',
  chocolatier: '#5b3118', tailor: '#6f429a', goldsmith: '#c8962b', carpenter: '#b07b43', smith: '#4b4f54',
  gunsmith: '#3b3f46', preacher: '#2b2523', statesman: '#27457a', pioneer: '#6f7a3c', soldier: '#9c3b31',
  scout: '#9a7a4a', missionary: '#3a2d28', free: DEFAULT_COAT, servant: '#a39a88', criminal: '#77716d',
  convert: '#b5764a',
});

export function profColour(prof: string): string {
  return Object.hasOwn(PROF_COLOURS, prof) ? PROF_COLOURS[prof]! : DEFAULT_COAT;
}

// The European nations and the tribes in their colours, the crowns' forces in the crown's.
export function colorOf(n: number): string {
  if (isEuropean(n)) return NATIONS[n]!.c;
  if (isTribe(n)) return TRIBES[tribeOf(n)]!.c;
  return CROWN;
}
