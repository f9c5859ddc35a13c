// The ambience: sea and wind beds of looping brown noise that follow the view, and the
// gulls, birds and distant battle scattered over them. Decisions use unseeded chance.
import type { SoundEngine } from './engine';
import { BROWN_JOIN, brownFill } from './samples';

export interface Beds {
  sea: GainNode;
  seaLp: BiquadFilterNode;
  wind: GainNode;
}

const BROWN_SECONDS = 6;

function startBeds(s: SoundEngine): Beds {
  const x = s.x;
  const brown = s.buf('brown', BROWN_SECONDS, brownFill(Math.random));
  const bed = (type: BiquadFilterType, freq: number, q: number): [GainNode, BiquadFilterNode] => {
    const src = x.createBufferSource();
    src.buffer = brown;
    src.loop = true;
    src.loopEnd = BROWN_SECONDS - BROWN_JOIN / x.sampleRate;
    const filter = x.createBiquadFilter();
    filter.type = type;
    filter.frequency.value = freq;
    filter.Q.value = q;
    const g = x.createGain();
    g.gain.value = 0;
    src.connect(filter).connect(g).connect(s.amb);
    src.start(x.currentTime, 4 * Math.random());
    return [g, filter];
  };
  const [sea, seaLp] = bed('lowpass', 620, 0.4);
  const [wind] = bed('bandpass', 480, 1.4);
  return { sea, seaLp, wind };
}

const spread = (a: number): number => (2 * Math.random() - 1) * a;
const between = (a: number, b: number): number => a + Math.random() * (b - a);

/** Follows the view's sea, forest, war and cold (each 0…1); called a few times a second. */
export function ambient(s: SoundEngine, sea: number, forest: number, war: number, cold: number): void {
  const beds = (s.beds ??= startBeds(s));
  const a = s.x.currentTime;
  const swell = 0.62 + 0.38 * Math.sin(0.72 * a) * Math.sin(0.31 * a + 1);
  beds.sea.gain.setTargetAtTime(0.34 * sea * swell, a, 0.7);
  beds.seaLp.frequency.setTargetAtTime(420 + 420 * swell, a, 0.7);
  beds.wind.gain.setTargetAtTime((0.04 + 0.13 * cold) * (0.6 + 0.4 * Math.sin(0.23 * a)), a, 1);
  if (!(s.vol.umgebung > 0)) return;
  const route = { dst: s.amb, rev: s.revF, wet: 0.5 };
  if (sea > 0.25 && Math.random() < 0.035) {
    const pan = spread(0.7);
    const cries = 2 + Math.floor(Math.random() * 3);
    for (let i = 0; i < cries; i++) s.glide(a + 0.34 * i, 0.26, between(1500, 1750), 950, 0.035 * sea, { ...route, pan });
  }
  if (forest > 0.12 && war < 0.5 && Math.random() < 0.07 * Math.min(1, 2 * forest)) {
    const pan = spread(0.8);
    const base = between(2400, 3900);
    const chirps = 2 + Math.floor(Math.random() * 4);
    for (let i = 0; i < chirps; i++) {
      s.glide(a + 0.13 * i, 0.08, base * between(1, 1.18), base * between(0.85, 1.25), 0.022, { ...route, pan });
    }
  }
  if (war > 0.5 && Math.random() < 0.03) {
    s.sfx(Math.random() < 0.5 ? 'a_artillery' : 'a_continental', { v: 0.13 * s.vol.umgebung, rate: 0.72, pan: spread(0.8) });
  }
}
