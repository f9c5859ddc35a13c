// Small predicates for checking a record read from storage or a file: whole numbers in
// a range, finite numbers, optional fields, lists of a length. Pure, never throwing.
import { PROF, type ProfId } from '../rules/index';
import { inb } from '../world/index';

export type Rec = Record<string, unknown>;

export const isRec = (v: unknown): v is Rec => typeof v === 'object' && v !== null && !Array.isArray(v);
export const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
export const isInt = (v: unknown): v is number => Number.isInteger(v);
export const isStr = (v: unknown): v is string => typeof v === 'string';

/** A whole number lo … hi. */
export const intIn = (v: unknown, lo: number, hi: number): v is number => isInt(v) && v >= lo && v <= hi;

/** A finite number of at least lo. */
export const numFrom = (v: unknown, lo: number): v is number => isNum(v) && v >= lo;

export const numList = (v: unknown, n: number): v is number[] => Array.isArray(v) && v.length === n && v.every(isNum);

export const intList = (v: unknown, n: number, lo: number, hi: number): v is number[] =>
  Array.isArray(v) && v.length === n && v.every((x) => intIn(x, lo, hi));

/** Absent, or present and sound. A stored null counts as absent only where `nullOk`. */
export function opt(r: Rec, key: string, sound: (v: unknown) => boolean, nullOk = false): boolean {
  if (!Object.hasOwn(r, key)) return true;
  const v = r[key];
  return (nullOk && v === null) || sound(v);
}

/** Every key's value is a finite number (a record by goods index, by building id, …). */
export function numRecord(v: unknown): boolean {
  return isRec(v) && Object.values(v).every(isNum);
}

export const isPoint = (v: unknown): boolean => isRec(v) && isInt(v.x) && isInt(v.y) && inb(v.x, v.y);

export const isProf = (v: unknown): v is ProfId => isStr(v) && Object.hasOwn(PROF, v);

/** A nation number: the four nations, the eight tribes, the four crowns. */
export const isNation = (v: unknown): v is number => intIn(v, 0, 15);

/**
 * Whether every number anywhere in v is finite. JSON reads "1e999" as Infinity, and
 * one such value spreads NaN through every sum it enters.
 */
export function allFinite(v: unknown, depth = 0): boolean {
  if (typeof v === 'number') return Number.isFinite(v);
  if (typeof v !== 'object' || v === null) return true;
  if (depth > 12) return false;
  if (Array.isArray(v)) {
    for (const x of v) if (!allFinite(x, depth + 1)) return false;
    return true;
  }
  for (const x of Object.values(v)) if (!allFinite(x, depth + 1)) return false;
  return true;
}
