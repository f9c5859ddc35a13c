// The horse in profile, facing right, hooves on the origin, about one unit long and
// 0.97 tall to the ears; riders are drawn over it by the unit figure.
import { INK, parseColour, shade } from './palette';
import { disc, polyPath, type Ctx } from './strokes';

const HOOF = '#20140c';

// A tapering leg through the joints, each with its own width, ending in a hoof.
function leg(ctx: Ctx, colour: string, joints: readonly (readonly [number, number, number])[]): void {
  const left: [number, number][] = [];
  const right: [number, number][] = [];
  joints.forEach(([x, y, w], i) => {
    const a = joints[Math.max(0, i - 1)]!;
    const b = joints[Math.min(joints.length - 1, i + 1)]!;
    const len = Math.hypot(b[0] - a[0], b[1] - a[1]) || 1;
    const nx = -(b[1] - a[1]) / len;
    const ny = (b[0] - a[0]) / len;
    left.push([x + (nx * w) / 2, y + (ny * w) / 2]);
    right.push([x - (nx * w) / 2, y - (ny * w) / 2]);
  });
  polyPath(ctx, [...left, ...right.reverse()]);
  // The top fades in, so that a near leg grows out of the shaded flank.
  const top = joints[0]![1];
  const rgb = parseColour(colour) ?? [0, 0, 0];
  const g = ctx.createLinearGradient(0, top, 0, top + 0.1);
  g.addColorStop(0, `rgba(${rgb.join(',')},0)`);
  g.addColorStop(1, colour);
  ctx.fillStyle = g;
  ctx.fill();
  // Only the two sides are inked: the top runs into the body without a seam.
  ctx.beginPath();
  for (const side of [left, right]) {
    side.forEach(([px, py], i) => (i === 0 ? ctx.moveTo(px, py) : ctx.lineTo(px, py)));
  }
  ctx.strokeStyle = INK;
  ctx.lineWidth = 0.013;
  ctx.stroke();
  const [fx, fy] = joints[joints.length - 1]!;
  polyPath(ctx, [[fx - 0.03, fy - 0.005], [fx + 0.028, fy - 0.005], [fx + 0.045, 0], [fx - 0.036, 0]]);
  ctx.fillStyle = HOOF;
  ctx.fill();
  ctx.stroke();
}

// Forelegs: forearm, knee, cannon, fetlock. Hind legs: gaskin, hock, cannon, fetlock.
const FORE: readonly (readonly [number, number, number])[] = [[0, -0.42, 0.12], [0, -0.33, 0.08], [0.005, -0.24, 0.056], [0.005, -0.08, 0.046], [0.02, -0.03, 0.05]];
const HIND: readonly (readonly [number, number, number])[] = [[0.02, -0.46, 0.17], [0.03, -0.36, 0.11], [-0.04, -0.24, 0.064], [-0.03, -0.08, 0.046], [-0.015, -0.03, 0.05]];

function placed(joints: readonly (readonly [number, number, number])[], x: number): (readonly [number, number, number])[] {
  return joints.map(([jx, y, w]) => [jx + x, y, w] as const);
}

function bodyPath(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(0.16, -0.67);
  ctx.bezierCurveTo(0.02, -0.62, -0.14, -0.61, -0.3, -0.645);
  ctx.bezierCurveTo(-0.43, -0.67, -0.5, -0.6, -0.48, -0.48);
  ctx.bezierCurveTo(-0.47, -0.4, -0.43, -0.35, -0.36, -0.34);
  // a round barrel under the girth, the chest swelling forward
  ctx.bezierCurveTo(-0.2, -0.33, 0.02, -0.26, 0.2, -0.31);
  ctx.bezierCurveTo(0.33, -0.34, 0.39, -0.43, 0.37, -0.53);
  ctx.bezierCurveTo(0.37, -0.6, 0.42, -0.68, 0.47, -0.73);
  ctx.bezierCurveTo(0.52, -0.75, 0.56, -0.72, 0.6, -0.73);
  ctx.bezierCurveTo(0.63, -0.75, 0.62, -0.8, 0.59, -0.83);
  ctx.bezierCurveTo(0.55, -0.87, 0.5, -0.91, 0.47, -0.925);
  // ears
  ctx.lineTo(0.465, -0.975);
  ctx.lineTo(0.44, -0.94);
  ctx.lineTo(0.415, -0.97);
  ctx.lineTo(0.405, -0.925);
  ctx.bezierCurveTo(0.33, -0.86, 0.25, -0.76, 0.16, -0.67);
  ctx.closePath();
}

export function drawHorse(ctx: Ctx, colour = '#7d5230'): void {
  const far = shade(colour, -0.35);
  const dark = shade(colour, -0.62);
  ctx.save();
  ctx.lineJoin = 'round';
  leg(ctx, far, placed(FORE, 0.27));
  leg(ctx, far, placed(HIND, -0.3));
  // tail
  ctx.beginPath();
  ctx.moveTo(-0.44, -0.62);
  ctx.bezierCurveTo(-0.56, -0.6, -0.6, -0.42, -0.56, -0.24);
  ctx.bezierCurveTo(-0.53, -0.3, -0.5, -0.42, -0.45, -0.53);
  ctx.closePath();
  ctx.fillStyle = dark;
  ctx.fill();
  ctx.strokeStyle = INK;
  ctx.lineWidth = 0.012;
  ctx.stroke();
  bodyPath(ctx);
  const g = ctx.createLinearGradient(-0.2, -0.75, 0.1, -0.3);
  g.addColorStop(0, shade(colour, 0.3));
  g.addColorStop(0.45, colour);
  g.addColorStop(1, shade(colour, -0.45));
  ctx.fillStyle = g;
  ctx.fill();
  ctx.strokeStyle = INK;
  ctx.lineWidth = 0.015;
  ctx.stroke();
  leg(ctx, colour, placed(FORE, 0.18));
  leg(ctx, colour, placed(HIND, -0.37));
  // mane along the crest
  ctx.beginPath();
  ctx.moveTo(0.415, -0.92);
  ctx.bezierCurveTo(0.34, -0.86, 0.26, -0.77, 0.16, -0.67);
  ctx.lineTo(0.23, -0.66);
  ctx.bezierCurveTo(0.3, -0.74, 0.37, -0.83, 0.45, -0.89);
  ctx.closePath();
  ctx.fillStyle = dark;
  ctx.fill();
  disc(ctx, 0.51, -0.86, 0.015, '#160d07');
  // bridle and reins
  ctx.strokeStyle = '#3b2616';
  ctx.lineWidth = 0.014;
  ctx.lineCap = 'round';
  ctx.beginPath();
  ctx.moveTo(0.575, -0.76);
  ctx.lineTo(0.46, -0.82);
  ctx.lineTo(0.45, -0.91);
  ctx.moveTo(0.52, -0.8);
  ctx.lineTo(0.575, -0.835);
  ctx.moveTo(0.55, -0.76);
  ctx.quadraticCurveTo(0.35, -0.66, 0.14, -0.6);
  ctx.stroke();
  ctx.restore();
}
