import { describe, expect, test } from 'vitest';
import { GI } from './goods';
import { JI, JOBS, PROF, SKILL_LEVEL, TRAIN, UNSKILLED } from './professions';

const fieldJobs = JOBS.slice(0, 11);
const buildingJobs = JOBS.slice(11);

describe('jobs', () => {
  test('jobs 0-10 work a tile, 11-23 a building', () => {
    expect(fieldJobs.every((j) => j.raw !== undefined && j.b === undefined && j.from === undefined)).toBe(true);
    expect(buildingJobs.every((j) => j.raw === undefined && j.b !== undefined)).toBe(true);
  });

  test('each land yield position is worked by exactly one job, and fishing by the fisher', () => {
    expect(fieldJobs.map((j) => j.raw)).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    expect(JOBS[JI.fish]!.out).toBe('food');
  });

  // The land yield vector lists the same raw goods in goods order, so a field job's
  // yield position is the goods index of what it brings in.
  test.each(fieldJobs.slice(0, 10).map((j) => [j.id, j.raw, j.out] as const))(
    '%s works yield %i, which is the good %s',
    (_id, raw, out) => expect(GI[out as keyof typeof GI]).toBe(raw),
  );

  test.each(JOBS.map((j) => [j.id, j] as const))('%s has its price and level in range', (_id, j) => {
    if (j.cost !== undefined) {
      expect(Number.isInteger(j.cost)).toBe(true);
      expect(j.cost).toBeGreaterThanOrEqual(500);
      expect(j.cost).toBeLessThanOrEqual(2000);
    }
    if (j.lvl !== undefined) expect([1, 2, 3]).toContain(j.lvl);
    expect(j.n.length).toBeGreaterThan(0);
    expect(j.x.length).toBeGreaterThan(0);
  });

  test('preacher, statesman and teacher consume nothing', () => {
    expect(['preacher', 'statesman', 'teacher'].map((id) => JOBS[JI[id as 'teacher']]!.from)).toEqual([
      undefined, undefined, undefined,
    ]);
    expect(JOBS[JI.tailor]!.from).toEqual(['cloth', 'indigo']);
  });
});

describe('professions', () => {
  test.each([
    ['fish', 'Meisterfischer'],
    ['soldier', 'Veteran'],
    ['farmer', 'Meisterbauer'],
    ['statesman', 'Staatsmann'],
    ['free', 'Freier Siedler'],
    ['missionary', 'Jesuit'],
  ])('%s is shown as "%s"', (id, name) => expect(PROF[id as keyof typeof PROF]).toBe(name));

  test('the teacher is no profession', () => {
    expect(Object.keys(PROF)).not.toContain('teacher');
    expect(Object.keys(SKILL_LEVEL)).not.toContain('teacher');
  });

  test('every job but the teacher names its expert profession', () => {
    const missing = JOBS.filter((j) => j.id !== 'teacher' && PROF[j.id as keyof typeof PROF] !== j.x);
    expect(missing.map((j) => j.id)).toEqual([]);
  });

  test('training keys stand in draw order: three base experts, then jobs in job order', () => {
    const keys = Object.keys(TRAIN);
    expect(keys.slice(0, 3)).toEqual(['pioneer', 'soldier', 'missionary']);
    expect(keys.at(-1)).toBe('statesman');
    const jobIdx = keys.slice(3).map((k) => JI[k as keyof typeof JI]);
    expect(jobIdx).toEqual([...jobIdx].sort((a, b) => a - b));
    expect(TRAIN.pioneer).toBe(1200);
    expect(TRAIN.soldier).toBe(2000);
    expect(TRAIN.missionary).toBe(1400);
    expect(TRAIN.gunsmith).toBe(850);
  });

  test.each(['sugar', 'tobacco', 'cotton', 'cocoa', 'indigo', 'trapper', 'scout', ...UNSKILLED])(
    '%s cannot be trained in Europe',
    (id) => expect(TRAIN[id as keyof typeof TRAIN]).toBeUndefined(),
  );

  test.each(UNSKILLED)('the unskilled %s cannot teach', (id) => expect(SKILL_LEVEL[id]).toBeUndefined());

  test.each([
    ['pioneer', 1], ['soldier', 2], ['scout', 1], ['missionary', 3], ['farmer', 1], ['sugar', 2],
    ['trapper', 1], ['fish', 1], ['weaver', 2], ['carpenter', 1], ['smith', 2], ['preacher', 3], ['statesman', 3],
  ])('a teacher of %s needs school level %i', (id, lvl) =>
    expect(SKILL_LEVEL[id as keyof typeof SKILL_LEVEL]).toBe(lvl),
  );
});
