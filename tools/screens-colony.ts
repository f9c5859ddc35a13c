// Screenshot states of the side panel and the colony screen: the panel for a soldier, a
// pioneer on forest and on open land, a loaded ship, a treasure in a colony, look mode and
// the hints; a new and a full colony, a pick, a drag, the menus, the build list, a small window.
import { newGame, sleep, tilePoint, type ScreenState } from './screens-kit';
import type { OpenPage } from '../e2e/launch';

export interface Setup {
  /** Colonists of the colony (0: no colony). */
  people?: number;
  /** Every building at its highest level. */
  all?: boolean;
  /** The unit to select beside or in the colony. */
  unit?: string;
  /** Put the unit on a forest tile beside the colony. */
  forest?: boolean;
  tools?: number;
  /** A loaded ship in port. */
  ship?: boolean;
}

/**
 * A colony of the player on the coast near its ship (the ship's crew founds it), grown to
 * the given size, optionally with every building, a loaded ship in port and a unit of the
 * given type selected. Returns the colony's id, or -1 without one.
 */
export async function colonyScene(page: OpenPage, o: Setup): Promise<number> {
  await newGame(page);
  const id = await page.evaluate((o) => {
    const { C, D, R, U } = window.SV;
    const g = C.G;
    const human = g.human;
    const ship = Object.values(g.units).find((u) => u.n === human && D.UNITS[u.t].sea)!;
    // The nearest coastal plain or grassland the crew could found a colony on.
    let site: { x: number; y: number } | null = null;
    let best = 1e9;
    for (let y = 2; y < C.H - 2; y++) {
      for (let x = 2; x < C.W - 2; x++) {
        const i = C.idx(x, y);
        if (g.map.w[i] || g.map.k[i] || g.map.f[i] || !C.coastal(x, y) || !C.canFound(x, y, human)) continue;
        const d = Math.abs(x - ship.x) + Math.abs(y - ship.y);
        if (d < best) {
          best = d;
          site = { x, y };
        }
      }
    }
    if (!site) return -1;
    C.reveal(human, site.x, site.y, 4);
    let colonyId = -1;
    if ((o.people ?? 0) > 0) {
      const founder = C.addUnit(human, 'colonist', site.x, site.y, { prof: 'free' });
      const c = C.foundColony(founder)!;
      colonyId = c.id;
      const profs = ['farmer', 'fish', 'lumber', 'carpenter', 'statesman', 'ore', 'smith', 'free', 'servant', 'tobacco',
        'cigarmaker', 'preacher', 'criminal', 'weaver', 'cotton', 'trapper', 'gunsmith', 'free', 'distiller', 'sugar'] as const;
      for (let k = 1; k < (o.people ?? 1); k++) c.p.push({ prof: (profs[k] ?? 'free') as never, job: null, tile: null });
      if (o.all) for (const b of D.BUILDINGS) c.b[b.id] = b.lv.length;
      c.s = c.s.map((_, gi) => [60, 12, 30, 45, 8, 140, 33, 0, 0, 0, 52, 14, 3, 0, 0, 0, 0, 0, 25, 96, 50][gi] ?? 0);
      if (o.all) c.s[5] = 390;
      c.lib = c.p.length * 20;
      c.q = o.all ? ['frigate', 'artillery', 'frigate'] : ['docks', 'stable'];
      c.ham = o.all ? 130 : 12;
      C.autoAssign(c);
      if (o.ship) {
        C.placeUnit(ship, site.x, site.y);
        ship.hold = [{ g: 19, q: 100 }, { g: 20, q: 50 }];
      }
      R.dirty(site.x, site.y);
    }
    if (o.unit) {
      let at = site;
      const sea = D.UNITS[o.unit as 'caravel'].sea;
      if (sea) {
        const d = C.DIRS.find(([dx, dy]) => g.map.w[C.idx(site!.x + dx, site!.y + dy)] === 1);
        if (d) at = { x: site.x + d[0], y: site.y + d[1] };
      }
      if (o.forest) {
        for (const [dx, dy] of C.DIRS) {
          const x = site.x + dx;
          const y = site.y + dy;
          const i = C.idx(x, y);
          if (!g.map.w[i] && !g.map.k[i]) {
            g.map.f[i] = 1;
            R.dirty(x, y);
            at = { x, y };
            break;
          }
        }
      }
      const u = C.addUnit(human, o.unit as never, at.x, at.y, { tools: o.tools ?? 0, val: 4200 });
      if (o.unit === 'caravel' || o.unit === 'merchantman') {
        u.hold = [{ g: 5, q: 100 }, { g: 19, q: 60 }];
        const a = C.addUnit(human, 'soldier', at.x, at.y);
        const b = C.addUnit(human, 'colonist', at.x, at.y, { prof: 'farmer' });
        C.board(a, u);
        C.board(b, u);
      }
      U.hooks.select?.(u, true);
    } else R.center(site.x, site.y, true);
    U.hooks.changed?.();
    return colonyId;
  }, o);
  await sleep(300);
  return id;
}

async function openColony(page: OpenPage, id: number): Promise<void> {
  await page.evaluate((id) => {
    const { C, U } = window.SV;
    const c = C.G.colonies.find((k) => k.id === id);
    if (c) U.colony(c);
  }, id);
  await sleep(400);
}

/** A full colony with every building, a loaded ship chosen in port. */
async function bigColony(page: OpenPage): Promise<number> {
  const id = await colonyScene(page, { people: 20, all: true, ship: true, unit: 'soldier' });
  await openColony(page, id);
  return id;
}

export const COLONY_STATES: readonly ScreenState[] = [
  {
    name: 'seite-soldat',
    about: 'Seitenleiste: ein Soldat an Land, Gründen, Verschanzen, Tasten',
    run: async (p) => void (await colonyScene(p, { unit: 'soldier' })),
  },
  {
    name: 'seite-pionier-wald',
    about: 'Seitenleiste: ein Pionier im Wald neben der Kolonie, Holz für die Kolonie, fünf Werkzeuge',
    run: async (p) => void (await colonyScene(p, { people: 2, unit: 'pioneer', forest: true, tools: 60 })),
  },
  {
    name: 'seite-pionier-feld',
    about: 'Seitenleiste: ein Pionier auf offenem Land, was Acker und Straße bringen',
    run: async (p) => void (await colonyScene(p, { unit: 'pioneer', tools: 40 })),
  },
  {
    name: 'seite-pionier-ohne',
    about: 'Seitenleiste: ein Pionier mit 19 Werkzeugen, beide Arbeiten gesperrt mit dem Grund',
    run: async (p) => void (await colonyScene(p, { unit: 'pioneer', tools: 19 })),
  },
  {
    name: 'seite-schiff',
    about: 'Seitenleiste: ein beladenes Schiff mit zwei Fahrgästen, Waren und freien Plätzen',
    run: async (p) => void (await colonyScene(p, { unit: 'merchantman' })),
  },
  {
    name: 'seite-schatz',
    about: 'Seitenleiste: ein Schatzzug in der eigenen Kolonie, Schatz verkaufen, weitere Einheiten',
    run: async (p) => void (await colonyScene(p, { people: 3, unit: 'treasure', ship: true })),
  },
  {
    name: 'seite-ansehen',
    about: 'Seitenleiste beim Ansehen eines Feldes: Beschreibung und „Zurück zur Einheit“',
    async run(p) {
      await colonyScene(p, { unit: 'scout' });
      const t = await p.evaluate(() => {
        const u = window.SV.R.view.sel!;
        return { x: u.x + 1, y: u.y };
      });
      const at = await tilePoint(p, t.x, t.y);
      await p.pw!.mouse.click(at.x, at.y, { button: 'right' });
      await sleep(300);
    },
  },
  {
    name: 'seite-hinweis',
    about: 'Seitenleiste ohne gewählte Einheit: alle Befehle erteilt, der Knopf leuchtet',
    async run(p) {
      await colonyScene(p, { people: 1 });
      await p.evaluate(() => {
        const { C, R, U } = window.SV;
        // Without the automatic end the turn waits, and the panel says so.
        U.hooks.autoEnd?.(false);
        for (const u of Object.values(C.G.units)) if (u.n === C.G.human) u.mv = 0;
        R.view.sel = null;
        U.side();
      });
    },
  },
  {
    name: 'kolonie-neu',
    about: 'Kolonieschirm einer neuen Kolonie: ein Siedler, Ring, Bauliste, Lager',
    async run(p) {
      const id = await colonyScene(p, { people: 1 });
      await openColony(p, id);
    },
  },
  {
    name: 'kolonie-gross',
    about: 'Kolonieschirm mit 20 Siedlern und jedem Gebäude, Schiff im Hafen gewählt',
    async run(p) {
      await bigColony(p);
      await p.evaluate(() => {
        const s = window.SV.C.G.units;
        window.SV.U.ui.ship = Object.values(s).find((u) => u.t === 'caravel' || u.t === 'merchantman') ?? null;
        const c = window.SV.U.ui.colony;
        if (c) window.SV.U.colony(c);
      });
    },
  },
  {
    name: 'kolonie-gewaehlt',
    about: 'Kolonieschirm: ein Siedler aufgenommen (leuchtet)',
    async run(p) {
      await bigColony(p);
      await p.pw!.click('.ring .tok');
      await sleep(200);
    },
  },
  {
    name: 'kolonie-ziehen',
    about: 'Kolonieschirm: ein Siedler wird über ein Feld gezogen, das Feld ist hervorgehoben',
    async run(p) {
      await bigColony(p);
      const from = await p.pw!.locator('.bcard .tok').first().boundingBox();
      const to = await p.pw!.locator('.ring .tile:not(.no)').last().boundingBox();
      if (from && to) {
        await p.pw!.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
        await p.pw!.mouse.down();
        await p.pw!.mouse.move(to.x + 30, to.y + 30, { steps: 6 });
        await p.pw!.mouse.move(to.x + 60, to.y + 60, { steps: 6 });
      }
      await sleep(200);
    },
  },
  {
    name: 'kolonie-person',
    about: 'Personenmenü: Arbeiten auf dem Feld, Beruf ablegen, als Pionier oder Soldat verlassen',
    async run(p) {
      await bigColony(p);
      await p.pw!.click('.ring .tok');
      await p.pw!.click('.ring .tok.picked');
      await sleep(200);
    },
  },
  {
    name: 'kolonie-tor',
    about: 'Tormenü eines Soldaten: in der Kolonie arbeiten, als … arbeiten, ausrüsten, an Bord',
    async run(p) {
      await bigColony(p);
      await p.pw!.click('[data-carrier]');
      await p.pw!.click('[data-gate]');
      await sleep(200);
    },
  },
  {
    name: 'kolonie-ware',
    about: 'Warenmenü: Lager und Preis, Markt verkauft Überschüsse, automatische Schiffe',
    async run(p) {
      await bigColony(p);
      await p.pw!.click('[data-good="1"]', { button: 'right' });
      await sleep(200);
    },
  },
  {
    name: 'kolonie-bauliste',
    about: 'Bauliste einer neuen Kolonie: mögliche zuerst, „ab … Einwohnern“ wählbar, andere gesperrt',
    async run(p) {
      const id = await colonyScene(p, { people: 3 });
      await openColony(p, id);
      await p.pw!.click('#add');
      await sleep(200);
    },
  },
  {
    name: 'kolonie-klein',
    about: 'Kolonieschirm mit 20 Siedlern in einem Fenster von 1200 × 800',
    width: 1200,
    height: 800,
    run: async (p) => void (await bigColony(p)),
  },
];
