import { describe, expect, test } from 'vitest';
import { addUnit, type Game } from '../engine/index';
import { rebel, settledGame } from '../engine/fixture';
import { judge, type Mood } from './judge';

const world = (turn = 40): Game => settledGame(turn);

function war(g: Game, declared = g.turn - 20): void {
  g.nations[0]!.rel[1] = -1;
  g.nations[1]!.rel[0] = -1;
  g.nations[0]!.warT = declared;
  g.nations[1]!.warT = declared;
}

type Case = [string, (g: Game) => void, Partial<Mood>, number?];

const CASES: Case[] = [
  ['won', (g) => void (g.over = { n: 0, win: 1, how: '' }), { m: 'triumph', p: 9, i: 0.9 }],
  ['lost', (g) => void (g.over = { n: 0, win: 0, how: '' }), { m: 'klage', p: 9, i: 0.9 }],
  ['independence, the king strong', (g) => void (g.nations[0]!.rev = rebel(30)), { m: 'aufstand', p: 8, i: 0.62 }],
  ['independence, the king tiring', (g) => void (g.nations[0]!.rev = rebel(30, { will: 40 })), { m: 'hoffnung', p: 8, i: 0.7 }],
  ['independence, colonies held by the crown', (g) => {
    g.nations[0]!.rev = rebel(30, { will: 40 });
    g.colonies.push({ ...g.colonies[0]!, id: 900, n: 12, held: 0 }, { ...g.colonies[0]!, id: 901, n: 12, held: 0 });
  }, { m: 'aufstand', p: 8, i: 0.62 + 0.12 }],
  ['war, a soldier 6 tiles away', (g) => { war(g); addUnit(1, 'soldier', 15, 2); }, { m: 'krieg', p: 6, i: 0.65 }],
  ['war, two threats', (g) => { war(g); addUnit(1, 'dragoon', 3, 1); addUnit(1, 'artillery', 12, 3); }, { m: 'krieg', i: 0.7 }],
  ['war, a soldier 7 tiles away', (g) => { war(g); addUnit(1, 'soldier', 16, 2); }, { m: 'gefahr', p: 4, i: 0.5 }],
  ['war, only a colonist near', (g) => { war(g); addUnit(1, 'colonist', 10, 2); }, { m: 'gefahr', p: 4 }],
  ['no war, a soldier close', () => void addUnit(1, 'soldier', 10, 2), { m: 'aufbau', p: 1 }],
  ['war declared this turn', (g) => war(g, g.turn), { m: 'krieg', p: 6, i: 0.6 }],
  ['war declared 6 turns ago', (g) => war(g, g.turn - 6), { m: 'krieg' }],
  ['war declared 7 turns ago', (g) => war(g, g.turn - 7), { m: 'gefahr' }],
  ['tribal war, young', (g) => Object.assign(g.nations[0]!.tribe[0]!, { met: 1, war: 1, warAge: 2 }), { m: 'stammkrieg', p: 6, i: 0.58 }],
  ['tribal war, old and far', (g) => Object.assign(g.nations[0]!.tribe[0]!, { met: 1, war: 1, warAge: 8 }), { m: 'gefahr', p: 4 }],
  ['tribal war, braves at the gate', (g) => {
    Object.assign(g.nations[0]!.tribe[0]!, { met: 1, war: 1, warAge: 8 });
    addUnit(4, 'brave', 8, 1);
  }, { m: 'stammkrieg', i: 0.64 }],
  ['a tribe angry above 68', (g) => Object.assign(g.nations[0]!.tribe[2]!, { met: 1, anger: 69 }), { m: 'gefahr', p: 4 }],
  ['a tribe at 68', (g) => Object.assign(g.nations[0]!.tribe[2]!, { met: 1, anger: 68 }), { m: 'aufbau' }],
  ['no colony', (g) => void g.colonies.splice(0), { m: 'see', p: 2, i: 0.5 }],
  ['taxes, an empty purse and boycotts', (g) => {
    Object.assign(g.nations[0]!, { tax: 40, gold: 50, boycott: { 3: 99, 5: 99 } });
  }, { m: 'not', p: 3, i: 0.45 }],
  ['the same, with luck', (g) => Object.assign(g.nations[0]!, { tax: 40, gold: 50, boycott: { 3: 99, 5: 99 } }), { m: 'aufbau' }, 1],
  ['a starving colony', (g) => {
    const c = g.colonies[0]!;
    c.p = Array.from({ length: 6 }, () => ({ prof: 'free' as const, job: null, tile: null }));
    c.s[0] = 10;
  }, { m: 'not' }],
  ['peace, poor, phase 0', (g) => void (g.turn = 5), { m: 'aufbau', p: 1, i: 0.42 }],
  ['peace, poor, phase 1', (g) => void (g.turn = 10), { m: 'tanz', i: 0.42 }],
  ['peace, poor, phase 3', (g) => void (g.turn = 30), { m: 'see', i: 0.42 }],
  ['peace, rich, phase 0', (g) => Object.assign(g, { turn: 8 }).nations[0]!.gold = 6000, { m: 'bluete', p: 1, i: 0.55 }],
  ['peace, rich, phase 3', (g) => Object.assign(g, { turn: 35 }).nations[0]!.gold = 6000, { m: 'aufbau', i: 0.55 }],
  ['peace, lucky', (g) => void (g.turn = 8), { m: 'bluete' }, 5],
];

describe('judge', () => {
  test.each(CASES)('%s', (_, setup, mood, fortune = 0) => {
    const g = world(41);
    setup(g);
    const j = judge(fortune);
    expect(j).toMatchObject({ ...mood, ...(mood.i !== undefined && { i: expect.closeTo(mood.i, 9) }) });
  });
});
