// The seeded generator whose whole state is one 32-bit integer in a plain record,
// so saving the record saves the generator. Pure: no DOM, no clock.

export interface RngState {
  s: number;
}

export interface Rng {
  /** The next number in [0, 1). */
  (): number;
  /** An integer from lo to hi inclusive; always one draw. */
  int(lo: number, hi: number): number;
  /** One element of the list, one draw; nothing for an empty list. */
  pick<T>(list: readonly T[]): T | undefined;
  /** Shuffles the list in place (n − 1 draws) and returns it. */
  shuffle<T>(list: T[]): T[];
  /** The record the generator reads and writes. */
  readonly state: RngState;
}

export function makeRng(state: RngState): Rng {
  const next = (): number => {
    const s = (state.s + 0x6d2b79f5) | 0;
    state.s = s;
    let n = Math.imul(s ^ (s >>> 15), s | 1);
    n = (n + Math.imul(n ^ (n >>> 7), n | 61)) ^ n;
    return ((n ^ (n >>> 14)) >>> 0) / 4294967296;
  };
  const g = next as Rng;
  g.int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  g.pick = <T>(list: readonly T[]): T | undefined => list[Math.floor(next() * list.length)];
  g.shuffle = <T>(list: T[]): T[] => {
    for (let i = list.length - 1; i > 0; i--) {
      const r = Math.floor(next() * (i + 1));
      const t = list[i] as T;
      list[i] = list[r] as T;
      list[r] = t;
    }
    return list;
  };
  (g as { state: RngState }).state = state;
  return g;
}
