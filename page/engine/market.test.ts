import { beforeEach, describe, expect, test } from 'vitest';
import { GI, GOODS } from '../rules/index';
import { rebel, testWorld } from './fixture';
import { adjustPrice, askPrice, boycotted, buy, marketTurn, sell, sellFactor } from './market';
import { G } from './state';

const { sugar, furs, silver, lumber, tools, food, muskets, cloth } = GI;

beforeEach(() => {
  testWorld('.');
});

const nat = (n = 0) => G.nations[n]!;

describe('selling', () => {
  test('100 sugar at price 5 pays two chunks of 250 and leaves the price', () => {
    const got = sell(0, sugar, 100);
    expect(got).toBe(500);
    expect(nat().traffic[sugar]).toBe(200);
    expect(nat().price[sugar]).toBe(5);
    expect(nat().gold).toBe(1500);
    expect(nat().sold[sugar]).toBe(100);
  });

  test('1000 furs at once press the traffic by 2000, below the step of 3200', () => {
    expect(sell(0, furs, 1000)).toBe(5000);
    expect(nat().traffic[furs]).toBe(2000);
    expect(nat().price[furs]).toBe(5);
    // The next large sale crosses the step and lowers the price mid-sale.
    expect(sell(0, furs, 1000)).toBe(5 * 600 + 4 * 400);
    expect(nat().price[furs]).toBe(4);
    expect(nat().traffic[furs]).toBeCloseTo(800);
  });

  test('each chunk of 50 silver lowers its price by one, down to 2 and no further', () => {
    expect(sell(0, silver, 200)).toBe(50 * (20 + 19 + 18 + 17));
    expect(nat().price[silver]).toBe(16);
    sell(0, silver, 5000);
    expect(nat().price[silver]).toBe(2);
    sell(0, silver, 50);
    expect(nat().price[silver]).toBe(2);
  });

  test('a sale smaller than a chunk and a last partial chunk', () => {
    expect(sell(0, silver, 30)).toBe(600);
    expect(nat().traffic[silver]).toBe(120);
    expect(nat().price[silver]).toBe(20);
    // 70 more: a chunk of 50 (traffic 320 → 160, price 19) then 20 at 19.
    expect(sell(0, silver, 70)).toBe(50 * 20 + 20 * 19);
  });

  test('lumber never changes its price', () => {
    sell(0, lumber, 10000);
    expect(nat().price[lumber]).toBe(2);
    buy(0, lumber, 300);
    for (let i = 0; i < 50; i++) buy(0, lumber, 100);
    expect(nat().price[lumber]).toBe(2);
  });

  test('a colony market presses the price half as hard', () => {
    sell(0, silver, 50, 0.5);
    expect(nat().traffic[silver]).toBe(100);
    expect(nat().price[silver]).toBe(20);
  });

  test.each([
    ['no tax', 0, 0, 0, 1, 500],
    ['tax 20 %', 0, 20, 0, 1, 400],
    ['the Dutch at tax 20 %', 3, 20, 0, 1, 460],
    ['the Dutch untaxed', 3, 0, 0, 1, 575],
    ['two trade fathers at the long pace (+18 %)', 0, 0, 2, 1, 590],
    ['two trade fathers at the medium pace (+28 %)', 0, 0, 2, 0.7, 640],
    ['two trade fathers at the short pace (+30 %)', 0, 0, 2, 0.45, 650],
    ['the Dutch with a trade father at the short pace, tax 10 %', 3, 10, 1, 0.45, 585],
  ])('%s', (_name, n, tax, fathers, pace, gold) => {
    G.pace = pace;
    nat(n).tax = tax;
    nat(n).fathers = (['lindquell', 'kettelbor'] as const).slice(0, fathers);
    const before = nat(n).gold;
    expect(sell(n, sugar, 100)).toBe(gold);
    expect(nat(n).gold - before).toBe(gold);
  });

  test('the sales factor: Dutch bonus and trade path fathers', () => {
    expect(sellFactor(0)).toBe(1);
    expect(sellFactor(3)).toBeCloseTo(1.15);
    nat(1).fathers = ['lindquell'];
    expect(sellFactor(1)).toBeCloseTo(1.09);
  });

  test('during the war of independence sales are untaxed', () => {
    nat().tax = 40;
    nat().rev = rebel(1);
    expect(sell(0, sugar, 100)).toBe(500);
  });

  test.each([0, -10, Number.NaN, Infinity])('amount %s sells nothing', (amount) => {
    expect(sell(0, sugar, amount)).toBe(0);
    expect(nat().gold).toBe(1000);
    expect(nat().sold[sugar]).toBe(0);
    expect(nat().traffic[sugar]).toBe(0);
  });

  test('gold received is rounded to a whole number', () => {
    nat().tax = 7;
    // 3 × 5 = 15 gross, 13.95 after tax.
    expect(sell(0, sugar, 3)).toBe(14);
  });
});

describe('buying', () => {
  test('100 tools at price 2 cost 300 and leave the price', () => {
    expect(askPrice(0, tools)).toBe(3);
    expect(buy(0, tools, 100)).toBe(100);
    expect(nat().gold).toBe(700);
    expect(nat().traffic[tools]).toBe(-100);
    expect(nat().price[tools]).toBe(2);
    // The second hundred passes the buy step of 200 and lifts the price once.
    buy(0, tools, 100);
    expect(nat().price[tools]).toBe(3);
    expect(nat().traffic[tools]).toBe(0);
  });

  test('the asking price is the sale price plus one plus the mark-up', () => {
    expect(askPrice(0, food)).toBe(2 + 1 + 7);
    expect(askPrice(0, sugar)).toBe(5 + 1 + 1);
    expect(askPrice(0, muskets)).toBe(3 + 1);
  });

  test('all or nothing: short of gold buys nothing', () => {
    nat().gold = 299;
    expect(buy(0, tools, 100)).toBe(0);
    expect(nat().gold).toBe(299);
    expect(nat().traffic[tools]).toBe(0);
    nat().gold = 300;
    expect(buy(0, tools, 100)).toBe(100);
    expect(nat().gold).toBe(0);
  });

  test('purchases are not taxed', () => {
    nat().tax = 50;
    buy(0, tools, 10);
    expect(nat().gold).toBe(970);
  });

  test.each([0, -100, Number.NaN, Infinity])('amount %s buys nothing and pays nothing', (amount) => {
    expect(buy(0, tools, amount)).toBe(0);
    expect(nat().gold).toBe(1000);
    expect(nat().traffic[tools]).toBe(0);
  });

  test('buying raises a price only up to its highest', () => {
    nat().gold = 1e9;
    for (let i = 0; i < 200; i++) buy(0, tools, 200);
    expect(nat().price[tools]).toBe(GOODS[tools]!.e[2]);
  });
});

describe('boycotts', () => {
  test('a boycotted good can be neither sold nor bought', () => {
    nat().boycott[cloth] = 9999;
    expect(boycotted(0, cloth)).toBe(true);
    expect(boycotted(1, cloth)).toBe(false);
    expect(sell(0, cloth, 100)).toBe(0);
    expect(buy(0, cloth, 10)).toBe(0);
    expect(nat().gold).toBe(1000);
    expect(nat().sold[cloth]).toBe(0);
  });

  test('a boycott set to end at turn T is lifted at the nation\'s turn in turn T', () => {
    nat().boycott[cloth] = 12;
    nat().boycott[sugar] = 9999;
    G.turn = 11;
    marketTurn(0);
    expect(boycotted(0, cloth)).toBe(true);
    G.turn = 12;
    marketTurn(0);
    expect(boycotted(0, cloth)).toBe(false);
    expect(boycotted(0, sugar)).toBe(true);
    expect(sell(0, cloth, 10)).toBe(120);
  });
});

describe('drift', () => {
  // Turns until the price first moves, and the price then.
  function firstMove(g: number, n = 0, turns = 1000): [number, number] {
    const start = nat(n).price[g]!;
    for (let t = 1; t <= turns; t++) {
      marketTurn(n);
      if (nat(n).price[g] !== start) return [t, nat(n).price[g]!];
    }
    return [Infinity, start];
  }

  test.each([
    ['sugar', sugar, 20, 6],
    ['furs', furs, 13, 6],
    ['food', food, 240, 3],
    ['tools', tools, Infinity, 2],
  ])('%s, untouched from the start, first moves after %s turns', (_name, g, turns, price) => {
    expect(firstMove(g)).toEqual([turns, price]);
  });

  test('furs then climb a step every 12 or 13 turns (400 / 32.5) up to their highest', () => {
    nat().price[furs] = 2;
    const moves: number[] = [];
    let last = 0;
    for (let t = 1; t <= 200; t++) {
      const before = nat().price[furs];
      marketTurn(0);
      if (nat().price[furs] !== before) {
        moves.push(t - last);
        last = t;
      }
    }
    expect(moves).toEqual([13, 12, 12, 13]);
    expect(nat().price[furs]).toBe(6);
  });

  test('tools sink one step every 64 turns down to their lowest', () => {
    nat().price[tools] = 5;
    expect(firstMove(tools)).toEqual([64, 4]);
    expect(firstMove(tools)).toEqual([64, 3]);
    expect(firstMove(tools)).toEqual([64, 2]);
    expect(firstMove(tools, 0, 2000)).toEqual([Infinity, 2]);
  });

  test('sales are worked off before a price recovers', () => {
    sell(0, sugar, 100);
    // Traffic 200 must first drift to −400: 30 turns at −20.
    expect(firstMove(sugar)).toEqual([30, 6]);
  });

  test('the father who speeds recovery doubles the drift of colonial goods only', () => {
    nat().fathers = ['kettelbor'];
    marketTurn(0);
    expect(nat().traffic[sugar]).toBe(-40);
    expect(nat().traffic[food]).toBe(-2.5);
    expect(nat().traffic[tools]).toBe(5);
    expect(nat(1).traffic[sugar]).toBe(0);
  });

  test('one price step per call at most', () => {
    nat().traffic[silver] = 1000;
    adjustPrice(0, silver);
    expect(nat().price[silver]).toBe(19);
    expect(nat().traffic[silver]).toBe(840);
  });
});
