// The 24 jobs a colonist can do, the professions a person can carry, and what training
// and teaching each expert takes. A colonist's work is stored as its index in JOBS.
import { deepFreeze } from './freeze';
import type { GoodId, NonGood } from './goods';
import type { BuildingId } from './buildings';

export type FieldJobId =
  | 'farmer' | 'sugar' | 'tobacco' | 'cotton' | 'trapper' | 'lumber' | 'ore' | 'silver' | 'cocoa'
  | 'indigo' | 'fish';
export type BuildingJobId =
  | 'distiller' | 'cigarmaker' | 'weaver' | 'furrier' | 'chocolatier' | 'tailor' | 'goldsmith'
  | 'carpenter' | 'smith' | 'gunsmith' | 'preacher' | 'statesman' | 'teacher';
export type JobId = FieldJobId | BuildingJobId;

export interface Job {
  readonly id: JobId;
  readonly n: string;
  readonly x: string;
  // Field jobs: position in a land tile's yield vector, 10 = fishing on water.
  readonly raw?: number;
  // Building jobs: the building family where the work is done.
  readonly b?: BuildingId;
  readonly from?: readonly GoodId[];
  readonly out: GoodId | NonGood;
  readonly cost?: number;
  readonly lvl?: number;
}

function field(id: FieldJobId, n: string, x: string, raw: number, out: GoodId, cost?: number, lvl?: number): Job {
  return { id, n, x, raw, out, ...(cost !== undefined && { cost }), ...(lvl !== undefined && { lvl }) };
}

function shop(
  id: BuildingJobId, n: string, x: string, b: BuildingId, from: readonly GoodId[], out: GoodId | NonGood,
  cost?: number, lvl?: number,
): Job {
  return {
    id, n, x, b, ...(from.length > 0 && { from }), out,
    ...(cost !== undefined && { cost }), ...(lvl !== undefined && { lvl }),
  };
}

export const JOBS: readonly Job[] = deepFreeze([
  field('farmer', 'Bauer', 'Meisterbauer', 0, 'food', 1100, 1),
  field('sugar', 'Zuckerpflanzer', 'Meister-Zuckerpflanzer', 1, 'sugar', undefined, 2),
  field('tobacco', 'Tabakpflanzer', 'Meister-Tabakpflanzer', 2, 'tobacco', undefined, 2),
  field('cotton', 'Baumwollpflanzer', 'Meister-Baumwollpflanzer', 3, 'cotton', undefined, 2),
  field('trapper', 'Fallensteller', 'Meister-Fallensteller', 4, 'furs', undefined, 1),
  field('lumber', 'Holzfäller', 'Meister-Holzfäller', 5, 'lumber', 700, 1),
  field('ore', 'Erzschürfer', 'Meister-Erzschürfer', 6, 'ore', 600, 1),
  field('silver', 'Silberschürfer', 'Meister-Silberschürfer', 7, 'silver', 900, 1),
  field('cocoa', 'Kakaopflanzer', 'Meister-Kakaopflanzer', 8, 'cocoa', undefined, 2),
  field('indigo', 'Indigopflanzer', 'Meister-Indigopflanzer', 9, 'indigo', undefined, 2),
  field('fish', 'Fischer', 'Meisterfischer', 10, 'food', 1000, 1),
  shop('distiller', 'Brenner', 'Brennmeister', 'rum', ['sugar'], 'rum', 1100, 2),
  shop('cigarmaker', 'Zigarrenmacher', 'Zigarrenmeister', 'cigars', ['tobacco'], 'cigars', 1200, 2),
  shop('weaver', 'Weber', 'Webermeister', 'cloth', ['cotton'], 'cloth', 1300, 2),
  shop('furrier', 'Kürschner', 'Kürschnermeister', 'coats', ['furs'], 'coats', 950, 2),
  shop('chocolatier', 'Schokoladenmacher', 'Schokoladenmeister', 'chocolate', ['cocoa'], 'chocolate', 1150, 2),
  shop('tailor', 'Schneider', 'Schneidermeister', 'robes', ['cloth', 'indigo'], 'robes', 1400, 2),
  shop('goldsmith', 'Silberschmied', 'Meister-Silberschmied', 'jewelry', ['silver'], 'jewelry', 1500, 2),
  shop('carpenter', 'Zimmermann', 'Zimmermeister', 'carpenter', ['lumber'], 'hammers', 1000, 1),
  shop('smith', 'Schmied', 'Schmiedemeister', 'smith', ['ore'], 'tools', 1050, 2),
  shop('gunsmith', 'Büchsenmacher', 'Büchsenmeister', 'armory', ['tools'], 'muskets', 850, 2),
  shop('preacher', 'Prediger', 'Erweckungsprediger', 'church', [], 'crosses', 1500, 3),
  shop('statesman', 'Ratsherr', 'Staatsmann', 'hall', [], 'bells', 1900, 3),
  shop('teacher', 'Lehrer', 'Lehrer', 'school', [], 'teach'),
]);

export const JI: Readonly<Record<JobId, number>> = deepFreeze(
  Object.fromEntries(JOBS.map((j, i) => [j.id, i])) as Record<JobId, number>,
);

export type BaseProfId = 'free' | 'servant' | 'criminal' | 'convert' | 'pioneer' | 'soldier' | 'scout' | 'missionary';
// The teacher is a job but not a profession: nobody becomes a teaching expert.
export type ProfId = BaseProfId | Exclude<JobId, 'teacher'>;

const expertJobs = JOBS.filter((j) => j.id !== 'teacher');

export const PROF: Readonly<Record<ProfId, string>> = deepFreeze({
  free: 'Freier Siedler',
  servant: 'Schuldknecht',
  criminal: 'Sträfling',
  convert: 'Bekehrter',
  pioneer: 'Erfahrener Pionier',
  soldier: 'Veteran',
  scout: 'Erfahrener Kundschafter',
  missionary: 'Jesuit',
  ...Object.fromEntries(expertJobs.map((j) => [j.id, j.x])),
} as Record<ProfId, string>);

// The professions without a skill; every other profession is an expert.
export const UNSKILLED: readonly ProfId[] = deepFreeze(['free', 'servant', 'criminal', 'convert']);

// Key order matters: a random expert emigrant is drawn from this list of keys.
export const TRAIN: Readonly<Partial<Record<ProfId, number>>> = deepFreeze({
  pioneer: 1200,
  soldier: 2000,
  missionary: 1400,
  ...Object.fromEntries(expertJobs.filter((j) => j.cost !== undefined).map((j) => [j.id, j.cost])),
});

// School level a teacher of the profession needs; the unskilled cannot teach.
export const SKILL_LEVEL: Readonly<Partial<Record<ProfId, number>>> = deepFreeze({
  pioneer: 1,
  soldier: 2,
  scout: 1,
  missionary: 3,
  ...Object.fromEntries(expertJobs.filter((j) => j.lvl !== undefined).map((j) => [j.id, j.lvl])),
});
