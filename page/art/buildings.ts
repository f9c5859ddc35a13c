// Houses and churches in a small three-quarter view: gable wall to the left, side wall
// and roof plane receding to the right, lit from the upper left. Foot point at (x, y).
import { GOLD, shade, WINDOW_LIGHT } from './palette';
import { ellipsePath, line, polyPath, type Ctx } from './strokes';

const EDGE = 'rgba(40,22,10,.85)';
const BEAM = 'rgba(88,54,26,.8)';
const DOOR = '#4c2f18';
// The side of the house recedes along this vector.
const DX = 0.6;
const DY = -0.06;
const APEX: [number, number] = [-0.3, -0.86];
const EAVE: [number, number] = [-0.05, -0.5];

function outline(ctx: Ctx): void {
  ctx.strokeStyle = EDGE;
  ctx.lineWidth = 0.035;
  ctx.stroke();
}

export function house(ctx: Ctx, x: number, y: number, size: number, roof: string, wall = '#f0e2c2'): void {
  ctx.save();
  ctx.translate(x, y);
  ctx.scale(size, size);
  ctx.lineJoin = 'round';
  ellipsePath(ctx, 0.12, 0, 0.7, 0.13);
  ctx.fillStyle = 'rgba(14,16,6,.36)';
  ctx.fill();
  // side wall
  polyPath(ctx, [[-0.05, 0], [-0.05 + DX, DY], [EAVE[0] + DX, EAVE[1] + DY], EAVE]);
  ctx.fillStyle = shade(wall, -0.26);
  ctx.fill();
  outline(ctx);
  // gable wall
  polyPath(ctx, [[-0.55, 0], [-0.05, 0], EAVE, APEX, [-0.55, -0.5]]);
  ctx.fillStyle = wall;
  ctx.fill();
  outline(ctx);
  ctx.lineCap = 'round';
  for (const bx of [-0.55, -0.05]) line(ctx, BEAM, 0.03, bx, 0, bx, -0.5);
  line(ctx, BEAM, 0.03, -0.05 + DX, DY, EAVE[0] + DX, EAVE[1] + DY);
  line(ctx, BEAM, 0.025, -0.55, -0.5, -0.05, -0.5);
  ctx.fillStyle = DOOR;
  ctx.fillRect(-0.37, -0.27, 0.13, 0.27);
  ctx.fillStyle = WINDOW_LIGHT;
  ctx.fillRect(-0.345, -0.7, 0.09, 0.1);
  ctx.strokeStyle = DOOR;
  ctx.lineWidth = 0.02;
  for (const t of [0.25, 0.65]) {
    const wx = -0.05 + DX * t;
    const wy = DY * t;
    polyPath(ctx, [[wx - 0.06, wy - 0.2], [wx + 0.06, wy - 0.2 - 0.012], [wx + 0.06, wy - 0.34 - 0.012], [wx - 0.06, wy - 0.34]]);
    ctx.fillStyle = WINDOW_LIGHT;
    ctx.fill();
    ctx.stroke();
  }
  // roof plane from the ridge to the side eave, with a little overhang
  const o = 0.07;
  const a: [number, number] = [APEX[0] - o * 0.1, APEX[1] - o * 0.2];
  const e: [number, number] = [EAVE[0] + o * 0.7, EAVE[1] + o * 0.9];
  const roofPts: [number, number][] = [a, [a[0] + DX + 0.05, a[1] + DY], [e[0] + DX + 0.05, e[1] + DY], e];
  polyPath(ctx, roofPts);
  const g = ctx.createLinearGradient(a[0], a[1], e[0] + 0.3, e[1]);
  g.addColorStop(0, shade(roof, 0.28));
  g.addColorStop(1, shade(roof, -0.22));
  ctx.fillStyle = g;
  ctx.fill();
  ctx.save();
  ctx.clip();
  ctx.strokeStyle = 'rgba(50,20,10,.28)';
  ctx.lineWidth = 0.02;
  ctx.beginPath();
  for (let k = 1; k <= 4; k++) {
    const t = k / 5;
    const sx = a[0] + (e[0] - a[0]) * t;
    const sy = a[1] + (e[1] - a[1]) * t;
    ctx.moveTo(sx, sy);
    ctx.lineTo(sx + DX + 0.1, sy + DY);
  }
  ctx.stroke();
  ctx.restore();
  polyPath(ctx, roofPts);
  outline(ctx);
  // the far slope seen edge-on, and the near gable edge
  polyPath(ctx, [a, [-0.62, -0.46], [-0.58, -0.44], [APEX[0], APEX[1] + 0.04]]);
  ctx.fillStyle = shade(roof, -0.1);
  ctx.fill();
  outline(ctx);
  line(ctx, shade(roof, 0.1), 0.05, a[0] + 0.02, a[1] + 0.03, e[0] - 0.01, e[1] - 0.02);
  // chimney on the roof plane
  polyPath(ctx, [[0.2, -0.82], [0.29, -0.83], [0.29, -1.12], [0.2, -1.11]]);
  ctx.fillStyle = '#8d5a44';
  ctx.fill();
  outline(ctx);
  ctx.restore();
}

export function church(ctx: Ctx, x: number, y: number, size: number, roof: string): void {
  house(ctx, x, y, 1.1 * size, roof, '#f7efdc');
  ctx.save();
  ctx.translate(x - 0.42 * size, y + 0.06 * size);
  ctx.scale(size, size);
  ctx.lineJoin = 'round';
  const l = -0.23;
  const r = 0.09;
  const b = 0.19;
  const top = -1.2;
  polyPath(ctx, [[r, 0], [b, -0.04], [b, top - 0.04], [r, top]]);
  ctx.fillStyle = '#cfc2a2';
  ctx.fill();
  outline(ctx);
  polyPath(ctx, [[l, 0], [r, 0], [r, top], [l, top]]);
  ctx.fillStyle = '#fbf4e2';
  ctx.fill();
  outline(ctx);
  const apex: [number, number] = [-0.03, -1.85];
  polyPath(ctx, [[r, top], [b, top - 0.04], apex]);
  ctx.fillStyle = shade(roof, -0.3);
  ctx.fill();
  outline(ctx);
  polyPath(ctx, [[l - 0.02, top + 0.01], [r + 0.01, top + 0.01], apex]);
  ctx.fillStyle = shade(roof, 0.2);
  ctx.fill();
  outline(ctx);
  ctx.lineCap = 'round';
  line(ctx, GOLD, 0.03, apex[0], apex[1], apex[0], -2.1);
  line(ctx, GOLD, 0.03, apex[0] - 0.06, -2.0, apex[0] + 0.06, -2.0);
  ctx.beginPath();
  ctx.arc(-0.07, -0.85, 0.07, 0, Math.PI * 2);
  ctx.fillStyle = DOOR;
  ctx.fill();
  ctx.beginPath();
  ctx.moveTo(-0.14, 0);
  ctx.lineTo(-0.14, -0.2);
  ctx.arc(-0.07, -0.2, 0.07, Math.PI, 0);
  ctx.lineTo(0, 0);
  ctx.closePath();
  ctx.fill();
  ctx.restore();
}
