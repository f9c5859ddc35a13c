// The art's drawing in Chromium: unknown icons draw nothing, facing mirrors a figure,
// and the picture caches hand back the same address without drawing again.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, openChromium, type OpenPage } from './launch';

let page: OpenPage;

beforeAll(async () => {
  page = await openChromium({ noWebGL2: true });
});

afterAll(async () => {
  await page.close();
  await closeBrowsers();
});

describe('icons', () => {
  test.each([
    ['nonsense', false],
    ['', false],
    ['toString', false],
    ['food', true],
    ['wheat', true],
    ['minerals', true],
  ])('icon "%s" draws something: %s', async (key, drawn) => {
    const painted = await page.evaluate((k: string) => {
      const c = document.createElement('canvas');
      c.width = c.height = 48;
      const ctx = c.getContext('2d')!;
      window.SV.art.icon(ctx, k, 24, 24, 40);
      return ctx.getImageData(0, 0, 48, 48).data.some((v, i) => i % 4 === 3 && v > 0);
    }, key);
    expect(painted).toBe(drawn);
  });

  test('the picture of an unknown key is an empty canvas of its size, without shadow', async () => {
    const r = await page.evaluate(() => {
      const blank = document.createElement('canvas');
      blank.width = blank.height = 40;
      return { unknown: window.SV.art.iconURL('nonsense', 40), blank: blank.toDataURL('image/png'), known: window.SV.art.iconURL('gold', 40) };
    });
    expect(r.unknown).toBe(r.blank);
    expect(r.known).not.toBe(r.blank);
  });

  test('wheat and food look the same', async () => {
    const r = await page.evaluate(() => [window.SV.art.iconURL('wheat', 32), window.SV.art.iconURL('food', 32)]);
    expect(r[0]).toBe(r[1]);
  });
});

describe('facing', () => {
  // Draws the unit once as it is and once with each facing set; compares the pixels.
  test.each([
    ['frigate', -1],
    ['caravel', -1],
    ['manowar', -1],
    ['colonist', 1],
    ['dragoon', 1],
    ['artillery', 1],
    ['wagon', 1],
  ])('%s without a set facing looks %i', async (t, want) => {
    const r = await page.evaluate((type: string) => {
      const shots = [undefined, 1, -1].map((face) => {
        const c = document.createElement('canvas');
        c.width = c.height = 96;
        const u = face === undefined ? { t: type, n: 1 } : { t: type, n: 1, face };
        window.SV.art.figure(c.getContext('2d')!, u, 48, 84, 64);
        return c.toDataURL();
      });
      return { right: shots[0] === shots[1], left: shots[0] === shots[2], mirrored: shots[1] !== shots[2] };
    }, t);
    expect(r).toEqual({ right: want === 1, left: want === -1, mirrored: true });
  });
});

describe('picture caches', () => {
  test.each([
    ['icon', 'iconURL'],
    ['unit', 'unitURL'],
    ['portrait', 'profURL'],
  ])('the same %s key gives the same address and draws only once', async (_kind, fn) => {
    const r = await page.evaluate((name: string) => {
      const art = window.SV.art;
      const make = (): string =>
        name === 'iconURL' ? art.iconURL('cloth', 37) : name === 'unitURL' ? art.unitURL({ t: 'galleon', n: 2 }, 37) : art.profURL('weaver', 37);
      const created = { n: 0 };
      const original = document.createElement.bind(document);
      const first = make();
      document.createElement = ((tag: string, o?: ElementCreationOptions) => {
        if (tag === 'canvas') created.n++;
        return original(tag, o);
      }) as typeof document.createElement;
      try {
        const again = make();
        return { same: first === again, created: created.n, png: first.startsWith('data:image/png;base64,') };
      } finally {
        document.createElement = original;
      }
    }, fn);
    expect(r).toEqual({ same: true, created: 0, png: true });
  });

  test('every crown force looks alike and wears the royal red, whatever its nation number', async () => {
    const r = await page.evaluate(() => {
      const art = window.SV.art;
      const pic = (t: string, n: number): string => art.unitURL({ t, n }, 43);
      const owned = ['artillery', 'manowar', 'frigate', 'wagon', 'soldier'].map((t) => [pic(t, 12) === pic(t, 15), pic(t, 12) === pic(t, 0)]);
      // The king's own troops wear his red under any owner.
      const royal = ['regular', 'cavalry'].map((t) => [pic(t, 12) === pic(t, 15), pic(t, 12) === pic(t, 0)]);
      return { owned, royal };
    });
    expect(r).toEqual({ owned: Array(5).fill([true, false]), royal: [[true, true], [true, true]] });
  });

  test('a unit picture ignores facing and other professions but not the veteran or damage', async () => {
    const r = await page.evaluate(() => {
      const art = window.SV.art;
      const base = art.unitURL({ t: 'soldier', n: 0, prof: 'free' }, 41);
      return {
        faced: art.unitURL({ t: 'soldier', n: 0, prof: 'farmer', face: -1 }, 41) === base,
        veteran: art.unitURL({ t: 'soldier', n: 0, prof: 'soldier' }, 41) === base,
        gun: art.unitURL({ t: 'artillery', n: 0 }, 41) === art.unitURL({ t: 'artillery', n: 0, dmg: 1 }, 41),
      };
    });
    expect(r).toEqual({ faced: true, veteran: false, gun: false });
  });
});

describe('settlements', () => {
  test('more colonists show more houses, a palisade and a fort add their walls', async () => {
    const r = await page.evaluate(() => {
      const art = window.SV.art;
      const ink = (pop: number, fort: number): number => {
        const c = document.createElement('canvas');
        c.width = c.height = 160;
        const ctx = c.getContext('2d')!;
        art.colonyArt(ctx, { id: 1, p: new Array(pop).fill(0), b: { fort } }, 80, 90, 120, 0);
        const d = ctx.getImageData(0, 0, 160, 160).data;
        let dark = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i + 3]! > 200 && d[i]! + d[i + 1]! + d[i + 2]! < 420) dark++;
        return dark;
      };
      return { one: ink(1, 0), many: ink(14, 0), palisade: ink(1, 1), fort: ink(1, 2) };
    });
    expect(r.many).toBeGreaterThan(r.one);
    expect(r.palisade).toBeGreaterThan(r.one);
    expect(r.fort).toBeGreaterThan(r.one);
  });

  // Pairs of colonies that differ only in population: the picture changes exactly where the
  // house count does (3 up to one colonist, one more per 0.6 colonist, 11 from 14 on).
  test.each([
    [0, 1, true],
    [1, 2, false],
    [2, 3, true],
    [13, 14, false],
    [14, 40, true],
  ])('colonies of %i and %i colonists look the same: %s', async (a, b, same) => {
    const r = await page.evaluate(([pa, pb]: [number, number]) => {
      const draw = (pop: number): string => {
        const c = document.createElement('canvas');
        c.width = c.height = 160;
        window.SV.art.colonyArt(c.getContext('2d')!, { id: 2, p: new Array(pop).fill(0), b: {} }, 80, 90, 120, 1);
        return c.toDataURL();
      };
      return draw(pa) === draw(pb);
    }, [a, b] as [number, number]);
    expect(r).toBe(same);
  });

  test('a church stands in slot 3 once the colony has four houses', async () => {
    const r = await page.evaluate(() => {
      const draw = (pop: number, church: number): string => {
        const c = document.createElement('canvas');
        c.width = c.height = 160;
        window.SV.art.colonyArt(c.getContext('2d')!, { id: 0, p: new Array(pop).fill(0), b: { church } }, 80, 90, 120, 2);
        return c.toDataURL();
      };
      return { three: draw(1, 1) === draw(1, 0), four: draw(2, 1) === draw(2, 0) };
    });
    expect(r).toEqual({ three: true, four: false });
  });

  test('a mission adds its cross in the owner colour', async () => {
    const r = await page.evaluate(() => {
      const draw = (mission: { n: number } | null): string => {
        const c = document.createElement('canvas');
        c.width = c.height = 120;
        window.SV.art.villageArt(c.getContext('2d')!, { tribe: 3, mission }, 60, 70, 80);
        return c.toDataURL();
      };
      return { none: draw(null), en: draw({ n: 0 }), fr: draw({ n: 1 }) };
    });
    expect(new Set([r.none, r.en, r.fr]).size).toBe(3);
  });
});
