// The village and foreign-colony dialogs and the map tips in Chromium, as tables of
// situations: which choices a unit gets, which are disabled, and what a tile tells.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closeBrowsers, type OpenPage } from './launch';
import { openGame } from './newgame';

let page: OpenPage;

beforeAll(async () => {
  page = await openGame();
});
afterAll(async () => {
  await page.close();
  await closeBrowsers();
});

interface Case {
  /** The visiting unit's type and profession, and what it carries. */
  t: string;
  prof?: string;
  goods?: [number, number][];
  /** The village: the capital or an ordinary one; fields set on it; war with its tribe. */
  cap: boolean;
  village?: Record<string, unknown>;
  war?: boolean;
  /** Expected choices as "label" or "label (aus)", with numbers left out. */
  want: string[];
}

/** The village dialog's choices for a case: labels without markup and numbers, disabled ones marked. */
function villageCase(c: Case): Promise<string[]> {
  return page.evaluate((c) => {
    const { C, D, U } = window.SV;
    const g = C.G;
    const v = g.villages.find((w) => !!w.cap === c.cap)!;
    const original = JSON.stringify(v);
    Object.assign(v, { taught: 0, bought: undefined, mission: null }, c.village ?? {});
    if (v.bought === undefined) delete v.bought;
    const standing = g.nations[g.human]!.tribe[v.tribe]!;
    standing.war = c.war ? 1 : 0;
    g.nations[g.human]!.gold = 5000;
    const u = C.addUnit(g.human, c.t as never, v.x, v.y, c.prof ? { prof: c.prof as never } : {});
    for (const [good, q] of c.goods ?? []) C.loadGood(u, good, q);
    const out = U.villageChoices(u, v).map((ch) => {
      const div = document.createElement('div');
      div.innerHTML = ch.t + (ch.s ? ` / ${ch.s}` : '');
      // The taught profession differs by village: the table checks everything around it.
      const text = div.textContent!.replace(D.PROF[v.skill], '*').replace(/[\d.]+/g, '#').replace(/\s+/g, ' ').trim();
      return ch.off ? `${text} (aus)` : text;
    });
    C.removeUnit(u);
    Object.assign(v, JSON.parse(original));
    standing.war = 0;
    return out;
  }, c);
}

const TOOLS = 19;
const CLOTH = 13;

describe('the village dialog', () => {
  test.each<[string, Case]>([
    ['a scout talks and does not learn', { t: 'scout', prof: 'scout', cap: false, want: ['Mit dem Häuptling sprechen', 'Angreifen', 'Weiterziehen'] }],
    ['a colonist learns at an ordinary village that has not taught', { t: 'colonist', cap: false, want: ['Bei ihnen leben und lernen: *', 'Weiterziehen'] }],
    ['a colonist cannot learn at an ordinary village that taught', { t: 'colonist', cap: false, village: { taught: 1 }, want: ['Bei ihnen leben und lernen: * (aus)', 'Weiterziehen'] }],
    ['a colonist learns at a capital that taught', { t: 'colonist', cap: true, village: { taught: 1 }, want: ['Bei ihnen leben und lernen: *', 'Weiterziehen'] }],
    ['a missionary founds a mission', { t: 'missionary', prof: 'missionary', cap: false, want: ['Mission gründen', 'Weiterziehen'] }],
    ['a missionary drives out a foreign one', { t: 'missionary', cap: false, village: { mission: { n: 3, ex: 0 } }, want: ['Die fremde Mission verdrängen', 'Weiterziehen'] }],
    ['a missionary finds his own mission', { t: 'missionary', cap: false, village: { mission: { n: 0, ex: 0 } }, want: ['Mission gründen (aus)', 'Weiterziehen'] }],
    ['a soldier may only attack or move on', { t: 'soldier', prof: 'soldier', cap: false, want: ['Angreifen', 'Weiterziehen'] }],
  ])('%s', async (_what, c) => {
    expect(await villageCase(c)).toEqual(c.want);
  });

  test.each<[string, Partial<Case>, boolean[]]>([
    ['in peace everything is offered', {}, [false, false, false]],
    ['at war selling and buying are off, giving is not', { war: true }, [true, false, true]],
    ['a village that sold 5 turns ago has nothing to sell', { village: { bought: -5 } }, [false, false, true]],
    ['a village that sold 6 turns ago sells again', { village: { bought: -6 } }, [false, false, false]],
  ])('a wagon with tools: %s', async (_what, c, offs) => {
    const turn = await page.evaluate(() => window.SV.C.G.turn);
    const village = c.village?.bought !== undefined ? { bought: turn + (c.village.bought as number) } : c.village;
    const got = await villageCase({ t: 'wagon', goods: [[TOOLS, 45]], cap: false, ...c, village, want: [] });
    const sell = got.find((l) => l.includes('verkaufen'))!;
    const give = got.find((l) => l.includes('schenken'))!;
    const buy = got.filter((l) => l.includes('kaufen für') && !l.includes('verkaufen'));
    expect(buy.length).toBeGreaterThan(0);
    expect([sell.endsWith('(aus)'), give.endsWith('(aus)'), buy.every((l) => l.endsWith('(aus)'))]).toEqual(offs);
    expect(give).toContain('beruhigt den Stamm');
  });

  test('a full wagon cannot buy', async () => {
    const got = await villageCase({ t: 'wagon', goods: [[TOOLS, 45], [CLOTH, 100]], cap: false, want: [] });
    expect(got.filter((l) => l.includes('kaufen für') && !l.includes('verkaufen')).every((l) => l.endsWith('(aus)'))).toBe(true);
  });

  test.each<[string, Partial<Case>, string]>([
    ['at war', { war: true }, 'Im Krieg handelt der Stamm nicht.'],
    ['after a recent sale', { village: { bought: 0 } }, 'Das Dorf hat erst vor Kurzem verkauft.'],
    ['with a full hold', { goods: [[TOOLS, 45], [CLOTH, 100]] }, 'Kein Platz im Laderaum.'],
  ])('a refused purchase says why: %s', async (_what, c, why) => {
    const turn = await page.evaluate(() => window.SV.C.G.turn);
    const village = c.village?.bought !== undefined ? { bought: turn } : c.village;
    const got = await villageCase({ t: 'wagon', goods: [[TOOLS, 45]], cap: false, ...c, village, want: [] });
    const buy = got.filter((l) => l.includes('kaufen für') && !l.includes('verkaufen'));
    expect(buy.length).toBeGreaterThan(0);
    // The case's text stands for numbers and full stops alike with '#'.
    for (const l of buy) expect(l).toContain(`/ ${why.replace(/\./g, '#')} (aus)`);
  });

  test('selling and giving are told by toasts; the chief\'s answer stands in a window of the tribe with "Weiter"', async () => {
    const r = await page.evaluate(() => {
      const { C, D, U } = window.SV;
      const g = C.G;
      const v = g.villages.find((w) => !w.cap)!;
      const n = g.nations[g.human]!;
      const original = JSON.stringify(v);
      const toasts = (): string[] => [...document.querySelectorAll('#toasts .toast.good')].map((t) => t.textContent ?? '');
      const choose = (start: string): void => {
        [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((b) => b.textContent?.trim().startsWith(start))!.click();
      };
      document.getElementById('toasts')!.innerHTML = '';
      const wagon = C.addUnit(g.human, 'wagon', v.x, v.y);
      C.loadGood(wagon, D.GI.cloth, 100);
      C.loadGood(wagon, D.GI.tools, 30);
      const gold = n.gold;
      U.screens.village?.(wagon, v);
      choose('100 Stoffe verkaufen');
      const sold = [n.gold - gold, toasts()[0], U.ui.open];
      wagon.mv = 6;
      U.screens.village?.(wagon, v);
      choose('30 Werkzeuge schenken');
      const given = [toasts()[1], wagon.hold, U.ui.open];
      C.removeUnit(wagon);
      const scout = C.addUnit(g.human, 'scout', v.x, v.y, { prof: 'scout' });
      v.visited = 0;
      U.screens.village?.(scout, v);
      choose('Mit dem Häuptling sprechen');
      const told = {
        title: document.querySelector('#veil h2')?.textContent,
        text: document.querySelector('#veil .txt')?.textContent,
        buttons: [...document.querySelectorAll('#veil button:not(.x)')].map((b) => b.textContent),
      };
      choose('Weiter');
      const after = U.ui.open;
      if (!scout.dead) C.removeUnit(scout);
      Object.assign(v, JSON.parse(original));
      return { sold, given, told, after, tribe: D.TRIBES[v.tribe]!.n };
    });
    const [gain, soldToast, soldOpen] = r.sold as [number, string, string | null];
    expect(gain).toBeGreaterThan(0);
    expect(soldToast).toBe(`${gain.toLocaleString('de-DE')} Gold erhalten`);
    expect(soldOpen).toBeNull();
    expect(r.given).toEqual(['Der Stamm freut sich über das Geschenk.', [], null]);
    expect(r.told.title).toBe(r.tribe);
    expect(r.told.text).toMatch(/^(Der Häuptling|Die Krieger)/);
    expect(r.told.buttons).toEqual(['Weiter']);
    expect(r.after).toBeNull();
  });

  test('the title names the capital or the settlement, the music is the tribe\'s by its technology', async () => {
    const seen = await page.evaluate(() => {
      const { C, D, S, U } = window.SV;
      const g = C.G;
      const out: string[] = [];
      for (const v of g.villages) {
        const u = C.addUnit(g.human, 'colonist', v.x, v.y);
        U.screens.village?.(u, v);
        const tribe = D.TRIBES[v.tribe]!;
        const word = v.cap ? 'Hauptort' : ['Lager', 'Dorf', 'Stadt', 'Stadt'][tribe.tech];
        const ok = document.querySelector('#veil h2')?.textContent === `${tribe.n}: ${word}` && S.dir.scene === (tribe.tech >= 2 ? 'reich' : 'stamm');
        out.push(`${tribe.n}|${v.cap}|${tribe.tech}|${ok}`);
        U.close();
        C.removeUnit(u);
      }
      return out;
    });
    expect(seen.length).toBeGreaterThan(0);
    expect(seen.filter((s) => s.endsWith('false'))).toEqual([]);
    // Both kinds of music and both kinds of title were met.
    expect(new Set(seen.map((s) => Number(s.split('|')[2]) >= 2)).size).toBe(2);
    expect(new Set(seen.map((s) => s.split('|')[1])).size).toBe(2);
  });

  test('a ship beside a village opens the dialog only when it carries goods', async () => {
    const r = await page.evaluate(() => {
      const { C, D, U } = window.SV;
      const g = C.G;
      for (const v of g.villages) {
        for (const [dx, dy] of C.DIRS) {
          const x = v.x + dx;
          const y = v.y + dy;
          if (!C.inb(x, y) || g.map.w[C.idx(x, y)] !== 1 || C.unitsAt(x, y).length) continue;
          const ship = C.addUnit(g.human, 'merchantman', x, y);
          const tried = (): string | null => {
            U.close();
            ship.mv = 18;
            U.hooks.select?.(ship);
            const key = ({ '0,-1': 'Numpad8', '0,1': 'Numpad2', '-1,0': 'Numpad4', '1,0': 'Numpad6', '-1,-1': 'Numpad7', '1,-1': 'Numpad9', '-1,1': 'Numpad1', '1,1': 'Numpad3' } as Record<string, string>)[`${-dx},${-dy}`]!;
            window.dispatchEvent(new KeyboardEvent('keydown', { code: key, key }));
            const title = U.ui.open === 'modal' ? document.querySelector('#veil h2')?.textContent ?? null : null;
            return title;
          };
          const empty = tried();
          C.loadGood(ship, D.GI.cloth, 50);
          const laden = tried();
          U.close();
          return { empty, laden, at: [ship.x, ship.y], from: [x, y], tribe: D.TRIBES[v.tribe]!.n };
        }
      }
      return null;
    });
    expect(r).not.toBeNull();
    expect(r!.empty).toBeNull();
    expect(r!.laden).toMatch(new RegExp(`^${r!.tribe}: `));
    expect(r!.at).toEqual(r!.from);
  });
});

describe('the foreign-colony dialog', () => {
  test.each<[string, string, [number, number][], boolean, string[]]>([
    ['a wagon with goods can only sell or move on', 'wagon', [[TOOLS, 40]], false, ['Ladung verkaufen', 'Weiterziehen']],
    ['a wagon with goods at war cannot sell', 'wagon', [[TOOLS, 40]], true, ['Ladung verkaufen (aus)', 'Weiterziehen']],
    ['a colonist without goods can only move on', 'colonist', [], false, ['Weiterziehen']],
    ['a dragoon can attack', 'dragoon', [], false, ['Angreifen', 'Weiterziehen']],
  ])('%s', async (_what, t, goods, war, want) => {
    const got = await page.evaluate(({ t, goods, war }) => {
      const { C, U } = window.SV;
      const g = C.G;
      const other = (g.human + 1) % 4;
      const c = g.colonies.find((k) => k.n === other) ?? C.addColony(other, 3, 3, 'Fremdstadt');
      g.nations[g.human]!.rel[other] = war ? -1 : 0;
      const u = C.addUnit(g.human, t as never, c.x, c.y);
      for (const [good, q] of goods) C.loadGood(u, good, q);
      const out = U.foreignChoices(u, c).map((ch) => (ch.off ? `${ch.t} (aus)` : ch.t));
      C.removeUnit(u);
      g.nations[g.human]!.rel[other] = 0;
      return out;
    }, { t, goods, war });
    expect(got).toEqual(want);
  });

  test('selling the hold pays half the European price untaxed and ends the moves', async () => {
    const r = await page.evaluate(() => {
      const { C, D, U } = window.SV;
      const g = C.G;
      const n = g.nations[g.human]!;
      n.tax = 40;
      const u = C.addUnit(g.human, 'wagon', 3, 3);
      C.loadGood(u, D.GI.furs, 100);
      C.loadGood(u, D.GI.tools, 33);
      const expected = Math.round(100 * n.price[D.GI.furs]! * 0.5 + 33 * n.price[D.GI.tools]! * 0.5);
      const gold = n.gold;
      const got = U.sellCargo(u);
      const out = { got, expected, gain: n.gold - gold, hold: u.hold, mv: u.mv };
      C.removeUnit(u);
      return out;
    });
    expect(r).toEqual({ got: r.expected, expected: r.expected, gain: r.expected, hold: [], mv: 0 });
  });
});

describe('map tips', () => {
  test('unexplored, water with and without fish, land, a tile seen once', async () => {
    const r = await page.evaluate(() => {
      const { C, U } = window.SV;
      const g = C.G;
      const seen = g.nations[g.human]!.seen;
      const text = (html: string): string => {
        const d = document.createElement('div');
        d.innerHTML = html.replace(/<br>|<hr>/g, ' | ');
        return d.textContent!;
      };
      let unknown = '';
      let water = '';
      let fish = '';
      let land = '';
      for (let i = 0; i < seen.length; i++) {
        const x = i % C.W;
        const y = (i - x) / C.W;
        if (!seen[i] && !unknown) unknown = U.mapTip(x, y);
        if (C.unitsAt(x, y).length || C.vilAt(i) || C.colAt(i)) continue;
        if (g.map.w[i] === 1 && !g.map.res[i] && !water) {
          seen[i] = 1;
          water = text(U.mapTip(x, y));
        }
        if (g.map.w[i] === 1 && g.map.res[i] === 'fish' && !fish) {
          seen[i] = 1;
          fish = text(U.mapTip(x, y));
        }
        // Plains without forest, river, road or resource: food 4, cotton 2, ore 1, indigo 1.
        if (!g.map.w[i] && g.map.t[i] === 2 && !g.map.f[i] && !g.map.k[i] && !g.map.riv[i] && !g.map.res[i] && !land) {
          // Seen once, out of sight now: the tip still describes it.
          seen[i] = 1;
          land = text(U.mapTip(x, y));
        }
      }
      return { unknown, water, fish, land };
    });
    expect(r.unknown).toBe('<b>Unbekanntes Land</b>');
    expect(r.water).toBe('Meer | 3 Fisch');
    expect(r.fish).toBe('Meer, Fischgrund | 8 Fisch');
    expect(r.land).toBe('Ebene | 4 Nahrung, 2 Baumwolle, 1 Erz, 1 Indigo');
  });

  test('units over their ground, and villages before and after a visit', async () => {
    const r = await page.evaluate(() => {
      const { C, U } = window.SV;
      const g = C.G;
      const text = (html: string): string => {
        const d = document.createElement('div');
        d.innerHTML = html.replace(/<br>|<hr>/g, ' | ');
        return d.textContent!;
      };
      const ship = Object.values(g.units).find((u) => u.n === g.human && u.t === 'merchantman')!;
      for (let k = 0; k < 6; k++) C.addUnit(g.human, 'caravel', ship.x, ship.y);
      const units = text(U.mapTip(ship.x, ship.y));
      const v = g.villages.find((w) => !w.cap)!;
      g.nations[g.human]!.seen[C.idx(v.x, v.y)] = 1;
      const village = text(U.mapTip(v.x, v.y));
      v.visited |= 1 << g.human;
      const visited = text(U.mapTip(v.x, v.y));
      const land = g.map.w.findIndex((w, i) => !w && !C.vilAt(i) && !C.colAt(i) && C.unitsAt(i % C.W, (i - (i % C.W)) / C.W).length === 0);
      const [x, y] = [land % C.W, (land - (land % C.W)) / C.W];
      g.nations[g.human]!.seen[land] = 1;
      const c = C.addColony(g.human, x, y, 'Eigenstadt');
      c.p.push({ prof: 'free', job: null, tile: null }, { prof: 'free', job: null, tile: null });
      c.b.fort = 1;
      c.q = [];
      const idle = text(U.mapTip(x, y));
      c.q = ['docks'];
      const building = text(U.mapTip(x, y));
      c.n = 12 + ((g.human + 1) % 4);
      const held = text(U.mapTip(x, y));
      C.unfileColony(c);
      g.colonies.pop();
      return { units, village, visited, idle, building, held };
    });
    expect(r.units).toBe('Unsere Truppe | Handelsschiff | Karavelle | Karavelle | Karavelle | Karavelle | und 2 weitere | Seeweg nach Europa | 3 Fisch');
    expect(r.village).toMatch(/^[A-Za-zäöü]+, (Lager|Dorf|Stadt) \| Friedlich \| Sucht: .+, .+, .+$/);
    expect(r.visited).toMatch(/ \| Lehrt: .+ \| Sucht: /);
    expect(r.idle).toBe('Eigenstadt (England) | 2 Einwohner, Palisade | Baut nichts | Klick öffnet die Kolonie');
    expect(r.building).toMatch(/^Eigenstadt \(England\) \| 2 Einwohner, Palisade \| Baut: \S+ \| Klick öffnet die Kolonie$/);
    expect(r.held).toBe('Eigenstadt (besetzt vom König) | 2 Einwohner, Palisade');
  });

  test('the ground told in full, a pioneer at work, and the tile note of the side panel', async () => {
    const r = await page.evaluate(() => {
      const { C, U } = window.SV;
      const g = C.G;
      const m = g.map;
      const text = (html: string): string => {
        const d = document.createElement('div');
        d.innerHTML = html.replace(/<br>|<hr>/g, ' | ').replace(/<\/h3>|<\/p>/g, ' | ');
        return d.textContent!.replace(/ \| $/, '');
      };
      const free = (i: number): boolean => !m.w[i] && !C.vilAt(i) && !C.colAt(i) && C.unitsAt(i % C.W, (i - (i % C.W)) / C.W).length === 0;
      const at = (i: number): [number, number] => [i % C.W, (i - (i % C.W)) / C.W];
      const plains = m.w.findIndex((_, i) => free(i) && m.t[i] === 2 && !m.k[i] && !m.f[i]);
      const hill = m.w.findIndex((_, i) => free(i) && m.k[i] === 1 && !m.f[i] && !m.res[i] && !m.riv[i]);
      const forest = m.w.findIndex((_, i) => free(i) && !m.k[i] && m.f[i] && m.t[i] !== 8);
      const was = { riv: m.riv[plains], plow: m.plow[plains], road: m.road[plains], res: m.res[plains], ruin: m.ruin[plains] };
      for (const i of [plains, hill, forest]) g.nations[g.human]!.seen[i] = 1;
      m.riv[plains] = 2;
      m.plow[plains] = 1;
      m.road[plains] = 1;
      m.res[plains] = 'wheat';
      m.ruin[plains] = 1;
      const [px, py] = at(plains);
      const ground = text(U.mapTip(px, py));
      const note = text(U.tileInfo(px, py));
      m.plow[plains] = 0;
      const roadOnly = text(U.mapTip(px, py));
      m.riv[plains] = was.riv!;
      m.plow[plains] = was.plow!;
      m.road[plains] = was.road!;
      m.res[plains] = was.res!;
      if (was.ruin === undefined) delete m.ruin[plains];
      const [hx, hy] = at(hill);
      const hills = text(U.mapTip(hx, hy));
      const [fx, fy] = at(forest);
      const pioneer = C.addUnit(g.human, 'pioneer', fx, fy, { ord: 'plow' } as never);
      const clearing = text(U.mapTip(fx, fy));
      const left = C.workLeft(pioneer);
      pioneer.ord = 'road';
      const road = text(U.mapTip(fx, fy));
      C.removeUnit(pioneer);
      return { ground, note, roadOnly, hills, clearing, road, left };
    });
    expect(r.ground).toMatch(/^Ebene, Weizen, Fluss \| Gepflügt, Straße \| Hier gibt es etwas zu entdecken \| \d+ Nahrung(, \d+ \S+)*$/);
    expect(r.note).toMatch(/^Ebene \| Weizen\. Fluss\. Straße\. Gepflügt\. \| [\d ]+$/);
    expect(r.roadOnly).toMatch(/^Ebene, Weizen, Fluss \| Straße \| Hier gibt es etwas zu entdecken \| /);
    expect(r.hills).toMatch(/^Hügel \| .+ \| Verteidigung \+100 % \| Kostet 2 Züge$/);
    const turns = `Noch ${r.left} ${r.left === 1 ? 'Runde' : 'Runden'}`;
    expect(r.clearing).toMatch(new RegExp(`^Rodet den Wald \\| ${turns} \\| Unsere Truppe \\| Pioniere \\| `));
    expect(r.road).toMatch(new RegExp(`^Baut eine Straße \\| Noch \\d+ Runden? \\| Unsere Truppe \\| Pioniere \\| .+ \\| Verteidigung \\+\\d+ %`));
  });
});
