// Faults that any of the goods-to-fathers tables can have: a wrong count, a doubled key,
// a reference to something that does not exist, or a table a rule could overwrite.
import { describe, expect, test } from 'vitest';
import { BI, BUILDINGS, MANUFACTURES, START_BUILDINGS } from './buildings';
import { FATHERS, FI } from './fathers';
import { GI, GOODS, NG, NON_GOODS } from './goods';
import { NATIONS } from './nations';
import { PATHS, SYN_LEN } from './paths';
import { JI, JOBS, PROF, SKILL_LEVEL, TRAIN, UNSKILLED } from './professions';
import { TRIBE_GOALS, TRIBES, VILLAGE_NAME } from './tribes';
import { UNIT_KEYS, UNITS } from './units';

const has = (record: object, key: string): boolean => Object.prototype.hasOwnProperty.call(record, key);

describe('counts', () => {
  test.each([
    ['GOODS', GOODS.length, 21],
    ['NG', NG, 21],
    ['JOBS', JOBS.length, 24],
    ['PROF', Object.keys(PROF).length, 8 + 23],
    ['TRAIN', Object.keys(TRAIN).length, 20],
    ['BUILDINGS', BUILDINGS.length, 20],
    ['manufacturing families', MANUFACTURES.length, 7],
    ['UNITS', UNIT_KEYS.length, 23],
    ['NATIONS', NATIONS.length, 4],
    ['TRIBES', TRIBES.length, 8],
    ['TRIBE_GOALS', Object.keys(TRIBE_GOALS).length, 6],
    ['VILLAGE_NAME', VILLAGE_NAME.length, 4],
    ['PATHS', PATHS.length, 5],
    ['FATHERS', FATHERS.length, 25],
    ...NATIONS.map((n) => [`colony names of ${n.id}`, n.col.length, 16] as [string, number, number]),
  ])('%s has %i entries', (_name, count, expected) => expect(count).toBe(expected));
});

describe('keys are unique', () => {
  test.each([
    ['goods ids', GOODS.map((g) => g.id)],
    ['goods names', GOODS.map((g) => g.n)],
    ['job ids', JOBS.map((j) => j.id)],
    ['profession names', Object.values(PROF)],
    ['building family ids', BUILDINGS.map((b) => b.id)],
    ['building level names', BUILDINGS.flatMap((b) => b.lv.slice(1).map((l) => l.n))],
    ['unit names', UNIT_KEYS.map((k) => UNITS[k].n)],
    ['nation ids', NATIONS.map((n) => n.id)],
    ['colony names of all nations', NATIONS.flatMap((n) => n.col)],
    ['tribe names', TRIBES.map((t) => t.n)],
    ['path ids', PATHS.map((p) => p.id)],
    ['father ids', FATHERS.map((f) => f.id)],
    ['father names', FATHERS.map((f) => f.n)],
  ])('%s', (_name, keys) => expect(new Set(keys).size).toBe(keys.length));
});

describe('lookups lead back to their entry', () => {
  test.each([
    ['GI', GOODS.map((g, i) => GI[g.id] === i)],
    ['JI', JOBS.map((j, i) => JI[j.id] === i)],
    ['BI', BUILDINGS.map((b) => BI[b.id] === b)],
    ['FI', FATHERS.map((f, i) => FI[f.id] === i)],
  ])('%s', (_name, hits) => expect(hits.every(Boolean)).toBe(true));
});

describe('every reference resolves', () => {
  const goodsOrOutputs = new Set<string>([...GOODS.map((g) => g.id), ...NON_GOODS]);
  test.each([
    ['job inputs are goods', JOBS.flatMap((j) => j.from ?? []).filter((g) => !has(GI, g))],
    ['job outputs are goods or work outputs', JOBS.filter((j) => !goodsOrOutputs.has(j.out)).map((j) => j.id)],
    ['job buildings are families', JOBS.filter((j) => j.b !== undefined && !has(BI, j.b)).map((j) => j.id)],
    ['job buildings have worker places', JOBS.filter((j) => j.b && !BI[j.b].lv.every((l) => (l.slots ?? 0) > 0))
      .map((j) => j.id)],
    ['profession ids are base professions or jobs', Object.keys(PROF)
      .filter((p) => !has(JI, p) && !['free', 'servant', 'criminal', 'convert', 'pioneer', 'soldier', 'scout',
        'missionary'].includes(p))],
    ['unskilled are professions', UNSKILLED.filter((p) => !has(PROF, p))],
    ['trained are professions', Object.keys(TRAIN).filter((p) => !has(PROF, p))],
    ['teachable are professions', Object.keys(SKILL_LEVEL).filter((p) => !has(PROF, p))],
    ['manufacturing families exist', MANUFACTURES.filter((b) => !has(BI, b))],
    ['start buildings exist', START_BUILDINGS.filter((b) => !has(BI, b))],
    ['tribe goals have a sentence', TRIBES.filter((t) => !has(TRIBE_GOALS, t.goal)).map((t) => t.n)],
    ['fathers belong to a path', FATHERS.filter((f) => PATHS[f.p] === undefined).map((f) => f.id)],
    ['synergy sets cover every path', Object.values(SYN_LEN)
      .flatMap((set) => PATHS.filter((p) => typeof set[p.id] !== 'number').map((p) => p.id))],
  ])('%s', (_name, dangling) => expect(dangling).toEqual([]));
});

describe('tables are frozen', () => {
  const unit = UNITS.frigate as { a: number };
  const lvl = BI.fort.lv[0] as { def?: number };
  const writes: [string, () => void, () => unknown, unknown][] = [
    ['a good\'s price', () => { (GOODS[0]!.e as unknown as number[])[0] = 99; }, () => GOODS[0]!.e[0], 2],
    ['the goods list', () => { (GOODS as unknown[]).push({}); }, () => GOODS.length, 21],
    ['a goods index', () => { (GI as Record<string, number>).food = 5; }, () => GI.food, 0],
    ['a job input', () => { (JOBS[16]!.from as string[])[1] = 'rum'; }, () => JOBS[16]!.from![1], 'indigo'],
    ['a profession name', () => { (PROF as Record<string, string>).soldier = 'x'; }, () => PROF.soldier, 'Veteran'],
    ['a training price', () => { (TRAIN as Record<string, number>).farmer = 1; }, () => TRAIN.farmer, 1100],
    ['a skill level', () => { delete (SKILL_LEVEL as Record<string, number>).scout; }, () => SKILL_LEVEL.scout, 1],
    ['a building level', () => { lvl.def = 0; }, () => BI.fort.lv[0]!.def, 100],
    ['a unit strength', () => { unit.a = 0; }, () => UNITS.frigate.a, 16],
    ['a colony name', () => { (NATIONS[0]!.col as string[])[0] = 'x'; }, () => NATIONS[0]!.col[0], 'Jamestown'],
    ['a tribe', () => { (TRIBES[0] as { tech: number }).tech = 0; }, () => TRIBES[0]!.tech, 3],
    ['a synergy', () => { (SYN_LEN.lang as Record<string, number>).trade = 0; }, () => SYN_LEN.lang.trade, 9],
    ['a father\'s path', () => { (FATHERS[0] as { p: number }).p = 4; }, () => FATHERS[0]!.p, 0],
  ];
  test.each(writes)('writing %s throws and leaves the value', (_name, write, read, value) => {
    expect(write).toThrow(TypeError);
    expect(read()).toBe(value);
  });
});
