// Over many generated colonies: a colony's turn never leaves a store below zero, and
// every colonist ends it idle, on a tile it may work, or in a building that stands.
import { describe, expect, test } from 'vitest';
import { BUILDINGS, JOBS, NG, TRAIN, type ProfId } from '../rules/index';
import { DIRS, H, W, inb, makeRng } from '../world/index';
import { colonyTurn } from './colonyturn';
import { canFound, foundColony } from './founding';
import { autoAssign } from './governor';
import { newGame } from './newgame';
import { G } from './state';
import { addUnit } from './units';
import { tileFree } from './workplaces';
import type { Colony } from './types';

const PROFS: ProfId[] = ['free', 'free', 'servant', 'criminal', 'convert', ...(Object.keys(TRAIN) as ProfId[])];

function placeProblem(c: Colony): string | null {
  const tiles = new Set<number>();
  for (const [k, p] of c.p.entries()) {
    if (p.job === null) {
      if (p.tile !== null) return `${c.name} #${k}: a tile without a job`;
      continue;
    }
    const J = JOBS[p.job];
    if (!J) return `${c.name} #${k}: job ${p.job}`;
    if (J.raw !== undefined) {
      const d = p.tile === null ? undefined : DIRS[p.tile];
      if (!d || !inb(c.x + d[0], c.y + d[1])) return `${c.name} #${k}: field job without a tile`;
      if (tiles.has(p.tile!) || !tileFree(c, p.tile!, p)) return `${c.name} #${k}: tile ${p.tile} not free`;
      tiles.add(p.tile!);
    } else if (p.tile !== null || !((c.b[J.b!] ?? 0) > 0)) return `${c.name} #${k}: ${J.id} without its building`;
  }
  return null;
}

function generated(seed: number): Colony[] {
  newGame({ seed });
  const rnd = makeRng({ s: seed * 7919 });
  const made: Colony[] = [];
  for (let tries = 0; tries < 4000 && made.length < 24; tries++) {
    const x = rnd.int(0, W - 1);
    const y = rnd.int(0, H - 1);
    if (!canFound(x, y, 0)) continue;
    const n = rnd.int(0, 3);
    const c = foundColony(addUnit(n, 'colonist', x, y, { prof: rnd.pick(PROFS)! }));
    if (!c) continue;
    const size = rnd.int(0, 24);
    for (let k = 0; k < size; k++) c.p.push({ prof: rnd.pick(PROFS)!, job: null, tile: null });
    for (let g = 0; g < NG; g++) c.s[g] = rnd() < 0.5 ? 0 : rnd() * 250;
    for (const b of BUILDINGS) if (rnd() < 0.4) c.b[b.id] = rnd.int(1, b.lv.length);
    c.q = rnd() < 0.7 ? [rnd.pick(['docks', 'school', 'fort', 'wagon', 'artillery', 'press', 'store'])!] : [];
    c.lib = rnd() * 400;
    c.auto = rnd() < 0.8 ? 1 : 0;
    c.sellOn = rnd() < 0.3 ? { 5: 1, 19: 1 } : {};
    autoAssign(c);
    made.push(c);
  }
  return made;
}

describe('colony turns over generated colonies', () => {
  test.each([3, 17, 101, 2024, 77777])('seed %i', (seed) => {
    const cols = generated(seed);
    expect(cols.length).toBeGreaterThan(10);
    for (let turn = 0; turn < 8; turn++) {
      for (const c of [...G.colonies]) {
        colonyTurn(c);
        expect(c.s.length).toBe(NG);
        const negative = c.s.findIndex((v) => !(v >= 0));
        expect(negative, `${c.name}: store ${negative} = ${c.s[negative]}`).toBe(-1);
        expect(placeProblem(c)).toBeNull();
        expect(c.lib).toBeGreaterThanOrEqual(0);
        expect(c.ham).toBeGreaterThanOrEqual(0);
      }
      G.turn++;
    }
  });
});
