import { beforeEach, describe, expect, test } from 'vitest';
import { damageShip, fightText, loseFight, sideLabel, sinkShip, attack, type FightRecord } from './attack';
import { addColony } from './colonies';
import { frontier, rebel, stateForDraw, winNext } from './fixture';
import { G, unitsAt, vilAt } from './state';
import { tryStep } from './step';
import { addUnit, board } from './units';
import { idx, makeRng } from '../world/index';
import type { Unit } from './types';

beforeEach(frontier);

const at = (n: number, t: Unit['t'], x: number, y: number, extra: Partial<Unit> = {}): Unit => addUnit(n, t, x, y, extra);
/** The next draw loses any fight with a chance below certainty. */
const lose = (): void => void (G.rng.s = stateForDraw(0.9999, 1));
/** A generator state whose next draws fall in the given ranges, one range per draw. */
const draws = (...ranges: [number, number][]): void => {
  for (let st = 0; ; st++) {
    const r = makeRng({ s: st });
    if (ranges.every(([lo, hi]) => {
      const v = r();
      return v >= lo && v < hi;
    })) {
      G.rng.s = st;
      return;
    }
  }
};
const stub = (): FightRecord => ({
  ok: true, kind: 'combat', win: true, r: { a: 0, d: 0, A: [], Z: [], fa: 0, fd: 0, p: 0 },
  at: 'soldier', an: 0, dt: 'soldier', dn: 1, x: 0, y: 0, text: '',
});
const fight = (r: ReturnType<typeof attack>): FightRecord => {
  expect(r.ok).toBe(true);
  return r as FightRecord;
};

describe('loseFight', () => {
  type Spec = [n: number, t: Unit['t'], extra?: Partial<Unit>];
  test.each<[string, Spec, Spec | null, [number, number] | null, 'dead' | Partial<Unit>, string, Partial<Unit> | null]>([
    ['dragoons lose their horses', [0, 'dragoon', { prof: 'soldier', ord: 'fort' }], [1, 'soldier'], null,
      { t: 'soldier', prof: 'soldier', mv: 0, ord: null }, ' Die Dragoner verlieren ihre Pferde.', null],
    ['continental cavalry', [0, 'contcav', { ord: 'fort' }], [12, 'regular'], null, { t: 'continental', mv: 0, ord: null }, '', null],
    ['royal cavalry unhorsed', [12, 'cavalry', { ord: 'fort' }], [0, 'soldier'], [0, 0.49], { t: 'regular', mv: 0, ord: null }, '', null],
    ['royal cavalry destroyed', [12, 'cavalry'], [0, 'soldier'], [0.5, 1], 'dead', '', null],
    ['mounted warriors keep their orders', [4, 'mountedwarrior', { ord: 'fort' }], [0, 'soldier'], null, { t: 'armedbrave', mv: 0, ord: 'fort' }, '', null],
    ['artillery is damaged', [0, 'artillery', { ord: 'fort' }], [1, 'soldier'], null,
      { t: 'artillery', dmg: 1, mv: 0, ord: null }, ' Die Artillerie ist beschädigt.', null],
    ['damaged artillery is lost', [0, 'artillery', { dmg: 1 }], [1, 'soldier'], null, 'dead', '', null],
    ['a soldier falls to warriors, who take his muskets', [0, 'soldier'], [4, 'brave'], [0, 0.49], 'dead', '', null],
    ['a soldier falls to warriors who leave the muskets', [0, 'soldier'], [4, 'brave'], [0.5, 1], 'dead', '', null],
    ['a veteran is taken prisoner as a free colonist', [0, 'soldier', { prof: 'soldier' }], [1, 'dragoon'], null, 'dead',
      ' Ein Siedler gerät in Gefangenschaft.', { n: 1, t: 'colonist', prof: 'free', mv: 0 }],
    ['an armed farmer is taken prisoner as a farmer', [0, 'continental', { prof: 'farmer' }], [1, 'soldier'], null, 'dead',
      ' Ein Siedler gerät in Gefangenschaft.', { n: 1, t: 'colonist', prof: 'farmer', mv: 0 }],
    ['the crown takes no prisoners', [0, 'soldier'], [12, 'regular'], null, 'dead', '', null],
    ['townspeople take no prisoners', [0, 'soldier'], null, null, 'dead', '', null],
    ['a treasure is carried off', [0, 'treasure', { val: 2300 }], [1, 'soldier'], null, 'dead',
      ' Die Ladung wurde erbeutet.', { n: 1, t: 'treasure', val: 2300, mv: 0 }],
    ['a wagon is carried off with its goods', [0, 'wagon', { hold: [{ g: 4, q: 70 }] }], [2, 'dragoon'], null, 'dead',
      ' Die Ladung wurde erbeutet.', { n: 2, t: 'wagon', hold: [{ g: 4, q: 70 }], mv: 0 }],
    ['warriors destroy a wagon', [0, 'wagon'], [4, 'brave'], null, 'dead', '', null],
    ['a colonist dies', [0, 'colonist'], [1, 'soldier'], null, 'dead', '', null],
  ])('%s', (_what, [ln, lt, lx = {}], w, draw, after, text, prize) => {
    const loser = at(ln, lt, 2, 2, lx);
    if (lx.hold) loser.hold = lx.hold.map((l) => ({ ...l }));
    const winner = w ? at(w[0], w[1], 3, 3, w[2]) : null;
    if (draw) G.rng.s = stateForDraw(draw[0], draw[1]);
    const f = stub();
    loseFight(loser, winner, f);
    if (after === 'dead') expect(loser.dead).toBe(1);
    else expect(loser).toMatchObject(after);
    expect(f.text).toBe(text);
    const others = unitsAt(3, 3).filter((u) => u !== winner);
    if (prize) expect(others).toEqual([expect.objectContaining(prize)]);
    else expect(others).toEqual([]);
    if (w?.[1] === 'brave') expect(winner!.t).toBe(draw && draw[0] < 0.5 ? 'armedbrave' : 'brave');
  });
});

describe('ships beaten', () => {
  test('a sunk ship takes its passengers down', () => {
    const s = at(0, 'caravel', 0, 2);
    const p = at(0, 'colonist', 0, 2);
    board(p, s);
    const f = stub();
    sinkShip(s, f);
    expect([s.dead, p.dead, f.text]).toEqual([1, 1, ' Karavelle gesunken.']);
  });

  const damaged = (setup: () => void, ship: Partial<Unit> = {}): [Unit, Unit, string] => {
    setup();
    const s = at(0, 'merchantman', 5, 4, { ord: 'sentry', path: { g: 1, p: [1] }, ...ship });
    s.hold!.push({ g: 3, q: 100 });
    const p = at(0, 'colonist', 5, 4);
    board(p, s);
    const f = stub();
    damageShip(s, f);
    return [s, p, f.text];
  };

  test('it is repaired in the nearest colony with a drydock', () => {
    const [s, p, text] = damaged(() => {
      G.colonies[0]!.b.docks = 2;
      addColony(0, 4, 3, 'Plymouth').b.docks = 3;
      addColony(0, 6, 3, 'Roanoke').b.docks = 1;
    });
    expect(text).toBe(' Handelsschiff wird in Plymouth repariert.');
    expect(s).toMatchObject({ x: 4, y: 3, rep: 4, dmg: 1, hold: [], pax: [], ord: null, path: null });
    expect(p.dead).toBe(1);
    expect(unitsAt(4, 3)).toEqual([s]);
  });

  test('without a drydock it sails home for repair, keeping an automatic route', () => {
    const [s, , text] = damaged(() => {}, { ord: 'auto' });
    expect(text).toBe(' Handelsschiff wird in London repariert.');
    expect(s).toMatchObject({ eu: 'port', rep: 8, dmg: 1, ret: G.nations[0]!.start, ord: 'auto', path: null });
    expect(unitsAt(5, 4)).toEqual([]);
  });

  test('a rebel without a drydock loses the ship', () => {
    const [s, , text] = damaged(() => void (G.nations[0]!.rev = rebel()));
    expect([s.dead, text]).toEqual([1, '']);
  });

  test('the crown\'s ships withdraw', () => {
    const s = at(12, 'manowar', 5, 4);
    const f = stub();
    damageShip(s, f);
    expect([s.dead, f.text]).toEqual([1, ' Das Schiff zieht sich zurück.']);
  });
});

describe('attack', () => {
  test('nobody to fight', () => {
    expect(attack(at(0, 'soldier', 5, 3), 6, 3)).toEqual({ ok: false, kind: 'blocked' });
    expect(attack(at(0, 'frigate', 0, 2), 1, 2)).toEqual({ ok: false, kind: 'blocked' });
  });

  test('the fight record and its news', () => {
    G.nations[0]!.fathers.push('kelvaste');
    at(1, 'soldier', 6, 3);
    const u = at(0, 'soldier', 5, 3);
    winNext();
    const f = fight(attack(u, 6, 3));
    expect(f).toMatchObject({ ok: true, kind: 'combat', win: true, at: 'soldier', an: 0, dt: 'soldier', dn: 1, x: 6, y: 3 });
    // The army's father also brings the military path's 11 %.
    expect(f.r.p).toBeCloseTo(3.22 / 5.22, 9);
    expect(f.text).toBe(' Unsere Truppe ist jetzt Veteran. Ein Siedler gerät in Gefangenschaft.');
    expect(u).toMatchObject({ prof: 'soldier', mv: 0, x: 5 });
    expect(unitsAt(5, 3).map((v) => [v.n, v.t])).toEqual([[0, 'soldier'], [0, 'colonist']]);
    expect(G.news.at(-1)).toEqual({
      kind: 'good', x: 6, y: 3, fight: f, now: 1,
      text: 'Engländer (Soldaten) greifen Franzosen (Soldaten) an: Sieg der Angreifer. Unsere Truppe ist jetzt Veteran. Ein Siedler gerät in Gefangenschaft.',
    });
    expect(G.nations[0]!.rel[1]).toBe(-1);
    expect(G.nations[1]!.rel[0]).toBe(-1);
  });

  test('a beaten defender stands, becomes a veteran with the army\'s father, and the human reads good news', () => {
    G.nations[0]!.fathers.push('kelvaste');
    const d = at(0, 'soldier', 6, 3);
    const u = at(1, 'soldier', 5, 3);
    lose();
    const f = fight(attack(u, 6, 3));
    expect(f.win).toBe(false);
    expect(d.prof).toBe('soldier');
    expect(f.text).toBe(' Ein Siedler gerät in Gefangenschaft.');
    expect(u.dead).toBe(1);
    expect(G.news.at(-1)).toMatchObject({ kind: 'good', text: 'Franzosen (Soldaten) greifen Engländer (Soldaten) an: Angriff abgewehrt. Ein Siedler gerät in Gefangenschaft.' });
  });

  test('a fight among others is no news', () => {
    at(2, 'soldier', 6, 3);
    fight(attack(at(1, 'soldier', 5, 3), 6, 3));
    expect(G.news).toEqual([]);
  });

  test('a privateer declares no war; a frigate does', () => {
    at(1, 'merchantman', 5, 4);
    fight(attack(at(0, 'privateer', 4, 4), 5, 4));
    expect(G.nations[0]!.rel[1]).toBe(0);
    at(1, 'merchantman', 7, 4);
    fight(attack(at(0, 'frigate', 6, 4), 7, 4));
    expect(G.nations[0]!.rel[1]).toBe(-1);
  });

  test('a privateer forced through tryStep at sea, a soldier forced on land', () => {
    at(1, 'merchantman', 5, 4);
    expect(tryStep(at(0, 'privateer', 4, 4), 5, 4)).toMatchObject({ kind: 'combat' });
    expect(G.nations[0]!.rel[1]).toBe(0);
    at(1, 'colonist', 6, 3);
    expect(tryStep(at(0, 'soldier', 5, 3), 6, 3)).toMatchObject({ ok: false, kind: 'blocked', n: 1 });
    expect(tryStep(at(0, 'soldier', 5, 3), 6, 3, { force: true })).toMatchObject({ kind: 'combat' });
    expect(G.nations[0]!.rel[1]).toBe(-1);
  });

  test('the winning ship takes what its hold can carry, then the loser sinks or limps off', () => {
    const m = at(1, 'merchantman', 5, 4);
    m.hold!.push({ g: 1, q: 100 }, { g: 2, q: 50 }, { g: 3, q: 100 });
    const p = at(0, 'privateer', 4, 4);
    draws([0, 0.001], [0, 0.5]);
    const sunk = fight(attack(p, 5, 4));
    expect(p.hold).toEqual([{ g: 1, q: 100 }, { g: 2, q: 50 }]);
    expect(p.mv).toBe(21);
    expect([m.dead, sunk.text]).toEqual([1, ' Handelsschiff gesunken.']);
    const n = at(1, 'merchantman', 5, 4);
    n.hold!.push({ g: 1, q: 40 });
    draws([0, 0.001], [0.5, 1]);
    const limped = fight(attack(at(0, 'frigate', 4, 4), 5, 4));
    expect(n).toMatchObject({ eu: 'port', hold: [], dmg: 1 });
    expect(limped.text).toBe(' Handelsschiff wird in La Rochelle repariert.');
  });

  test('warriors struck by a European: anger, war, and the league takes offence', () => {
    const st = G.nations[0]!.tribe;
    st[0]!.treaty = 1;
    st[0]!.ally = 1;
    st[0]!.war = 0;
    at(4, 'brave', 6, 3);
    fight(attack(at(0, 'soldier', 5, 3), 6, 3));
    // An ally's anger is halved: 10 × 0.5; the Iroquois' league gives 5.
    expect(st[0]).toMatchObject({ anger: 5, war: 1, treaty: 0, ally: 0, warAge: 0 });
    expect(st[3]!.anger).toBe(5);
    expect(st[1]!.anger + st[2]!.anger + st[4]!.anger).toBe(0);
  });

  test('a village struck angers more; warlike tribes stir no league', () => {
    fight(attack(at(0, 'soldier', 3, 2), 4, 2));
    expect(G.nations[0]!.tribe[0]!.anger).toBe(22);
    const apache = at(9, 'brave', 6, 3);
    fight(attack(at(0, 'soldier', 5, 3), apache.x, apache.y));
    expect(G.nations[0]!.tribe[5]).toMatchObject({ anger: 10, war: 1 });
    expect(G.nations[0]!.tribe[3]!.anger).toBe(5);
  });

  test.each([[[0, 0.5], 1], [[0.5, 1], 0]] as [[number, number], number][])(
    'a lost attack on a village arms it on a draw in %j', (draw, arms) => {
      const v = vilAt(idx(4, 2))!;
      const u = at(0, 'soldier', 3, 2);
      draws([0.9999, 1], draw);
      expect(fight(attack(u, 4, 2)).win).toBe(false);
      expect([u.dead, v.arms, v.pop]).toEqual([1, arms, 12]);
    });

  test.each([
    ['a crown attacker lost', () => {
      at(0, 'soldier', 6, 3);
      lose();
      return attack(at(12, 'regular', 5, 3), 6, 3);
    }, 100 - 1.2],
    ['a crown defender lost on land', () => {
      at(12, 'regular', 6, 3);
      winNext();
      return attack(at(0, 'soldier', 5, 3), 6, 3);
    }, 100 - 1.6],
    ['a crown ship lost at sea', () => {
      at(12, 'manowar', 5, 4);
      winNext();
      return attack(at(0, 'frigate', 4, 4), 5, 4);
    }, 100 - 6.6],
    ['a crown defender won', () => {
      at(12, 'regular', 6, 3);
      lose();
      return attack(at(0, 'soldier', 5, 3), 6, 3);
    }, 100],
  ])('the crown\'s war will: %s', (_what, make, will) => {
    G.nations[0]!.rev = rebel();
    fight(make());
    expect(G.nations[0]!.rev!.will).toBeCloseTo(will, 9);
  });
});

describe('naming', () => {
  test.each([[0, 'Engländer'], [3, 'Niederländer'], [4, 'Inka'], [11, 'Tupi'], [12, 'Königstruppen'], [15, 'Königstruppen']])(
    'side %i is %s', (n, label) => expect(sideLabel(n)).toBe(label));

  test('fightText trims the consequences and leaves them out when there are none', () => {
    const f = { ...stub(), an: 4, at: 'brave' as const, dn: 12, dt: 'regular' as const, win: false };
    expect(fightText(f)).toBe('Inka (Krieger) greifen Königstruppen (Königliche Infanterie) an: Angriff abgewehrt.');
    expect(fightText({ ...f, win: true, text: ' Das Dorf hat noch 3 Verteidiger. ' }))
      .toBe('Inka (Krieger) greifen Königstruppen (Königliche Infanterie) an: Sieg der Angreifer. Das Dorf hat noch 3 Verteidiger.');
  });
});
