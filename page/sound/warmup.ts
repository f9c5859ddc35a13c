// Makes the instrument buffers (plucked strings, drums, bells) that the piece at hand and
// the stingers over it will need, one at a time between the clock's ticks, so that no
// tick stalls computing a string it is about to play.
import { playBar, type Band } from './arrange';
import { stingKey, stingNotes } from './composer';
import type { SoundEngine } from './engine';
import { bellBuffer, drumBuffer, string } from './instruments';
import { PIECES } from './pieces';
import { STINGERS } from './stingers';
import { PLUCKED, VOICES } from './voices';

/** Buffer names as the engine caches them, with how to make each. */
type Need = readonly [name: string, make: (s: SoundEngine) => unknown];

/** Writes down the buffers a band's notes draw on, playing nothing. */
function lister(): { band: Band; needs: Map<string, Need> } {
  const needs = new Map<string, Need>();
  const band: Band = {
    part: null,
    // Always the grace note, so its pitch is listed too; no jitter.
    rnd: () => 0,
    note: (ins, m) => {
      const kind = PLUCKED[ins]?.[0];
      if (kind) needs.set(kind + m, [kind + m, (s) => string(s, kind, m)]);
      else band.tone(ins, m, 0, 0, 0);
    },
    // Breathy voices share one noise buffer.
    tone: (kind) => {
      if (VOICES[kind]?.breath) needs.set('noise', ['noise', (s) => s.noise()]);
    },
    hit: (kind) => void needs.set('drum' + kind, ['drum' + kind, (s) => drumBuffer(s, kind)]),
    bell: (m) => void needs.set('bell' + m, ['bell' + m, (s) => bellBuffer(s, m)]),
  };
  return { band, needs };
}

const pieceNeeds = new Map<string, Need[]>();

/** Every buffer the bars of a piece use, over two whole passes of its form at full intensity. */
export function pieceBuffers(id: string): readonly Need[] {
  let list = pieceNeeds.get(id);
  if (!list) {
    const p = PIECES[id];
    const { band, needs } = lister();
    if (p) for (let n = 0; n < 64; n++) playBar(band, p, n, 0, 1, null);
    list = [...needs.values()];
    pieceNeeds.set(id, list);
  }
  return list;
}

const stingerNeeds = new Map<number, Need[]>();

/** Every buffer the stingers use on key k. */
export function stingerBuffers(k: number): readonly Need[] {
  let list = stingerNeeds.get(k);
  if (!list) {
    const { band, needs } = lister();
    for (const st of Object.values(STINGERS)) stingNotes(band, st, k, 0, {});
    list = [...needs.values()];
    stingerNeeds.set(k, list);
  }
  return list;
}

/**
 * Makes the next missing buffer: first those of the piece wanted or playing, then the
 * stingers' in its key. Whether anything was left to make.
 */
export function warmStep(s: SoundEngine): boolean {
  const id = s.want ?? s.mood;
  const lists = [id ? pieceBuffers(id) : [], stingerBuffers(stingKey(s))];
  for (const list of lists) {
    for (const [name, make] of list) {
      if (s.bufs.has(name)) continue;
      make(s);
      return true;
    }
  }
  return false;
}

/** Whether every buffer of the piece is made. */
export function pieceReady(s: SoundEngine, id: string): boolean {
  return pieceBuffers(id).every(([name]) => s.bufs.has(name));
}
