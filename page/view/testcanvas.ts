// For the view's tests in Node, where no canvas exists: a 2D context that records every
// drawing call with the style in force, keeps the transform so that code reading it
// works, and a stand-in `document` whose canvases carry such contexts. Never shipped.

export interface Call {
  op: string;
  args: unknown[];
  fillStyle: unknown;
  strokeStyle: unknown;
  lineWidth: number;
  alpha: number;
  /** The transform's scale and offset when the call was made. */
  m: [number, number, number, number, number, number];
}

export interface Recorder {
  ctx: CanvasRenderingContext2D;
  calls: Call[];
  /** Calls of one operation. */
  of(op: string): Call[];
}

type M = [number, number, number, number, number, number];
const mul = (m: M, n: M): M => [
  m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
  m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
  m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5],
];

const STYLE: Record<string, unknown> = {
  fillStyle: '#000', strokeStyle: '#000', lineWidth: 1, globalAlpha: 1, font: '10px sans-serif', filter: 'none',
  globalCompositeOperation: 'source-over', shadowBlur: 0, shadowColor: 'transparent', shadowOffsetX: 0, shadowOffsetY: 0,
  lineCap: 'butt', lineJoin: 'miter', textAlign: 'start', textBaseline: 'alphabetic', imageSmoothingEnabled: true,
  imageSmoothingQuality: 'low',
};

export function recorder(canvas: { width: number; height: number } = { width: 300, height: 150 }): Recorder {
  const calls: Call[] = [];
  let state: Record<string, unknown> = { ...STYLE };
  let m: M = [1, 0, 0, 1, 0, 0];
  const stack: { state: Record<string, unknown>; m: M }[] = [];
  const paint = (): { addColorStop(): void } => ({ addColorStop() {} });
  const own: Record<string, (...a: never[]) => unknown> = {
    save: () => stack.push({ state: { ...state }, m: [...m] as M }),
    restore: () => {
      const s = stack.pop();
      if (s) ({ state, m } = s);
    },
    setTransform: (...a: number[]) => (m = a.length >= 6 ? (a.slice(0, 6) as M) : [1, 0, 0, 1, 0, 0]),
    resetTransform: () => (m = [1, 0, 0, 1, 0, 0]),
    transform: (...a: number[]) => (m = mul(m, a as M)),
    translate: (x: number, y: number) => (m = mul(m, [1, 0, 0, 1, x, y])),
    scale: (x: number, y: number) => (m = mul(m, [x, 0, 0, y, 0, 0])),
    rotate: (r: number) => (m = mul(m, [Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0])),
    getTransform: () => ({ a: m[0], b: m[1], c: m[2], d: m[3], e: m[4], f: m[5] }),
    measureText: (t: string) => ({ width: t.length * (parseFloat(/([\d.]+)px/.exec(String(state.font))?.[1] ?? '10') * 0.5) }),
    createLinearGradient: paint,
    createRadialGradient: paint,
    createPattern: paint,
    createImageData: (w: number, h: number) => ({ width: w, height: h, data: new Uint8ClampedArray(w * h * 4) }),
  };
  const ctx = new Proxy({} as CanvasRenderingContext2D, {
    get(_, p: string) {
      if (p === 'canvas') return canvas;
      if (p in state) return state[p];
      const fn = own[p];
      return (...args: unknown[]) => {
        calls.push({
          op: p, args, fillStyle: state.fillStyle, strokeStyle: state.strokeStyle,
          lineWidth: state.lineWidth as number, alpha: state.globalAlpha as number, m: [...m] as M,
        });
        return fn ? (fn as (...a: unknown[]) => unknown)(...args) : undefined;
      };
    },
    set(_, p: string, v) {
      state[p] = v;
      return true;
    },
  });
  return { ctx, calls, of: (op) => calls.filter((c) => c.op === op) };
}

/** Canvases made while the stand-in document is installed, with their recorders. */
export const madeCanvases: { canvas: { width: number; height: number }; rec: Recorder }[] = [];

/** Installs a `document` whose createElement('canvas') gives a recording canvas. */
export function installDocument(): void {
  (globalThis as { document?: unknown }).document = {
    createElement: () => {
      const canvas = { width: 300, height: 150, getContext: (): CanvasRenderingContext2D => rec.ctx };
      const rec = recorder(canvas);
      madeCanvases.push({ canvas, rec });
      return canvas;
    },
  };
}
