import { beforeEach, describe, expect, test } from 'vitest';
import { GI, JI } from '../rules/index';
import { G, addUnit, rush, type Colonist, type Colony } from '../engine/index';
import { rebel, testWorld } from '../engine/fixture';
import { buildEntries, buildStatus, enqueue, queueDrop, queueUp } from './colonybuild';
import { cleanName, kitFor, leaveAs, loadFromStore, unloadLot } from './colonygoods';
import { governorPath, humanGoal, placeAt, placeNew, redistribute, tileJob } from './colonywork';

// The colony C at (2, 2): tile 0 north is plains forest, tile 1 north-east ocean, the others
// open plains. X, a colony of nation 1 two tiles east, shares tiles 2 and 3 with it.
const MAP = `~~~~~~~
             ~.E~~~~
             ~.C.~~~
             ~...X.~
             ~~~~~~~`;
const OCEAN = 1;
const SHARED = 3;

let c: Colony;
let other: Colony;

function person(prof: Colonist['prof'], tile: number | null = null, job: number | null = null): Colonist {
  const p: Colonist = { prof, tile, job };
  c.p.push(p);
  return p;
}

beforeEach(() => {
  testWorld(MAP);
  c = G.colonies.find((k) => k.n === 0)!;
  other = G.colonies.find((k) => k.n === 1)!;
  c.p = [];
  other.p = [{ prof: 'free', tile: 6, job: JI.farmer }];
  // Every good at the floor price of the tile-job rule, so that only yields decide.
  G.nations[0]!.price = G.nations[0]!.price.map(() => 1);
});

describe('placing by hand', () => {
  test('a drop on a fellow colonist\'s tile swaps the two; each gets a job there', () => {
    const a = person('free', 2, JI.farmer);
    const b = person('lumber', 0, JI.lumber);
    expect(placeAt(c, a, { tile: 0 })).toBe(true);
    expect([a.tile, b.tile]).toEqual([0, 2]);
    expect(a.job).toBe(JI.farmer);
    expect(b.job).toBe(JI.farmer);
  });

  test.each([
    ['from a building: the other takes its building job', null, JI.carpenter, null, JI.carpenter],
    ['without any place: the other goes to the town hall', null, null, null, JI.statesman],
  ])('%s', (_, tile, job, otherTile, otherJob) => {
    const a = person('free', tile, job);
    const b = person('free', 4, JI.farmer);
    expect(placeAt(c, a, { tile: 4 })).toBe(true);
    expect([a.tile, b.tile, b.job]).toEqual([4, otherTile, otherJob]);
  });

  test('on a tile another colony works nothing happens', () => {
    const a = person('free', 2, JI.farmer);
    c.auto = 1;
    expect(placeAt(c, a, { tile: SHARED })).toBe(false);
    expect([a.tile, a.job, c.auto]).toEqual([2, JI.farmer, 1]);
  });

  test('a water tile without docks never makes a fisherman; with docks it does', () => {
    const a = person('fish', 2, JI.farmer);
    placeAt(c, a, { tile: OCEAN });
    expect([a.tile, a.job]).toEqual([OCEAN, JI.farmer]);
    c.b.docks = 1;
    placeAt(c, a, { tile: OCEAN });
    expect(a.job).toBe(JI.fish);
  });

  test.each([
    ['a full town hall', 'free', JI.statesman, 'Hier ist kein Platz mehr.'],
    ['a school without a master', 'free', JI.teacher, 'Nur Meister können unterrichten.'],
    ['a school too low for a statesman', 'statesman', JI.teacher, 'Dafür braucht es eine höhere Schule.'],
    ['a building the colony does not have', 'free', JI.gunsmith, 'Hier ist kein Platz mehr.'],
  ] as const)('%s refuses: %s', (_, prof, job, why) => {
    c.b.school = 1;
    for (let k = 0; k < 3; k++) person('free', null, JI.statesman);
    const a = person(prof, 2, JI.farmer);
    c.auto = 1;
    expect(placeAt(c, a, { job })).toBe(why);
    expect([a.tile, a.job, c.auto]).toEqual([2, JI.farmer, 1]);
  });

  test('a master teaches and is kept there; leaving the school lets go of it', () => {
    c.b.school = 1;
    const a = person('farmer', 2, JI.farmer);
    expect(placeAt(c, a, { job: JI.teacher })).toBe(true);
    expect([a.tile, a.job, a.keep]).toEqual([null, JI.teacher, 1]);
    placeAt(c, a, { tile: 4 });
    expect(a.keep).toBeUndefined();
  });

  test('any placement by hand turns the governor off; redistributing leaves the switch alone', () => {
    const a = person('free', 2, JI.farmer);
    person('free', 4, JI.farmer);
    c.auto = 1;
    redistribute(c);
    expect(c.auto).toBe(1);
    placeAt(c, a, { job: JI.carpenter });
    expect(c.auto).toBe(0);
    redistribute(c);
    expect(c.auto).toBe(0);
  });
});

describe('the tile job and a newcomer\'s first job', () => {
  test('on the forest: furs before lumber on a tie, the job done now triple, the own trade double', () => {
    const free = person('free', null, null);
    expect(tileJob(c, free, 0)).toBe(JI.trapper);
    free.job = JI.farmer;
    expect(tileJob(c, free, 0)).toBe(JI.farmer);
    const expert = person('lumber', null, JI.farmer);
    expect(tileJob(c, expert, 0)).toBe(JI.lumber);
    G.nations[0]!.price[GI.furs] = 20;
    expect(tileJob(c, person('free'), 0)).toBe(JI.trapper);
    expect(tileJob(c, person('free'), OCEAN)).toBe(JI.farmer);
  });

  test.each([
    ['an expert goes into its own workshop', 'carpenter', {}, null, JI.carpenter],
    ['a fisherman without docks by the general rule, not on water', 'fish', {}, 2, JI.farmer],
    ['a fisherman with docks onto the water', 'fish', { docks: 1 }, OCEAN, JI.fish],
    ['a lumberjack onto the forest', 'lumber', {}, 0, JI.lumber],
    ['a free colonist onto the tile of the best yield, the earlier on a tie', 'free', {}, 2, JI.farmer],
  ] as const)('%s', (_, prof, b, tile, job) => {
    Object.assign(c.b, b);
    const p = person(prof, 5, JI.farmer);
    placeNew(c, p);
    expect([p.tile, p.job]).toEqual([tile, job]);
  });

  test('with every tile taken and the workshop full, the newcomer rings bells', () => {
    for (const k of [0, 1, 2, 4, 5, 6, 7]) person('free', k, JI.farmer);
    for (let k = 0; k < 3; k++) person('free', null, JI.carpenter);
    const p = person('carpenter');
    placeNew(c, p);
    expect([p.tile, p.job]).toEqual([null, JI.statesman]);
  });
});

describe('the governor for the player', () => {
  test.each([
    ['peace, empty queue, few tools', false, [], 0, 10, { bells: 4.2, muskets: 3, hammers: 0, tools: 7 }],
    ['war, enough tools', true, [], 0, 60, { bells: 8, muskets: 8, hammers: 0, tools: 3 }],
    ['a building short of hammers and tools', false, ['press'], 10, 10, { hammers: 5.5, tools: 12 }],
    ['a building with all its hammers', false, ['hall'], 64, 100, { hammers: 0, tools: 3 }],
  ] as const)('%s', (_, war, q, ham, tools, want) => {
    if (war) G.nations[0]!.rev = rebel();
    c.q = [...q];
    c.ham = ham;
    c.s[GI.tools] = tools;
    expect(humanGoal(c)).toMatchObject({ crosses: 1.8, ...want });
  });

  test.each([
    [[], 0],
    [['tessaro'], 1],
    [['mirqua', 'tolvenhurst'], 3],
    [['vrelling', 'pirezda', 'marsquey', 'lamberdeen'], 2],
  ] as const)('the fathers %j favour path %i (the first on a tie, 0 without any)', (fathers, path) => {
    G.nations[0]!.fathers = [...fathers];
    expect(governorPath()).toBe(path);
  });
});

describe('goods at the gate', () => {
  test.each([
    [250, [], 100, 150],
    [60, [], 60, 0],
    [0.6, [], 0, 0.6],
    [250, [{ g: GI.tools, q: 50 }], 100, 150],
    [250, [{ g: GI.ore, q: 10 }, { g: GI.silver, q: 10 }], null, 250],
  ])('a store of %s with a hold of %j loads %s, leaving %s', (stock, lots, loaded, left) => {
    const ship = addUnit(0, 'caravel', 3, 1);
    ship.hold = lots.map((l) => ({ ...l }));
    c.s[GI.tools] = stock;
    expect(loadFromStore(c, ship, GI.tools)).toBe(loaded);
    expect(c.s[GI.tools]).toBeCloseTo(left);
  });

  test('a lot unloads whole, past the store\'s limit', () => {
    const ship = addUnit(0, 'caravel', 3, 1);
    ship.hold = [{ g: GI.ore, q: 80 }, { g: GI.tools, q: 100 }];
    c.s[GI.tools] = 90;
    expect(unloadLot(c, ship, 1)).toBe(100);
    expect(c.s[GI.tools]).toBe(190);
    expect(ship.hold).toEqual([{ g: GI.ore, q: 80 }]);
  });

  test.each([
    ['pioneer', 75, '60 Werkzeuge', true],
    ['pioneer', 130, '100 Werkzeuge', true],
    ['pioneer', 10, '20 Werkzeuge', false],
    ['dragoon', 0, '50 Musketen, 50 Pferde', false],
    ['missionary', 0, 'braucht eine Kirche', false],
    ['colonist', 0, '', true],
  ] as const)('leaving as %s from %i tools: "%s", possible %s', (type, tools, line, ok) => {
    c.s[GI.tools] = tools;
    expect(kitFor(c, type)).toEqual({ line, ok });
  });

  test('what a soldier carries counts towards a dragoon', () => {
    c.s[GI.horses] = 50;
    expect(kitFor(c, 'dragoon', [50, 0, 0]).ok).toBe(true);
  });

  test('behind a palisade three must stay; a pioneer leaves with the store\'s tools and no moves', () => {
    for (let k = 0; k < 3; k++) person('free', k === 0 ? 2 : null, k === 0 ? JI.farmer : JI.statesman);
    c.b.fort = 1;
    expect(leaveAs(c, 0, 'colonist')).toBe('Hinter der Palisade müssen mindestens 3 Siedler bleiben.');
    person('free', 4, JI.farmer);
    c.s[GI.tools] = 75;
    const u = leaveAs(c, 0, 'pioneer');
    expect(u).toMatchObject({ t: 'pioneer', tools: 60, mv: 0 });
    expect([c.p.length, c.s[GI.tools]]).toEqual([3, 15]);
  });

  test.each([
    ['   ', 'Jamestown'],
    ['a<b>&"c', 'abc'],
    ['  Neu-Amsterdam  ', 'Neu-Amsterdam'],
    ['<>&"', 'Jamestown'],
    ['Ein sehr langer Name für eine Kolonie', 'Ein sehr langer Name f'],
  ])('the name "%s" becomes "%s"', (typed, name) => {
    expect(cleanName(typed, 'Jamestown')).toBe(name);
  });
});

describe('the build list and the queue', () => {
  const items = (): string[] => buildEntries(c).map((e) => e.item);
  const entry = (item: string) => buildEntries(c).find((e) => e.item === item);

  test('what may be built comes first; what waits only for colonists may still be queued', () => {
    person('free', 2, JI.farmer);
    const list = buildEntries(c);
    const firstOff = list.findIndex((e) => e.why !== null);
    expect(list.slice(firstOff).every((e) => e.why !== null)).toBe(true);
    expect(entry('school')).toMatchObject({ why: 'ab 4 Einwohnern', off: false });
    expect(enqueue(c, 'school')).toBe(true);
    expect(entry('artillery')).toMatchObject({ why: 'braucht Waffenkammer', off: true });
    expect(enqueue(c, 'artillery')).toBe(false);
  });

  test('a workshop\'s factory needs its father; a finished building is not offered', () => {
    c.b.rum = 2;
    for (let k = 0; k < 8; k++) person('free', null, JI.statesman);
    expect(entry('rum')).toMatchObject({ why: 'braucht Bervo Lindquell', off: true });
    c.b.hall = 1;
    expect(items()).not.toContain('hall');
  });

  test('a queued building is not offered again, while three frigates may wait in the queue', () => {
    c.b.docks = 3;
    for (let k = 0; k < 8; k++) person('free', null, JI.statesman);
    expect(enqueue(c, 'press')).toBe(true);
    expect(items()).not.toContain('press');
    expect([enqueue(c, 'frigate'), enqueue(c, 'frigate'), enqueue(c, 'frigate')]).toEqual([true, true, true]);
    expect(c.q).toEqual(['press', 'frigate', 'frigate', 'frigate']);
  });

  test('the short lines say what an entry is', () => {
    expect(entry('fort')!.line).toBe('ab 3 Einwohnern');
    for (let k = 0; k < 3; k++) person('free', null, JI.statesman);
    expect(entry('fort')!.line).toBe('100 % Verteidigung');
    expect(entry('press')!.line).toBe('50 % mehr Glocken');
    expect(entry('docks')!.line).toBe('Erlaubt das Fischen');
    expect(entry('wagon')!.line).toBe('Einheit');
    c.b.carpenter = 1;
    expect(entry('carpenter')!.line).toBe('6 je Arbeiter');
  });

  test('▲ moves an entry up, × takes it out', () => {
    c.q = ['docks', 'press', 'wagon'];
    queueUp(c, 2);
    expect(c.q).toEqual(['docks', 'wagon', 'press']);
    queueUp(c, 0);
    queueDrop(c, 0);
    expect(c.q).toEqual(['wagon', 'press']);
  });

  test.each([
    ['nothing queued', [], 0, 0, 0, 'Die Bauliste ist leer.'],
    ['hammers and tools complete', ['press'], 52, 20, 0, 'Fertig in der nächsten Runde'],
    ['hammers complete, tools short', ['press'], 52, 5, 0, 'Es fehlen 15 Werkzeuge.'],
    ['no hammers made', ['press'], 0, 20, 0, 'Es arbeitet kein Zimmermann, oder Holz fehlt.'],
    ['one turn left', ['press'], 49, 20, 3, 'noch 1 Runde'],
    ['several turns left', ['press'], 10, 20, 3, 'noch 14 Runden'],
    ['a building the colony is too small for, however far', ['school'], 64, 0, 3, 'Wartet: ab 4 Einwohnern'],
    ['a ship without a shipyard', ['frigate'], 512, 200, 3, 'Wartet: braucht Werft'],
  ] as const)('%s: %s', (_, q, ham, tools, perTurn, text) => {
    person('free', 2, JI.farmer);
    c.q = [...q];
    c.ham = ham;
    c.s[GI.tools] = tools;
    expect(buildStatus(c, perTurn)).toBe(text);
  });

  test('paying for the first entry makes it ready for the next turn', () => {
    person('free', 2, JI.farmer);
    c.q = ['press'];
    G.nations[0]!.gold = 5000;
    expect(rush(c)).toBe(true);
    expect(buildStatus(c, 0)).toBe('Fertig in der nächsten Runde');
  });
});
