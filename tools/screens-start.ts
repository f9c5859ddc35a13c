// Screenshot states of the start screen, the saves, the menu, the sound settings, every
// handbook tab, the ending won and lost, the village dialog for five kinds of unit, the
// foreign colony, and the map tips and tile note.
import { newGame, settle, sleep, tilePoint, type ScreenState } from './screens-kit';
import type { OpenPage } from '../e2e/launch';

/** The host's two bindings, as the native window gives them to the page. */
const HOST = 'window.appQuit = () => {}; window.appFull = () => {};';

/**
 * A village of the game near the player's start, the tiles around it explored, a land
 * tile beside it for visitors, and the camera on it.
 */
async function nearVillage(p: OpenPage): Promise<{ x: number; y: number; vx: number; vy: number }> {
  return p.evaluate(() => {
    const { C, R } = window.SV;
    const start = C.G.nations[C.G.human]!.start;
    const v = [...C.G.villages].sort((a, b) => C.dist(a, start) - C.dist(b, start))[0]!;
    C.reveal(C.G.human, v.x, v.y, 4);
    let at = { x: v.x, y: v.y };
    for (const [dx, dy] of C.DIRS) {
      const x = v.x + dx;
      const y = v.y + dy;
      const i = C.idx(x, y);
      if (C.inb(x, y) && C.isLand(i) && !C.vilAt(i) && !C.colAt(i) && C.unitsAt(x, y).length === 0) {
        at = { x, y };
        break;
      }
    }
    R.center(v.x, v.y, true);
    R.fog();
    return { x: at.x, y: at.y, vx: v.x, vy: v.y };
  });
}

/** The village dialog for a unit of this type (and profession, and cargo) beside the nearest village. */
function villageState(name: string, about: string, t: string, prof: string, goods: [number, number][] = []): ScreenState {
  return {
    name,
    about,
    async run(p) {
      await newGame(p);
      const at = await nearVillage(p);
      await p.evaluate(({ at, t, prof, goods }) => {
        const { C, U } = window.SV;
        const u = C.addUnit(C.G.human, t as never, at.x, at.y, { prof: prof as never });
        for (const [g, q] of goods) C.loadGood(u, g, q);
        const v = C.vilAt(C.idx(at.vx, at.vy))!;
        v.want = [13, 18, 1];
        U.screens.village?.(u, v);
      }, { at, t, prof, goods });
    },
  };
}

/** The pointer resting on a tile until its tip shows. */
async function hover(p: OpenPage, x: number, y: number): Promise<void> {
  await settle(p);
  const at = await tilePoint(p, x, y);
  await p.pw!.mouse.move(at.x - 6, at.y - 4);
  await p.pw!.mouse.move(at.x, at.y);
  await sleep(900);
}

async function ended(p: OpenPage, win: number, len: number): Promise<void> {
  await p.evaluate((len) => {
    window.SV.U.hooks.newGame?.({ seed: 5, slot: 1, len });
  }, len);
  await settle(p);
  await p.evaluate((win) => {
    const { C, U } = window.SV;
    C.G.over = { n: C.G.human, win, how: win ? 'Der König gibt auf. Die Kolonien sind frei.' : 'Das Jahr 1850 ist erreicht. Die Zeit der Kolonien ist vorbei.' };
    C.G.nations[C.G.human]!.gold = 23456;
    U.screens.ending?.();
  }, win);
}

const HELP_TABS = ['erste-schritte', 'befehle', 'tasten', 'symbole', 'waren', 'einheiten', 'gebaeude', 'gelaende', 'voelker'];

export const START_STATES: readonly ScreenState[] = [
  { name: 'start', about: 'der Startbildschirm einer frischen Seite: kein Weiterspielen, kein Beenden', run: () => Promise.resolve() },
  { name: 'start-klein', about: 'der Startbildschirm in einem Fenster von 1200 × 800', width: 1200, height: 800, run: () => Promise.resolve() },
  {
    name: 'start-weiter',
    about: 'der Startbildschirm mit „Weiterspielen“ und den Knöpfen des Fensters (Beenden), andere Wahl getroffen',
    init: HOST,
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { U } = window.SV;
        Object.assign(U.ui.opt, { human: 3, type: 'islands', mass: 0, temp: 2, wet: 0, diff: 4, len: 2 });
        U.hooks.start?.();
      });
    },
  },
  {
    name: 'start-zeichnet',
    about: 'nach „Segel setzen“: der Knopf sagt „Karte wird gezeichnet …“',
    async run(p) {
      await p.evaluate(() => {
        const b = [...document.querySelectorAll<HTMLButtonElement>('#veil button')].find((x) => x.textContent === 'Segel setzen')!;
        // The map is drawn 40 ms later; stop the clock here so the picture shows the waiting button.
        const wait = window.setTimeout;
        window.setTimeout = ((f: () => void, ms?: number) => (ms === 40 ? 0 : wait(f, ms))) as typeof window.setTimeout;
        b.click();
      });
      await sleep(100);
    },
  },
  {
    name: 'spielstaende',
    about: 'die sechs Spielstände: automatisch, zwei gespeicherte, drei leer',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { U } = window.SV;
        U.hooks.save?.(2);
        U.hooks.save?.(4);
        U.savesWindow();
      });
    },
  },
  {
    name: 'menue',
    about: 'das Spielmenü mit den Knöpfen des Fensters (Vollbild, Spiel beenden)',
    init: HOST,
    async run(p) {
      await newGame(p);
      await p.evaluate(() => window.SV.U.windows.menu?.());
    },
  },
  {
    name: 'ton',
    about: 'die Toneinstellungen: Umgebung ausgeschaltet, ein Stück gewählt',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { S, U } = window.SV;
        S.toggle('umgebung', false);
        S.piece('tanz');
        U.windows.sound?.();
      });
    },
  },
  ...HELP_TABS.map((tab, k): ScreenState => ({
    name: `handbuch-${tab}`,
    about: `das Handbuch, Reiter ${k + 1}`,
    init: k === 2 ? HOST : undefined,
    async run(p) {
      await newGame(p);
      await p.evaluate((k) => window.SV.U.help(k), k);
    },
  })),
  { name: 'ende-sieg', about: 'das Ende nach dem Sieg in der langen Partie: Weiterspielen vorn', run: (p) => ended(p, 1, 2) },
  { name: 'ende-verlust', about: 'das Ende ohne Sieg in der mittleren Partie', run: (p) => ended(p, 0, 1) },
  villageState('dorf-kundschafter', 'ein Kundschafter am Dorf: sprechen, angreifen, weiterziehen', 'scout', 'free'),
  villageState('dorf-siedler', 'ein Siedler am Dorf: leben und lernen', 'colonist', 'free'),
  villageState('dorf-missionar', 'ein Missionar am Dorf: Mission gründen', 'missionary', 'missionary'),
  villageState('dorf-soldat', 'ein Soldat am Dorf: angreifen', 'soldier', 'soldier'),
  villageState('dorf-wagen', 'ein Planwagen mit Waren: verkaufen, schenken, kaufen', 'wagon', 'free', [[13, 100]]),
  {
    name: 'fremde-kolonie',
    about: 'ein Planwagen mit Waren vor einer fremden Kolonie',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const other = (C.G.human + 1) % 4;
        const s = C.G.nations[other]!.start;
        let x = s.x;
        while (x > 0 && !(C.isLand(C.idx(x, s.y)) && !C.vilAt(C.idx(x, s.y)))) x--;
        const col = C.addColony(other, x, s.y, 'Neu-<Amsterdam> & "Söhne"');
        for (let k = 0; k < 3; k++) col.p.push({ prof: 'free', job: null, tile: null });
        const u = C.addUnit(C.G.human, 'wagon', x, s.y);
        C.loadGood(u, 4, 100);
        U.screens.foreign?.(u, col);
      });
    },
  },
  {
    name: 'kartentipp-dorf',
    about: 'der Kartentipp über einem besuchten Dorf',
    async run(p) {
      await newGame(p);
      const at = await nearVillage(p);
      await p.evaluate((at) => {
        const { C } = window.SV;
        C.vilAt(C.idx(at.vx, at.vy))!.visited |= 1 << C.G.human;
      }, at);
      await hover(p, at.vx, at.vy);
    },
  },
  {
    name: 'kartentipp-land',
    about: 'der Kartentipp über Land neben einem Dorf: Gelände, Erträge',
    async run(p) {
      await newGame(p);
      const at = await nearVillage(p);
      await hover(p, at.x, at.y);
    },
  },
  {
    name: 'kartentipp-einheiten',
    about: 'der Kartentipp über dem eigenen Schiff: sieben Einheiten, fünf genannt',
    async run(p) {
      await newGame(p);
      const at = await p.evaluate(() => {
        const { C, R } = window.SV;
        const ship = Object.values(C.G.units).find((u) => u.n === C.G.human && u.t === 'merchantman')!;
        for (const t of ['frigate', 'caravel', 'privateer', 'galleon', 'caravel']) C.addUnit(C.G.human, t as never, ship.x, ship.y);
        R.center(ship.x, ship.y, true);
        return { x: ship.x, y: ship.y };
      });
      await hover(p, at.x, at.y);
    },
  },
  {
    name: 'feld-ansehen',
    about: 'ein Feld neben dem Dorf angesehen: die Beschreibung in der Seitenleiste',
    async run(p) {
      await newGame(p);
      const at = await nearVillage(p);
      await settle(p);
      const pt = await tilePoint(p, at.x, at.y);
      await p.pw!.mouse.click(pt.x, pt.y, { button: 'right' });
      await sleep(300);
    },
  },
];
