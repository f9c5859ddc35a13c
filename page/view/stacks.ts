// Which unit of a tile's stack the map shows, how large its figure stands and which
// letter its flag shield carries. Pure: no canvas, so the choices are tested in Node.
import { UNITS } from '../rules/index';
import type { Unit } from '../engine/index';

/** The letter of each standing order on the flag shield. */
export const ORDER_LETTERS: Readonly<Record<string, string>> = Object.freeze({
  fort: 'V', sentry: 'W', goto: '›', auto: 'A', plow: 'P', road: 'S',
});

const type = (u: Pick<Unit, 't'>): (typeof UNITS)[keyof typeof UNITS] | undefined => UNITS[u.t as keyof typeof UNITS];

/** Ships first, then the stronger defenders, ties in stack order; the selected unit
 *  always stands on top of its stack. */
export function stackTop(list: readonly Unit[], sel: Unit | null): Unit | null {
  if (!list.length) return null;
  if (sel && list.some((u) => u.id === sel.id)) return list.find((u) => u.id === sel.id)!;
  const rank = (u: Unit): number => (type(u)?.sea ? 9 : 0) + (type(u)?.d ?? 0);
  let best = list[0]!;
  for (const u of list) if (rank(u) > rank(best)) best = u;
  return best;
}

/** The unit drawn for a tile and the stack size it stands for; null when nothing shows.
 *  Inside a colony or village only the selected unit shows, and only when not gliding. */
export function stackShown(
  list: readonly Unit[], settled: boolean, sel: Unit | null, gliding: (id: number) => boolean,
): { unit: Unit; count: number } | null {
  if (settled) {
    const u = sel && list.find((v) => v.id === sel.id);
    return u && !gliding(u.id) ? { unit: u, count: 1 } : null;
  }
  const top = stackTop(list, sel);
  if (!top || gliding(top.id)) return null;
  return { unit: top, count: list.length };
}

/** The shield's letter: the order's letter, else the stack size above one. The human's
 *  own units show it always, anyone's when the stack holds more than one. */
export function shieldLetter(u: Pick<Unit, 'n' | 'ord'>, count: number, human: number): string {
  const order = u.ord && Object.hasOwn(ORDER_LETTERS, u.ord) ? ORDER_LETTERS[u.ord]! : '';
  const letter = order || (count > 1 ? String(count) : '');
  return (u.n === human && letter) || count > 1 ? letter : '';
}

/** Figure scale on the map: ships large, riders a little smaller than guns and carts,
 *  people and natives smallest. */
export function figureScale(t: string): number {
  const k = UNITS[t as keyof typeof UNITS];
  if (!k) return 0.95;
  if (k.sea) return 1.04;
  if (k.horse) return 0.92;
  if (k.person || k.ind || t === 'regular') return 0.9;
  return 0.95;
}
