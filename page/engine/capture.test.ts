import { beforeEach, describe, expect, test } from 'vitest';
import { BI, GI, type BuildingId } from '../rules/index';
import { idx, makeRng } from '../world/index';
import { attack, type FightRecord } from './attack';
import { destroyVillage, liberate, lootValue, raidColony } from './capture';
import { addColony } from './colonies';
import { frontier, rebel, stateForDraw, winNext } from './fixture';
import { formatWhole } from './names';
import { G, colAt, unitsAt, vilAt } from './state';
import { tryStep } from './step';
import { addVillage } from './tribes';
import { addUnit } from './units';
import type { Colony, Unit } from './types';

let jamestown: Colony;
let quebec: Colony;
beforeEach(() => {
  frontier();
  jamestown = colAt(idx(1, 1))!;
  quebec = colAt(idx(8, 1))!;
  for (const c of [jamestown, quebec]) {
    c.p.push({ prof: 'free', job: null, tile: null }, { prof: 'farmer', job: null, tile: null });
    c.lib = 40;
    c.q = ['docks'];
  }
});

const at = (n: number, t: Unit['t'], x: number, y: number, extra: Partial<Unit> = {}): Unit => addUnit(n, t, x, y, extra);
const stub = (): FightRecord => ({
  ok: true, kind: 'combat', win: true, r: { a: 0, d: 0, A: [], Z: [], fa: 0, fd: 0, p: 0 },
  at: 'brave', an: 4, dt: 'colonist', dn: 0, x: 1, y: 1, text: '',
});
const storm = (u: Unit, to: { x: number; y: number }): FightRecord => {
  winNext();
  const f = attack(u, to.x, to.y);
  expect(f).toMatchObject({ ok: true, win: true });
  return f as FightRecord;
};

describe('capturing a colony', () => {
  test('a European conqueror takes half the treasury, most of the rebels and the plans', () => {
    G.nations[0]!.rel[1] = G.nations[1]!.rel[0] = -1;
    const wagon = at(1, 'wagon', 8, 1);
    const u = at(0, 'soldier', 7, 1);
    const f = storm(u, quebec);
    expect(f.captured).toBe(quebec.id);
    expect(f.text).toContain(' Québec ist gefallen.');
    expect(quebec).toMatchObject({ n: 0, lib: 16, q: [], auto: 1 });
    expect(quebec.p.every((p) => p.job !== null)).toBe(true);
    expect(wagon.dead).toBe(1);
    expect(u).toMatchObject({ x: 8, y: 1, mv: 0 });
    expect(unitsAt(8, 1)).toEqual([u]);
    expect([G.nations[0]!.gold, G.nations[1]!.gold]).toEqual([1500, 500]);
    expect(G.nations[0]!.seen[idx(6, 3)]).toBe(1);
  });

  test.each([[1, 500], [2, 500], [3, 333], [4, 250]])('a loser with %i colonies pays %i', (colonies, share) => {
    for (let k = 1; k < colonies; k++) addColony(1, 3 + k, 3, `Kolonie ${k}`);
    G.nations[0]!.rel[1] = G.nations[1]!.rel[0] = -1;
    storm(at(0, 'soldier', 7, 1), quebec);
    expect(G.nations[1]!.gold).toBe(1000 - share);
  });

  test('a computer conqueror governs the colony itself', () => {
    G.nations[2]!.rel[0] = G.nations[0]!.rel[2] = -1;
    expect(jamestown.auto).toBe(0);
    storm(at(2, 'soldier', 2, 1), jamestown);
    expect(jamestown).toMatchObject({ n: 2, auto: 1 });
  });

  test('the crown keeps the colony as it stands and remembers its owner', () => {
    G.nations[0]!.rev = rebel();
    addColony(0, 1, 3, 'Plymouth');
    const u = at(12, 'regular', 2, 1);
    storm(u, jamestown);
    expect(jamestown).toMatchObject({ n: 12, held: 0, lib: 40, q: ['docks'] });
    expect(G.nations[0]!.rev!.will).toBe(104);
    expect(G.nations[0]!.gold).toBe(500);
    expect(unitsAt(1, 1)).toEqual([u]);
  });

  test('the crown taking the last harbour ends the war within the attack', () => {
    G.nations[0]!.rev = rebel();
    storm(at(12, 'regular', 2, 1), jamestown);
    expect(G.nations[0]!.rev).toBeNull();
    expect(jamestown.n).toBe(0);
  });

  test('a colony the crown held loses that mark with any other conqueror', () => {
    quebec.n = 13;
    quebec.held = 1;
    storm(at(0, 'soldier', 7, 1), quebec);
    expect(quebec.n).toBe(0);
    expect('held' in quebec).toBe(false);
    expect(quebec.lib).toBe(16);
  });
});

describe('liberation', () => {
  const heldByCrown = (): void => {
    G.nations[0]!.rev = rebel();
    addColony(0, 1, 3, 'Plymouth');
    jamestown.n = 12;
    jamestown.held = 0;
  };

  test('a rebel beating the townspeople of its own colony sets it free, rebels and plans intact', () => {
    heldByCrown();
    const u = at(0, 'soldier', 2, 1);
    winNext();
    const r = tryStep(u, 1, 1);
    expect(r).toMatchObject({ kind: 'combat', win: true, dt: 'colonist', dn: 12 });
    expect((r as FightRecord).captured).toBeUndefined();
    expect(jamestown).toMatchObject({ n: 0, lib: 40, q: ['docks'] });
    expect('held' in jamestown).toBe(false);
    // Freed: −6; and the crown's townspeople beaten, like any crown defender: −1.6.
    expect(G.nations[0]!.rev!.will).toBeCloseTo(92.4, 9);
    expect(G.nations[0]!.gold).toBe(1000);
    expect(u).toMatchObject({ x: 1, y: 1, mv: 0 });
    expect(G.news).toContainEqual({ kind: 'good', text: 'Jamestown ist befreit!', x: 1, y: 1 });
  });

  test('liberate is refused for a colony the crown does not hold for this nation', () => {
    expect(liberate(at(0, 'soldier', 2, 1), jamestown)).toBe(false);
    heldByCrown();
    expect(liberate(at(1, 'soldier', 2, 1), jamestown)).toBe(false);
    expect(jamestown.n).toBe(12);
    const u = at(0, 'soldier', 2, 1);
    expect(liberate(u, jamestown)).toBe(true);
    expect(jamestown.n).toBe(0);
    expect(unitsAt(1, 1)).toEqual([u]);
  });
});

describe('raids', () => {
  const burnable: BuildingId[] = ['smith', 'rum', 'cigars', 'cloth', 'coats', 'docks'];
  // The docks stand at their second level, so they burn down to the first.
  const names = burnable.map((id) => ` „${BI[id].lv[id === 'docks' ? 1 : 0]!.n}“ ist abgebrannt.`);

  test.each<[string, [number, number], number, (c: Colony, text: string, gold: number) => void]>([
    ['the largest stock is halved', [0, 0.4], 2, (c, text) => {
      expect(text).toBe(' 40 Holz wurden geraubt.');
      expect([c.s[GI.lumber], c.s[GI.food]]).toEqual([41, 30]);
    }],
    ['gold is taken', [0.4, 0.6], 2, (_c, text, gold) => {
      expect(text).toBe(` ${1000 - gold} Gold wurden geraubt.`);
      expect(gold % 10 === 0 && gold >= 850 && gold <= 950).toBe(true);
    }],
    ['a settler dies', [0.6, 0.85], 2, (c, text) => {
      expect(text).toBe(' Ein Siedler kam ums Leben.');
      expect(c.p).toHaveLength(1);
    }],
    ['the last settler is spared and a building burns instead', [0.6, 0.85], 1, (c, text) => {
      expect(names).toContain(text);
      expect(c.p).toHaveLength(1);
    }],
    ['a building burns', [0.85, 1], 2, (c, text) => {
      expect(names).toContain(text);
      const burnt = burnable[names.indexOf(text)]!;
      expect(c.b[burnt]).toBe(burnt === 'docks' ? 1 : undefined);
      expect(c.b).toMatchObject({ hall: 1, carpenter: 1, fort: 1 });
    }],
  ])('%s', (_what, draw, settlers, check) => {
    const c = jamestown;
    c.p.length = settlers;
    c.s[GI.food] = 30;
    c.s[GI.lumber] = 81;
    c.b.fort = 1;
    c.b.docks = 2;
    G.nations[0]!.tribe[0]!.anger = 50;
    const raider = at(4, 'brave', 2, 1);
    G.rng.s = stateForDraw(draw[0], draw[1]);
    const f = stub();
    raidColony(raider, c, f);
    check(c, f.text, G.nations[0]!.gold);
    expect(G.nations[0]!.tribe[0]!.anger).toBe(32);
    expect(raider.dead).toBe(1);
    expect(c.n).toBe(0);
  });

  test('between equal stocks the first good is raided', () => {
    jamestown.s[GI.sugar] = 50;
    jamestown.s[GI.cotton] = 50;
    G.rng.s = stateForDraw(0, 0.4);
    const f = stub();
    raidColony(at(4, 'brave', 2, 1), jamestown, f);
    expect(f.text).toBe(' 25 Zucker wurden geraubt.');
  });

  test('with nothing that can burn, a raid says nothing and spends only its one draw', () => {
    jamestown.p.length = 1;
    jamestown.b = { hall: 1, carpenter: 1, fort: 1 };
    const s = stateForDraw(0.85, 1);
    const r = makeRng({ s });
    r();
    G.rng.s = s;
    const f = stub();
    raidColony(at(4, 'brave', 2, 1), jamestown, f);
    expect(f.text).toBe('');
    expect(jamestown.b).toEqual({ hall: 1, carpenter: 1, fort: 1 });
    expect(G.rng.s).toBe(r.state.s);
  });

  test('an empty store loses nothing and says nothing', () => {
    G.rng.s = stateForDraw(0, 0.4);
    const f = stub();
    raidColony(at(4, 'brave', 2, 1), jamestown, f);
    expect(f.text).toBe('');
  });

  test('warriors who beat the townspeople raid instead of taking the colony, and take up its muskets', () => {
    G.nations[0]!.fathers.push('quorridge');
    jamestown.s[GI.muskets] = 60;
    const f = storm(at(4, 'brave', 2, 1), jamestown);
    expect(f.dt).toBe('soldier');
    expect(jamestown.s[GI.muskets]).toBeLessThanOrEqual(10);
    expect(jamestown.n).toBe(0);
    expect(f.captured).toBeUndefined();
  });
});

describe('villages', () => {
  const inca = (): ReturnType<typeof vilAt> => vilAt(idx(4, 2));

  test('a beaten village counts its whole defenders left and loses a musket stock', () => {
    const v = inca()!;
    v.pop = 5.7;
    v.arms = 3;
    const u = at(0, 'soldier', 3, 2);
    const f = storm(u, { x: 4, y: 2 });
    expect(f.text.startsWith(' Das Dorf hat noch 4 Verteidiger.')).toBe(true);
    expect([v.pop, v.arms, u.mv]).toEqual([4.7, 2, 0]);
    expect(f.dt).toBe('armedbrave');
  });

  test('a village with less than one whole inhabitant left falls; the last one ends its tribe', () => {
    const v = inca()!;
    v.pop = 1.6;
    const brave = at(4, 'brave', 6, 3);
    const f = storm(at(0, 'soldier', 3, 2), { x: 4, y: 2 });
    const treasure = unitsAt(4, 2)[0]!;
    expect(treasure).toMatchObject({ n: 0, t: 'treasure', mv: 0, val: f.loot });
    expect(f.text).toContain(` Das Dorf ist gefallen. Beute: ${formatWhole(f.loot!)} Gold.`);
    expect(inca()).toBeNull();
    expect(G.villages).not.toContain(v);
    expect(G.nations[0]!.tribe[0]!.anger).toBe(22 + 25);
    expect(brave.dead).toBe(1);
    expect(G.news).toContainEqual({ kind: 'event', text: 'Der Stamm der Inka ist untergegangen.', x: null, y: null });
  });

  test('a tribe with a village left lives on', () => {
    addVillage(0, 7, 3, false);
    const brave = at(4, 'brave', 6, 3);
    const f = stub();
    destroyVillage(at(0, 'soldier', 3, 2), inca()!, f);
    expect(brave.dead).toBeUndefined();
    expect(G.news).toEqual([]);
  });

  test('the conquerors\' father has the treasure cashed at once', () => {
    G.nations[0]!.fathers.push('pirezda');
    const f = stub();
    destroyVillage(at(0, 'soldier', 3, 2), inca()!, f);
    expect(unitsAt(4, 2)).toEqual([]);
    expect(G.nations[0]!.gold).toBe(1000 + f.loot!);
  });

  test.each<[string, number, boolean, boolean, number]>([
    ['the Inca capital', 0, true, false, 6400 * 2],
    ['an Arawak village', 2, false, false, 1100],
    ['an Apache camp with the conquerors\' father', 5, false, true, 900 * 1.5],
  ])('loot of %s', (_what, tribe, capital, pirezda, base) => {
    if (pirezda) G.nations[0]!.fathers.push('pirezda');
    const v = addVillage(tribe, 7, 3, capital);
    G.rng.s = 4242;
    const r = makeRng({ s: 4242 })();
    const loot = lootValue(v, 0);
    expect(loot).toBe(Math.round((base * (1 + (2 * r - 1) * 0.1)) / 10) * 10);
    expect(loot % 10).toBe(0);
  });
});
