import { describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { G, addUnit, nUnits, type Colony } from '../engine/index';
import { addIdle, rebel, testWorld, woodlessColony } from '../engine/fixture';
import { computerTurns, governColony, playTurn } from './turn';
import { diplomacyTurn } from './diplomacy';
import { favouredPath } from './plan';

// A coastal colony of nation 1 in a forest, with room around it.
function coast(): Colony {
  testWorld(`~EEEEE
             ~EEEEE
             ~EEXEE
             ~~~~~~`);
  return G.colonies[0]!;
}

describe('a computer colony without wood', () => {
  test('a poor colony without wood gets no order and is marked; its empty queue is not rushed', () => {
    const c = woodlessColony(300);
    playTurn(1);
    expect(c.q).toEqual([]);
    expect(c.noWood).toBe(1);
    playTurn(1);
    expect(G.nations[1]!.gold).toBe(300);
  });

  test('once the wood is back the mark goes and the queue is kept turn after turn', () => {
    const c = woodlessColony(300);
    playTurn(1);
    expect(c.noWood).toBe(1);
    c.s[GI.lumber] = 40;
    playTurn(1);
    const planned = [...c.q];
    expect(planned).toHaveLength(1);
    expect(c.noWood).toBeUndefined();
    playTurn(1);
    playTurn(1);
    expect(c.q).toEqual(planned);
  });
});

describe('soldiers drawn and artillery bought', () => {
  test.each([[0, 0, 0], [2, 1, 1]])('level %i: %i soldiers drawn, %i artillery bought', (diff, soldiers, guns) => {
    const c = coast();
    G.diff = diff;
    G.turn = 300;
    addIdle(c, 8);
    c.s[GI.muskets] = 100;
    G.nations[1]!.gold = 4000;
    addUnit(1, 'merchantman', 0, 1, { ord: 'auto' });
    playTurn(1);
    expect(nUnits(1).filter((u) => u.t === 'soldier' && u.home === c.id)).toHaveLength(soldiers);
    expect(nUnits(1).filter((u) => u.t === 'artillery')).toHaveLength(guns);
  });

  test('at war with the king a nation buys nothing in Europe but hires mercenaries', () => {
    const c = coast();
    addIdle(c, 3);
    G.turn = 300;
    G.nations[1]!.rev = rebel(290);
    G.nations[1]!.gold = 1500;
    playTurn(1);
    const mine = nUnits(1);
    expect(mine.filter((u) => u.eu)).toEqual([]);
    expect(mine.filter((u) => u.t === 'artillery' && u.x === c.x && u.y === c.y)).toHaveLength(1);
    expect(mine.filter((u) => u.t === 'soldier')).toHaveLength(2);
  });
});

describe('declaring independence', () => {
  test.each([[1775, false], [1776, true]])('in %i at stage 2 with half the colonists rebels, weaker than the king: %s', (year, declared) => {
    const c = coast();
    addIdle(c, 4);
    c.lib = 1e9;
    G.nations[1]!.path = 1;
    G.turn = 300;
    G.year = year;
    for (const [k, p] of c.p.entries()) p.prof = k < 2 ? 'free' : 'criminal';
    playTurn(1);
    expect(!!G.nations[1]!.rev).toBe(declared);
    expect(G.nations[1]!.declT).toBe(declared ? 300 : undefined);
  });
});

describe('diplomacy', () => {
  test('an enemy with the peace father gets peace on the next turn', () => {
    testWorld('~');
    for (const [a, b] of [[1, 2], [2, 1]] as const) {
      G.nations[a]!.met[b] = 1;
      G.nations[a]!.rel[b] = -1;
    }
    G.nations[2]!.fathers = ['dorrabee'];
    diplomacyTurn(1, 2);
    expect(G.nations[1]!.rel[2]).toBeGreaterThan(0);
    expect(G.nations[2]!.rel[1]).toBeGreaterThan(0);
  });

  test('toward the human: an offer in the news, at most one every ten turns', () => {
    testWorld('~');
    for (const [a, b] of [[1, 0], [0, 1]] as const) {
      G.nations[a]!.met[b] = 1;
      G.nations[a]!.rel[b] = -1;
    }
    G.nations[0]!.fathers = ['dorrabee'];
    G.turn = 40;
    diplomacyTurn(1, 2);
    expect(G.news).toEqual([expect.objectContaining({ kind: 'peace', ask: 'peace', from: 1, text: 'Die Franzosen bieten Frieden an.' })]);
    expect(G.nations[1]!.offer).toBe(40);
    G.turn = 50;
    diplomacyTurn(1, 2);
    expect(G.news).toHaveLength(1);
    G.turn = 51;
    diplomacyTurn(1, 2);
    expect(G.news).toHaveLength(2);
    expect(G.nations[1]!.rel[0]).toBe(-1);
  });
});

describe('the computer nations and the human\'s governed colonies', () => {
  test('without a human seat all four nations play; with one, the human\'s units are left alone', () => {
    testWorld(`~EEEEE
               ~EEEEE`, { human: -1 });
    for (let n = 0; n < 4; n++) addUnit(n, 'scout', 2 + n, 0, { prof: 'scout' });
    computerTurns();
    expect(nUnits(0)[0]!.mv).toBeLessThan(12);
    expect([0, 1, 2, 3].filter((n) => G.nations[n]!.pending !== null)).toHaveLength(4);
    testWorld(`~EEEEE
               ~EEEEE`);
    const own = addUnit(0, 'scout', 2, 0, { prof: 'scout' });
    computerTurns();
    expect(own.mv).toBe(12);
    expect(G.nations[0]!.pending).toBeNull();
  });

  test.each<[string, number, string[], number]>([
    ['no fathers: trade, whatever the nation\'s own path', 2, [], 0],
    ['most fathers in religion', 0, ['tolvenhurst', 'lamberdeen', 'pirezda'], 4],
    ['a tie: the first path, not the nation\'s own', 2, ['pirezda', 'tessaro'], 1],
  ])('the path the fathers favour, %s', (_label, path, fathers, favoured) => {
    testWorld(`~EEE
               ~ECE`);
    G.nations[0]!.path = path;
    G.nations[0]!.fathers = fathers as typeof G.nations[0]['fathers'];
    expect(favouredPath(0)).toBe(favoured);
  });

  test('a governed colony takes the player\'s weights and plans by the path the player\'s fathers favour', () => {
    testWorld(`~EEEEE
               ~EECEE
               ~~~~~~`);
    const c = G.colonies[0]!;
    addIdle(c, 3);
    c.b.docks = 1;
    G.nations[0]!.path = 0;
    G.nations[0]!.fathers = ['tolvenhurst', 'lamberdeen'];
    governColony(c, { bells: 2 });
    expect(c.goal).toEqual({ bells: 2 });
    expect(c.q).toEqual(['church']);
    governColony(c, { bells: 3 });
    expect(c.q).toEqual(['church']);
  });
});
