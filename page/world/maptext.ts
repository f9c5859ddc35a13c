// The map as text, one character per tile, for the command-line tools that show a
// world or a game; its legend and a few figures. Pure: no DOM, no clock.
import { FOREST, RES, TERRAIN, type ResKey } from '../rules/index';
import type { MapRecord } from './map';

/** Open land by climate type; forest is the same letter upper case. */
const OPEN = 'twepgsmu';
const WATER = ['', '~', '=', '-'];
const MOUNTAIN = '^';
const HILL = 'n';
const ARCTIC = '#';
const RIVER = '%';
const RESOURCE = '$';
const RUIN = '?';

/** Extra marks by tile index (villages, units, colonies), drawn over everything else. */
export type MapMarks = Readonly<Record<number, string>>;

/** With `bare`, only terrain and water: no rivers, resources, ruins or starts. */
export interface MapTextOptions {
  bare?: boolean;
}

function tileChar(map: MapRecord, i: number, marks: MapMarks | undefined, bare: boolean): string {
  const mark = marks?.[i];
  if (mark) return mark;
  const start = bare ? -1 : map.starts.findIndex((s) => s.y * map.W + s.x === i);
  if (start >= 0) return String(start + 1);
  if (map.w[i]) return (map.res[i] && !bare ? RESOURCE : WATER[map.w[i]!]) ?? '?';
  if (!bare && map.ruin[i]) return RUIN;
  if (!bare && map.res[i]) return RESOURCE;
  if (!bare && map.riv[i]) return RIVER;
  if (map.t[i] === 8) return ARCTIC;
  if (map.k[i] === 2) return MOUNTAIN;
  if (map.k[i] === 1) return HILL;
  const c = OPEN[map.t[i]!] ?? '?';
  return map.f[i] ? c.toUpperCase() : c;
}

/** One line per row, north first. */
export function mapText(map: MapRecord, marks?: MapMarks, options: MapTextOptions = {}): string {
  const rows: string[] = [];
  for (let y = 0; y < map.H; y++) {
    let row = '';
    for (let x = 0; x < map.W; x++) row += tileChar(map, y * map.W + x, marks, options.bare ?? false);
    rows.push(row);
  }
  return rows.join('\n');
}

/** Character and meaning of every symbol mapText draws (besides the caller's marks). */
export function mapLegend(): [string, string][] {
  const out: [string, string][] = [
    [WATER[1]!, 'Meer'],
    [WATER[2]!, 'Seeweg nach Europa'],
    [WATER[3]!, 'See'],
    [ARCTIC, 'Arktis'],
    [MOUNTAIN, 'Gebirge'],
    [HILL, 'Hügel'],
  ];
  for (let t = 0; t < OPEN.length; t++) {
    out.push([OPEN[t]!, TERRAIN[t]!.n], [OPEN[t]!.toUpperCase(), FOREST[t]!.n]);
  }
  out.push([RIVER, 'Fluss'], [RESOURCE, 'Ressource'], [RUIN, 'Ruine'], ['1-4', 'Startplätze, Nord nach Süd']);
  return out;
}

export interface MapFigures {
  land: number;
  lakes: number;
  hills: number;
  mountains: number;
  forest: number;
  /** Tiles with a river, and rivers (counted by their springs: river tiles nothing flows into). */
  riverTiles: number;
  rivers: number;
  ruins: number;
  /** Resources by key, in table order. */
  res: Partial<Record<ResKey, number>>;
}

export function mapFigures(map: MapRecord): MapFigures {
  const n = map.W * map.H;
  const inflow = new Uint8Array(n);
  // River direction 1 north, 2 east, 3 south, 4 west as an index offset.
  const flow = [0, -map.W, 1, map.W, -1];
  const fig: MapFigures = { land: 0, lakes: 0, hills: 0, mountains: 0, forest: 0, riverTiles: 0, rivers: 0, ruins: 0, res: {} };
  for (let i = 0; i < n; i++) if (map.riv[i]) inflow[i + flow[map.riv[i]!]!] = 1;
  const count: Record<string, number> = {};
  for (let i = 0; i < n; i++) {
    if (!map.w[i]) fig.land++;
    if (map.w[i] === 3) fig.lakes++;
    if (map.k[i] === 1) fig.hills++;
    if (map.k[i] === 2) fig.mountains++;
    fig.forest += map.f[i]!;
    if (map.riv[i]) {
      fig.riverTiles++;
      if (!inflow[i]) fig.rivers++;
    }
    const r = map.res[i];
    if (r) count[r] = (count[r] ?? 0) + 1;
  }
  fig.ruins = Object.keys(map.ruin).length;
  for (const key of Object.keys(RES) as ResKey[]) if (count[key]) fig.res[key] = count[key];
  return fig;
}
