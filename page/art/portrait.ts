// Half-length portraits of the professions for the interface's lists and the colony
// screen: the person figure in the profession's coat, hat and emblems.
import { JOBS } from '../rules/index';
import { icon } from './icons';
import { drawPerson, type Hat, type PersonOptions } from './person';
import { profColour } from './palette';
import { type Ctx } from './strokes';

const TRICORNE: ReadonlySet<string> = new Set(['statesman', 'soldier', 'gunsmith', 'goldsmith', 'tailor']);
const BAREHEADED: ReadonlySet<string> = new Set(['preacher', 'criminal', 'missionary']);
const CLERGY: ReadonlySet<string> = new Set(['preacher', 'missionary']);

// Coats alone do not tell the experts apart at a glance, so each expert's portrait carries
// the icon of what it makes or carries; the unskilled carry nothing.
const EMBLEMS: Readonly<Record<string, string>> = Object.freeze({
  ...Object.fromEntries(JOBS.map((j) => [j.id, j.out])),
  fish: 'fish',
  teacher: '',
  pioneer: 'timber',
  scout: 'horses',
  soldier: 'muskets',
  missionary: '',
});

export function emblemOf(prof: string): string | null {
  return Object.hasOwn(EMBLEMS, prof) && EMBLEMS[prof] ? EMBLEMS[prof]! : null;
}

export function portraitLook(prof: string): PersonOptions {
  if (prof === 'convert') return { coat: '#a5713f', skin: '#b5764a', hat: 'feather' };
  const hat: Hat | undefined = TRICORNE.has(prof) ? 'tri' : BAREHEADED.has(prof) ? undefined : 'wide';
  return { coat: profColour(prof), ...(hat && { hat }), ...(CLERGY.has(prof) && { cross: true }) };
}

// The feet fall below the picture: only head, shoulders and chest show.
export function drawPortrait(ctx: Ctx, prof: string, size: number): void {
  ctx.save();
  ctx.translate(size / 2, 1.28 * size);
  ctx.scale(1.3 * size, 1.3 * size);
  drawPerson(ctx, portraitLook(prof));
  ctx.restore();
  const emblem = emblemOf(prof);
  if (emblem) {
    ctx.save();
    ctx.shadowColor = 'rgba(0,0,0,.5)';
    ctx.shadowBlur = 0.04 * size;
    ctx.shadowOffsetY = 0.02 * size;
    icon(ctx, emblem, 0.79 * size, 0.79 * size, 0.4 * size);
    ctx.restore();
  }
}
