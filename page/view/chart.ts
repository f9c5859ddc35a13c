// The old sea chart's marks over the map: three fans of rhumb lines and two compass
// roses, drawn in tile coordinates.
import { H, W } from '../world/index';
import { drawKept, type Kept } from './canvas';

type Ctx = CanvasRenderingContext2D;

function rose(g: Ctx, cx: number, cy: number): void {
  g.save();
  g.translate(cx, cy);
  g.globalAlpha = 0.8;
  g.strokeStyle = '#6b4520';
  g.lineWidth = 0.04;
  for (const r of [2.1, 1.7]) {
    g.beginPath();
    g.arc(0, 0, r, 0, Math.PI * 2);
    g.stroke();
  }
  for (let k = 0; k < 16; k++) {
    const cardinal = k % 4 === 0;
    const inter = !cardinal && k % 2 === 0;
    const len = cardinal ? 2.2 : inter ? 1.55 : 1;
    const hw = cardinal ? 0.3 : inter ? 0.22 : 0.12;
    g.save();
    g.rotate((k * Math.PI) / 8);
    g.beginPath();
    g.moveTo(0, -len);
    g.lineTo(hw, -hw);
    g.lineTo(0, 0);
    g.closePath();
    g.fillStyle = cardinal ? '#a5482f' : '#8a6a38';
    g.fill();
    g.beginPath();
    g.moveTo(0, -len);
    g.lineTo(-hw, -hw);
    g.lineTo(0, 0);
    g.closePath();
    g.fillStyle = '#f4e3b8';
    g.fill();
    g.lineWidth = 0.025;
    g.stroke();
    g.restore();
  }
  g.restore();
}

const marks: Kept = { canvas: null, key: '' };

/** The marks for the tile transform (scale n, offset ox, oy), kept while the camera rests. */
export function drawChartMarks(g: Ctx, n: number, ox: number, oy: number): void {
  drawKept(g, marks, `${n},${ox},${oy}`, (k) => {
    k.setTransform(n, 0, 0, n, ox, oy);
    paintChartMarks(k, n);
  });
}

function paintChartMarks(g: Ctx, n: number): void {
  g.save();
  g.lineWidth = Math.max(0.012, 1 / n);
  g.strokeStyle = 'rgba(96,62,24,.17)';
  g.beginPath();
  for (const [cx, cy] of [[W - 4.5, 8], [6, H - 8], [0.45 * W, 0.5 * H]] as const) {
    for (let k = 0; k < 32; k++) {
      const a = (k * Math.PI) / 16;
      g.moveTo(cx + 2.3 * Math.cos(a), cy + 2.3 * Math.sin(a));
      g.lineTo(cx + 90 * Math.cos(a), cy + 90 * Math.sin(a));
    }
  }
  g.stroke();
  g.restore();
  rose(g, W - 4.5, 8);
  rose(g, 6, H - 8);
}
