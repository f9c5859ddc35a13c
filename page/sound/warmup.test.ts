import { describe, expect, test } from 'vitest';
import { playBar } from './arrange';
import { stingKey, stinger } from './composer';
import { SoundEngine } from './engine';
import { PIECE_IDS, PIECES } from './pieces';
import { STINGERS } from './stingers';
import { fakeContext } from './testaudio';
import { pieceBuffers, pieceReady, stingerBuffers, warmStep } from './warmup';

const engine = () => new SoundEngine({ musik: 1, ereignis: 1, effekte: 1, umgebung: 1 }, { context: fakeContext(4000) });

describe('warming the instrument buffers', () => {
  test.each(PIECE_IDS)('%s: once its buffers are made, its bars and the stingers over it make none', (id) => {
    const s = engine();
    s.mood = id;
    while (warmStep(s));
    expect(pieceReady(s, id)).toBe(true);
    const made = s.bufs.size;
    for (const i of [0.2, 0.5, 0.9, 1]) {
      for (let n = 0; n < 64; n++) playBar(s, PIECES[id]!, n, 0, i, null);
    }
    for (const sid of Object.keys(STINGERS)) stinger(s, sid, 0);
    expect([...s.bufs.keys()].slice(made)).toEqual([]);
    expect(s.bufs.size).toBe(made);
  });

  test('one buffer a step, the wanted piece before the playing one, then the stingers in its key', () => {
    const s = engine();
    s.mood = 'hof';
    s.want = 'reich';
    const reich = pieceBuffers('reich').map(([name]) => name);
    const before = s.bufs.size;
    warmStep(s);
    expect(s.bufs.size).toBe(before + 1);
    for (let i = 1; i < reich.length; i++) warmStep(s);
    expect(pieceReady(s, 'reich')).toBe(true);
    expect(pieceReady(s, 'hof')).toBe(false);
    while (warmStep(s));
    expect(stingerBuffers(stingKey(s)).every(([name]) => s.bufs.has(name))).toBe(true);
    expect(warmStep(s)).toBe(false);
  });
});
