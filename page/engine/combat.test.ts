import { beforeEach, describe, expect, test } from 'vitest';
import { GI, type FatherId } from '../rules/index';
import { bestDefender, combat, isRealUnit, type Fighter, type Modifier, type VirtualDefender } from './combat';
import { addColony } from './colonies';
import { testWorld } from './fixture';
import { G, colAt, vilAt } from './state';
import { addVillage } from './tribes';
import { addUnit, board } from './units';
import type { Unit } from './types';

// Row 1: open plains at x 1–3, a hill at 4, mixed forest at 5; row 2: a colony of
// nation 0 at (2, 2) and the Inca capital at (5, 2); the rest is open sea.
beforeEach(() => {
  testWorld(`~~~~~~~~
             ~...nE.~
             ~.C..V.~
             ~......~
             ~~~~~~~~`);
});

const fathers = (n: number, ...ids: FatherId[]): void => void G.nations[n]!.fathers.push(...ids);
const at = (n: number, t: Unit['t'], x: number, y: number, extra: Partial<Unit> = {}): Unit => addUnit(n, t, x, y, extra);
const SEA = { x: 0, y: 0 };

interface Case {
  A: Modifier[];
  Z: Modifier[];
  fa: number;
  fd: number;
  p?: number;
}

describe('combat', () => {
  test.each<[string, () => [Fighter, Fighter], Case]>([
    ['a soldier across open plains', () => [at(0, 'soldier', 1, 1), at(1, 'soldier', 2, 1)],
      { A: [['Angriff', 50]], Z: [], fa: 3, fd: 2, p: 0.6 }],
    ['a tired veteran dragoon against a soldier on a hill', () => [
      at(0, 'dragoon', 3, 1, { prof: 'soldier', mv: 2 }), at(1, 'soldier', 4, 1)],
    { A: [['Angriff', 50], ['Veteran', 50], ['Erschöpfung', -33]], Z: [['Hügel', 100]], fa: 5.01, fd: 4 }],
    ['damaged artillery on its last point is floored at a tenth', () => [
      at(0, 'artillery', 1, 1, { dmg: 1, mv: 1 }), at(1, 'soldier', 2, 1)],
    { A: [['Angriff', 50], ['Erschöpfung', -67], ['Artillerie im offenen Feld', -75]], Z: [], fa: 0.5, fd: 2 }],
    ['the crown storms a palisade of three tenths rebels', () => {
      const c = colAt(2 * 60 + 2)!;
      c.p.push({ prof: 'free', job: null, tile: null });
      c.lib = 0.3 * 54;
      c.b.fort = 1;
      return [at(12, 'regular', 1, 2), at(0, 'soldier', 2, 2)];
    }, { A: [['Angriff', 50], ['Königstreue in der Kolonie', 35]], Z: [['Palisade', 100], ['Freiheitsbewegung', 15]], fa: 9.25, fd: 4.3 }],
    ['a colony wholly for liberty still lists the crown\'s loyalists at 0', () => {
      const c = colAt(2 * 60 + 2)!;
      c.p.push({ prof: 'free', job: null, tile: null });
      c.lib = 54;
      return [at(12, 'regular', 1, 2), at(0, 'soldier', 2, 2)];
    }, { A: [['Angriff', 50], ['Königstreue in der Kolonie', 0]], Z: [['Kolonie', 50], ['Freiheitsbewegung', 50]], fa: 7.5, fd: 4 }],
    ['Spain against a warrior of a camp', () => {
      const v = addVillage(5, 3, 3, false);
      return [at(2, 'soldier', 2, 3), at(9, 'brave', v.x, v.y)];
    }, { A: [['Angriff', 50], ['Spanier gegen Indianerdorf', 50]], Z: [['Lager', 50]], fa: 4, fd: 1.5 }],
    ['an English frigate against a Spanish one', () => [at(0, 'frigate', 0, 1), at(2, 'frigate', SEA.x, SEA.y)],
      { A: [['Englische Seemacht', 15]], Z: [['Spanier gegen andere Nationen', 15]], fa: 18.4, fd: 18.4, p: 0.5 }],
    ['a French frigate against an English one', () => [at(1, 'frigate', 0, 1), at(0, 'frigate', SEA.x, SEA.y)],
      { A: [], Z: [['Englische Seemacht', 15]], fa: 16, fd: 18.4 }],
    ['warriors ambush a soldier in the forest', () => [at(4, 'brave', 6, 1), at(0, 'soldier', 5, 1)],
      { A: [['Angriff', 50], ['Hinterhalt: Mischwald', 50]], Z: [], fa: 2, fd: 2, p: 0.5 }],
    ['rebels ambush the crown on a hill', () => [at(0, 'soldier', 3, 1), at(12, 'regular', 4, 1)],
      { A: [['Angriff', 50], ['Hinterhalt: Hügel', 100]], Z: [], fa: 5, fd: 5 }],
    ['a soldier without cover stands in the forest for itself', () => [at(1, 'soldier', 6, 1), at(0, 'soldier', 5, 1)],
      { A: [['Angriff', 50]], Z: [['Mischwald', 50]], fa: 3, fd: 3 }],
    ['a fortified soldier', () => [at(1, 'soldier', 1, 1), at(0, 'soldier', 2, 1, { ord: 'fort' })],
      { A: [['Angriff', 50]], Z: [['Verschanzt', 50]], fa: 3, fd: 3 }],
    ['loaded ships: a lot costs 5, a treasure 30', () => {
      const privateer = at(1, 'privateer', 0, 1, { hold: [] });
      privateer.hold!.push({ g: 0, q: 100 });
      const galleon = at(3, 'galleon', SEA.x, SEA.y);
      board(at(3, 'treasure', SEA.x, SEA.y, { val: 1000 }), galleon);
      return [privateer, galleon];
    }, { A: [['Beladung', -5]], Z: [['Beladung', -30]], fa: 7.6, fd: 7 }],
    ['the capital of a tribe of the highest craft', () => [at(0, 'soldier', 4, 2), at(4, 'brave', 5, 2)],
      { A: [['Angriff', 50]], Z: [['Stadt', 200]], fa: 3, fd: 3, p: 0.5 }],
    ['the military fathers and the privateers\' patron', () => {
      fathers(1, 'marsquey', 'kelvaste');
      fathers(3, 'pirezda');
      return [at(1, 'privateer', 0, 1), at(3, 'merchantman', SEA.x, SEA.y)];
    }, { A: [['Colwin Marsquey', 50], ['Gründerväter: Militär', 22]], Z: [['Gründerväter: Militär', 11]], fa: 8 * 1.72, fd: 6 * 1.11 }],
    ['warriors raiding a colony meet its guns at their best', () => [at(4, 'brave', 1, 2), at(0, 'artillery', 2, 2)],
      { A: [['Angriff', 50]], Z: [['Kolonie', 50], ['Artillerie gegen Überfall', 100]], fa: 1.5, fd: 12.5 }],
  ])('%s', (_what, make, want) => {
    const [att, def] = make();
    const r = combat(att, def);
    expect(r.A).toEqual(want.A);
    expect(r.Z).toEqual(want.Z);
    expect(r.fa).toBeCloseTo(want.fa, 9);
    expect(r.fd).toBeCloseTo(want.fd, 9);
    expect(r.p).toBeCloseTo(want.p ?? want.fa / (want.fa + want.fd), 9);
  });

  test('an attacker without strength has no chance, even against a treasure', () => {
    const r = combat(at(0, 'colonist', 1, 1), at(1, 'treasure', 2, 1));
    expect([r.fa, r.fd, r.p]).toEqual([0, 0, 0]);
  });

  test('damaged artillery defends with 3', () => {
    expect(combat(at(1, 'soldier', 1, 1), at(0, 'artillery', 2, 1, { dmg: 1 })).d).toBe(3);
  });
});

describe('bestDefender', () => {
  const colony = { x: 2, y: 2 };

  test('a colony with only a wagon defends itself, and the townspeople never join the unit table', () => {
    at(0, 'wagon', colony.x, colony.y);
    const units = Object.keys(G.units).length;
    const d = bestDefender(colony.x, colony.y, at(12, 'regular', 1, 2))!;
    expect(isRealUnit(d)).toBe(false);
    expect(d).toMatchObject({ n: 0, t: 'colonist', militia: 1, armed: false, prof: 'free', mv: 3, x: 2, y: 2 });
    expect((d as VirtualDefender).colony).toBe(colAt(2 * 60 + 2));
    expect(Object.keys(G.units).length).toBe(units + 1);
    expect('id' in d).toBe(false);
  });

  test.each<[string, FatherId[], number, Unit['t'], boolean]>([
    ['the call to arms and 50 muskets', ['quorridge'], 50, 'soldier', true],
    ['the call to arms and too few muskets', ['quorridge'], 49, 'colonist', false],
    ['muskets without the call to arms', [], 200, 'colonist', false],
  ])('townspeople: %s', (_what, ids, muskets, type, armed) => {
    fathers(0, ...ids);
    colAt(2 * 60 + 2)!.s[GI.muskets] = muskets;
    expect(bestDefender(colony.x, colony.y, at(4, 'brave', 1, 2))).toMatchObject({ t: type, armed });
  });

  test('a soldier in the colony defends it, not the townspeople', () => {
    at(0, 'wagon', colony.x, colony.y);
    const s = at(0, 'soldier', colony.x, colony.y);
    expect(bestDefender(colony.x, colony.y, at(12, 'regular', 1, 2))).toBe(s);
  });

  test('the strongest defender stands; among equals the first on the tile', () => {
    const fortified = at(0, 'soldier', 1, 1, { ord: 'fort' });
    at(0, 'dragoon', 1, 1);
    expect(bestDefender(1, 1, at(1, 'soldier', 2, 1))).toBe(fortified);
    const vet = at(0, 'soldier', 1, 1, { prof: 'soldier', ord: 'fort' });
    expect(bestDefender(1, 1, at(1, 'soldier', 2, 1))).toBe(vet);
  });

  test('a treasure train alone defends, and loses for sure', () => {
    const t = at(0, 'treasure', 1, 1, { val: 500 });
    const att = at(1, 'soldier', 2, 1);
    expect(bestDefender(1, 1, att)).toBe(t);
    expect(combat(att, t).p).toBe(1);
    const w = at(0, 'wagon', 1, 1);
    expect(bestDefender(1, 1, att)).toBe(w);
  });

  test('ships meet only ships, land units only land units', () => {
    const docked = at(0, 'frigate', colony.x, colony.y);
    expect(bestDefender(colony.x, colony.y, at(1, 'soldier', 1, 2))).toMatchObject({ militia: 1 });
    expect(bestDefender(colony.x, colony.y, at(1, 'frigate', 1, 0))).toBe(docked);
    expect(bestDefender(1, 1, at(1, 'frigate', 1, 0))).toBeNull();
    const weak = at(0, 'caravel', 0, 0);
    const strong = at(0, 'merchantman', 0, 0);
    expect(bestDefender(0, 0, at(1, 'privateer', 1, 0))).toBe(strong);
    expect(weak.id).toBeLessThan(strong.id);
  });

  test.each([[0, 'brave'], [1, 'brave'], [2, 'armedbrave']] as const)(
    'a village with %i musket stocks sends out %s', (arms, type) => {
      const v = vilAt(2 * 60 + 5)!;
      v.arms = arms;
      expect(bestDefender(5, 2, at(0, 'soldier', 4, 2))).toEqual({
        n: 4 + v.tribe, t: type, x: 5, y: 2, mv: 3, prof: 'free', ord: null, village: v,
      });
    });

  test('a warrior standing in the village defends it himself', () => {
    const b = at(4, 'mountedbrave', 5, 2);
    expect(bestDefender(5, 2, at(0, 'soldier', 4, 2))).toBe(b);
  });

  test('an empty tile has no defender', () => {
    expect(bestDefender(3, 3, at(0, 'soldier', 4, 3))).toBeNull();
  });

  test('a colony founded elsewhere defends the same way', () => {
    const c = addColony(1, 6, 3, 'Québec');
    expect(bestDefender(6, 3, at(0, 'soldier', 5, 3))).toMatchObject({ n: 1, militia: 1, colony: c });
  });
});
