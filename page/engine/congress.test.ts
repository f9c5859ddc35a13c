import { beforeEach, describe, expect, test } from 'vitest';
import { FATHERS, type FatherId } from '../rules/index';
import {
  applyFather, chooseFather, electFather, fatherChoices, fatherCost, pathBonus,
} from './congress';
import { rebel, testWorld } from './fixture';
import { has, nCols } from './queries';
import { G, unitsAt } from './state';
import { addUnit } from './units';

const nat = () => G.nations[0]!;
const ids = (k: number): FatherId[] => FATHERS.slice(0, k).map((f) => f.id);

beforeEach(() => {
  testWorld(`~~~~~~
             ~.C..~
             ~....~
             ~~~~~~`);
});

describe('costs and choices', () => {
  test.each([
    [0, 1, 60],
    [1, 1, 109],
    [10, 1, 840],
    [0, 0.45, 27],
  ])('%i fathers at pace %s: the next costs %i', (k, pace, cost) => {
    G.pace = pace;
    nat().fathers = ids(k);
    expect(fatherCost(0)).toBe(cost);
  });

  test.each([
    [1, 27],
    [0.7, 42],
  ])('three trade fathers at pace %s give %i %%', (pace, bonus) => {
    G.pace = pace;
    nat().fathers = ['lindquell', 'eschvey', 'hamvik', 'tessaro'];
    expect(pathBonus(0, 0)).toBe(bonus);
  });

  test('tribes and crown forces have no fathers and no bonus', () => {
    nat().fathers = ids(25);
    for (const n of [4, 11, 12, 15]) {
      expect(has(n, 'lindquell')).toBe(false);
      expect(pathBonus(n, 0)).toBe(0);
    }
  });

  test('choices are the fathers not elected, in table order; only those may be chosen', () => {
    nat().fathers = ['eschvey', 'lindquell'];
    expect(fatherChoices(0)).toEqual(FATHERS.slice(2).map((f) => f.id));
    expect(chooseFather(0, 'eschvey')).toBe(false);
    expect(chooseFather(0, 'nobody' as FatherId)).toBe(false);
    expect(chooseFather(0, 'vrelling')).toBe(true);
    expect(nat().pending).toBe('vrelling');
  });
});

describe('election', () => {
  test('the human is asked once while bells gather', () => {
    nat().bells = 500;
    electFather(0);
    electFather(0);
    const asks = G.news.filter((e) => e.ask === 'father');
    expect(asks).toEqual([expect.objectContaining({
      kind: 'father', now: 1, text: 'Der Kongress wartet auf deine Wahl des nächsten Gründervaters.',
    })]);
    expect(nat().askF).toBe(1);
    expect(nat().bells).toBe(500);
    expect(nat().fathers).toEqual([]);
  });

  test('bells for two fathers elect one per turn; the request is cleared', () => {
    nat().bells = 169;
    nat().askF = 1;
    chooseFather(0, 'lindquell');
    expect(electFather(0)).toBe('lindquell');
    expect([nat().fathers, nat().bells, nat().pending, nat().askF]).toEqual([['lindquell'], 109, null, 0]);
    // The next turn: no choice yet, so the human is asked again and nobody joins.
    expect(electFather(0)).toBeNull();
    expect(G.news.at(-1)?.ask).toBe('father');
    chooseFather(0, 'hamvik');
    expect(electFather(0)).toBe('hamvik');
    expect([nat().fathers, nat().bells]).toEqual([['lindquell', 'hamvik'], 0]);
  });

  test('short of bells, the chosen father waits', () => {
    nat().bells = 59;
    chooseFather(0, 'lindquell');
    expect(electFather(0)).toBeNull();
    expect(nat().pending).toBe('lindquell');
  });

  test('a computer nation is not asked', () => {
    electFather(1);
    expect(G.news).toEqual([]);
    expect(G.nations[1]!.askF).toBeUndefined();
  });

  test.each([
    ['at war with the crown', () => { nat().rev = rebel(1); }],
    ['with all 25 elected', () => { nat().fathers = ids(24); nat().pending = null; nat().fathers.push('vantollo'); }],
  ])('none %s', (_, setup) => {
    nat().bells = 5000;
    nat().pending = 'vantollo';
    setup();
    expect(electFather(0)).toBeNull();
    expect(G.news).toEqual([]);
  });

  test('joining: the news with the effect text and the king\'s order counted', () => {
    nat().bells = 60;
    nat().quest = { k: 'father', n: 1, t: '', gold: 500, done: 0, until: 99 };
    const gold = nat().gold;
    chooseFather(0, 'kelvaste');
    electFather(0);
    expect(G.news[0]).toMatchObject({
      kind: 'father', now: 1, pic: 'father',
      text: 'Dorwin Kelvaste tritt dem Kongress bei. Jeder siegreiche Soldat wird sofort Veteran.',
    });
    expect(nat().quest).toBeNull();
    expect(nat().gold).toBe(gold + 500);
  });
});

describe('immediate effects', () => {
  const join = (id: FatherId): void => {
    nat().fathers.push(id);
    applyFather(0, id);
  };

  test('eschvey lifts every boycott', () => {
    nat().boycott = { 1: 9999, 4: 80 };
    join('eschvey');
    expect(nat().boycott).toEqual({});
  });

  test('quelmont shows 4 tiles around every colony, foreign ones too', () => {
    testWorld('~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n~.C...............................X....~\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~');
    const seen = nat().seen;
    join('quelmont');
    const x = G.colonies[1]!.x;
    expect([seen[5 * 60 + x - 4], seen[5 * 60 + x + 4], seen[5 * 60 + x + 5], seen[1 * 60 + 6]]).toEqual([1, 1, 0, 1]);
  });

  test('vintomb: a frigate at the first coastal colony; none without one', () => {
    join('vintomb');
    const c = nCols(0)[0]!;
    expect(unitsAt(c.x, c.y).map((u) => [u.t, u.n])).toEqual([['frigate', 0]]);
    testWorld(`.......
               ...C...
               .......
               .......`);
    const before = Object.keys(G.units).length;
    join('vintomb');
    expect(Object.keys(G.units).length).toBe(before);
  });

  test('mirqua: every tribe calms down and every war with a tribe ends', () => {
    nat().tribe[2] = { ...nat().tribe[2]!, anger: 70, war: 1 };
    nat().tribe[5]!.anger = 12;
    join('mirqua');
    expect(nat().tribe.every((t) => t.anger === 0 && t.war === 0)).toBe(true);
    expect(G.nations[1]!.tribe).toEqual(G.nations[2]!.tribe);
  });

  test('tolvenhurst redraws criminals and servants waiting on the docks', () => {
    nat().pool = ['criminal', 'farmer', 'servant'];
    join('tolvenhurst');
    expect(nat().pool[1]).toBe('farmer');
    expect(nat().pool.some((p) => p === 'criminal' || p === 'servant')).toBe(false);
  });

  test('vantollo frees converts, as units and as colonists', () => {
    const u = addUnit(0, 'colonist', 2, 1, { prof: 'convert' });
    const other = addUnit(1, 'colonist', 2, 1, { prof: 'convert' });
    nCols(0)[0]!.p = [{ prof: 'convert', job: null, tile: null }, { prof: 'farmer', job: null, tile: null }];
    join('vantollo');
    expect([u.prof, other.prof]).toEqual(['free', 'convert']);
    expect(nCols(0)[0]!.p.map((p) => p.prof)).toEqual(['free', 'farmer']);
  });
});
