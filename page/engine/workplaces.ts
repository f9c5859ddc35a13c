// Where a colony's people can work: the surrounding tiles that are free to work, the
// places in each building, and what one worker makes and uses in a building.
import { BI, JI, JOBS, UNITS, type BuildingId, type ProfId } from '../rules/index';
import { DIRS, idx, inb } from '../world/index';
import { has } from './queries';
import { hostile } from './relations';
import { colAt, unitsAt, vilAt } from './state';
import type { Colonist, Colony } from './types';

export interface WorkTile {
  /** Direction index into DIRS. */
  k: number;
  x: number;
  y: number;
}

const TEACHER = JI.teacher;
const STATESMAN = JI.statesman;
const PREACHER = JI.preacher;

/** The colony's surrounding tiles that lie on the map, in DIRS order. */
export function tilesOf(c: Colony): WorkTile[] {
  const out: WorkTile[] = [];
  for (let k = 0; k < DIRS.length; k++) {
    const [dx, dy] = DIRS[k]!;
    if (inb(c.x + dx, c.y + dy)) out.push({ k, x: c.x + dx, y: c.y + dy });
  }
  return out;
}

/**
 * Whether the tile in direction k may be worked by the colony: no settlement on it, no
 * hostile troops standing there, and nobody else working it — colonies two tiles apart
 * share the tiles between them, so every colony beside the tile is asked.
 */
export function tileFree(c: Colony, k: number, who?: Colonist | null): boolean {
  const d = DIRS[k];
  if (!d) return false;
  const x = c.x + d[0];
  const y = c.y + d[1];
  if (!inb(x, y)) return false;
  const i = idx(x, y);
  if (vilAt(i) || colAt(i)) return false;
  const first = unitsAt(x, y)[0];
  if (first && UNITS[first.t]?.mil && hostile(first.n, c.n)) return false;
  for (let yy = y - 1; yy <= y + 1; yy++) {
    for (let xx = x - 1; xx <= x + 1; xx++) {
      const other = inb(xx, yy) ? colAt(idx(xx, yy)) : null;
      if (!other) continue;
      for (const p of other.p) {
        if (p === who || p.tile === null) continue;
        const o = DIRS[p.tile];
        if (o && other.x + o[0] === x && other.y + o[1] === y) return false;
      }
    }
  }
  return true;
}

/** Worker places in the built level of a family; 0 when it is not built. */
export function slotsOf(c: Colony, family: BuildingId): number {
  const level = c.b[family] ?? 0;
  return level > 0 ? BI[family]?.lv[level - 1]?.slots ?? 0 : 0;
}

/**
 * What one worker of a profession makes (out) and uses (in) per turn in the building
 * of a job, with the colony's bonus. Input grows with output, so an expert doubles both.
 */
export function indoorOut(c: Colony, job: number, prof: ProfId, bonus: number): { out: number; in: number } {
  const J = JOBS[job];
  const family = J?.b;
  const level = family ? c.b[family] ?? 0 : 0;
  const L = family && level > 0 ? BI[family]?.lv[level - 1] : undefined;
  if (!J || !L || job === TEACHER) return { out: 0, in: 0 };
  let out = L.out ?? 0;
  let inn = L.in ?? 0;
  if (prof === 'criminal' || prof === 'convert') {
    out = Math.max(1, Math.round(out / 3));
    inn = Math.max(inn > 0 ? 1 : 0, Math.round(inn / 3));
  } else if (prof === 'servant') {
    out = Math.max(1, Math.round((out * 2) / 3));
    inn = Math.round((inn * 2) / 3);
  }
  const ratio = out > 0 ? inn / out : 0;
  out = Math.max(0, out + bonus);
  if (prof === J.id) out *= 2;
  if (job === STATESMAN && has(c.n, 'brennemore')) out *= 1.1;
  if (job === PREACHER && has(c.n, 'lamberdeen')) out *= 1.5;
  return { out, in: out * ratio };
}
