// The five political paths and the synergy each path's founding fathers bring, which
// depends on the length of the game.
import { deepFreeze } from './freeze';

export type PathId = 'trade' | 'explore' | 'military' | 'politics' | 'religion';
export type LengthWord = 'kurz' | 'mittel' | 'lang';

export interface Path {
  readonly id: PathId;
  readonly n: string;
  readonly syn: string;
  readonly c: string;
}

export const PATHS: readonly Path[] = deepFreeze([
  { id: 'trade', n: 'Handel', syn: 'bessere Verkaufspreise und 10 % billigere Söldner', c: '#b98a2d' },
  { id: 'explore', n: 'Entdeckung', syn: 'mehr Ertrag auf den Feldern', c: '#3f7f86' },
  { id: 'military', n: 'Militär', syn: 'Kampfbonus', c: '#9c3b31' },
  { id: 'politics', n: 'Politik', syn: 'mehr Freiheitsglocken', c: '#4d5f9c' },
  { id: 'religion', n: 'Religion', syn: 'mehr Kreuze', c: '#7d5795' },
] satisfies Path[]);

// Percent per elected father of the path, by game length.
export const SYN_LEN: Readonly<Record<LengthWord, Readonly<Record<PathId, number>>>> = deepFreeze({
  kurz: { trade: 15, explore: 3, military: 6.5, politics: 0.6, religion: 32 },
  mittel: { trade: 14, explore: 3, military: 9, politics: 2, religion: 18 },
  lang: { trade: 9, explore: 4, military: 11, politics: 2, religion: 12 },
});

export const SYN = SYN_LEN.lang;

// Percent by which each father of the trade path lowers the price of mercenaries.
export const MERC_TRADE = 10;

function lengthWord(pace: number): LengthWord {
  return pace < 0.6 ? 'kurz' : pace < 1 ? 'mittel' : 'lang';
}

export function synVal(path: PathId, pace: number): number {
  return SYN_LEN[lengthWord(pace)][path];
}

// German decimal comma, as everywhere the player reads a number.
export function synText(path: Path, pace = 1): string {
  const value = String(synVal(path.id, pace)).replace('.', ',');
  return `je Gründervater dieses Wegs ${value} % ${path.syn}`;
}
