// The goods, production and resource icons: each a few flat layers of path data in a
// 24 × 24 box, drawn centred at any size. Unknown keys draw nothing.
import { band, capsule, circle, ell, logBody, poly, rect } from './iconpaths';
import { type Ctx } from './strokes';

export interface IconLayer {
  readonly d: string;
  readonly fill?: string;
  readonly stroke?: string;
  readonly w?: number;
}

const L = (d: string, fill?: string, stroke?: string, w?: number): IconLayer => Object.freeze({
  d, ...(fill && { fill }), ...(stroke && { stroke }), ...(w !== undefined && { w }),
});

function frozen(table: Record<string, IconLayer[]>): Readonly<Record<string, readonly IconLayer[]>> {
  for (const layers of Object.values(table)) Object.freeze(layers);
  return Object.freeze(table);
}

const CIGAR_A: [number, number, number, number] = [3.5, 14.5, 19.5, 8];
const CIGAR_B: [number, number, number, number] = [4.5, 20, 20.5, 13.5];
const MUSKET_A: [number, number, number, number] = [4, 20.5, 19.5, 3];
const MUSKET_B: [number, number, number, number] = [20, 20.5, 4.5, 3];

function musketStock(x0: number, y0: number, x1: number, y1: number): string {
  const t = (k: number, s: number): [number, number] => {
    const len = Math.hypot(x1 - x0, y1 - y0);
    const nx = -(y1 - y0) / len;
    const ny = (x1 - x0) / len;
    return [x0 + (x1 - x0) * k + nx * s, y0 + (y1 - y0) * k + ny * s];
  };
  return poly(t(0, 2.2), t(0.08, 1.6), t(0.42, 0.9), t(0.42, -0.9), t(0.2, -0.9), t(0.08, -1.4), t(0, -1.6));
}

function musketPart(x0: number, y0: number, x1: number, y1: number, k0: number, k1: number): string {
  return `M${x0 + (x1 - x0) * k0} ${y0 + (y1 - y0) * k0}L${x0 + (x1 - x0) * k1} ${y0 + (y1 - y0) * k1}`;
}

// A handsaw from its grip (lower right) to its tip (upper left): straight back, teeth
// along the lower edge, and an open D-shaped wooden grip.
const SAW_H: [number, number] = [17.2, 14.6];
const SAW_U: [number, number] = [-Math.cos(Math.PI / 6), -Math.sin(Math.PI / 6)];
const SAW_N: [number, number] = [Math.sin(Math.PI / 6), -Math.cos(Math.PI / 6)];
const SAW_LEN = 16.6;

function sawAt(base: [number, number], u: number, n: number): [number, number] {
  return [base[0] + SAW_U[0] * u + SAW_N[0] * n, base[1] + SAW_U[1] * u + SAW_N[1] * n];
}

function sawBlade(): string {
  const pts: [number, number][] = [sawAt(SAW_H, 0, 1), sawAt(SAW_H, SAW_LEN, 0.7)];
  const teeth = 11;
  for (let k = 0; k <= teeth; k++) {
    const t = k / teeth;
    const width = 1.4 + 3.6 * t;
    const along = SAW_LEN * (1 - t);
    pts.push(sawAt(SAW_H, along, -width - (k % 2 ? 0 : 0.9)));
  }
  return poly(...pts);
}

function sawGrip(): string {
  const outer = poly(sawAt(SAW_H, 0.6, 1.9), sawAt(SAW_H, -4.4, 1.9), sawAt(SAW_H, -4.4, -5.4), sawAt(SAW_H, 0.6, -5.4));
  const hole = poly(sawAt(SAW_H, -1.2, -3.8), sawAt(SAW_H, -3, -3.8), sawAt(SAW_H, -3, 0.4), sawAt(SAW_H, -1.2, 0.4));
  return outer + hole;
}

export const ICONS = frozen({
  food: [
    L('M12 22.2V10M8.2 22.2L12 16.4L8.4 11M15.8 22.2L12 16.4L15.6 11M10 22.4L12 16.4M14 22.4L12 16.4M12 2.6V.8M7 3.8L6 2M17 3.8L18 2', undefined, '#8a6420'),
    L(ell(12, 6.6, 1.7, 4.2) + ell(8, 7.8, 3.9, 1.55, 66) + ell(16, 7.8, 3.9, 1.55, -66), '#e8c65a'),
    L(rect(12, 16.4, 5.4, 2) + 'M11.3 4.4h1.4M11.3 6.6h1.4M11.3 8.8h1.4', '#dcae3c'),
  ],
  sugar: [
    L('M5 22L8.6 2.6M9.8 22L13.2 3.6', undefined, '#7ba046', 2.6),
    L('M4.8 16.6h2.8M5.9 10.6h2.8M9.6 15.6h2.8M10.7 9.6h2.8M8.6 2.6c1.8-1.2 3.6-.6 4.6 1M13.2 3.6c1.4-1.6 3.4-1.4 4.4-.2', undefined, '#4d6b28', 1),
    L('M14.5 21.5L16.8 13.2C17.4 11.2 19 11.2 19.6 13.2L21.9 21.5C19.5 22.4 16.9 22.4 14.5 21.5Z', '#f6f1e2'),
  ],
  tobacco: [
    L('M11.5 2C17.5 5.5 19.6 12 17.3 17C15.9 20 13.2 21.8 11.5 22C9.8 21.8 7.1 20 5.7 17C3.4 12 5.5 5.5 11.5 2Z', '#8b9a3f'),
    L('M11.5 4.5V22M11.5 8.5l3.3-2.1M11.5 8.5L8.2 6.4M11.5 12.5l4.6-2.6M11.5 12.5L6.9 9.9M11.5 16.5l4.3-2.3M11.5 16.5l-4.3-2.3', undefined, '#57621f', 1),
  ],
  cotton: [
    L('M12 22.5V13M12 17.5L7.5 13.5M12 16.5l4.5-3.5', undefined, '#6b5a2a', 1.5),
    L(circle(12, 7.2, 3) + circle(9.4, 9, 2.4) + circle(14.6, 9, 2.4) + circle(6, 11.6, 2.6) + circle(18, 11.6, 2.6), '#fbf8ef'),
    L('M12 5.2v3.4M10.2 9.4l1.8-1M13.8 9.4l-1.8-1M6 10.2v2.2M18 10.2v2.2', undefined, '#cfc5aa', 1),
    L(poly([9.6, 11.2], [12, 13.4], [14.4, 11.2], [13.2, 13.8], [12, 14.6], [10.8, 13.8]) + poly([4.2, 13.6], [6.6, 15], [8.2, 13.2], [7.4, 15.4], [5.6, 15.8]) + poly([19.8, 13.6], [17.4, 15], [15.8, 13.2], [16.6, 15.4], [18.4, 15.8]), '#7c8a45'),
  ],
  furs: [
    L('M12 2C13.6 2 14.6 3.2 14.6 4.6L18.5 3.5L17.6 7.2C18.8 8.6 19.2 10.5 19 12.5L22 13.6L18.8 15.2C18.3 17.4 17 19 15.2 19.8L16 22.4L12 20.8L8 22.4L8.8 19.8C7 19 5.7 17.4 5.2 15.2L2 13.6L5 12.5C4.8 10.5 5.2 8.6 6.4 7.2L5.5 3.5L9.4 4.6C9.4 3.2 10.4 2 12 2Z', '#9a6234'),
    L('M12 6.5v12M9.5 9.5L8 8.6M14.5 9.5l1.5-.9M8.8 13.2l-2 .3M15.2 13.2l2 .3M9.8 16.6l-1.2 1M14.2 16.6l1.2 1', undefined, '#6b3f1d', 1.3),
  ],
  lumber: [
    L(logBody(7.2, 18, 3.6) + logBody(14.8, 18, 3.6), '#a9743c'),
    L(logBody(11, 11.6, 3.6), '#bd8647'),
    L(circle(7.2, 18, 3.6) + circle(14.8, 18, 3.6) + circle(11, 11.6, 3.6), '#ead2a0'),
    L(circle(7.2, 18, 2) + circle(14.8, 18, 2) + circle(11, 11.6, 2) + circle(7.2, 18, 0.6) + circle(14.8, 18, 0.6) + circle(11, 11.6, 0.6), undefined, '#a0763f', 1),
  ],
  ore: [
    L('M2.5 20.5L5 12.5L9.5 8.5L13.5 9.5L17 5.5L21 9.5L22 20.5Z', '#77716d'),
    L('M9.5 8.5L10.8 13.5L7 20.5M17 5.5L15.6 11.5L18.5 20.5M10.8 13.5L15.6 11.5M5 12.5L10.8 13.5', undefined, '#4f4a47', 1),
    L(poly([6.5, 15], [8.6, 14], [9.4, 16], [7.4, 17.2]) + poly([16.6, 8.4], [18.8, 9], [18.2, 11.2], [16.2, 10.6]) + poly([12.2, 16.4], [14.4, 15.6], [15, 17.8], [12.8, 18.4]), '#c98a45'),
  ],
  silver: [
    L(poly([1.8, 21.5], [11.4, 21.5], [10.2, 17.5], [3, 17.5]) + poly([12.6, 21.5], [22.2, 21.5], [21, 17.5], [13.8, 17.5]) + poly([7, 16], [17, 16], [15.8, 12], [8.2, 12]), '#c3ccd4'),
    L(poly([3, 17.5], [10.2, 17.5], [9.2, 15.6], [4, 15.6]) + poly([13.8, 17.5], [21, 17.5], [20, 15.6], [14.8, 15.6]) + poly([8.2, 12], [15.8, 12], [14.8, 10], [9.2, 10]), '#dfe6eb'),
    L(poly([3.6, 19], [6.4, 19], [6, 18.2], [3.9, 18.2]) + poly([14.4, 19], [17.2, 19], [16.8, 18.2], [14.7, 18.2]) + poly([8.8, 13.6], [11.6, 13.6], [11.2, 12.8], [9.1, 12.8]), '#f2f6f8'),
  ],
  cocoa: [
    L('M4 20C3.4 13.4 8.6 5.6 16.8 4C19 3.6 20.4 4.8 20.1 6.8C19.2 13.8 12.4 20.8 4 20Z' + capsule(19.6, 5.2, 22, 2.2, 0.7), '#9c5a2b'),
    L('M6 18C8.6 12.6 12.8 7.8 18.2 5.2M4.8 15.4C7.4 10.4 11 7 15.4 5M8.8 19.2C12.4 16 16.2 11.4 19.4 7.4', undefined, '#643415', 1),
  ],
  indigo: [
    L('M12 13V2.5M12 5.8L8.8 4.2M12 5.8l3.2-1.6M12 9.4L8.2 7.6M12 9.4l3.8-1.8M8.8 4.2l-1.2.9M15.2 4.2l1.2.9', undefined, '#4f6a3a', 1.5),
    L('M3.5 14.8C3.5 12.8 7.8 11.8 12 11.8C16.2 11.8 20.5 12.8 20.5 14.8L18.4 20.8C17.9 22 6.1 22 5.6 20.8Z', '#4a5fb5'),
  ],
  horses: [
    L('M15.6 2.5L17.2 5.4C19.8 7.4 20.8 11 20.3 15L19.8 21.5H10.2C10.8 18.5 11.2 16.2 10.3 14.6C8.8 14.1 6.9 15.1 5.1 14.9C3.5 14.7 2.8 13.3 3.2 12C4.4 9.5 7.4 7 9.9 5.5L11.4 2.2L12.9 4.4Z', '#a0693d'),
    L('M14.6 4.8C17.6 7 19 11 19 15C19.1 17.6 19.3 19.6 19.8 21.5M5.4 12.8h.2M8.2 8.6a.4 .4 0 1 0 .01 0', undefined, '#4c2c16', 1.8),
  ],
  rum: [
    L('M6 3.2C4.8 8 4.8 16 6 20.8C9.2 21.9 14.8 21.9 18 20.8C19.2 16 19.2 8 18 3.2C14.8 2.1 9.2 2.1 6 3.2Z', '#a25a25'),
    L('M5.4 7.4C9.4 8.5 14.6 8.5 18.6 7.4M5.4 16.6C9.4 17.7 14.6 17.7 18.6 16.6M6 3.2C9.2 4.3 14.8 4.3 18 3.2', undefined, '#3d3a38', 1.8),
    L('M10 3C9.4 9 9.4 15 10 21.2M14 3C14.6 9 14.6 15 14 21.2M12 11.4h.1', undefined, '#7c3f16', 0.9),
  ],
  cigars: [
    L(capsule(...CIGAR_A, 2.1), '#7c4d26'),
    L(capsule(...CIGAR_B, 2.1), '#96602f'),
    L(band(...CIGAR_A, 2.3, 0.2, 0.3) + band(...CIGAR_B, 2.3, 0.2, 0.3), '#d9b04a'),
    L(ell(20.3, 13.4, 1.1, 2.1, -22) + ell(19.3, 7.9, 1.1, 2.1, -22), '#e06a3a'),
  ],
  cloth: [
    L('M6 3.6H18.6A3.2 4.4 0 0 1 18.6 12.4H6Z' + poly([7.6, 11.4], [18, 11.4], [19.6, 21.4], [13.4, 19.4], [7, 21.4]), '#b9485a'),
    L(ell(6, 8, 3.2, 4.4), '#d97582'),
    L('M6 6.4a1.4 1.6 0 1 1-.1 0M10.8 12.4L10.2 20.2M14.8 12.4l1 7.4M7 8h-1', undefined, '#7d2837', 1),
  ],
  coats: [
    L('M8.5 3L12 5L15.5 3L20 5.5L22 16L19 16.5L18 10L18.5 21.5H5.5L6 10L5 16.5L2 16L4 5.5Z', '#70482a'),
    L('M8 2.5C9.5 5 10.5 7 12 9.5C13.5 7 14.5 5 16 2.5C17 3.5 17 5.5 16 7C14.5 9 13 11 12 13C11 11 9.5 9 8 7C7 5.5 7 3.5 8 2.5Z', '#c9a06a'),
    L(poly([1.9, 15.6], [5.1, 16], [4.8, 18.2], [1.5, 17.7]) + poly([22.1, 15.6], [18.9, 16], [19.2, 18.2], [22.5, 17.7]) + rect(12, 20.6, 13.4, 2.6), '#c9a06a'),
  ],
  chocolate: [
    L(poly([3.5, 7.6], [15.6, 3.4], [20.5, 16.4], [8.4, 20.6]), '#5b3118'),
    L('M7.5 6.2L12.4 19.2M11.6 4.8L16.5 17.8M5.1 11.9L17.2 7.7M6.7 16.2L18.8 12', undefined, '#32180a', 1.2),
    L(poly([7.2, 17.4], [19.3, 13.2], [20.5, 16.4], [8.4, 20.6]), '#d8b25a'),
  ],
  robes: [
    L('M9 2.5L12 4.5L15 2.5L19 4L22.5 11L19.5 12.5L17.5 9L19 21.5H5L6.5 9L4.5 12.5L1.5 11L5 4Z', '#6f429a'),
    L('M9 2.5L12 9L15 2.5M12 9V21.5M5.3 19.6H18.7M2.4 10.6l2.6 1.3M21.6 10.6L19 11.9', undefined, '#e2b93b', 1.2),
  ],
  jewelry: [
    L(circle(12, 14.6, 7) + circle(12, 14.6, 4.5, true), '#e2b93b'),
    L(poly([7.6, 6.2], [9.8, 2.8], [14.2, 2.8], [16.4, 6.2], [12, 11]), '#7fd1d6'),
    L('M7.6 6.2H16.4M9.8 2.8L11 6.2L12 11L13 6.2L14.2 2.8', undefined, '#3d8f97', 0.8),
  ],
  trade: [
    L('M3 11H21V20.8H3Z', '#8a5c30'),
    L('M3 11V8C3 5 6 4 12 4C18 4 21 5 21 8V11Z', '#a8743f'),
    L('M5.4 4.8h1.8v16h-1.8zM16.8 4.8h1.8v16h-1.8zM10.6 9.6h2.8v3.8h-2.8z', '#d9b04a'),
    L('M7.8 11.2C9 15.6 15 15.6 16.2 11.2', undefined, '#c0473e', 1.8),
  ],
  tools: [
    L(sawGrip(), '#a8743f'),
    L(sawBlade(), '#8d989f'),
    L(poly(sawAt(SAW_H, 0, 1), sawAt(SAW_H, SAW_LEN, 0.7), sawAt(SAW_H, SAW_LEN - 0.6, -0.3), sawAt(SAW_H, 0, -0.2)) + circle(...sawAt(SAW_H, -0.2, -0.6), 0.7) + circle(...sawAt(SAW_H, -0.2, -3.4), 0.7), '#b9c2c8'),
  ],
  muskets: [
    L(musketStock(...MUSKET_A) + musketStock(...MUSKET_B), '#8a5427'),
    L(musketPart(...MUSKET_A, 0.4, 0.95) + musketPart(...MUSKET_B, 0.4, 0.95), undefined, '#59636b', 2),
    L(musketPart(...MUSKET_A, 0.95, 1.06) + musketPart(...MUSKET_B, 0.95, 1.06) + 'M9.8 13.6l1 1.8M14.4 13.6l-1 1.8', undefined, '#59636b', 1.5),
  ],
  hammers: [
    L(capsule(5, 20.5, 14.6, 9.6, 1.4), '#b07b43'),
    L(rect(15.2, 8.6, 11, 4.2, 48.6), '#7b868e'),
    L(rect(18.8, 12.6, 2.4, 4.2, 48.6) + rect(13.9, 7.2, 1.4, 3.8, 48.6), '#aab4ba'),
  ],
  bells: [
    L('M12 3C8 3 7 6.5 7 10C7 14 6 16 3.5 18H20.5C18 16 17 14 17 10C17 6.5 16 3 12 3ZM3.2 18H20.8V19.8H3.2Z', '#e0b23c'),
    L('M9.3 6.4C8.6 9 8.6 12 7.9 15.2', undefined, '#fbe6a0', 1.3),
    L(circle(12, 21.2, 1.7) + rect(12, 2.2, 3.2, 1.8), '#8a6420'),
  ],
  crosses: [
    L('M10 2H14V7H19V11H14V22H10V11H5V7H10Z', '#e8dcc0'),
    L('M10.8 2.8H12V7.8H10.8ZM5.8 7.8H10.8V9H5.8ZM10.8 11H12V21.2H10.8Z', '#fffaf0'),
  ],
  gold: [
    L('M3 12.5H11V20A4 1.6 0 0 1 3 20Z' + 'M12.5 8.5H21V20A4.25 1.6 0 0 1 12.5 20Z', '#c8962b'),
    L(rect(7, 15, 8, 1) + rect(7, 18, 8, 1) + rect(16.75, 11, 8.5, 1) + rect(16.75, 14, 8.5, 1) + rect(16.75, 17, 8.5, 1), '#d9a935'),
    L(ell(7, 12.5, 4, 1.6) + ell(16.75, 8.5, 4.25, 1.6), '#ecc452'),
    L(ell(5.6, 12.2, 1.4, 0.5) + ell(15.2, 8.2, 1.5, 0.5) + rect(4, 16.5, 0.8, 2.6) + rect(13.6, 13.5, 0.8, 4), '#fbe08a'),
  ],
  pop: [
    L(circle(12, 7.6, 4.3), '#e9c9a2'),
    L('M3.8 21.8C3.8 16.2 7.4 13.2 12 13.2C16.6 13.2 20.2 16.2 20.2 21.8Z', '#7d5a3a'),
  ],
  fish: [
    L('M2.5 12C6 6.5 12 5.5 16.5 9.5L21.5 5.5L20 12L21.5 18.5L16.5 14.5C12 18.5 6 17.5 2.5 12Z', '#8fb7c4'),
    L('M8 8.6C9.2 10.4 9.2 13.6 8 15.4M5.6 10.4h.1M10.6 7.6L12.6 5.4L14.4 7.8M11.4 11.6l1.4 1 1.4-1M11.4 13.8l1.4 1 1.4-1', undefined, '#5b8796', 1),
  ],
  beaver: [
    L('M3 11.2C3 8.6 4.8 7 7 7C8.2 7 9.2 7.4 10 8C11.2 7.4 12.6 7 14 7C18.2 7 20.4 10.4 20.4 14C20.4 17.4 18 19.6 14 19.6H7.8C6.4 19.6 5.8 18.2 6.6 17.2C5.4 15.6 5.2 14 5.6 12.8C4 13 3 12.4 3 11.2Z', '#7d4f2b'),
    L(ell(19.4, 19.4, 3.8, 1.7, -24) + circle(2.9, 10.6, 0.9) + circle(6.2, 9.6, 0.7) + ell(8.6, 19.6, 2, 0.9) + ell(13.6, 19.8, 2, 0.9), '#4c2f18'),
    L(rect(3.9, 12.9, 1.1, 1.6) + circle(6.4, 9.4, 0.25), '#fff'),
  ],
  game: [
    L('M4.5 8.5C5.5 7.8 7 7.8 7.8 8.5L9 11C11 11.5 15 11.2 18 11C20 11 21.2 12.5 20.8 14L20.5 15L20.8 21H19.3L18.8 16.2C17.5 16.8 15 17 13 16.6L11.6 21H10.2L10.4 16C9 15 8.2 13.5 7.6 12L6.8 10.6C5.8 10.8 4.2 10.4 3.6 9.8C3.4 9.3 3.8 8.8 4.5 8.5Z' + ell(21, 11.6, 1.3, 0.8, -40), '#a9743c'),
    L('M6.8 8.2L5.8 4.8L3.8 3M5.8 4.8L7.4 2.6M6.3 6.6L4.2 6M7.6 8.2L9 5L10.6 3.4M9 5L8.6 2.8M14 16.8l.6 4.2M17 16.8l-.6 4.2', undefined, '#6b4524', 1.2),
  ],
  timber: [
    L('M12 1.5L17 8H14.8L19 13.5H16.5L20.5 19H3.5L7.5 13.5H5L9.2 8H7Z', '#3f6b3a'),
    L('M10.7 19H13.3V22.5H10.7Z', '#6b4524'),
  ],
  oasis: [
    L('M10.6 22.2C11.4 17.2 12.6 12.4 12.2 7.6M8.6 22.2h5', undefined, '#8a6434', 2),
    L(ell(7.6, 7.4, 5, 1.6, 18) + ell(16.6, 7.2, 5, 1.6, -16) + ell(8.8, 4.4, 4.2, 1.4, -28) + ell(15.6, 4.2, 4.2, 1.4, 30) + ell(12.2, 3.4, 1.4, 3) + ell(5.6, 11, 3.8, 1.3, 52) + ell(18.8, 10.8, 3.8, 1.3, -52), '#5c8f3f'),
  ],
  minerals: [
    L('M6 21L3.8 12.4L6.8 7.2L9.6 12L9.2 21ZM9.2 21L10 9L12.6 2.6L15.2 9L15 21ZM15 21L15.4 11.4L18.4 7.4L20.6 12.6L18.6 21Z', '#8b9aa6'),
    L('M6.8 7.2L7.2 21M12.6 2.6L12.4 21M18.4 7.4L17.2 21M10 9L12.5 10.5L15.2 9M3.8 12.4L7 13.4L9.6 12M15.4 11.4L17.6 12.6L20.6 12.6', undefined, '#54636e', 1),
  ],
});

// Resource keys that share a goods picture.
const ALIASES: Readonly<Record<string, string>> = Object.freeze({ wheat: 'food' });

export function iconLayers(key: string): readonly IconLayer[] | null {
  const k = Object.hasOwn(ALIASES, key) ? ALIASES[key]! : key;
  return Object.hasOwn(ICONS, k) ? ICONS[k]! : null;
}

const paths = new Map<string, Path2D>();

function path2d(d: string): Path2D {
  let p = paths.get(d);
  if (!p) {
    p = new Path2D(d);
    paths.set(d, p);
  }
  return p;
}

export function icon(ctx: Ctx, key: string, cx: number, cy: number, size: number): void {
  const layers = iconLayers(key);
  if (!layers) return;
  ctx.save();
  ctx.translate(cx - size / 2, cy - size / 2);
  ctx.scale(size / 24, size / 24);
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  for (const layer of layers) {
    const p = path2d(layer.d);
    if (layer.fill) {
      ctx.fillStyle = layer.fill;
      ctx.fill(p);
      if (!layer.stroke) {
        ctx.strokeStyle = 'rgba(43,26,16,.55)';
        ctx.lineWidth = 0.9;
        ctx.stroke(p);
      }
    }
    if (layer.stroke) {
      ctx.strokeStyle = layer.stroke;
      ctx.lineWidth = layer.w ?? 1.6;
      ctx.stroke(p);
    }
  }
  ctx.restore();
}
