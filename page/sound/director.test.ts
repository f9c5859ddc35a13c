import { afterAll, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { addUnit, type FightRecord, type Game, type NewsEntry } from '../engine/index';
import { settledGame, testWorld } from '../engine/fixture';
import { ambience, dir, direct, get, piece, scene, setVol, start, toggle, vol } from './director';
import { battle, news, newsSting, stepSfx } from './news';
import { soundAt, surroundings, useCamera } from './place';
import { STINGERS } from './stingers';
import { pieceBuffers, pieceReady } from './warmup';
import { FakeContext } from './testaudio';

/** The platform's audio context, counted. */
class CountedContext extends FakeContext {
  static made: { latencyHint?: string }[] = [];
  constructor(o: { latencyHint?: string } = {}) {
    super(8000);
    CountedContext.made.push(o);
  }
}

beforeAll(() => vi.useFakeTimers());
afterAll(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

// The settled island with a wood three tiles east of the colony.
const WOODED = `~~~~~~~~~~~~~~~~~~~
                ~.................~
                ~........C..TTT...~
                ~.................~
                ~~~~~~~~~~~~~~~~~~~`;

const world = (): Game => settledGame(41, WOODED);

const engine = () => get()!;

describe('the first gesture', () => {
  test('without audio on the platform the game stays silent and nothing fails', () => {
    expect(() => start()).not.toThrow();
    expect(get()).toBeNull();
    expect(() => { direct(); scene('europe'); news([]); piece('hof'); piece('auto'); scene(null); }).not.toThrow();
  });

  test('no audio context before the first key or pointer press, exactly one after it', () => {
    vi.stubGlobal('AudioContext', CountedContext);
    expect(CountedContext.made).toHaveLength(0);
    start();
    start();
    expect(CountedContext.made).toEqual([{ latencyHint: 'playback' }]);
    expect(get()).not.toBeNull();
  });

  test('the engine starts at the effective volumes and wakes when pressed again', () => {
    const x = engine().x as unknown as FakeContext;
    expect(engine().vol).toEqual({ musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 });
    x.state = 'suspended';
    start();
    expect(x.state).toBe('running');
  });

  test('the timer runs the music clock and every third tick the ambience; the first piece waits for its buffers', () => {
    const s = engine();
    const ambient = vi.spyOn(s, 'ambient');
    s.want = 'titel';
    const needed = pieceBuffers('titel').filter(([name]) => !s.bufs.has(name)).length;
    expect(needed).toBeGreaterThan(3);
    vi.advanceTimersByTime(110 * (needed - 1));
    expect(s.mood).toBeNull();
    expect(pieceReady(s, 'titel')).toBe(false);
    vi.advanceTimersByTime(220);
    expect(pieceReady(s, 'titel')).toBe(true);
    expect(s.mood).toBe('titel');
    expect(ambient).toHaveBeenCalledTimes(Math.floor((needed + 1) / 3));
    ambient.mockRestore();
  });
});

describe('volumes', () => {
  beforeEach(() => {
    Object.assign(vol, { musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6, stumm: 0, aus: {}, stueck: 'auto' });
    setVol('musik', 0.7);
  });

  test('muting keeps the channel volumes and unmuting restores them', () => {
    setVol('stumm', 1);
    expect(vol.musik).toBe(0.7);
    expect(engine().vol).toEqual({ musik: 0, ereignis: 0, effekte: 0, umgebung: 0 });
    setVol('stumm', 0);
    expect(engine().vol).toEqual({ musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6 });
  });

  test('a channel switched off and on; a bare toggle flips it', () => {
    expect(toggle('effekte', false)).toBe(false);
    expect(vol.aus).toEqual({ effekte: 1 });
    expect(engine().vol.effekte).toBe(0);
    expect(toggle('effekte')).toBe(true);
    expect(vol.aus).toEqual({});
    expect(engine().vol.effekte).toBe(0.8);
    toggle('musik');
    expect(engine().vol.musik).toBe(0);
  });

  test('a value that is no number in 0…1 never reaches the engine', () => {
    setVol('umgebung', Number.NaN);
    setVol('umgebung', '0.2' as unknown as number);
    expect(vol.umgebung).toBe(0.6);
    setVol('umgebung', 3);
    expect(engine().vol.umgebung).toBe(1);
  });
});

describe('direct', () => {
  let g: Game;
  beforeEach(() => {
    g = world();
    Object.assign(vol, { musik: 0.7, stumm: 0, aus: {}, stueck: 'auto' });
    Object.assign(dir, { scene: null, fortune: 0, mood: null, moodT: -9, moodP: 0, turn: null, units: 1 });
    Object.assign(engine(), { mood: null, want: null, fast: false });
  });
  const asked = () => ({ piece: engine().want ?? engine().mood, int: engine().tgt, fast: engine().fast });

  test.each([
    ['start', 'titel', 0.6], ['europe', 'hof', 0.5], ['cong', 'kongress', 0.55], ['stamm', 'stamm', 0.5], ['reich', 'reich', 0.6],
  ])('the %s screen plays %s at %f', (name, id, int) => {
    scene(name);
    expect(asked()).toEqual({ piece: id, int, fast: false });
  });

  test('a fixed piece plays regardless of the situation; "Passend zur Lage" returns at once', () => {
    piece('stammkrieg');
    scene('europe');
    expect(asked()).toMatchObject({ piece: 'stammkrieg', int: 0.65 });
    engine().mood = 'stammkrieg';
    engine().want = null;
    scene(null);
    piece('auto');
    expect(asked()).toMatchObject({ piece: 'aufbau', fast: true });
    piece('walzer');
    expect(vol.stueck).toBe('auto');
  });

  test('a calmer mood waits until the turn after next; a stronger one cuts in fast', () => {
    g.nations[0]!.rel[1] = g.nations[1]!.rel[0] = -1;
    g.nations[0]!.warT = g.turn;
    direct();
    expect(asked()).toMatchObject({ piece: 'krieg', fast: true });
    g.nations[0]!.rel[1] = g.nations[1]!.rel[0] = 1;
    direct();
    expect(dir.mood).toBe('krieg');
    g.turn++;
    direct();
    expect(dir.mood).toBe('krieg');
    g.turn++;
    direct();
    expect(dir.mood).toBe('aufbau');
    expect(asked()).toMatchObject({ piece: 'aufbau', fast: false });
    Object.assign(g.nations[0]!.tribe[1]!, { met: 1, anger: 90 });
    direct();
    expect(dir.mood).toBe('gefahr');
  });

  test('the music builds up as the player works through the turn, held low on the colony screen', () => {
    const units = [0, 1, 2, 3].map((k) => addUnit(0, 'colonist', 2 + k, 1));
    direct();
    expect(engine().tgt).toBeCloseTo(0.42 - 0.1, 9);
    units[0]!.mv = 0;
    units[1]!.ord = 'fort';
    direct();
    expect(engine().tgt).toBeCloseTo(0.42 - 0.1 + 0.34 * 0.5, 9);
    units[2]!.skip = g.turn;
    units[3]!.mv = 0;
    direct();
    expect(engine().tgt).toBeCloseTo(0.42 - 0.1 + 0.34, 9);
    scene('colony');
    expect(engine().tgt).toBeCloseTo(0.4, 9);
    g.turn++;
    dir.fortune = 1;
    scene(null);
    expect(dir.fortune).toBeCloseTo(0.86, 9);
    expect(engine().tgt).toBeCloseTo(0.32, 9); // a new turn: the unit skipped last turn may act again
  });
});

describe('news', () => {
  const fight = (o: Partial<FightRecord> = {}): FightRecord => ({
    ok: true, kind: 'combat', win: true, r: {} as FightRecord['r'], at: 'soldier', an: 0, dt: 'soldier', dn: 1, x: 10, y: 2, text: '', ...o,
  });
  const e = (kind: string, text: string, extra: Partial<NewsEntry> = {}): NewsEntry => ({ kind, text, x: null, y: null, ...extra });

  test.each([
    [[e('info', 'Wir haben die Unabhängigkeit erklärt!'), e('bad', 'Wir haben Ärger.')], 'erklaert'],
    [[e('bad', 'x', { fight: fight({ an: 1, dn: 0, captured: 5 }) }), e('info', 'Königstruppen landen')], 'verlust'],
    [[e('bad', 'Königstruppen landen bei Jamestown.'), e('good', 'g', { fight: fight() })], 'landung'],
    [[e('bad', 'Die Franzosen erklären uns den Krieg!')], 'kriegsruf'],
    [[e('bad', 'Die Arawak graben das Kriegsbeil aus.')], 'kriegsruf'],
    [[e('good', 'Frankreich erkennt uns an.')], 'grossersieg'],
    [[e('good', 'g', { fight: fight() }), e('bad', 'b', { fight: fight({ win: false }) })], 'niederlage'],
    [[e('good', 'g', { fight: fight() }), e('father', 'Wer soll in den Kongress?', { ask: 'father' })], 'sieg'],
    [[e('father', 'Benjamin tritt dem Kongress bei.')], 'vater'],
    [[e('father', 'Wähle', { ask: 'father' }), e('info', 'Der König will Steuern', { ask: 'tax' })], 'steuer'],
    [[e('good', 'Ein Schatz!')], 'schatz'],
    [[e('good', 'Auftrag erfüllt: 300 Gold.')], 'schatz'],
    [[e('good', 'Boston: 50 % stehen hinter der Freiheitsbewegung, alle arbeiten besser.')], 'freiheit'],
    [[e('good', 'Frieden mit den Spaniern.')], 'frieden'],
    [[e('good', 'Die Sioux wollen wieder Frieden.')], 'frieden'],
    [[e('info', 'Die Holländer bieten Frieden an.')], 'frieden'],
    [[e('info', 'Kein Frieden in Sicht.'), e('meet', 'Wir treffen die Inka.')], 'begegnung'],
    [[e('bad', 'In Boston ist ein Siedler verhungert.')], 'warnung'],
    [[e('bad', 'Boston hat Nahrung für keine 3 Runden.')], 'warnung'],
    [[e('bad', 'Feuer im Lager von Boston!')], 'warnung'],
    [[e('good', 'Ein Kind ist herangewachsen.')], 'wachstum'],
    [[e('info', 'Ein Auswanderer wartet im Hafen.')], 'wachstum'],
    [[e('good', 'Ein Bekehrter kommt nach Boston.')], 'wachstum'],
    [[e('good', 'Ein Freiwilliger wartet.')], 'wachstum'],
    [[e('info', 'Boston: Die Kirche ist fertig.')], 'fertig'],
    [[e('info', 'Nichts Neues.')], null],
    [[], null],
  ] as [NewsEntry[], string | null][])('%j → %s', (entries, id) => {
    world();
    expect(newsSting(entries, 0)).toBe(id);
  });

  test('luck counts and stays within −5…5; without a stinger the turn cadence plays', () => {
    world();
    dir.turn = 41;
    dir.fortune = 4.9;
    const s = engine();
    s.busy = 0;
    const turn = s.turn;
    expect(news([e('good', 'a'), e('good', 'b')])).toBeNull();
    expect(dir.fortune).toBe(5);
    expect(s.turn).toBe(turn + 1);
    news([e('bad', 'a'), e('bad', 'b'), e('good', 'c')]);
    expect(dir.fortune).toBeCloseTo(5 - 0.8 + 0.25, 9);
  });

  test('a voiced fight delays the stinger by 1.1 s', () => {
    world();
    const s = engine();
    toggle('effekte', false);
    const now = s.x.currentTime;
    expect(news([e('good', 'Sieg', { fight: fight() })])).toBe('sieg');
    const l = (STINGERS.sieg!.len * 60) / STINGERS.sieg!.bpm;
    expect(s.busy - l).toBeCloseTo(now + 1.1, 9);
    toggle('effekte', true);
  });

  test('with the effects off a fight still plays its stinger, 0.62 · 1.6 + 0.25 s after its delay', () => {
    world();
    const s = engine();
    toggle('effekte', false);
    dir.fortune = 0;
    battle(fight({ an: 1, dn: 0, win: true, captured: 3 }), true, 2);
    const l = (STINGERS.verlust!.len * 60) / STINGERS.verlust!.bpm;
    expect(s.busy - l).toBeCloseTo(s.x.currentTime + 2 + 0.62 * 1.6 + 0.25, 9);
    expect(dir.fortune).toBe(-1.6);
    toggle('effekte', true);
  });

  // Each sound with its time after the consequence (the attack itself: −0.62 · its 2 s).
  test.each([
    ['a plain win', {}, [['a_soldier', -1.24], ['treffer', 0], ['fahnenruf', 0.25]], 'sieg'],
    ['repelled', { win: false }, [['a_soldier', -1.24], ['abgewehrt', 0]], 'niederlage'],
    ['a colony taken', { captured: 4, text: ' Boston ist gefallen. 120 Gold erbeutet.' },
      [['a_soldier', -1.24], ['brand', 0], ['gold', 0.7], ['jubel', 0.5]], 'grossersieg'],
    ['a colony taken without gold', { captured: 4, text: ' Boston ist gefallen.' },
      [['a_soldier', -1.24], ['brand', 0], ['jubel', 0.5]], 'grossersieg'],
    ['loot', { loot: 300 }, [['a_soldier', -1.24], ['brand', 0], ['gold', 0.7], ['jubel', 0.5]], 'grossersieg'],
    ['a raid', { text: ' Waren geraubt.' }, [['a_soldier', -1.24], ['raub', 0], ['fahnenruf', 0.25]], 'sieg'],
    ['horses lost', { win: false, text: ' Die Dragoner verlieren ihre Pferde.' }, [['a_soldier', -1.24], ['flucht', 0]], 'niederlage'],
    ['a ship sunk', { at: 'frigate', text: ' Das Schiff ist gesunken.' }, [['a_frigate', -1.24], ['sinken', 0]], 'sieg'],
    ['a ship damaged', { at: 'privateer' }, [['a_privateer', -1.24], ['schiffschaden', 0]], 'sieg'],
    ['their attack repelled', { an: 1, dn: 0, win: false }, [['a_soldier', -1.24], ['abgewehrt', 0], ['fahnenruf', 0.25]], 'sieg'],
  ] as [string, Partial<FightRecord>, [string, number][], string][])('battle: %s', (_, o, sounds, stingId) => {
    world();
    const s = engine();
    const played: [string, number][] = [];
    const sfx = vi.spyOn(s, 'sfx').mockImplementation((id, e) => (played.push([id, (e?.at ?? 0) - 1.24]), id.startsWith('a_') ? 2 : 1));
    battle(fight(o));
    expect(played).toEqual(sounds.map(([id, at]) => [id, expect.closeTo(at, 9)]));
    expect(s.busy - (STINGERS[stingId]!.len * 60) / STINGERS[stingId]!.bpm).toBeCloseTo(s.x.currentTime + 0.62 * 2 + 0.25, 9);
    sfx.mockRestore();
  });

  test('the rallying cry sounds at a little more than half the volume', () => {
    world();
    useCamera({ x: 10, y: 2, z: 100 });
    const s = engine();
    const vols: Record<string, number> = {};
    const sfx = vi.spyOn(s, 'sfx').mockImplementation((id, e) => ((vols[id] = e?.v ?? 1), 1));
    battle(fight());
    expect(vols.fahnenruf).toBeCloseTo(0.55 * vols.treffer!, 9);
    sfx.mockRestore();
  });
});

describe('the ambience around the camera', () => {
  // Rows 0–9: sea on top, then a band of forest, a band of mountains, open plains below.
  const LAND = ['~~~~~~~~~~~~~~~~~~~~', '~~~~~~~~~~~~~~~~~~~~', 'EEEEEEEEEEEEEEEEEEEE', 'EEEEEEEEEEEEEEEEEEEE',
    '^^^^^^^^^^^^^^^^^^^^', '^^^^^^^^^^^^^^^^^^^^', '....................', '....................'].join('\n');

  test('sea, forest and cold ground counted over the explored tiles in view, damped under a dialog', () => {
    const g = testWorld(LAND);
    const seen = g.nations[0]!.seen;
    for (let y = 0; y < 8; y++) for (let x = 0; x < 20; x++) seen[y * 60 + x] = 1;
    const cam = { x: 10, y: 4, z: 100 };
    const near = surroundings(g, cam, 1000, 800);
    // 7 × 6 points from (5, 0) to (14, 7): rows 0, 1 sea; 2, 3 forest; 4, 5 mountains; 6, 7 plains, at every 1.5 tiles.
    const rows = [0, 1.5, 3, 4.5, 6, 7.5].map((dy) => Math.floor(4 - 4 + dy));
    const share = (lo: number, hi: number) => rows.filter((y) => y >= lo && y <= hi).length / rows.length;
    expect(near.sea).toBeCloseTo(share(0, 1), 9);
    expect(near.forest).toBeCloseTo(share(2, 3), 9);
    expect(near.cold).toBeCloseTo(share(4, 5), 9);
    // Unexplored tiles count as samples but as nothing else.
    seen.fill(0);
    expect(surroundings(g, cam, 1000, 800)).toEqual({ sea: 0, forest: 0, cold: 0 });
    for (let y = 0; y < 8; y++) for (let x = 0; x < 20; x++) seen[y * 60 + x] = 1;

    useCamera(cam);
    const s = engine();
    const ambient = vi.spyOn(s, 'ambient').mockImplementation(() => undefined);
    dir.scene = null;
    ambience(s);
    dir.scene = 'colony';
    ambience(s);
    g.nations[0]!.rev = { will: 100, start: 1, ally: [], rec: 0, wave: 0, block: 0 };
    dir.scene = 'start';
    ambience(s);
    dir.scene = null;
    ambience(s);
    const [open, damped, title, rebel] = ambient.mock.calls;
    expect(damped!.map((v, i) => v / (open![i] || 1))).toEqual([0.4, 0.4, 1, 0.4].map((v, i) => (open![i] ? expect.closeTo(v, 9) : 0)));
    expect(title).toEqual([0.5, 0, 0, 0]);
    expect(rebel![2]).toBe(1);
    expect(open![2]).toBe(0);
    ambient.mockRestore();
  });
});

describe('sounds on the map', () => {
  test.each([
    [30, 36, 0.035, 1],
    [40, 36, 0.735, 0.8],
    [20, 46, -0.665, 1 - Math.hypot(10, 10) / 50],
    [80, 36, 3.535, 0.45],
  ])('tile (%i, %i): pan %f, volume %f', (x, y, pan, v) => {
    const at = soundAt(x, y, { x: 30, y: 36, z: 50 }, 1000);
    expect(at.pan).toBeCloseTo(pan, 9);
    expect(at.v).toBeCloseTo(v, 9);
  });

  test('a step sounds where the unit stands; land units in forest brush the leaves', () => {
    world();
    useCamera({ x: 10, y: 2, z: 100 });
    const s = engine();
    const played: [string, number | undefined][] = [];
    const sfx = vi.spyOn(s, 'sfx').mockImplementation((id, o) => (played.push([id, o?.pan]), 1));
    stepSfx(addUnit(0, 'colonist', 12, 2));
    stepSfx(addUnit(0, 'scout', 4, 2));
    stepSfx(addUnit(0, 'caravel', 12, 0));
    expect(played.map(([id]) => id)).toEqual(['g_colonist', 'laub', 'g_scout', 'g_caravel']);
    expect(played[0]![1]).toBeGreaterThan(0);
    expect(played[2]![1]).toBeLessThan(0);
    sfx.mockRestore();
  });
});
