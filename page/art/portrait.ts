// Half-length portraits of the professions for the interface's lists and the colony
// screen: the person figure in the profession's coat, hat and emblems.
import { drawPerson, type Hat, type PersonOptions } from './person';
import { profColour } from './palette';
import { type Ctx } from './strokes';

const TRICORNE: ReadonlySet<string> = new Set(['statesman', 'soldier', 'gunsmith', 'goldsmith', 'tailor']);
const BAREHEADED: ReadonlySet<string> = new Set(['preacher', 'criminal', 'missionary']);
const CLERGY: ReadonlySet<string> = new Set(['preacher', 'missionary']);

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
}
