// Generator draws and noise samples per second, and the size of the built page.
import { existsSync, statSync } from 'node:fs';
import { resolve } from 'node:path';
import { makeNoise, makeRng } from '../../page/world/index';
import { ROOT } from '../page-build';
import { fmt, rate } from '../measure';

export default {
  name: 'zufall',
  run() {
    const g = makeRng({ s: 1 });
    let sink = 0;
    console.log(`Generator: ${fmt(rate(() => (sink += g())))} Züge/s`);
    console.log(`Generator int(1, 6): ${fmt(rate(() => (sink += g.int(1, 6))))} Züge/s`);
    const n = makeNoise(7);
    console.log(`Rauschen (4 Oktaven): ${fmt(rate((i) => (sink += n(i * 0.013, i * 0.007))))} Proben/s`);
    console.log(`Rauschen (1 Oktave): ${fmt(rate((i) => (sink += n(i * 0.013, i * 0.007, 1))))} Proben/s`);
    const page = resolve(ROOT, 'build', 'spiel.html');
    console.log(existsSync(page) ? `Seite build/spiel.html: ${fmt(statSync(page).size)} Bytes` : 'Seite noch nicht gebaut');
    if (sink === -1) console.log('');
  },
};
