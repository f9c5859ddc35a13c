// npm run shot -- [--seed N] [--zoom Z] [--x X --y Y] [--2d] [--scene units | --save FILE] …
// Builds the page, opens it in headless Chromium at 1440 × 900, makes the game of the seed
// (or loads a saved game, or builds the hand-made scene), waits until every visible chunk
// is rendered, every glide has ended and the fog is drawn, and writes PNGs to build/.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { closeBrowsers, openChromium, type OpenPage } from '../e2e/launch';
import { sleep } from '../e2e/newgame';
import { flag, int, oneOf, readArgs, real, refuse, text } from './args';
import { buildPage, ROOT } from './page-build';
import { pageScript, runInPage } from './page-script';
import type { Spot } from './shot-scene';

const OPTIONS = {
  seed: int('N', 'Startwert des neuen Spiels; Vorgabe 1', { lo: -(2 ** 31), hi: 2 ** 31 - 1 }),
  zoom: real('Z', 'Pixel je Feld (14 bis 210); Vorgabe 104', { lo: 14, hi: 210 }, ['z']),
  x: real('X', 'Feld in der Bildmitte links der Seitenleiste, waagrecht', { lo: -10, hi: 70 }),
  y: real('Y', 'dasselbe senkrecht', { lo: -10, hi: 82 }),
  '2d': flag('ohne WebGL2: der 2D-Weg statt des GPU-Geländes'),
  gl: flag('GPU-Gelände auch ohne schnelle GPU (ohne Angabe wählt die Geschwindigkeitsprobe)'),
  type: oneOf('T', 'Landform des neuen Spiels; Vorgabe continent', ['continent', 'two', 'fjord', 'islands']),
  grid: flag('Feldgitter zeichnen'),
  reveal: flag('die ganze Karte als erkundet zeigen (ohne Nebel)'),
  scene: oneOf('S', 'units: die gebaute Szene mit allen Einheiten, Kolonien, Dörfern und\n' +
    'Pionieren, mehrere Bilder und die Minikarte; schreibt auch build/szene-einheiten.json', ['units']),
  save: text('DATEI', 'einen gespeicherten Spielstand (JSON) laden statt ein Spiel zu erzeugen'),
  select: int('ID', 'die Einheit mit dieser Nummer auswählen (Ring; die Kamera folgt ohne --x/--y)', { lo: 0, hi: 1e9 }),
  minimap: flag('dazu die Minikarte, dreifach vergrößert'),
  out: text('DATEI', 'Name des Bildes in build/ (ohne --scene)'),
};

const TOOL = {
  cmd: 'npm run shot',
  usage: '[--seed N | --save DATEI | --scene units] [--zoom Z] [--x X --y Y] [--2d] [--select ID] …',
  about: 'Bildschirmfoto der Karte bei 1440 × 900 nach build/ (Standard: Seed 1, Zoom 104, Kamera\n' +
    'auf dem ersten Startplatz, Geländeweg nach der Geschwindigkeitsprobe). Gewartet wird, bis\n' +
    'alle sichtbaren Chunks fertig, alle Gleitbewegungen vorbei und der Nebel gezeichnet ist.',
  options: OPTIONS,
};

const { values: o } = readArgs(TOOL);
if (o.scene && o.save) refuse(TOOL, '--scene und --save schließen einander aus');
if (o['2d'] && o.gl) refuse(TOOL, '--2d und --gl schließen einander aus');
if ((o.x === undefined) !== (o.y === undefined)) refuse(TOOL, '--x und --y gehören zusammen');
const flat = !!o['2d'];
const path = flat ? '2d' : o.gl ? 'gl' : 'auto';
const saved = o.save === undefined ? null : readFileSync(resolve(o.save), 'utf8');

/** Until the visible chunks are rendered, the glides have ended and the fog is drawn. */
async function settle(page: OpenPage): Promise<void> {
  for (let i = 0; i < 400; i++) {
    const busy = await page.evaluate(() => {
      const { R } = window.SV;
      return R.missingChunks() > 0 || R.view.moves.size > 0 || R.fogPending();
    });
    if (!busy) break;
    await sleep(50);
  }
  await sleep(120);
}

/** Places the camera: the tile at (x, y) in the middle of the map left of the side panel. */
async function look(page: OpenPage, spot: { x?: number; y?: number; z: number; sel?: number }): Promise<{ gpu: boolean; level: number }> {
  return page.evaluate((s) => {
    const { C, R } = window.SV;
    R.cam.z = s.z;
    const u = s.sel === undefined ? null : C.G.units[String(s.sel)] ?? null;
    R.view.sel = u;
    const at = s.x !== undefined && s.y !== undefined ? { x: s.x, y: s.y } : u ? { x: u.x, y: u.y } : null;
    const start = C.G.nations[C.G.human]?.start ?? C.G.map.starts[0]!;
    R.center(at ? at.x : start.x - 8, at ? at.y : start.y, true);
    return { gpu: R.gpuPath(), level: R.chunkLevel() };
  }, spot);
}

async function minimapPng(page: OpenPage, file: string): Promise<void> {
  const url = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 240;
    c.height = 288;
    window.SV.R.minimap(c);
    const big = document.createElement('canvas');
    big.width = 720;
    big.height = 864;
    const g = big.getContext('2d')!;
    g.imageSmoothingEnabled = false;
    g.drawImage(c, 0, 0, 720, 864);
    return big.toDataURL('image/png');
  });
  writeFileSync(file, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  console.log(`${file} (Minikarte × 3)`);
}

async function shoot(page: OpenPage, spot: { x?: number; y?: number; z: number; sel?: number }, file: string): Promise<void> {
  const info = await look(page, spot);
  await settle(page);
  await page.screenshot(file);
  console.log(`${file} (${info.gpu ? 'GPU' : '2D'}, Stufe ${info.level})`);
}

mkdirSync(resolve(ROOT, 'build'), { recursive: true });
writeFileSync(resolve(ROOT, 'build', 'spiel.html'), await buildPage({ minify: true }));
const page = await openChromium({ noWebGL2: flat, width: 1440, height: 900 });
try {
  let spots: Spot[] = [];
  if (o.scene) {
    spots = await runInPage<Spot[]>(page, await pageScript('shot-scene.ts', '__scene'), `__scene.buildScene(${o.seed ?? 1})`);
    const json = await page.evaluate(() => window.SV.C.serializeGame(window.SV.C.G));
    writeFileSync(resolve(ROOT, 'build', 'szene-einheiten.json'), json);
  } else {
    const ok = await page.evaluate(
      ({ saved, seed, type }) => {
        const { C } = window.SV;
        if (saved === null) return !!C.newGame({ seed, type: type as 'continent' });
        const g: unknown = JSON.parse(saved);
        return !!C.bind(g);
      },
      { saved, seed: o.seed ?? 1, type: o.type ?? 'continent' },
    );
    if (!ok) refuse(TOOL, `${o.save}: das ist kein Spielstand`);
  }
  await page.evaluate(({ grid, reveal, shaded }) => {
    const { C, R } = window.SV;
    if (reveal) C.G.nations[C.G.human]!.seen.fill(1);
    R.gpuTrial.off = shaded;
    R.prepare();
    // The map alone: the interface's windows and panels would cover it.
    const map = document.getElementById('map');
    for (const el of document.body.querySelectorAll<HTMLElement>('*')) el.style.visibility = el === map ? 'visible' : 'hidden';
    R.view.grid = grid;
    R.view.moves.clear();
    R.view.hidden.clear();
  }, { grid: !!o.grid, reveal: !!o.reveal, shaded: !!o.gl });
  const build = (name: string): string => resolve(ROOT, 'build', name);
  if (o.scene) {
    for (const s of spots) await shoot(page, { ...s, z: o.zoom ?? s.z }, build(`szene-${s.name}-${path}.png`));
    await minimapPng(page, build(`szene-minikarte.png`));
  } else {
    const tag = o.save ? 'stand' : `${o.seed ?? 1}-${o.type ?? 'continent'}`;
    const where = o.x !== undefined ? `-${o.x}-${o.y}` : o.select !== undefined ? `-e${o.select}` : '';
    const file = build(o.out ?? `shot-${tag}-z${o.zoom ?? 104}-${path}${where}.png`);
    await shoot(page, { x: o.x, y: o.y, z: o.zoom ?? 104, sel: o.select }, file);
    if (o.minimap) await minimapPng(page, file.replace(/\.png$/, '-minikarte.png'));
  }
  if (page.errors.length) console.log('Fehler der Seite:\n' + page.errors.join('\n'));
} finally {
  await page.close();
  await closeBrowsers();
}
