import { beforeEach, describe, expect, test } from 'vitest';
import { GI } from '../rules/index';
import { testWorld } from './fixture';
import { QUESTS, QUEST_GOODS, giveQuest, lapseQuest, quest } from './quests';
import { G } from './state';
import type { Quest } from './types';

const order = (o: Partial<Quest>): Quest => ({ k: 'ship', n: 300, t: '', gold: 900, g: GI.rum, done: 0, until: 40, ...o });

beforeEach(() => {
  testWorld('~.~');
});

describe('a new order', () => {
  test('every row can be given; a ship order names a drawn good; the deadline is 40 turns', () => {
    const kinds = new Set<string>();
    G.turn = 17;
    for (let k = 0; k < 200; k++) {
      G.news = [];
      const q = giveQuest(0)!;
      kinds.add(q.k);
      expect(q.until).toBe(57);
      expect(q.done).toBe(0);
      if (q.k === 'ship') {
        expect(QUEST_GOODS).toContain(q.g);
        expect(q.t).not.toContain('{good}');
      }
      expect(G.news[0]).toMatchObject({
        kind: 'king', now: 1, text: `Auftrag des Königs: ${q.t} Belohnung: ${q.gold} Gold. Frist: 40 Runden.`,
      });
    }
    expect(kinds.size).toBe(QUESTS.length);
  });

  test('the table row is copied, not shared', () => {
    for (let k = 0; k < 50; k++) giveQuest(0)!.done = 99;
    expect(QUESTS.every((r) => !('done' in r))).toBe(true);
  });
});

describe('progress', () => {
  test('200 then 100 of the asked good fulfil a ship order; another good does not count', () => {
    const nation = G.nations[0]!;
    nation.quest = order({});
    const gold = nation.gold;
    quest(0, 'ship', 200, GI.cloth);
    expect(nation.quest.done).toBe(0);
    quest(0, 'ship', 200, GI.rum);
    expect(nation.quest?.done).toBe(200);
    expect(nation.gold).toBe(gold);
    quest(0, 'ship', 100, GI.rum);
    expect(nation.quest).toBeNull();
    expect(nation.gold).toBe(gold + 900);
    expect(G.news.at(-1)).toMatchObject({ kind: 'good', now: 1, text: 'Auftrag erfüllt! Der König zahlt 900 Gold.' });
  });

  test.each([
    ['another kind', 0, 'colony', 1],
    ['a tribe', 4, 'father', 1],
    ['nothing done', 0, 'father', 0],
  ] as const)('%s does not count', (_, n, kind, amount) => {
    G.nations[0]!.quest = order({ k: 'father', n: 1, gold: 500 });
    quest(n, kind, amount);
    expect(G.nations[0]!.quest).not.toBeNull();
  });
});

test('an order lapses once its last turn has passed', () => {
  const nation = G.nations[0]!;
  nation.quest = order({ until: 40 });
  G.turn = 40;
  expect(lapseQuest(0)).toBe(false);
  G.turn = 41;
  expect(lapseQuest(0)).toBe(true);
  expect(nation.quest).toBeNull();
  expect(G.news.at(-1)).toMatchObject({ kind: 'king', text: 'Die Frist für den Auftrag des Königs ist abgelaufen.' });
});
