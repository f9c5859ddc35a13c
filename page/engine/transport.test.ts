import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { idx } from '../world/index';
import { shipsArrive } from './crossing';
import { dockUnit, docked } from './europe';
import { rebel, testWorld } from './fixture';
import { G, unitsAt } from './state';
import { autoShip, autoWagon } from './transport';
import { addUnit, board, cargoUnits } from './units';
import type { Colony, Unit } from './types';

const { furs: FURS, tools: TOOLS, muskets: MUSKETS, lumber: LUMBER, sugar: SUGAR } = GI;

// Two coastal colonies (A north, B south) and an inland one (I) between them; a sea lane
// runs down the map at x 52, ten tiles east of them.
const COAST = `
~~~~~~~~~~~~~~~~~~~~
~.C.......~~~~~~~~~~
~.........~~~~~~~~~~
~....C....~~~~~~~~~~
~.........~~~~~~~~~~
~.C.......~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~
`;
const AT = { x: 40, y: 10 };

let A: Colony;
let I: Colony;
let B: Colony;

beforeEach(() => {
  testWorld(COAST, { at: AT });
  for (let y = 0; y < 72; y++) G.map.w[idx(52, y)] = 2;
  [A, I, B] = G.colonies as [Colony, Colony, Colony];
  for (const c of G.colonies) {
    c.p = [{ prof: 'free', job: null, tile: null }];
    c.s[TOOLS] = 50;
  }
});

const ship = (t: 'caravel' | 'merchantman' | 'galleon', x: number, y: number, extra: Partial<Unit> = {}): Unit =>
  addUnit(0, t, x, y, { ord: 'auto', mv: 90, ...extra });

describe('an automatic ship in the home port', () => {
  test('sells what is not boycotted, reports the sale to the king and sails back', () => {
    const s = ship('merchantman', 0, 0, { eu: 'port' });
    s.hold = [{ g: FURS, q: 100 }, { g: SUGAR, q: 60 }];
    G.nations[0]!.boycott[SUGAR] = 9999;
    G.nations[0]!.quest = { k: 'ship', n: 500, t: '', gold: 1000, g: FURS, done: 0, until: 99 };
    const gold = G.nations[0]!.gold;
    autoShip(s);
    expect(s.hold).toEqual([{ g: SUGAR, q: 60 }]);
    expect(G.nations[0]!.gold).toBeGreaterThan(gold);
    expect(G.nations[0]!.quest!.done).toBe(100);
    expect(s).toMatchObject({ eu: 'from', ord: 'auto' });
  });

  test.each<['caravel' | 'merchantman' | 'galleon', number]>([['caravel', 2], ['merchantman', 3], ['galleon', 5]])(
    'a %s takes %i of six people waiting, a large one keeping a slot for goods', (type, boarded) => {
      const s = ship(type, 0, 0, { eu: 'port' });
      for (let k = 0; k < 6; k++) dockUnit(0, 'free');
      autoShip(s);
      expect(s.pax).toHaveLength(boarded);
      expect(docked(0)).toHaveLength(6 - boarded);
    });

  test('buys tools for a colony short of them, wood for one that cannot cut any, and muskets only for a computer that wants them', () => {
    testWorld('~C~~~~', { human: 1 });
    const c = G.colonies[0]!;
    c.s[TOOLS] = 10;
    c.q = ['store'];
    G.nations[0]!.gold = 5000;
    G.nations[0]!.wantGuns = 1;
    const s = ship('merchantman', 0, 0, { eu: 'port' });
    autoShip(s);
    expect(s.hold).toEqual([{ g: TOOLS, q: 100 }, { g: LUMBER, q: 60 }, { g: MUSKETS, q: 100 }]);
    expect(s.drop).toBe(1);
  });

  test.each<[string, number, boolean]>([
    ['the player\'s ship brings no muskets', 0, false],
    ['no tools with 600 gold or less', 1, true],
  ])('%s', (_, human, poor) => {
    testWorld('~C~~~~', { human });
    G.colonies[0]!.s[TOOLS] = 10;
    G.nations[0]!.wantGuns = 1;
    G.nations[0]!.gold = poor ? 600 : 5000;
    const s = ship('merchantman', 0, 0, { eu: 'port' });
    autoShip(s);
    expect(s.hold).toEqual(poor ? [] : [{ g: TOOLS, q: 100 }]);
  });

  test('a ship under repair waits in port', () => {
    const s = ship('merchantman', 0, 0, { eu: 'port', rep: 2 });
    s.hold = [{ g: FURS, q: 100 }];
    autoShip(s);
    expect(s).toMatchObject({ eu: 'port', hold: [{ g: FURS, q: 100 }] });
  });

  test('at war with the king the order ends', () => {
    G.nations[0]!.rev = rebel();
    const s = ship('merchantman', 0, 0, { eu: 'port' });
    autoShip(s);
    expect(s).toMatchObject({ ord: null, eu: 'port' });
  });
});

describe('an automatic ship on the map', () => {
  test('lands people and supplies in the colony it calls at, then loads the best surplus', () => {
    A.s[FURS] = 150;
    A.s[SUGAR] = 30;
    A.s[LUMBER] = 70;
    const s = ship('merchantman', A.x, A.y, { mv: 0 });
    const rider = addUnit(0, 'colonist', A.x, A.y);
    board(rider, s);
    s.hold!.push({ g: TOOLS, q: 100 }, { g: MUSKETS, q: 50 });
    s.mv = 1;
    autoShip(s);
    expect(rider).toMatchObject({ x: A.x, y: A.y, mv: 0 });
    expect(rider.in).toBeFalsy();
    expect(unitsAt(A.x, A.y)).toContain(rider);
    // Tools up to the store's 100; the other 50 stay aboard.
    expect(A.s[TOOLS]).toBe(100);
    expect(A.s[MUSKETS]).toBe(50);
    // Furs first (worth most) and again after ranking anew; lumber keeps its 60
    // and the 10 left over are too little to carry.
    expect(s.hold).toEqual([{ g: TOOLS, q: 50 }, { g: FURS, q: 100 }, { g: FURS, q: 50 }, { g: SUGAR, q: 30 }]);
    expect(A.s[FURS]).toBe(0);
    expect(s.last).toBe(A.id);
  });

  test('two coastal colonies are served in turn: the last one loaded is never the next source', () => {
    A.s[FURS] = 300;
    B.s[FURS] = 300;
    const s = ship('galleon', A.x, A.y - 1, { mv: 0 });
    s.mv = 60;
    autoShip(s);
    // Loaded at A, then went on to B for more, since A was the last one served.
    expect(s.last).toBe(B.id);
    expect(A.s[FURS]).toBeLessThan(300);
    expect(B.s[FURS]).toBeLessThan(300);
  });

  test('full, it heads for the nearest lane and sails for Europe', () => {
    A.s[FURS] = 500;
    const s = ship('caravel', A.x, A.y);
    autoShip(s);
    expect(s.hold).toEqual([{ g: FURS, q: 100 }, { g: FURS, q: 100 }]);
    // Ten tiles to the lane from anywhere between rows 1 and 21: the first of them.
    expect(s).toMatchObject({ eu: 'to', ret: { x: 52, y: 1 }, last: null });
  });

  test('a treasure is carried to Europe and sold there at the own ship\'s share', () => {
    G.nations[0]!.tax = 20;
    // Goods to spare do not crowd it out.
    A.s[FURS] = 100;
    const t = addUnit(0, 'treasure', A.x, A.y, { val: 5000 });
    const s = ship('galleon', A.x, A.y);
    autoShip(s);
    expect(cargoUnits(s)).toEqual([t]);
    expect(s.eu).toBe('to');
    const gold = G.nations[0]!.gold;
    shipsArrive(0);
    shipsArrive(0);
    expect(s.eu).toBe('port');
    expect(G.units[t.id]).toBeUndefined();
    expect(G.nations[0]!.gold).toBe(gold + 4000);
  });

  test('a treasure aboard stays aboard when the ship calls at a colony', () => {
    const s = ship('galleon', B.x, B.y, { mv: 0 });
    const t = addUnit(0, 'treasure', B.x, B.y, { val: 900 });
    board(t, s);
    s.mv = 90;
    autoShip(s);
    expect(t.in).toBe(s.id);
    expect(s.x === B.x && s.y === B.y).toBe(false);
    // A walk takes at most 12 steps a turn; the lane is reached in the next.
    s.mv = 90;
    autoShip(s);
    expect(t.in).toBe(s.id);
    expect(s.eu).toBe('to');
  });

  test('with nothing to carry and nobody waiting it stays', () => {
    const s = ship('merchantman', A.x, A.y, { last: 7 });
    autoShip(s);
    expect(s).toMatchObject({ x: A.x, y: A.y, last: null, mv: 90 });
  });

  test('supplies go only where the store has room: a full store takes none, the rest stays aboard', () => {
    A.s[TOOLS] = 100;
    B.s[TOOLS] = 60;
    const s = ship('merchantman', 46, 10, { mv: 0 });
    s.hold!.push({ g: TOOLS, q: 100 });
    s.mv = 90;
    autoShip(s);
    // A is nearer but full; B takes what fits, 40, and keeps the 60 it had.
    expect(A.s[TOOLS]).toBe(100);
    expect(B.s[TOOLS]).toBe(100);
    expect(s.hold).toEqual(expect.arrayContaining([{ g: TOOLS, q: 60 }]));
  });

  test('supplies no colony can store are taken back to Europe', () => {
    A.s[TOOLS] = 100;
    B.s[TOOLS] = 100;
    const s = ship('merchantman', 50, 12, { mv: 0 });
    s.hold!.push({ g: TOOLS, q: 100 });
    s.mv = 90;
    autoShip(s);
    expect(A.s[TOOLS]).toBe(100);
    expect(B.s[TOOLS]).toBe(100);
    expect(s.eu).toBe('to');
  });

  test('people aboard go to the coastal colony with the fewest colonists, by distance', () => {
    A.p.push({ prof: 'free', job: null, tile: null }, { prof: 'free', job: null, tile: null });
    const s = ship('merchantman', 50, 12, { mv: 0 });
    const rider = addUnit(0, 'soldier', 50, 12);
    board(rider, s);
    s.mv = 90;
    autoShip(s);
    expect(rider).toMatchObject({ x: B.x, y: B.y });
  });
});

describe('an automatic wagon train', () => {
  test('in a coastal colony without inland colonies it stays', () => {
    testWorld('~C....\n~.....\n~~~~~~');
    const w = addUnit(0, 'wagon', 1, 0, { ord: 'auto' });
    autoWagon(w);
    expect(w).toMatchObject({ x: 1, y: 0, hold: [], mv: 6 });
  });

  test('carries an inland surplus to the nearest coastal colony and unloads it there', () => {
    I.s[FURS] = 150;
    I.s[SUGAR] = 20;
    const w = addUnit(0, 'wagon', I.x, I.y, { ord: 'auto', mv: 12 });
    autoWagon(w);
    expect(I.s[FURS]).toBe(50);
    // Sugar stays: less than 30 is not worth the trip.
    expect(I.s[SUGAR]).toBe(20);
    expect(A.s[FURS]).toBe(100);
    expect(w.hold).toEqual([]);
    // Unloaded at the coast, it sets out again for the inland colony.
    expect(w.to).toBe(I.id);
  });

  test('brings a boycotted good to the coast too; only ships leave it', () => {
    I.s[FURS] = 150;
    G.nations[0]!.boycott[FURS] = 9999;
    const w = addUnit(0, 'wagon', I.x, I.y, { ord: 'auto', mv: 12 });
    autoWagon(w);
    expect([I.s[FURS], A.s[FURS]]).toEqual([50, 100]);
  });

  test('brings tools from a rich colony to one that builds without them', () => {
    A.s[TOOLS] = 150;
    B.q = ['store'];
    B.s[TOOLS] = 5;
    const w = addUnit(0, 'wagon', A.x, A.y, { ord: 'auto', mv: 3 });
    autoWagon(w);
    expect(A.s[TOOLS]).toBe(50);
    expect(w.hold).toEqual([{ g: TOOLS, q: 100 }]);
    expect(w.to).toBe(B.id);
  });

  test('from the coast it goes empty to the inland colony with the most to spare', () => {
    I.s[FURS] = 90;
    const w = addUnit(0, 'wagon', B.x, B.y, { ord: 'auto', mv: 3 });
    autoWagon(w);
    expect(w.to).toBe(I.id);
    expect(w.hold).toEqual([]);
    expect(w.x === B.x && w.y === B.y).toBe(false);
  });

  test('outside a colony it heads for its destination', () => {
    const w = addUnit(0, 'wagon', 45, 11, { ord: 'auto', to: B.id, mv: 60 });
    w.hold!.push({ g: FURS, q: 40 });
    autoWagon(w);
    expect(B.s[FURS]).toBe(40);
    expect(w.hold).toEqual([]);
  });
});
