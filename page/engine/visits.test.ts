import { beforeEach, describe, expect, test } from 'vitest';
import type { ProfId } from '../rules/index';
import { stateForDraw, testWorld } from './fixture';
import { G } from './state';
import { addVillage } from './tribes';
import { addUnit } from './units';
import { VILLAGE_SKILLS, chief, learn, mission } from './visits';
import type { Village } from './types';

let v: Village;
beforeEach(() => {
  testWorld(`
    ~~~~~~~~~~~~~~
    ~............~
    ~............~
    ~~~~~~~~~~~~~~`);
  // A Cherokee village (tech 1) teaching cotton planting.
  v = addVillage(4, 6, 1, false);
  v.skill = 'cotton';
});

const anger = (a: number): void => {
  G.nations[0]!.tribe[4]!.anger = a;
};

describe('learn', () => {
  test.each([
    ['a criminal', 'criminal', () => {}, 0, 'Sträflinge unterrichten sie nicht.'],
    ['an expert', 'farmer', () => {}, 0, 'Deine Leute haben schon einen Beruf.'],
    ['a convert', 'convert', () => {}, 0, 'Deine Leute haben schon einen Beruf.'],
    ['after the village taught', 'free', () => { v.taught = 1; }, 0, 'Dieses Dorf hat sein Wissen schon geteilt.'],
    ['in a capital that taught', 'free', () => { v.taught = 1; v.cap = 1; }, 1, 'Gelernt: Meister-Baumwollpflanzer.'],
    ['at anger 61', 'servant', () => anger(61), 0, 'Sie sind zu wütend auf uns.'],
    ['at anger 60', 'servant', () => anger(60), 1, 'Gelernt: Meister-Baumwollpflanzer.'],
    ['a free colonist', 'free', () => {}, 1, 'Gelernt: Meister-Baumwollpflanzer.'],
  ])('%s', (_, prof, set, ok, t) => {
    set();
    const u = addUnit(0, 'colonist', 5, 1, { prof: prof as ProfId });
    expect(learn(u, v)).toEqual({ ok, t });
    expect(u.prof).toBe(ok ? 'cotton' : prof);
    expect(u.mv).toBe(ok ? 0 : 3);
    if (ok) expect(v.taught).toBe(1);
  });

  test('every skill a village may teach is a profession', () => {
    expect(VILLAGE_SKILLS).toHaveLength(11);
    expect(VILLAGE_SKILLS).toContain('scout');
  });
});

describe('chief', () => {
  test('receives each nation once', () => {
    const u = addUnit(0, 'scout', 5, 1);
    chief(u, v);
    u.mv = 6;
    expect(chief(u, v)).toBe('Der Häuptling hat uns schon empfangen.');
    expect(u.mv).toBe(0);
    const other = addUnit(1, 'scout', 5, 1);
    expect(chief(other, v)).not.toBe('Der Häuptling hat uns schon empfangen.');
  });

  test('an angry tribe kills the scout when the draw is below 0.5', () => {
    anger(76);
    const u = addUnit(0, 'scout', 5, 1);
    G.rng.s = stateForDraw(0, 0.5);
    expect(chief(u, v)).toBe('Die Krieger haben unseren Kundschafter getötet.');
    expect(u.dead).toBe(1);
    expect(v.visited & 1).toBe(1);
  });

  test('a gift of 100 to 240 gold at tech 1, or sight of 5 tiles; both name the skill', () => {
    const gold = G.nations[0]!.gold;
    const texts = new Set<string>();
    for (let k = 0; k < 40; k++) {
      const w = addVillage(4, 6, 2, false);
      w.skill = 'cotton';
      const u = addUnit(0, 'scout', 5, 1, { prof: 'scout' });
      const before = G.nations[0]!.gold;
      const t = chief(u, w);
      const got = G.nations[0]!.gold - before;
      if (got > 0) {
        expect(got % 20).toBe(0);
        expect(got).toBeGreaterThanOrEqual(100);
        expect(got).toBeLessThanOrEqual(240);
        expect(t).toBe(`Der Häuptling schenkt uns ${got} Gold. Das Dorf lehrt: Meister-Baumwollpflanzer.`);
        texts.add('gift');
      } else {
        expect(t).toBe('Der Häuptling erzählt von fernen Ländern. Das Dorf lehrt: Meister-Baumwollpflanzer.');
        expect(G.nations[0]!.seen[(w.y + 5) * 60 + w.x + 5]).toBe(1);
        texts.add('sight');
      }
      G.villages.pop();
    }
    expect(texts.size).toBe(2);
    expect(G.nations[0]!.gold).toBeGreaterThan(gold);
  });
});

describe('mission', () => {
  test('founds the mission, calms the tribe and removes the missionary', () => {
    anger(20);
    const u = addUnit(0, 'missionary', 5, 1, { prof: 'missionary' });
    expect(mission(u, v)).toBe('Eine Mission ist gegründet. Sie beruhigt den Stamm und bringt Bekehrte.');
    expect(v.mission).toEqual({ n: 0, ex: 1 });
    expect(G.nations[0]!.tribe[4]!.anger).toBe(12);
    expect(u.dead).toBe(1);
    const again = addUnit(0, 'missionary', 5, 1);
    expect(mission(again, v)).toBe('Hier steht schon unsere Mission.');
    expect(again.dead).toBeUndefined();
  });

  test.each([
    // An expert fails above 0.65, anyone else above 0.35.
    ['an expert drawing 0.6', 'missionary', 0.6, 0.62, false],
    ['an expert drawing 0.7', 'missionary', 0.7, 0.72, true],
    ['a layman drawing 0.3', 'free', 0.3, 0.32, false],
    ['a layman drawing 0.4', 'free', 0.4, 0.42, true],
  ])('against a foreign mission, %s', (_, prof, lo, hi, driven) => {
    v.mission = { n: 1, ex: 0 };
    const u = addUnit(0, 'missionary', 5, 1, { prof: prof as ProfId });
    G.rng.s = stateForDraw(lo, hi);
    const t = mission(u, v);
    expect(t).toBe(driven ? 'Unser Missionar wurde als Ketzer vertrieben.' : 'Eine Mission ist gegründet. Sie beruhigt den Stamm und bringt Bekehrte.');
    expect(v.mission?.n).toBe(driven ? 1 : 0);
    expect(u.dead).toBe(1);
  });

  test('with the father who blesses missions a layman counts as an expert', () => {
    G.nations[0]!.fathers.push('cavodier');
    mission(addUnit(0, 'missionary', 5, 1), v);
    expect(v.mission).toEqual({ n: 0, ex: 1 });
  });
});
