import { beforeEach, describe, expect, test, vi } from 'vitest';
import { G, addColony, addUnit, idx, type Unit } from '../engine/index';
import { rebel, testWorld } from '../engine/fixture';
import { actions, keyAction, movesLine, sellTreasure } from './actions';
import { hooks } from './state';

const sound = vi.hoisted(() => ({ sfx: vi.fn() }));
vi.mock('../sound/index', () => ({ sfx: sound.sfx, scene: vi.fn() }));
const shown = vi.hoisted(() => ({ toast: vi.fn(), toastText: vi.fn() }));
vi.mock('./shell', async (real) => ({ ...(await real<typeof import('./shell')>()), toast: shown.toast, toastText: shown.toastText }));

// Row 1: plains, plains forest, hills, mountains, arctic, plains; row 2: plains with a colony of nation 1 (X), plains.
const MAP = `~~~~~~~~
             ~.En^#.~
             ~..X...~
             ~~~~~~~~`;

function unit(type: Unit['t'], x: number, y: number, extra: Partial<Unit> = {}): Unit {
  return addUnit(0, type, x, y, extra);
}
const keys = (u: Unit): string[] => actions(u).map((a) => `${a.k} ${a.t}`);
const find = (u: Unit, label: string) => actions(u).find((a) => a.t === label);

beforeEach(() => {
  testWorld(MAP);
  sound.sfx.mockClear();
  shown.toast.mockClear();
  shown.toastText.mockClear();
  for (const k of Object.keys(hooks)) delete (hooks as Record<string, unknown>)[k];
});

describe('the action list', () => {
  test('a free colonist on open land: found, wait, go, skip in this order', () => {
    expect(keys(unit('colonist', 1, 1))).toEqual(['B Kolonie gründen', 'S Warten, bis ich rufe', 'G Gehe zu …', '␣ Runde aussetzen']);
  });

  test.each([
    ['soldier', false, true],
    ['soldier', true, false],
    ['dragoon', true, false],
    ['scout', true, true],
    ['missionary', true, true],
    ['pioneer', true, true],
    ['colonist', true, true],
  ] as const)('%s with a colony elsewhere = %s may found: %s', (type, hasColony, may) => {
    if (hasColony) addColony(0, 6, 2, 'Jamestown');
    expect(!!find(unit(type, 1, 1, { tools: 40 }), 'Kolonie gründen')).toBe(may);
  });

  test('nothing founds on mountains, beside a colony, or from a ship', () => {
    expect(find(unit('colonist', 4, 1), 'Kolonie gründen')).toBeUndefined();
    expect(find(unit('colonist', 2, 2), 'Kolonie gründen')).toBeUndefined();
    expect(find(unit('caravel', 0, 0), 'Kolonie gründen')).toBeUndefined();
  });

  test.each([
    // x, y, tools, ploughed, plough reason, road reason
    [1, 1, 19, false, 'Keine Werkzeuge mehr', 'Keine Werkzeuge mehr'],
    [1, 1, 20, true, 'Dieses Feld ist schon gepflügt', null],
    [3, 1, 40, false, 'Geht nicht auf Hügeln', null],
    [3, 1, 0, false, 'Keine Werkzeuge mehr', 'Keine Werkzeuge mehr'],
    [4, 1, 40, false, 'Geht nicht auf Gebirge', null],
    [5, 1, 40, false, 'Geht nicht in der Arktis', null],
    [2, 1, 20, false, null, null],
  ] as const)('a pioneer at (%i, %i) with %i tools (ploughed %s): %s / %s', (x, y, tools, ploughed, plow, road) => {
    if (ploughed) G.map.plow[idx(x, y)] = 1;
    const list = actions(unit('pioneer', x, y, { tools }));
    const p = list.find((a) => a.k === 'P')!;
    const r = list.find((a) => a.k === 'R')!;
    expect([p.off ? p.sub : null, r.off ? r.sub : null]).toEqual([plow, road]);
  });

  test('a road where one is refused; a colony tile has one', () => {
    G.map.road[idx(1, 1)] = 1;
    expect(find(unit('pioneer', 1, 1, { tools: 20 }), 'Straße bauen')).toMatchObject({ off: true, sub: 'Hier ist schon eine Straße' });
  });

  test('the pioneer\'s lines: turns, tools and what the work brings', () => {
    const open = unit('pioneer', 1, 1, { tools: 100 });
    expect(find(open, 'Pflügen')!.sub).toBe('5 Runden, 20 Werkzeuge\nFeld bringt +1 Nahrung, +1 Baumwolle, +1 Indigo');
    expect(find(open, 'Straße bauen')!.sub).toBe('3 Runden, 20 Werkzeuge\nSchneller reisen, Feld bringt +1 Erz');
    const woods = unit('pioneer', 2, 1, { tools: 100, prof: 'pioneer' });
    expect(find(woods, 'Wald roden')!.sub).toBe('4 Runden, 20 Werkzeuge\nDanach pflügbar');
    expect(find(woods, 'Straße bauen')!.sub).toBe('2 Runden, 20 Werkzeuge\nSchneller reisen, Feld bringt +1 Pelze, +2 Holz');
    woods.wk = `road${idx(2, 1)}`;
    woods.w = 2;
    expect(find(woods, 'Straße bauen')!.sub).toMatch(/^1 Runde, /);
  });

  test('a forest beside an own colony promises its lumber to that colony, by a name kept as it is', () => {
    addColony(0, 1, 2, '<b>Neu&Stadt</b>');
    expect(find(unit('pioneer', 2, 1, { tools: 20 }), 'Wald roden')!.sub).toBe('7 Runden, 20 Werkzeuge\n40 Holz für <b>Neu&Stadt</b>, danach pflügbar');
  });

  test('an expert pioneer promises the 60 lumber that his clearing brings', () => {
    addColony(0, 1, 2, 'Neustadt');
    expect(find(unit('pioneer', 2, 1, { tools: 20, prof: 'pioneer' }), 'Wald roden')!.sub).toMatch(/\n60 Holz für Neustadt, danach pflügbar$/);
  });

  test.each([
    ['caravel', true, true],
    ['merchantman', true, true],
    ['privateer', false, true],
    ['frigate', false, true],
  ] as const)('%s: automatic trade %s, to Europe %s; neither in the war with the king', (type, trade, europe) => {
    const ship = unit(type, 0, 0);
    expect([!!find(ship, 'Handel automatisch'), !!find(ship, 'Nach Europa fahren')]).toEqual([trade, europe]);
    G.nations[0]!.rev = rebel();
    expect([!!find(ship, 'Handel automatisch'), !!find(ship, 'Nach Europa fahren')]).toEqual([false, false]);
  });

  test('soldiers fortify, ships and colonists do not; a wagon carries by itself', () => {
    expect(find(unit('soldier', 1, 1), 'Verschanzen')?.tip).toBe('50 % mehr Verteidigung');
    expect(find(unit('colonist', 1, 1), 'Verschanzen')).toBeUndefined();
    expect(find(unit('frigate', 0, 0), 'Verschanzen')).toBeUndefined();
    expect(keys(unit('wagon', 1, 1))).toContain('A Transport automatisch');
  });

  test('a treasure sells only in an own colony', () => {
    expect(find(unit('treasure', 1, 1, { val: 1000 }), 'Schatz verkaufen')).toBeUndefined();
    expect(find(unit('treasure', 3, 2, { val: 1000 }), 'Schatz verkaufen')).toBeUndefined();
    addColony(0, 6, 1, 'Jamestown');
    const t = unit('treasure', 6, 1, { val: 1000 });
    expect(find(t, 'Schatz verkaufen')?.tip).toMatch(/mindestens die Hälfte/);
    G.nations[0]!.fathers.push('pirezda');
    expect(find(t, 'Schatz verkaufen')?.tip).toBe('Der König holt ihn kostenlos ab.');
  });

  test('joining an own colony is for people who are not soldiers', () => {
    addColony(0, 6, 1, 'Jamestown');
    expect(keys(unit('scout', 6, 1))[0]).toBe('B In die Kolonie ziehen');
    expect(find(unit('soldier', 6, 1), 'In die Kolonie ziehen')).toBeUndefined();
  });
});

describe('selling a treasure', () => {
  test('pays the nation, tells it once as a toast, then the game moves on', () => {
    addColony(0, 6, 1, 'Jamestown');
    const t = unit('treasure', 6, 1, { val: 1000 });
    hooks.changed = vi.fn();
    hooks.next = vi.fn();
    const gold = G.nations[0]!.gold;
    sellTreasure(t);
    expect(G.nations[0]!.gold - gold).toBe(500);
    expect(t.dead).toBeTruthy();
    expect(G.news).toEqual([]);
    expect(shown.toast).toHaveBeenCalledWith('500 Gold erhalten', 'good');
    expect(hooks.changed).toHaveBeenCalled();
    expect(hooks.next).toHaveBeenCalled();
  });
});

describe('keys', () => {
  test('P for a pioneer without tools sounds the error and tells why; nothing is ordered', () => {
    hooks.order = vi.fn();
    expect(keyAction(unit('pioneer', 1, 1, { tools: 19 }), 'p')).toBe(true);
    expect(sound.sfx).toHaveBeenCalledWith('fehler');
    expect(shown.toastText).toHaveBeenCalledWith('Keine Werkzeuge mehr');
    expect(hooks.order).not.toHaveBeenCalled();
  });

  test('a refusal whose words make the toast sound the error is not sounded twice', () => {
    keyAction(unit('pioneer', 3, 1, { tools: 40 }), 'P');
    expect(sound.sfx).not.toHaveBeenCalled();
    expect(shown.toastText).toHaveBeenCalledWith('Geht nicht auf Hügeln');
  });

  test('the first action of a letter runs, the space bar skips, an unknown letter is not taken', () => {
    hooks.found = vi.fn();
    hooks.skip = vi.fn();
    const u = unit('colonist', 1, 1);
    expect(keyAction(u, 'b')).toBe(true);
    expect(hooks.found).toHaveBeenCalledWith(u);
    expect(keyAction(u, ' ')).toBe(true);
    expect(hooks.skip).toHaveBeenCalledWith(u);
    expect(keyAction(u, 'x')).toBe(false);
  });
});

test.each([
  ['colonist', 2, 'Züge 0,7 von 1'],
  ['scout', 12, 'Züge 4 von 4'],
  ['caravel', 5, 'Züge 1,7 von 5'], // England's ships sail one step further
] as const)('%s with %i thirds left: %s', (type, mv, line) => {
  expect(movesLine(unit(type, type === 'caravel' ? 0 : 1, 1, { mv }))).toBe(line);
});
