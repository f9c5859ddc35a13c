import { describe, expect, test } from 'vitest';
import { G, addUnit, board, type Game, type Unit } from '../page/engine/index';
import { testWorld } from '../page/engine/fixture';
import { checkRecord } from './soak-checks';

function world(): Game {
  const g = testWorld(`~~~~~~
                       ~..C.~
                       ~.V..~
                       ~~~~~~`);
  const ship = addUnit(0, 'caravel', 0, 0);
  board(addUnit(0, 'colonist', 0, 0), ship);
  addUnit(1, 'soldier', 4, 1);
  return g;
}

const unit = (g: Game, t: string): Unit => Object.values(g.units).find((u) => u.t === t)!;

describe('the soak checks of a game record', () => {
  test('a sound record passes', () => {
    expect(checkRecord(world())).toBeNull();
  });

  test.each<[string, (g: Game) => void, string]>([
    ['a NaN in a store', (g) => { g.colonies[0]!.s[3] = NaN; }, 'NaN oder Unendlich im Spielstand'],
    ['an undefined field', (g) => { (g.nations[0] as unknown as Record<string, unknown>).x = undefined; }, 'undefined im Spielstand'],
    ['a unit moved without its tile list', (g) => { unit(g, 'soldier').x = 3; }, 'Feldliste nennt eine Einheit, die nicht dort steht'],
    ['a passenger its carrier forgot', (g) => { unit(g, 'caravel').pax = []; }, 'Einheit an Bord eines Trägers, der sie nicht führt'],
    ['a carrier listing a unit not aboard', (g) => { unit(g, 'caravel').pax!.push(unit(g, 'soldier').id); }, 'Passagier zeigt nicht auf seinen Träger'],
    ['a hold over full', (g) => { unit(g, 'caravel').hold = [{ g: 1, q: 50 }, { g: 2, q: 50 }]; }, 'Ladung größer als die Laderäume'],
    ['an id taken twice', (g) => { g.villages[0]!.id = g.colonies[0]!.id; }, 'Nummer doppelt vergeben'],
    ['an id not below next', (g) => { g.next = 2; }, 'Nummer nicht unter G.next'],
    ['a store below zero', (g) => { g.colonies[0]!.s[5] = -1; }, 'Lager unter 0'],
    ['gold below zero', (g) => { g.nations[2]!.gold = -5; }, 'Gold unter 0'],
    ['anger above 100', (g) => { g.nations[1]!.tribe[0]!.anger = 101; }, 'Zorn außerhalb 0–100'],
  ])('%s is found', (_label, spoil, check) => {
    const g = world();
    spoil(g);
    expect(checkRecord(g)?.check).toBe(check);
  });

  test('the first bad path is named', () => {
    world();
    G.colonies[0]!.s[3] = Infinity;
    expect(checkRecord(G)?.path).toBe('G.colonies[0].s[3]');
  });
});
