// Sailing ships in profile, bow to the right, waterline at the origin: masts, square
// sails, hull with its stripe, gun ports on armed ships and a streamer in the flag colour.
import { GOLD, INK, WINDOW_LIGHT } from './palette';
import { ellipsePath, line, type Ctx } from './strokes';

const MAST = '#6b4525';
const BOW = 0.42;
const STERN = -0.43;

function mastTop(x: number): number {
  return -1.06 + 0.62 * Math.abs(x - 0.02);
}

// Low waist between a raised stern castle and forecastle; the keel narrower than the deck.
function hullPath(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(STERN - 0.02, -0.35);
  ctx.lineTo(-0.27, -0.33);
  ctx.lineTo(-0.25, -0.25);
  ctx.lineTo(0.2, -0.24);
  ctx.lineTo(0.23, -0.29);
  ctx.lineTo(BOW + 0.03, -0.3);
  ctx.quadraticCurveTo(BOW - 0.01, -0.1, 0.24, 0.03);
  ctx.lineTo(-0.3, 0.03);
  ctx.quadraticCurveTo(-0.41, -0.08, STERN - 0.02, -0.35);
  ctx.closePath();
}

function sailPath(ctx: Ctx, x: number, top: number, bottom: number, half: number, topHalf: number, belly: number): void {
  ctx.beginPath();
  ctx.moveTo(x - topHalf, top);
  ctx.lineTo(x + topHalf, top);
  ctx.quadraticCurveTo(x + half * 1.22, (top + bottom) / 2, x + half, bottom);
  ctx.quadraticCurveTo(x, bottom + belly, x - half, bottom);
  ctx.quadraticCurveTo(x - half * 1.22, (top + bottom) / 2, x - topHalf, top);
  ctx.closePath();
}

function sail(ctx: Ctx, x: number, top: number, bottom: number, half: number, cross: string | null): void {
  const belly = (bottom - top) * 0.24;
  const topHalf = half * 0.86;
  sailPath(ctx, x, top, bottom, half, topHalf, belly);
  const g = ctx.createLinearGradient(x - half, 0, x + half, 0);
  g.addColorStop(0, '#cdbb92');
  g.addColorStop(0.45, '#f6ecd2');
  g.addColorStop(0.75, '#fffaf0');
  g.addColorStop(1, '#d2c09a');
  ctx.fillStyle = g;
  ctx.fill();
  ctx.strokeStyle = 'rgba(120,96,60,.35)';
  ctx.lineWidth = 0.006;
  ctx.beginPath();
  for (const t of [-0.45, 0.45]) {
    ctx.moveTo(x + t * topHalf, top + 0.01);
    ctx.quadraticCurveTo(x + t * half * 1.08, (top + bottom) / 2, x + t * half, bottom + belly * 0.55);
  }
  ctx.stroke();
  sailPath(ctx, x, top, bottom, half, topHalf, belly);
  ctx.strokeStyle = 'rgba(50,32,16,.75)';
  ctx.lineWidth = 0.012;
  ctx.stroke();
  if (cross) {
    const cy = (top + bottom) / 2 + belly * 0.3;
    const arm = Math.min(half, bottom - top) * 0.42;
    line(ctx, cross, 0.04, x, cy - arm, x, cy + arm);
    line(ctx, cross, 0.04, x - arm, cy, x + arm, cy);
  }
  line(ctx, '#5b3a1f', 0.02, x - topHalf * 1.12, top, x + topHalf * 1.12, top);
}

export function drawShip(ctx: Ctx, stripe: string, s: number, armed: boolean, flag: string): void {
  const masts = s > 0.93 ? [-0.27, 0.02, 0.29] : [-0.16, 0.17];
  const sails = s > 1 ? 3 : 2;
  ctx.save();
  ctx.scale(s, s);
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  ellipsePath(ctx, -0.05, 0.02, 0.62, 0.07);
  ctx.fillStyle = 'rgba(235,248,246,.55)';
  ctx.fill();
  ellipsePath(ctx, 0, 0.03, 0.46, 0.05);
  ctx.fillStyle = 'rgba(10,40,60,.35)';
  ctx.fill();
  line(ctx, INK, 0.04, BOW - 0.02, -0.27, 0.6, -0.42);
  line(ctx, MAST, 0.026, BOW - 0.02, -0.27, 0.6, -0.42);
  ctx.strokeStyle = 'rgba(40,25,12,.65)';
  ctx.lineWidth = 0.007;
  ctx.beginPath();
  for (const x of masts) {
    const t = mastTop(x);
    ctx.moveTo(x, t);
    ctx.lineTo(x - 0.14, -0.27);
    ctx.moveTo(x, t);
    ctx.lineTo(x + 0.14, -0.25);
  }
  ctx.moveTo(masts[0]!, mastTop(masts[0]!));
  ctx.lineTo(STERN, -0.34);
  ctx.stroke();
  for (const x of masts) {
    line(ctx, INK, 0.036, x, -0.22, x, mastTop(x));
    line(ctx, MAST, 0.022, x, -0.22, x, mastTop(x));
  }
  const fore = masts[masts.length - 1]!;
  ctx.beginPath();
  ctx.moveTo(fore + 0.015, mastTop(fore) + 0.06);
  ctx.quadraticCurveTo(0.46, -0.5, 0.59, -0.42);
  ctx.lineTo(fore + 0.03, -0.33);
  ctx.closePath();
  ctx.fillStyle = '#e9dcbd';
  ctx.fill();
  ctx.strokeStyle = 'rgba(50,32,16,.75)';
  ctx.lineWidth = 0.011;
  ctx.stroke();
  masts.forEach((x, m) => {
    const top = mastTop(x) + 0.05;
    const step = (-0.27 - top) / sails;
    for (let k = 0; k < sails; k++) {
      const half = 0.085 + 0.035 * k + (s > 0.93 ? 0.01 : 0.035);
      const cross = armed && s > 0.93 && m === 1 && k === sails - 2 ? flag : null;
      sail(ctx, x, top + step * k, top + step * (k + 1) - 0.03, half, cross);
    }
  });
  hullPath(ctx);
  const g = ctx.createLinearGradient(0, -0.33, 0, 0.03);
  g.addColorStop(0, '#a9713d');
  g.addColorStop(0.5, '#7a4c27');
  g.addColorStop(1, '#3a2212');
  ctx.fillStyle = g;
  ctx.fill();
  ctx.save();
  ctx.clip();
  ctx.strokeStyle = 'rgba(30,16,8,.45)';
  ctx.lineWidth = 0.006;
  ctx.beginPath();
  for (let y = -0.08; y < 0.03; y += 0.04) {
    ctx.moveTo(STERN, y);
    ctx.lineTo(BOW + 0.05, y - 0.03);
  }
  ctx.stroke();
  line(ctx, stripe, 0.055, STERN, -0.17, BOW + 0.05, -0.19);
  line(ctx, GOLD, 0.01, STERN, -0.2, BOW + 0.05, -0.22);
  line(ctx, GOLD, 0.01, STERN, -0.138, BOW + 0.05, -0.158);
  ctx.restore();
  hullPath(ctx);
  ctx.strokeStyle = '#1f120a';
  ctx.lineWidth = 0.016;
  ctx.stroke();
  line(ctx, GOLD, 0.012, STERN - 0.01, -0.345, -0.27, -0.33);
  line(ctx, GOLD, 0.012, 0.23, -0.29, BOW + 0.03, -0.3);
  for (let i = 0; i < 3; i++) {
    ctx.fillStyle = WINDOW_LIGHT;
    ctx.fillRect(-0.41 + i * 0.04, -0.31, 0.026, 0.035);
  }
  if (armed) {
    for (let x = -0.36; x < BOW - 0.04; x += 0.115) {
      const y = -0.185 - 0.02 * ((x - STERN) / (BOW - STERN));
      ctx.fillStyle = '#120a06';
      ctx.fillRect(x - 0.017, y - 0.017, 0.034, 0.034);
      ctx.fillStyle = '#3d4146';
      ctx.fillRect(x - 0.008, y - 0.006, 0.03, 0.012);
    }
  }
  // Streamer on the second mast, blown aft.
  const sx = masts[1]!;
  const sy = mastTop(sx);
  ctx.beginPath();
  ctx.moveTo(sx, sy);
  ctx.bezierCurveTo(sx - 0.09, sy - 0.05, sx - 0.17, sy + 0.03, sx - 0.3, sy - 0.01);
  ctx.bezierCurveTo(sx - 0.17, sy + 0.08, sx - 0.09, sy + 0.01, sx, sy + 0.065);
  ctx.closePath();
  ctx.fillStyle = flag;
  ctx.fill();
  ctx.strokeStyle = INK;
  ctx.lineWidth = 0.008;
  ctx.stroke();
  ctx.restore();
}
