// The figure of every unit type: people, riders, cannon, carts and ships, in the owner's
// colour, foot point at (x, y), mirrored by the unit's facing.
import { isKing } from '../engine/index';
import { UNITS } from '../rules/index';
import { drawCannon, drawCart } from './cannon';
import { drawHorse } from './horse';
import { drawPerson, type PersonOptions } from './person';
import { colorOf, ROYAL } from './palette';
import { drawShip } from './ships';
import { ellipsePath, type Ctx } from './strokes';

// What the art needs of a unit: its type, owner, profession, damage and facing.
export interface UnitLook {
  t: string;
  n: number;
  prof?: string;
  dmg?: unknown;
  face?: number;
}

const VETERAN_SASH = '#f0d27a';
const CONTINENTAL_SASH = '#f3ead2';
const NATIVE_SKIN = '#b5764a';
const NATIVE_PANTS = '#a5713f';
const RIDERS: ReadonlySet<string> = new Set(['scout', 'dragoon', 'contcav', 'cavalry', 'mountedbrave', 'mountedwarrior']);
const SHIP_SCALE: Readonly<Record<string, number>> = Object.freeze({
  caravel: 0.82, merchantman: 0.95, galleon: 1.08, privateer: 0.9, frigate: 1.05, manowar: 1.2,
});
const PEOPLE: ReadonlySet<string> = new Set(['colonist', 'pioneer', 'missionary', 'soldier', 'continental', 'regular', 'brave', 'armedbrave']);
const CARTS: ReadonlySet<string> = new Set(['artillery', 'wagon', 'treasure']);

export function isShip(t: string): boolean {
  return !PEOPLE.has(t) && !RIDERS.has(t) && !CARTS.has(t);
}

export function isMounted(t: string): boolean {
  return UNITS[t as keyof typeof UNITS]?.horse === 1;
}

// Ships face left unless told otherwise, everything on land faces right.
export function facing(u: UnitLook): 1 | -1 {
  if (u.face === 1 || u.face === -1) return u.face;
  return isShip(u.t) ? -1 : 1;
}

// Where a unit stands in a square picture of the given size, and at what scale.
export function unitFrame(t: string, size: number): { x: number; y: number; s: number } {
  if (isShip(t)) return { x: size / 2, y: 0.88 * size, s: 0.7 * size };
  if (isMounted(t)) return { x: size / 2 - 0.04 * size, y: 0.95 * size, s: 0.76 * size };
  return { x: size / 2, y: 0.95 * size, s: (CARTS.has(t) ? 0.95 : 0.82) * size };
}

function nativeLook(c: string, weapon: 'spear' | 'gun', coat2: string): PersonOptions {
  return { bare: true, coat: c, skin: NATIVE_SKIN, pants: NATIVE_PANTS, hat: 'feather', coat2, [weapon]: true };
}

function footman(u: UnitLook, c: string): PersonOptions {
  switch (u.t) {
    case 'colonist': return { coat: c, hat: 'wide', bag: true };
    case 'pioneer': return { coat: c, hat: 'wide', shovel: true };
    case 'missionary': return { coat: '#3a2d28', pants: '#3a2d28', cross: true };
    case 'soldier': return { coat: c, hat: 'tri', gun: true, ...(u.prof === 'soldier' && { sash: VETERAN_SASH }) };
    case 'continental': return { coat: '#27457a', hat: 'tri', gun: true, sash: CONTINENTAL_SASH };
    case 'brave': return nativeLook(c, 'spear', '#f3ead2');
    default: return nativeLook(c, 'gun', '#f3ead2');
  }
}

function rider(u: UnitLook, c: string): PersonOptions {
  if (u.t === 'mountedbrave' || u.t === 'mountedwarrior') {
    return { ...nativeLook(c, u.t === 'mountedbrave' ? 'spear' : 'gun', c), ride: true };
  }
  const coat = u.t === 'cavalry' ? ROYAL : u.t === 'contcav' ? '#27457a' : c;
  return {
    coat, ride: true, hat: u.t === 'scout' ? 'wide' : 'tri', gun: u.t !== 'scout',
    // The continental's white sash keeps a continental rider apart from a blue dragoon.
    ...(u.prof === 'soldier' ? { sash: VETERAN_SASH } : u.t === 'contcav' && { sash: CONTINENTAL_SASH }),
  };
}

const REGULAR: PersonOptions = Object.freeze({ coat: ROYAL, hat: 'tri', gun: true, sash: '#fff' });

// The person a unit shows (the rider, for mounted units); null for guns, carts and ships.
export function personLook(u: UnitLook): PersonOptions | null {
  const c = isKing(u.n) ? ROYAL : colorOf(u.n);
  if (u.t === 'regular') return REGULAR;
  if (PEOPLE.has(u.t)) return footman(u, c);
  if (RIDERS.has(u.t)) return rider(u, c);
  return null;
}

function mountColour(t: string): string {
  if (t === 'cavalry') return '#4d382c';
  if (t === 'scout') return '#b08a5e';
  if (t === 'mountedbrave' || t === 'mountedwarrior') return '#9c7a58';
  return '#7d5230';
}

export function figure(ctx: Ctx, u: UnitLook, x: number, y: number, s: number): void {
  const royal = isKing(u.n);
  const c = royal ? ROYAL : colorOf(u.n);
  const ship = isShip(u.t);
  ctx.save();
  ctx.translate(x, y);
  if (!ship) {
    ellipsePath(ctx, 0, 0, 0.36 * s, 0.09 * s);
    ctx.fillStyle = 'rgba(20,12,6,.28)';
    ctx.fill();
  }
  ctx.scale(s * facing(u), s);
  const person = personLook(u);
  if (u.t === 'regular') {
    ctx.translate(-0.12, 0);
    drawPerson(ctx, REGULAR);
    ctx.translate(0.26, 0.04);
    drawPerson(ctx, REGULAR);
  } else if (RIDERS.has(u.t) && person) {
    drawHorse(ctx, mountColour(u.t));
    ctx.translate(-0.07, -0.28);
    ctx.scale(0.82, 0.82);
    drawPerson(ctx, person);
  } else if (person) {
    drawPerson(ctx, person);
  } else if (u.t === 'artillery') {
    drawCannon(ctx, c, Boolean(u.dmg));
  } else if (CARTS.has(u.t)) {
    drawCart(ctx, c, u.t === 'treasure');
  } else {
    const type = UNITS[u.t as keyof typeof UNITS];
    const stripe = royal ? ROYAL : u.t === 'privateer' ? '#1f1b1a' : c;
    drawShip(ctx, stripe, Object.hasOwn(SHIP_SCALE, u.t) ? SHIP_SCALE[u.t]! : 1, (type?.a ?? 0) > 0, royal ? ROYAL : c);
  }
  ctx.restore();
}
