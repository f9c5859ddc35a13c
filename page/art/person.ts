// The person figure: a colonist, soldier, priest or brave seen almost from the front,
// feet at the origin, about one unit tall; the held object is on the +x side.
import { GOLD, INK, shade } from './palette';
import { disc, ellipsePath, gradientFill, line, outlinedLine, polyPath, type Ctx } from './strokes';

export type Hat = 'wide' | 'tri' | 'feather';

export interface PersonOptions {
  coat: string;
  skin?: string;
  pants?: string;
  ride?: boolean;
  bare?: boolean;
  gun?: boolean;
  spear?: boolean;
  shovel?: boolean;
  sash?: string;
  bag?: boolean;
  cross?: boolean;
  hat?: Hat;
  band?: string;
  coat2?: string;
}

const BOOT = '#46301f';
const WOOD = '#8a6436';
const HEAD_X = -0.012;
const HEAD_Y = -0.775;

function legs(ctx: Ctx, o: PersonOptions, skin: string, pants: string): void {
  if (o.ride) {
    // One leg bent over the horse's flank: thigh forward, shin down, boot at the stirrup.
    outlinedLine(ctx, pants, 0.085, [-0.02, -0.3], [0.09, -0.24], [0.07, -0.07]);
    polyPath(ctx, [[0.035, -0.11], [0.1, -0.11], [0.12, -0.02], [0.135, 0], [0.03, 0]]);
    gradientFill(ctx, BOOT);
    return;
  }
  for (const cx of [0.072, -0.078]) {
    polyPath(ctx, [[cx - 0.045, -0.36], [cx + 0.045, -0.36], [cx + 0.036, -0.1], [cx - 0.036, -0.1]]);
    gradientFill(ctx, pants);
    const foot = o.bare ? skin : BOOT;
    ctx.beginPath();
    ctx.moveTo(cx - 0.036, o.bare ? -0.1 : -0.17);
    ctx.lineTo(cx + 0.036, o.bare ? -0.1 : -0.17);
    ctx.lineTo(cx + 0.04, 0);
    ctx.lineTo(cx - 0.07, 0);
    ctx.quadraticCurveTo(cx - 0.075, -0.04, cx - 0.036, -0.05);
    ctx.closePath();
    gradientFill(ctx, foot);
  }
}

function heldObject(ctx: Ctx, o: PersonOptions, coat2: string): void {
  if (o.gun) {
    outlinedLine(ctx, '#7a4c26', 0.034, [0.21, -0.22], [0.165, -0.62]);
    outlinedLine(ctx, '#8f9aa2', 0.014, [0.165, -0.62], [0.125, -1.1]);
    line(ctx, INK, 0.014, 0.125, -1.1, 0.115, -1.2);
    line(ctx, '#dfe6ea', 0.006, 0.125, -1.1, 0.115, -1.2);
  } else if (o.spear) {
    outlinedLine(ctx, WOOD, 0.018, [0.215, 0], [0.165, -1.06]);
    // A broad leaf blade and a streamer tied under it: at map size the spear must not
    // pass for a musket.
    ctx.beginPath();
    ctx.moveTo(0.166, -1.04);
    ctx.quadraticCurveTo(0.222, -1.1, 0.157, -1.2);
    ctx.quadraticCurveTo(0.108, -1.1, 0.166, -1.04);
    ctx.fillStyle = '#c4cbd0';
    ctx.fill();
    ctx.strokeStyle = INK;
    ctx.lineWidth = 0.012;
    ctx.stroke();
    line(ctx, 'rgba(255,255,255,.7)', 0.008, 0.152, -1.07, 0.155, -1.17);
    ctx.beginPath();
    ctx.ellipse(0.21, -0.985, 0.07, 0.022, 1.05, 0, Math.PI * 2);
    gradientFill(ctx, coat2, 0.15, 0.25, 0.01);
  } else if (o.shovel) {
    outlinedLine(ctx, WOOD, 0.024, [0.22, -0.02], [0.155, -0.86]);
    // A broad spade, carried blade up: square shoulders, rounded point.
    ctx.beginPath();
    ctx.moveTo(0.08, -0.88);
    ctx.lineTo(0.235, -0.9);
    ctx.lineTo(0.245, -1.0);
    ctx.quadraticCurveTo(0.22, -1.1, 0.155, -1.13);
    ctx.quadraticCurveTo(0.09, -1.09, 0.075, -0.985);
    ctx.closePath();
    gradientFill(ctx, '#97a2a9', 0.07, 0.25, 0.014);
    line(ctx, 'rgba(255,255,255,.55)', 0.012, 0.11, -0.91, 0.115, -1.04);
    outlinedLine(ctx, '#6d767c', 0.03, [0.152, -0.87], [0.16, -0.93]);
  }
}

function torso(ctx: Ctx, o: PersonOptions, coat: string): void {
  const hem = o.ride ? -0.27 : -0.215;
  ctx.beginPath();
  ctx.moveTo(-0.165, -0.615);
  ctx.quadraticCurveTo(-0.012, -0.66, 0.165, -0.615);
  ctx.quadraticCurveTo(0.17, -0.42, 0.19, hem);
  ctx.quadraticCurveTo(0.1, hem + 0.012, 0.005, hem - 0.02);
  ctx.quadraticCurveTo(-0.1, hem + 0.012, -0.2, hem);
  ctx.quadraticCurveTo(-0.175, -0.42, -0.165, -0.615);
  ctx.closePath();
  gradientFill(ctx, coat);
}

function chest(ctx: Ctx, o: PersonOptions, coat: string): void {
  if (!o.bare) {
    polyPath(ctx, [[-0.062, -0.628], [0.042, -0.628], [-0.008, -0.44]]);
    ctx.fillStyle = o.cross ? '#2a211d' : '#efe6cf';
    ctx.fill();
    ctx.strokeStyle = 'rgba(28,15,8,.6)';
    ctx.lineWidth = 0.008;
    ctx.stroke();
    line(ctx, shade(coat, -0.5), 0.008, -0.008, -0.44, -0.004, o.ride ? -0.28 : -0.235);
    if (!o.cross) for (const y of [-0.39, -0.33, -0.27]) disc(ctx, 0.018, y, 0.012, GOLD, 'rgba(60,36,10,.8)', 0.005);
  }
  if (o.sash) {
    ctx.lineCap = 'round';
    // Edged in ink so that a gold sash still shows on a gold coat.
    line(ctx, 'rgba(28,15,8,.75)', 0.045, -0.13, -0.6, 0.14, -0.3);
    line(ctx, o.sash, 0.03, -0.13, -0.6, 0.14, -0.3);
    line(ctx, 'rgba(28,15,8,.75)', 0.045, 0.13, -0.6, -0.14, -0.3);
    line(ctx, o.sash, 0.03, 0.13, -0.6, -0.14, -0.3);
  }
  const by = o.ride ? -0.325 : -0.3;
  ctx.beginPath();
  ctx.rect(-0.18, by, 0.36, 0.038);
  ctx.fillStyle = o.bare ? '#8a3b2c' : '#3b2616';
  ctx.fill();
  ctx.beginPath();
  ctx.rect(-0.03, by - 0.004, 0.046, 0.046);
  ctx.fillStyle = '#d9b04a';
  ctx.fill();
  ctx.strokeStyle = 'rgba(60,36,10,.9)';
  ctx.lineWidth = 0.007;
  ctx.stroke();
  if (o.bare) {
    for (let i = 0; i <= 6; i++) {
      const a = Math.PI * (0.15 + (0.7 * i) / 6);
      disc(ctx, HEAD_X + Math.cos(a) * 0.085, -0.64 + Math.sin(a) * 0.07, 0.013, '#e9dcc0', 'rgba(60,36,10,.7)', 0.005);
    }
  }
}

function extras(ctx: Ctx, o: PersonOptions): void {
  if (o.bag) {
    outlinedLine(ctx, '#6b4a28', 0.022, [0.12, -0.61], [-0.17, -0.3]);
    ctx.beginPath();
    ctx.roundRect(-0.245, -0.33, 0.13, 0.11, 0.025);
    gradientFill(ctx, '#8f683c', -0.25, -0.1, 0.012);
    line(ctx, 'rgba(40,24,10,.7)', 0.008, -0.245, -0.3, -0.115, -0.3);
  }
  if (o.cross) {
    outlinedLine(ctx, GOLD, 0.022, [-0.008, -0.53], [-0.008, -0.37]);
    outlinedLine(ctx, GOLD, 0.022, [-0.058, -0.48], [0.042, -0.48]);
  }
}

// Long hair falling down the back, behind the shoulders.
function longHair(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(HEAD_X - 0.09, -0.82);
  ctx.quadraticCurveTo(HEAD_X - 0.15, -0.7, HEAD_X - 0.13, -0.52);
  ctx.lineTo(HEAD_X + 0.13, -0.52);
  ctx.quadraticCurveTo(HEAD_X + 0.15, -0.7, HEAD_X + 0.09, -0.82);
  ctx.closePath();
  ctx.fillStyle = '#1d1613';
  ctx.fill();
  ctx.strokeStyle = INK;
  ctx.lineWidth = 0.01;
  ctx.stroke();
}

function head(ctx: Ctx, o: PersonOptions, skin: string): void {
  ctx.beginPath();
  ctx.rect(-0.038, -0.71, 0.052, 0.1);
  ctx.fillStyle = shade(skin, -0.3);
  ctx.fill();
  const feather = o.hat === 'feather';
  const hair = feather ? '#1d1613' : '#5b3b22';
  disc(ctx, HEAD_X, HEAD_Y - 0.018, 0.1, hair);
  ellipsePath(ctx, HEAD_X, HEAD_Y, 0.078, 0.092);
  const g = ctx.createRadialGradient(HEAD_X - 0.03, HEAD_Y - 0.035, 0.005, HEAD_X - 0.01, HEAD_Y - 0.01, 0.11);
  g.addColorStop(0, shade(skin, 0.3));
  g.addColorStop(0.6, skin);
  g.addColorStop(1, shade(skin, -0.32));
  ctx.fillStyle = g;
  ctx.fill();
  ctx.strokeStyle = 'rgba(28,15,8,.7)';
  ctx.lineWidth = 0.012;
  ctx.stroke();
  disc(ctx, HEAD_X - 0.03, HEAD_Y - 0.008, 0.011, '#23150d');
  disc(ctx, HEAD_X + 0.022, HEAD_Y - 0.008, 0.011, '#23150d');
  line(ctx, 'rgba(90,40,25,.7)', 0.009, HEAD_X - 0.02, HEAD_Y + 0.042, HEAD_X + 0.014, HEAD_Y + 0.042);
}

// The upper edge of the tricorne's brim, from the left wing over the brow to the right.
function tricorneBrim(ctx: Ctx): void {
  ctx.beginPath();
  ctx.moveTo(-0.19, -0.855);
  ctx.quadraticCurveTo(-0.15, -0.955, -0.075, -0.945);
  ctx.quadraticCurveTo(-0.035, -0.9, HEAD_X, -0.905);
  ctx.quadraticCurveTo(0.015, -0.9, 0.055, -0.945);
  ctx.quadraticCurveTo(0.13, -0.955, 0.17, -0.855);
}

function hat(ctx: Ctx, o: PersonOptions, coat: string, coat2: string): void {
  if (o.hat === 'tri') {
    // Seen from the front: two side wings turned up, the front corner over the brow.
    ctx.beginPath();
    ctx.moveTo(-0.045, -0.9);
    ctx.quadraticCurveTo(HEAD_X, -0.985, 0.025, -0.9);
    ctx.closePath();
    gradientFill(ctx, '#2d2622', -0.05, 0.03, 0.012);
    tricorneBrim(ctx);
    ctx.quadraticCurveTo(0.07, -0.86, HEAD_X, -0.8);
    ctx.quadraticCurveTo(-0.09, -0.86, -0.19, -0.855);
    ctx.closePath();
    gradientFill(ctx, '#2d2622', -0.19, 0.17, 0.012);
    // the gold edging runs along the upper brim only
    tricorneBrim(ctx);
    ctx.strokeStyle = GOLD;
    ctx.lineWidth = 0.016;
    ctx.stroke();
    disc(ctx, -0.1, -0.89, 0.026, o.sash ?? '#f3ead2', INK, 0.008);
  } else if (o.hat === 'wide') {
    ellipsePath(ctx, HEAD_X, -0.845, 0.165, 0.036);
    gradientFill(ctx, '#7a5733', -0.17, 0.16, 0.012);
    ctx.beginPath();
    ctx.moveTo(-0.085, -0.85);
    ctx.lineTo(-0.075, -0.94);
    ctx.quadraticCurveTo(HEAD_X, -0.97, 0.052, -0.94);
    ctx.lineTo(0.062, -0.85);
    ctx.quadraticCurveTo(HEAD_X, -0.835, -0.085, -0.85);
    ctx.closePath();
    gradientFill(ctx, '#7a5733', -0.09, 0.07, 0.012);
    ctx.beginPath();
    ctx.moveTo(-0.083, -0.875);
    ctx.lineTo(0.06, -0.875);
    ctx.lineTo(0.062, -0.85);
    ctx.quadraticCurveTo(HEAD_X, -0.835, -0.085, -0.85);
    ctx.closePath();
    ctx.fillStyle = coat;
    ctx.fill();
    ctx.strokeStyle = INK;
    ctx.lineWidth = 0.008;
    ctx.stroke();
  } else if (o.hat === 'feather') {
    const fans: [number, number][] = [[0.55, 0.14], [0.2, 0.19], [-0.12, 0.2]];
    for (const [a, len] of fans) {
      ctx.save();
      ctx.translate(HEAD_X + 0.01, -0.845);
      ctx.rotate(a);
      ellipsePath(ctx, 0, -len / 2, 0.024, len / 2);
      ctx.fillStyle = '#f2ead6';
      ctx.fill();
      ctx.save();
      ctx.clip();
      ctx.fillStyle = coat2;
      ctx.fillRect(-0.03, -len, 0.06, len * 0.32);
      ctx.restore();
      ctx.strokeStyle = INK;
      ctx.lineWidth = 0.009;
      ctx.stroke();
      line(ctx, 'rgba(90,70,50,.8)', 0.005, 0, 0, 0, -len);
      ctx.restore();
    }
    ctx.beginPath();
    ctx.rect(HEAD_X - 0.082, -0.85, 0.164, 0.03);
    ctx.fillStyle = o.band ?? '#b3392e';
    ctx.fill();
    ctx.strokeStyle = INK;
    ctx.lineWidth = 0.008;
    ctx.stroke();
  }
}

export function drawPerson(ctx: Ctx, o: PersonOptions): void {
  const skin = o.skin ?? '#dfb48d';
  const pants = o.pants ?? '#d9ccb0';
  const coat2 = o.coat2 ?? o.coat;
  ctx.save();
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  legs(ctx, o, skin, pants);
  heldObject(ctx, o, coat2);
  if (o.hat === 'feather') longHair(ctx);
  outlinedLine(ctx, shade(o.coat, -0.28), 0.078, [0.13, -0.6], [0.205, -0.47], [0.185, -0.37]);
  disc(ctx, 0.185, -0.37, 0.036, skin, INK, 0.01);
  torso(ctx, o, o.coat);
  chest(ctx, o, o.coat);
  const grip = o.gun || o.spear;
  const hand: [number, number] = grip ? [-0.1, -0.4] : [-0.175, -0.35];
  outlinedLine(ctx, shade(o.coat, 0.1), 0.08, [-0.135, -0.585], [-0.205, -0.46], hand);
  disc(ctx, hand[0], hand[1], 0.037, skin, INK, 0.01);
  extras(ctx, o);
  head(ctx, o, skin);
  hat(ctx, o, o.coat, coat2);
  ctx.restore();
}
