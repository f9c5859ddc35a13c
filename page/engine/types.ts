// The game record and its sub-records, field by field. A game is plain data: no
// classes, no methods, no Map or Set, and no field set to undefined, so that a save
// is the record written as JSON and a load gives back the same record.
import type { FatherId, LandTypeId, ProfId, UnitKey } from '../rules/index';
import type { MapRecord, Point, RngState } from '../world/index';

/** 0–3 the European nations, 4–11 the tribes (tribe + 4), 12–15 the crowns (12 + nation). */
export type NationNo = number;

/** Where a unit is in Europe; 0 (or absent) on the map or aboard. */
export type EuPlace = 'dock' | 'port' | 'to' | 'from' | 0;

export type Order = 'fort' | 'sentry' | 'goto' | 'auto' | 'plow' | 'road';

/** A lot of goods in a hold slot: goods index and amount (at most 100). */
export interface Lot {
  g: number;
  q: number;
}

export interface Unit {
  id: number;
  /** Owner nation. */
  n: NationNo;
  t: UnitKey;
  x: number;
  y: number;
  /** Moves left this turn, in thirds. */
  mv: number;
  /** "soldier" marks a veteran, "free" an unskilled colonist. */
  prof: ProfId;
  ord: Order | null;
  /** Goods lots, in loading order; only types with holds. */
  hold?: Lot[];
  /** Ids of the units carried. */
  pax?: number[];
  /** Id of the carrier the unit is aboard; 0 or absent when none. */
  in?: number;
  eu?: EuPlace;
  /** Turns left of a crossing. */
  eta?: number;
  /** Turns of repair left. */
  rep?: number;
  /** Where a ship comes back from Europe. */
  ret?: Point;
  /** Target of a "goto"; eu 1 when it is Europe. */
  goal?: { x: number; y: number; eu?: number };
  /** Cached route of a computer unit: goal tile and the tiles left. Never saved. */
  path?: { g: number; p: number[] } | null;
  tools?: number;
  /** Gold value of a treasure. */
  val?: number;
  /** Damaged (artillery, ships). */
  dmg?: number;
  /** Turn in which the player skipped it. */
  skip?: number;
  /** Pioneer work under way: the order followed by the tile index ("plow1234"), and the work done on it. */
  wk?: string | null;
  w?: number;
  /** Drawing direction. */
  face?: number;
  /** Native unit: its village; computer soldier: the colony it guards. */
  home?: number;
  /** Id of a village being raided (computer). */
  raid?: number;
  /** A computer settler's chosen colony site and the turn it was chosen. */
  site?: { x: number; y: number; t: number };
  /** 1 once a computer colonist gave up learning from the natives. */
  nolearn?: number;
  /** Times a computer ship with the first colonists waited for a better landing site. */
  wait?: number;
  /** Direction (1 south, −1 north) of a computer ship sweeping along the coast. */
  dir?: number;
  /** 1 while an automatic ship brings lumber to be unloaded. */
  drop?: number;
  /** Id of the colony an automatic ship loaded at last. */
  last?: number | null;
  /** Id of the destination colony of an automatic wagon. */
  to?: number | null;
  /** Set on a removed unit's record, for anyone still holding it. */
  dead?: number;
}

export interface Colonist {
  prof: ProfId;
  /** Job index into JOBS, or null. */
  job: number | null;
  /** Work tile as an index into DIRS, or null. */
  tile: number | null;
  /** Last output. */
  y?: number;
  /** Teaching turns. */
  tt?: number;
  keep?: number;
}

export interface Colony {
  id: number;
  n: NationNo;
  /** Founding nation. */
  n0: NationNo;
  name: string;
  x: number;
  y: number;
  p: Colonist[];
  /** Store per goods index (21 amounts, fractions allowed). */
  s: number[];
  /** Built level by building family id; absent is none. */
  b: Record<string, number>;
  /** Build queue. */
  q: string[];
  /** Hammers toward the first item of the queue. */
  ham: number;
  /** Rebel points. */
  lib: number;
  /** 1 when governed automatically. */
  auto: number;
  /** Turn of founding. */
  born: number;
  /** Per goods index: may the market sell it. */
  sellOn: Record<string, number>;
  keep?: Record<string, number>;
  goal?: unknown;
  warnT?: number;
  /** 1 while the computer planner found no wood to build with. */
  noWood?: number;
  /** The nation from which the crown took it. */
  held?: NationNo;
}

export interface Village {
  id: number;
  /** Tribe 0–7. */
  tribe: number;
  x: number;
  y: number;
  /** 1 for the tribe's capital. */
  cap: number;
  pop: number;
  max: number;
  arms: number;
  horses: number;
  /** The profession it teaches. */
  skill: ProfId;
  /** Three goods indexes, most wanted first. */
  want: number[];
  mission: { n: NationNo; ex: number } | null;
  taught: number;
  /** Bit mask of nations whose scout was received. */
  visited: number;
  grow: number;
  /** Turn of the last sale to it, of the last purchase from it. */
  sat?: number;
  bought?: number;
}

/** A tribe as a whole: the point its villages were spread around. */
export interface TribeState {
  home: Point | null;
}

/** A European nation's standing with one tribe. */
export interface TribeStanding {
  met: number;
  anger: number;
  treaty: number;
  ally: number;
  war: number;
  warAge?: number;
  joint?: { n: NationNo; until: number } | null;
}

/** The crown's army at home and the turns until the crown's next action. */
export interface KingArmy {
  inf: number;
  cav: number;
  art: number;
  ships: number;
  next: number;
}

/** The war of independence while it lasts (see the independence rules). */
export interface Rev {
  /** The king's war will, 0–130. */
  will: number;
  /** Turn of the declaration. */
  start: number;
  /** Nations that recognised the rebel, in order. */
  ally: NationNo[];
  /** Bells gathered towards the next recognition. */
  rec: number;
  /** Landings made so far. */
  wave: number;
  /** War will worn away by the blockade so far. */
  block: number;
}

export type QuestKind = 'mission' | 'villagetrade' | 'colony' | 'ship' | 'treaty' | 'father';

/** A royal order: kind, count needed, text, reward; the good asked for by a ship order. */
export interface Quest {
  k: QuestKind;
  n: number;
  t: string;
  gold: number;
  /** 1 on an order that asks for a good, which is drawn when it is given. */
  good?: number;
  /** The goods index asked for. */
  g?: number;
  done: number;
  /** The last turn of the order. */
  until: number;
}

/** A tax demand: percentage points and the good that refusing it throws into the sea. */
export interface TaxDemand {
  up: number;
  g: number;
}

export interface NationState {
  i: NationNo;
  gold: number;
  /** Crown tax in percent. */
  tax: number;
  fathers: FatherId[];
  bells: number;
  crosses: number;
  /** The father being worked toward. */
  pending: FatherId | null;
  /** Three emigrants waiting on the docks. */
  pool: ProfId[];
  /** Per goods index: the turn in which its boycott ends. */
  boycott: Record<string, number>;
  price: number[];
  traffic: number[];
  sold: number[];
  /** 1 per tile explored. */
  seen: number[];
  /** Relation to each European nation; negative is war. */
  rel: number[];
  met: number[];
  tribe: TribeStanding[];
  king: KingArmy;
  /** The war of independence once declared. */
  rev: Rev | null;
  /** 0, or the turn in which the nation became independent. */
  free: number;
  artCost: number;
  /** Political path, index into PATHS. */
  path: number;
  recruitN: number;
  quest: Quest | null;
  start: Point;
  /** Nations that recognised the rebel, kept here for hostility toward the crown. */
  ally?: NationNo[];
  /** Mercenary bands hired so far; turn of the declaration (computer nations). */
  mercs?: number;
  declT?: number;
  askF?: number;
  warT?: number;
  /** Turn of the last crown aid; absent when none ever came. */
  aidT?: number;
  /** Set by the computer player when its automatic ships should bring muskets. */
  wantGuns?: number;
  /** Turn of the computer nation's last peace offer to the human; absent when it never made one. */
  offer?: number;
  /** The bells its colonies made in their last turn and that turn, for recognition in the war. */
  tb?: { t: number; b: number };
}

export interface NewsEntry {
  kind: string;
  text: string;
  x: number | null;
  y: number | null;
  now?: number;
  ask?: string;
  eu?: number;
  col?: number;
  /** Set by the controller once the entry belongs to the end-of-turn report. */
  rep?: number;
  [field: string]: unknown;
}

export interface GameEnd {
  n: NationNo;
  win: number;
  how: string;
}

export interface Game {
  /** Format version of the record. */
  v: number;
  seed: number;
  rng: RngState;
  map: MapRecord;
  year: number;
  /** 0 spring, 1 autumn; used from 1600 on. */
  season: number;
  turn: number;
  human: NationNo;
  /** Difficulty index. */
  diff: number;
  /** Pace factor 0.45, 0.7 or 1. */
  pace: number;
  units: Record<string, Unit>;
  colonies: Colony[];
  villages: Village[];
  /** The eight tribes, by tribe index. */
  tribes: TribeState[];
  nations: NationState[];
  /** Next free id; units, colonies and villages share it. */
  next: number;
  news: NewsEntry[];
  over: GameEnd | null;
  /** The player's title. */
  name: string;
  shown?: number;
  done?: { u: number; x: number; y: number; k: string; lum?: number; col?: string }[];
  /** While the controller ends a turn: called after every step. Never saved. */
  trace?: (u: Unit, ox: number, oy: number) => void;
}

/** What the start screen chooses; every field may be left out. */
export interface Setup {
  seed?: number;
  type?: LandTypeId;
  /** LANDMASS index. */
  mass?: number;
  /** TEMPS index (the map receives index − 1). */
  temp?: number;
  /** WETS index (the map receives index − 1). */
  wet?: number;
  human?: number;
  diff?: number;
  /** LENGTHS index. */
  len?: number;
  name?: string;
  /** A political path per nation. */
  paths?: (number | null | undefined)[];
  /** The human's start place, 0 north to 3 south. */
  slot?: number;
}
