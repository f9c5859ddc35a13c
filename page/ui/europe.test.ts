import './test-canvas';
import { beforeEach, describe, expect, test } from 'vitest';
import { GI, GOODS } from '../rules/index';
import { G, FOREVER, askPrice, boycottFine, docked, dockUnit, inPort, type Unit } from '../engine/index';
import { testWorld } from '../engine/fixture';
import { europeHTML } from './europe-view';
import {
  boardAll, buyAmount, canSellAll, chosenShip, dockOffers, equipOnDock, marketClick, sellAll, sellLot,
} from './europe-trade';
import { profHintText, unitTip } from './europe-hints';
import { ui } from './state';

const HORSES = GI.horses;
const FURS = GI.furs;
const SUGAR = GI.sugar;

function port(type: 'caravel' | 'galleon' = 'caravel'): Unit {
  const ship = dockUnit(G.human, 'free', type);
  ship.hold = [];
  return ship;
}

beforeEach(() => {
  testWorld('~.~');
  ui.eship = null;
});

describe('buying from the market into the chosen ship', () => {
  test('150 gold at a purchase price of 4 buys 37', () => {
    const n = G.nations[0]!;
    n.price[HORSES] = 3;
    expect(askPrice(0, HORSES)).toBe(4);
    n.gold = 150;
    const ship = port();
    expect(buyAmount(ship, HORSES)).toBe(37);
    expect(marketClick(HORSES)).toBeNull();
    expect(ship.hold).toEqual([{ g: HORSES, q: 37 }]);
    expect(n.gold).toBe(2);
  });

  test('a ship whose only room is 40 in a lot of that good buys 40, not 100', () => {
    G.nations[0]!.gold = 10000;
    const ship = port();
    ship.hold = [{ g: FURS, q: 100 }, { g: HORSES, q: 60 }];
    expect(marketClick(HORSES)).toBeNull();
    expect(ship.hold).toEqual([{ g: FURS, q: 100 }, { g: HORSES, q: 100 }]);
  });

  test.each([
    ['no ship in port', () => {}, 'Dafür brauchst du ein Schiff im Hafen.'],
    ['a full hold', () => { port().hold = [{ g: FURS, q: 100 }, { g: HORSES, q: 100 }]; }, 'Das Schiff ist voll.'],
    ['too little gold', () => { port(); G.nations[0]!.gold = 2; }, 'Das Gold reicht nicht.'],
  ])('refused with %s', (_, setUp, text) => {
    setUp();
    const gold = G.nations[0]!.gold;
    expect(marketClick(HORSES)).toEqual({ t: text });
    expect(G.nations[0]!.gold).toBe(gold);
  });

  test('a boycotted good is freed for its fine, or refused when the gold is short', () => {
    const n = G.nations[0]!;
    n.boycott[SUGAR] = FOREVER;
    n.gold = boycottFine(SUGAR) - 1;
    expect(marketClick(SUGAR)).toEqual({ t: 'Dafür reicht das Gold nicht.' });
    expect(n.boycott[SUGAR]).toBe(FOREVER);
    n.gold = boycottFine(SUGAR) + 5;
    expect(marketClick(SUGAR)).toEqual({ t: 'Das Verbot ist aufgehoben.', k: 'good' });
    expect(n.boycott[SUGAR]).toBeUndefined();
    expect(n.gold).toBe(5);
  });
});

describe('selling lots', () => {
  test('a boycotted lot refuses and stays aboard', () => {
    G.nations[0]!.boycott[SUGAR] = FOREVER;
    const ship = port();
    ship.hold = [{ g: SUGAR, q: 50 }];
    expect(sellLot(ship, 0)).toEqual({ t: 'Der Handel damit ist verboten.' });
    expect(ship.hold).toHaveLength(1);
  });

  test('a lot sells, advancing the royal order of that good', () => {
    const n = G.nations[0]!;
    n.quest = { k: 'ship', n: 300, t: 'Verkaufe 300 Pelze in Europa.', gold: 900, g: FURS, done: 10, until: 99 };
    const ship = port();
    ship.hold = [{ g: FURS, q: 80 }];
    const before = n.gold;
    const said = sellLot(ship, 0);
    expect(said?.k).toBe('good');
    expect(said?.t).toBe(`${n.gold - before} Gold für 80 ${GOODS[FURS]!.n}`);
    expect(ship.hold).toEqual([]);
    expect(n.quest?.done).toBe(90);
  });

  test('"Alles verkaufen" is off for a hold of boycotted goods only, and keeps them in a mix', () => {
    G.nations[0]!.boycott[SUGAR] = FOREVER;
    const ship = port('galleon');
    ship.hold = [{ g: SUGAR, q: 100 }];
    expect(canSellAll(ship)).toBe(false);
    expect(sellAll(ship)).toBeNull();
    ship.hold = [{ g: FURS, q: 100 }, { g: SUGAR, q: 100 }, { g: HORSES, q: 30 }];
    expect(canSellAll(ship)).toBe(true);
    expect(sellAll(ship)?.t).toMatch(/ Gold eingenommen$/);
    expect(ship.hold).toEqual([{ g: SUGAR, q: 100 }]);
  });
});

describe('ships in port', () => {
  test('a ship under repair is never chosen and shows no hold and no sail button', () => {
    const hurt = port('galleon');
    hurt.rep = 2;
    expect(chosenShip()).toBeNull();
    const html = europeHTML();
    expect(html).toContain('wird noch 2 Runden repariert');
    expect(html).not.toContain('In die Solvanei');
    expect(html).not.toContain('class="hold"');
    const sound = port();
    expect(chosenShip()).toBe(sound);
    expect(europeHTML().match(/In die Solvanei/g)).toHaveLength(1);
  });

  test('everyone boards the chosen ship in order until one does not fit', () => {
    port();
    const people = [dockUnit(0, 'free'), dockUnit(0, 'farmer'), dockUnit(0, 'criminal')];
    expect(boardAll()).toBe(2);
    expect(docked(0)).toEqual([people[2]]);
    expect(inPort(0)[0]!.pax).toEqual([people[0]!.id, people[1]!.id]);
  });
});

describe('the quay', () => {
  test('a colonist becomes a missionary for nothing', () => {
    const u = dockUnit(0, 'free');
    const offer = dockOffers(u).find((o) => o.type === 'missionary')!;
    expect(offer).toMatchObject({ t: 'Ausrüsten als Missionar', s: 'kostenlos', off: false });
    const gold = G.nations[0]!.gold;
    expect(equipOnDock(u, 'missionary')).toEqual({ t: 'Am Kai wartet: Missionar', k: 'good' });
    expect(u.t).toBe('missionary');
    expect(G.nations[0]!.gold).toBe(gold);
  });

  test('a veteran laying down his muskets sells them; a boycotted good blocks its deal', () => {
    const u = dockUnit(0, 'soldier');
    expect(dockOffers(u).find((o) => o.type === 'colonist')).toMatchObject({ t: 'Ausrüstung abgeben', s: '50 Musketen werden verkauft' });
    expect(dockOffers(u).find((o) => o.type === 'dragoon')?.s).toMatch(/^50 Pferde für [\d.]+ Gold$/);
    G.nations[0]!.boycott[HORSES] = FOREVER;
    expect(dockOffers(u).find((o) => o.type === 'scout')).toMatchObject({ s: 'Pferde: Handel vom König verboten', off: true });
    expect(dockOffers(u).map((o) => o.type)).toEqual(['pioneer', 'scout', 'dragoon', 'missionary', 'colonist']);
  });
});

describe('hints', () => {
  test.each([
    ['free', 'Arbeitet überall ordentlich und kann jeden Beruf lernen'],
    ['farmer', 'Erntet 2 Nahrung mehr je Feld'],
    ['fish', 'Doppelter Ertrag: Nahrung'],
    ['carpenter', 'Doppelter Ertrag: Hämmer'],
    ['statesman', 'Doppelter Ertrag: Freiheitsglocken'],
    ['preacher', 'Doppelter Ertrag: Kreuze'],
    ['weaver', 'Doppelter Ertrag: Stoffe'],
  ] as const)('%s: %s', (prof, hint) => expect(profHintText(prof)).toBe(hint));

  test('a unit tooltip lists moves, attack only when there is one, defence and hold', () => {
    expect(unitTip('galleon')).toBe('<b>Galeone</b><br>Größter Laderaum, trägt auch Schätze<br>Züge 6, Abwehr 10, 6 Laderäume');
    expect(unitTip('artillery')).toBe('<b>Artillerie</b><br>Stark beim Sturm auf Kolonien und Dörfer, im offenen Feld schwach<br>Züge 1, Angriff 7, Abwehr 5');
    expect(unitTip('regular')).toBe('<b>Königliche Infanterie</b><br>Züge 1, Angriff 5, Abwehr 5');
  });
});
