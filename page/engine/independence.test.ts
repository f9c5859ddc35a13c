import { beforeEach, describe, expect, test } from 'vitest';
import { type ProfId } from '../rules/index';
import { libCap } from './colony';
import { rebel, testWorld } from './fixture';
import {
  MERC_COST, canDeclare, crownOf, declare, hireMercs, score, solNation, warEnd, warWill,
} from './independence';
import { nCols } from './queries';
import { G, unitsAt } from './state';
import { addUnit } from './units';
import type { Colony } from './types';

// A harbour on the west coast and an inland colony, both of England.
const WORLD = `~~~~~~~~
               ~.C.....
               ~.......
               ~....C..
               ~.......
               ~.......`;

let port: Colony;
let inland: Colony;

function people(c: Colony, k: number, prof: ProfId = 'free'): void {
  c.p = Array.from({ length: k }, () => ({ prof, job: null, tile: null }));
}

/** Liberty points giving the colony the share s. */
function share(c: Colony, s: number): void {
  c.lib = s * libCap(c);
}

beforeEach(() => {
  testWorld(WORLD);
  [port, inland] = nCols(0) as [Colony, Colony];
  people(port, 3);
  people(inland, 3);
});

describe('who may declare', () => {
  test.each([
    [0.5, true],
    [0.499, false],
  ])('liberty share %s: %s', (s, ok) => {
    share(port, s);
    share(inland, s);
    expect(solNation(0)).toBeCloseTo(s, 9);
    expect(canDeclare(0)).toBe(ok);
  });

  test('the share is weighted by colonists; 0 without any', () => {
    people(port, 6);
    share(port, 1);
    share(inland, 0);
    expect(solNation(0)).toBeCloseTo(6 / 9, 9);
    expect(solNation(1)).toBe(0);
  });

  test.each([
    ['without a colony', () => { G.colonies = []; }],
    ['at war already', () => { G.nations[0]!.rev = rebel(1); }],
    ['once free', () => { G.nations[0]!.free = 30; }],
  ])('not %s', (_, setup) => {
    share(port, 1);
    share(inland, 1);
    setup();
    expect(canDeclare(0)).toBe(false);
    expect(declare(0)).toBe(false);
  });
});

describe('declare', () => {
  beforeEach(() => {
    G.turn = 50;
    people(port, 6);
    share(port, 1);
    share(inland, 0.5);
  });

  test('the war record, Europe closed, the quay lost', () => {
    const nation = G.nations[0]!;
    nation.ally = [2];
    const toEurope = addUnit(0, 'caravel', 0, 0, { eu: 'to', eta: 2 });
    const inPort = addUnit(0, 'galleon', 0, 0, { eu: 'port' });
    const back = addUnit(0, 'merchantman', 0, 0, { eu: 'from', eta: 2 });
    const quay = addUnit(0, 'colonist', 0, 0, { eu: 'dock' });
    const foreign = addUnit(1, 'colonist', 0, 0, { eu: 'dock' });
    expect(declare(0)).toBe(true);
    expect(nation.rev).toEqual({ will: 100, start: 50, ally: [], rec: 0, wave: 0, block: 0 });
    expect(nation.ally).toEqual([]);
    expect([toEurope.eu, toEurope.eta, inPort.eu, inPort.eta]).toEqual(['from', 1, 'from', 1]);
    expect([back.eu, back.eta]).toEqual(['from', 2]);
    expect(G.units[quay.id]).toBeUndefined();
    expect(G.units[foreign.id]).toBe(foreign);
  });

  test('the royal order in hand ends: the king pays rebels nothing', () => {
    const nation = G.nations[0]!;
    nation.quest = { k: 'colony', n: 2, t: 'Gründe zwei Kolonien.', gold: 500, done: 0, until: 80 };
    declare(0);
    expect(nation.quest).toBeNull();
  });

  test('veterans become continentals, at most a third of the rebels per colony, in tile order', () => {
    // Port: share 1 × 6 colonists / 3 = 2; inland: 0.5 × 3 / 3 = 0.
    const vets = [
      addUnit(0, 'soldier', port.x, port.y, { prof: 'soldier' }),
      addUnit(0, 'soldier', port.x, port.y),
      addUnit(0, 'dragoon', port.x, port.y, { prof: 'soldier' }),
      addUnit(0, 'soldier', port.x, port.y, { prof: 'soldier' }),
      addUnit(0, 'soldier', inland.x, inland.y, { prof: 'soldier' }),
    ];
    declare(0);
    expect(vets.map((u) => u.t)).toEqual(['continental', 'soldier', 'contcav', 'soldier', 'soldier']);
  });

  test('liberty rises by a tenth, up to the full mark', () => {
    const before = inland.lib;
    declare(0);
    expect(inland.lib).toBeCloseTo(before * 1.1, 9);
    expect(port.lib).toBe(libCap(port));
  });

  test.each([
    [0, 'Wir haben die Unabhängigkeit erklärt!'],
    [1, 'Die Kolonien der Engländer haben die Unabhängigkeit erklärt!'],
  ])('the news for the human %i', (human, text) => {
    G.human = human;
    declare(0);
    expect(G.news.at(-1)).toMatchObject({ kind: 'war', now: 1, text });
  });
});

describe('war will', () => {
  test('kept within 0–130; nothing before the war or after freedom', () => {
    const nation = G.nations[0]!;
    warWill(0, 5);
    expect(nation.rev).toBeNull();
    nation.rev = rebel(1, { will: 128 });
    warWill(0, 5);
    expect(nation.rev.will).toBe(130);
    warWill(0, -200);
    expect(nation.rev.will).toBe(0);
    nation.free = 9;
    warWill(0, 10);
    expect(nation.rev.will).toBe(0);
  });
});

describe('warEnd', () => {
  const crown = crownOf(0);
  let held: Colony;

  beforeEach(() => {
    G.turn = 120;
    G.nations[0]!.rev = rebel(100);
    // The king holds a third, coastal colony of England's.
    held = { ...port, id: G.next++, x: 1, y: 4, n: crown, held: 0, lib: 50, p: [{ prof: 'free', job: null, tile: null }] };
    G.colonies.push(held);
  });

  test('the war goes on while will, strength and a harbour remain', () => {
    expect(warEnd(0)).toBeNull();
    expect(G.nations[0]!.free).toBe(0);
  });

  test.each([
    ['will spent', () => { G.nations[0]!.rev!.will = 0; }, 'Der Kriegswille des Königs ist gebrochen.'],
    ['no regiments at home or on the map', () => {
      G.nations[0]!.king = { ...G.nations[0]!.king, inf: 0, cav: 0, art: 0 };
    }, 'Die Armee des Königs ist geschlagen.'],
    ['two allies', () => { G.nations[0]!.rev = rebel(100, { will: 0, ally: [1, 2], block: 30 }); },
      'Die Welt erkennt euch an, der König steht allein.'],
    ['blockade above 25', () => { G.nations[0]!.rev = rebel(100, { will: 0, ally: [1], block: 25.1 }); },
      'Eure Seeblockade hat den König zermürbt.'],
    ['blockade of exactly 25', () => { G.nations[0]!.rev = rebel(100, { will: 0, block: 25 }); },
      'Der Kriegswille des Königs ist gebrochen.'],
  ])('freedom, %s: %s', (_, setup, how) => {
    const ship = addUnit(crown, 'manowar', 0, 3);
    setup();
    expect(warEnd(0)).toBe('free');
    const nation = G.nations[0]!;
    expect(nation.free).toBe(120);
    expect(G.units[ship.id]).toBeUndefined();
    expect([held.n, held.held, held.lib]).toEqual([0, undefined, 50]);
    expect(G.over).toEqual({ n: 0, win: 1, how });
    expect(G.news.at(-1)).toMatchObject({ kind: 'war', text: 'Der König gibt auf. Wir sind unabhängig!' });
    // Once free, nothing more happens.
    expect(warEnd(0)).toBeNull();
  });

  test('a king\'s regiment on the map still counts as strength', () => {
    G.nations[0]!.king = { ...G.nations[0]!.king, inf: 0, cav: 0, art: 0 };
    addUnit(crown, 'regular', 3, 3);
    expect(warEnd(0)).toBeNull();
  });

  test('a computer nation in the long game returns to ordinary play, keeping its freedom', () => {
    G.human = 1;
    const nation = G.nations[0]!;
    nation.tax = 20;
    nation.boycott = { 3: 9999 };
    nation.ally = [1];
    nation.rev!.will = 0;
    expect(warEnd(0)).toBe('free');
    expect([nation.rev, nation.tax, nation.boycott, nation.ally, nation.free]).toEqual([null, 0, {}, [], 120]);
    expect(G.over).toBeNull();
    expect(G.news.at(-1)!.text).toBe('Die Kolonien der Engländer sind unabhängig.');
  });

  test('crushed with only inland colonies left: a harbour held by the king does not count', () => {
    G.colonies = G.colonies.filter((c) => c !== port);
    const regular = addUnit(crown, 'regular', 1, 4);
    const inf = G.nations[0]!.king.inf;
    expect(warEnd(0)).toBe('crushed');
    const nation = G.nations[0]!;
    expect(nation.rev).toBeNull();
    expect(nation.king.inf).toBe(inf + 6);
    expect(G.units[regular.id]).toBeUndefined();
    expect(unitsAt(1, 4)).toEqual([]);
    expect([held.n, held.held, held.lib]).toEqual([0, undefined, 10]);
    expect(G.over).toEqual({ n: 0, win: 0, how: 'Alle Hafenstädte sind in der Hand des Königs.' });
  });

  test.each([
    ['freedom', () => { G.nations[0]!.rev!.will = 0; }, 'free'],
    ['a crushed rebellion', () => { G.colonies = G.colonies.filter((c) => c !== port); }, 'crushed'],
  ] as const)('after %s a colony the king took from an ally goes back to the ally as it was', (_, setup, end) => {
    const taken = { ...port, id: G.next++, x: 6, y: 2, n: crown, held: 2, lib: 40, p: [{ prof: 'free' as const, job: null, tile: null }] };
    G.colonies.push(taken);
    setup();
    expect(warEnd(0)).toBe(end);
    expect([taken.n, taken.held, taken.lib]).toEqual([2, undefined, 40]);
    expect(held.n).toBe(0);
  });

  test('a computer nation crushed may declare again', () => {
    G.human = 1;
    G.colonies = G.colonies.filter((c) => c !== port);
    expect(warEnd(0)).toBe('crushed');
    people(inland, 3);
    share(inland, 1);
    expect(canDeclare(0)).toBe(true);
    expect(G.over).toBeNull();
  });
});

describe('score and money', () => {
  test.each([
    [300, 400],
    [800, 200],
    [0, 0],
  ])('freed on turn %i adds %i', (turn, extra) => {
    G.colonies = [];
    G.nations[0]!.gold = 0;
    G.nations[0]!.free = turn;
    expect(score(0)).toBe(extra);
  });

  test('fathers, gold, liberty and colonists by skill', () => {
    const nation = G.nations[0]!;
    nation.fathers = ['lindquell', 'eschvey'];
    nation.gold = 2500;
    port.p = (['criminal', 'servant', 'free', 'convert', 'farmer', 'soldier'] as ProfId[])
      .map((prof) => ({ prof, job: null, tile: null }));
    share(port, 0.9);
    share(inland, 0);
    // 10 + 2 + ⌊(6 × 0.9 / 9) × 50⌋ = 30 + 1 + 1 + 2 + 2 + 4 + 4 + three free inland 6.
    expect(score(0)).toBe(10 + 2 + 30 + 14 + 6);
  });

  test.each([
    [0, [], 900],
    [1, [], 1050],
    [0, ['lindquell', 'eschvey'], 720],
    [0, ['lindquell', 'tessaro'], 810],
  ] as const)('%i bands hired, fathers %j: a band costs %i', (mercs, fathers, price) => {
    G.nations[0]!.mercs = mercs;
    G.nations[0]!.fathers = [...fathers];
    expect(MERC_COST(0)).toBe(price);
  });

  test('hiring: two veterans and an artillery without moves, paid and counted', () => {
    const nation = G.nations[0]!;
    nation.rev = rebel(1);
    nation.gold = 1000;
    expect(hireMercs(0, port)).toBe(true);
    expect(nation.gold).toBe(100);
    expect(nation.mercs).toBe(1);
    expect(unitsAt(port.x, port.y).map((u) => [u.t, u.prof, u.mv])).toEqual([
      ['soldier', 'soldier', 0], ['soldier', 'soldier', 0], ['artillery', 'free', 0],
    ]);
  });

  test.each([
    ['not at war', () => {}, () => port],
    ['short of gold', () => { G.nations[0]!.rev = rebel(1); G.nations[0]!.gold = 899; }, () => port],
    ['an inland colony', () => { G.nations[0]!.rev = rebel(1); }, () => inland],
  ])('no band when %s', (_, setup, where) => {
    G.nations[0]!.gold = Math.min(G.nations[0]!.gold, 5000);
    setup();
    const gold = G.nations[0]!.gold;
    expect(hireMercs(0, where())).toBe(false);
    expect(G.nations[0]!.gold).toBe(gold);
    expect(unitsAt(where().x, where().y)).toEqual([]);
  });
});
