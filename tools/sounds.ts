// npm run sounds [-- --id ID[,ID…]] [--out DIR] [--rate HZ] [--instruments]
// Renders every variant of every effect (or the named ones) with renderSound in Node to
// 16-bit stereo WAV files ({id}-{variant}.wav) and prints render time, peak and length.
// --instruments renders the engine's instruments and ambience through the real mixing
// graph in headless Chromium (OfflineAudioContext) instead.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium } from '../e2e/launch';
import { flag, int, readArgs, refuse, someOf, text } from './args';
import { fmt } from './measure';
import './node-worker';
import { buildPage, ROOT } from './page-build';
import { peakDb, wav } from './wav';

// After node-worker: the sound's door carries the effect worker's script.
const { MAX_RATE, SOUND_IDS, SOUNDS, renderSound } = await import('../page/sound/index');

const TOOL = {
  cmd: 'npm run sounds',
  usage: '[--id ID[,ID…]] [--out VERZEICHNIS] [--rate HZ] [--instruments]',
  about: 'Rendert jede Variante jedes Effekts (oder der genannten) nach VERZEICHNIS/{id}-{variante}.wav\n' +
    '(16 Bit stereo) und druckt Renderzeit, Spitze und Länge.',
  options: {
    id: someOf('ID', 'nur diese Effekte, durch Kommas getrennt', SOUND_IDS),
    out: text('VERZEICHNIS', 'Zielverzeichnis; Vorgabe build/sounds'),
    rate: int('HZ', `Abtastrate 8000 bis ${MAX_RATE}; Vorgabe 44100`, { lo: 8000, hi: MAX_RATE, clamp: true }),
    instruments: flag('statt der Effekte alle Stimmen, Zupfinstrumente, Trommeln, Glocken, glide\n' +
      'und je 30 s Umgebung (Meer, Wald, Krieg, Kälte) über den echten Mischgraphen\n' +
      'in Chromium (OfflineAudioContext)'),
  },
};
const { values: o } = readArgs(TOOL);
if (o.instruments && o.id) refuse(TOOL, '--id und --instruments schließen einander aus');
const out = resolve(ROOT, o.out ?? 'build/sounds');
const rate = o.rate ?? 44100;
mkdirSync(out, { recursive: true });

if (!o.instruments) {
  for (const id of o.id ?? SOUND_IDS) {
    const sound = SOUNDS[id]!;
    for (let v = 0; v < sound.variants; v++) {
      const t = performance.now();
      const res = renderSound(id, v, rate)!;
      const ms = performance.now() - t;
      writeFileSync(resolve(out, `${id}-${v}.wav`), wav([res.L, res.R], res.sr));
      console.log(`${(id + '-' + v).padEnd(20)} ${fmt(ms, 1).padStart(7)} ms  Spitze ${peakDb([res.L, res.R]).padStart(8)}  ${fmt(res.L.length / res.sr, 2)} s`);
    }
  }
} else {
  writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
  // tsx names the functions it compiles through a helper that the page lacks.
  const page = await openChromium({ initScript: 'window.__name = (f) => f;' });
  try {
    const pieces = await page.evaluate(async (sr) => {
      const { SoundEngine, VOICES, PLUCKED, DRUMS } = window.SV.S;
      const SCALE = [0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24];
      const encode = (d: Float32Array): string => {
        const bytes = new Uint8Array(d.buffer, d.byteOffset, d.byteLength);
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(s);
      };
      const render = async (seconds: number, play: (s: InstanceType<typeof SoundEngine>, x: OfflineAudioContext) => void) => {
        const x = new OfflineAudioContext(2, Math.ceil(seconds * sr), sr);
        const s = new SoundEngine({ musik: 1, ereignis: 1, effekte: 1, umgebung: 1 }, { context: x });
        play(s, x);
        const t = performance.now();
        const b = await x.startRendering();
        return { L: encode(b.getChannelData(0)), R: encode(b.getChannelData(1)), ms: performance.now() - t };
      };
      const out: Record<string, { L: string; R: string; ms: number }> = {};
      for (const name of [...Object.keys(VOICES), ...Object.keys(PLUCKED), 'pulse']) {
        const low = name === 'bass' || name.startsWith('cello') ? 36 : 60;
        out[name] = await render(SCALE.length * 0.4 + 2, (s) => SCALE.forEach((d, i) => s.note(name, low + d, 0.05 + 0.4 * i, 0.35, 0.8)));
      }
      out.drums = await render(Object.keys(DRUMS).length * 1.2 + 2, (s) =>
        Object.keys(DRUMS).forEach((k, i) => [0, 0.25, 0.5, 0.62].forEach((dt, j) => s.hit(k, 0.05 + 1.2 * i + dt, j % 2 ? 0.6 : 1))),
      );
      out.bells = await render(SCALE.length * 0.5 + 4, (s) => SCALE.forEach((d, i) => s.bell(60 + d, 0.05 + 0.5 * i, 0.8)));
      out.glide = await render(3, (s) => {
        s.glide(0.05, 0.26, 1650, 950, 0.3);
        s.glide(0.5, 0.08, 3000, 2700, 0.3);
        s.glide(1, 1, 200, 800, 0.3);
      });
      const scenes: Record<string, [number, number, number, number]> = {
        sea: [1, 0, 0, 0], forest: [0, 1, 0, 0], war: [0, 0, 1, 0], cold: [0, 0, 0, 1],
      };
      for (const [scene, [sea, forest, war, cold]] of Object.entries(scenes)) {
        out['ambience-' + scene] = await render(30, (s, x) => {
          // The director's timer, three calls a second, as suspensions of the offline clock.
          for (let t = 0; t < 30; t += 1 / 3) {
            const at = Math.floor((t * sr) / 128) * (128 / sr);
            x.suspend(at).then(() => {
              s.ambient(sea, forest, war, cold);
              void x.resume();
            });
          }
        });
      }
      return out;
    }, rate);
    for (const [name, p] of Object.entries(pieces)) {
      const ch = [p.L, p.R].map((b64) => {
        const bytes = Buffer.from(b64, 'base64');
        return new Float32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength / 4);
      });
      writeFileSync(resolve(out, `instrument-${name}.wav`), wav(ch, rate));
      console.log(`${name.padEnd(20)} ${fmt(p.ms, 0).padStart(6)} ms  Spitze ${peakDb(ch).padStart(8)}  ${fmt(ch[0]!.length / rate, 1)} s`);
    }
  } finally {
    await page.close();
    await closeBrowsers();
  }
}
