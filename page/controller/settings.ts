// The controller's settings: movement tempo, automatic end of turn, and the rotation
// that gives every four games each start place once and never the same one twice running.
import { TEMPOS } from '../ui/index';
import { view } from '../view/index';
import { readKey, writeKey } from './storage';

// The menu names the tempos; the controller keeps to the same three.
export { TEMPOS };
const DEFAULT_TEMPO = 320;

/** The stored tempo, when it is one of the three; else the default. */
export function storedTempo(): number {
  const v = Number(readKey('tempo'));
  return TEMPOS.some((t) => t.ms === v) ? v : DEFAULT_TEMPO;
}

/** With v: stores the tempo and uses it. Returns the tempo. */
export function tempo(v?: number): number {
  if (v !== undefined && TEMPOS.some((t) => t.ms === v)) {
    writeKey('tempo', String(v));
    view.per = v;
  }
  return view.per;
}

export function autoEndOn(): boolean {
  return readKey('rundenende') !== '0';
}

/** With v: stores the setting. Returns it. */
export function setAutoEnd(v?: boolean): boolean {
  if (v !== undefined) writeKey('rundenende', v ? '1' : '0');
  return autoEndOn();
}

function storedStarts(): number[] {
  try {
    const v: unknown = JSON.parse(readKey('start') ?? '[]');
    return Array.isArray(v) && v.every((s) => Number.isInteger(s) && s >= 0 && s <= 3) ? (v as number[]) : [];
  } catch {
    return [];
  }
}

/**
 * The start place of the next new game. `draw(n)` gives a whole number 0 … n−1; the
 * page's own generator, since a start place is chosen before any game exists.
 */
export function nextStartSlot(draw: (n: number) => number): number {
  const list = storedStarts();
  const used = list.shift();
  if (list.length === 0) {
    const order = [0, 1, 2, 3];
    for (let i = 3; i > 0; i--) {
      const j = draw(i + 1);
      [order[i], order[j]] = [order[j]!, order[i]!];
    }
    if (order[0] === used) order.push(order.shift()!);
    list.push(...order);
  }
  writeKey('start', JSON.stringify(list));
  return list[0]!;
}
