// Screenshot states of the home port, the report, the attack window, the congress,
// diplomacy and the overview: each window with its typical content, built in the page.
import { newGame, sleep, type ScreenState } from './screens-kit';
import type { OpenPage } from '../e2e/launch';

/** The home port with a ship in port (mixed cargo, one lot boycotted), one at sea, one under repair, four on the quay. */
async function busyPort(p: OpenPage): Promise<void> {
  await newGame(p);
  await p.evaluate(() => {
    const { C, D, U } = window.SV;
    const h = C.G.human;
    const n = C.G.nations[h]!;
    n.gold = 4870;
    n.tax = 12;
    const ship = C.dockUnit(h, 'free', 'galleon');
    ship.hold = [{ g: D.GI.furs, q: 100 }, { g: D.GI.sugar, q: 64 }, { g: D.GI.tobacco, q: 100 }];
    const pax = C.dockUnit(h, 'farmer');
    C.boardDock(pax, ship);
    n.boycott[D.GI.tobacco] = C.FOREVER;
    n.boycott[D.GI.rum] = C.FOREVER;
    const sea = C.dockUnit(h, 'free', 'merchantman');
    sea.eu = 'to';
    sea.eta = 1;
    const back = C.dockUnit(h, 'free', 'caravel');
    back.eu = 'from';
    back.eta = 2;
    const hurt = C.dockUnit(h, 'free', 'frigate');
    hurt.rep = 3;
    hurt.dmg = 1;
    C.dockUnit(h, 'statesman');
    C.dockUnit(h, 'soldier');
    C.dockUnit(h, 'criminal');
    C.purchase(h, 'artillery');
    U.europeScreen();
  });
}

/** A report with all four questions, a fight opened to its values, a colony event and a place to look at. */
async function fullReport(p: OpenPage): Promise<void> {
  await newGame(p);
  await p.evaluate(() => {
    const { C, U } = window.SV;
    const h = C.G.human;
    const ship = Object.values(C.G.units).find((u) => u.n === h)!;
    const foe = C.addUnit(1, 'soldier', ship.x - 1, ship.y, { mv: 3 });
    const r = C.combat(foe, C.addUnit(h, 'dragoon', ship.x - 1, ship.y + 1, { mv: 3, prof: 'soldier' }));
    C.G.nations[h]!.pool = ['free', 'carpenter', 'criminal'];
    C.G.news = [
      { kind: 'colony', text: 'Jamestown hat einen Lagerschuppen gebaut.', x: ship.x, y: ship.y },
      { kind: 'europe', text: 'Ein Auswanderer ist bereit. Wähle, wer kommt.', x: null, y: null, ask: 'immigrant', now: 1, eu: 1 },
      { kind: 'bad', text: 'Franzosen (Soldaten) greifen Engländer (Dragoner) an: Angriff abgewehrt.', x: ship.x - 1, y: ship.y,
        fight: { ok: true, kind: 'combat', win: false, r, at: 'soldier', an: 1, dt: 'dragoon', dn: h, x: ship.x - 1, y: ship.y, text: '' } },
      { kind: 'king', text: 'Die Krone verlangt 3 % mehr Steuern.', x: null, y: null, ask: 'tax', d: { up: 3, g: 4 }, now: 1 },
      { kind: 'peace', text: 'Die Franzosen bieten Frieden an.', x: null, y: null, ask: 'peace', from: 1 },
      { kind: 'father', text: 'Der Kongress wartet auf deine Wahl des nächsten Gründervaters.', x: null, y: null, ask: 'father', now: 1 },
      { kind: 'warn', text: 'Jamestown hat bald keine Nahrung mehr.', x: ship.x, y: ship.y },
    ] as never;
    for (const e of C.G.news) e.rep = 1;
    U.report(C.G.news);
  });
  await p.pw!.click('button[data-r^="fight:"]');
}

/** A late game played by the computer for every nation, then handed to the player as England. */
async function lateGame(p: OpenPage, turns = 110): Promise<void> {
  await newGame(p, 7);
  await p.evaluate((t) => {
    const { A, C, U } = window.SV;
    C.G.human = -1;
    for (let k = 0; k < t; k++) C.endOfTurn({ computers: A.computerTurns });
    C.G.human = 0;
    for (let n = 1; n < 4; n++) C.G.nations[0]!.met[n] = n < 3 ? 1 : 0;
    U.hooks.save?.(4);
    U.hooks.load?.(4);
  }, turns);
  await sleep(300);
}

function overviewTab(tab: string, about: string): ScreenState {
  return {
    name: `uebersicht-${tab}`,
    about,
    async run(p) {
      await lateGame(p);
      await p.evaluate((id) => {
        window.SV.U.ui.tab = id;
        window.SV.U.overview();
      }, tab);
    },
  };
}

export const EUROPE_STATES: readonly ScreenState[] = [
  { name: 'europa', about: 'der Heimathafen: Galeone mit Ladung und verbotenem Tabak, Schiffe auf See und in Reparatur, vier am Kai', run: busyPort },
  {
    name: 'europa-kai',
    about: 'das Menü eines Veteranen am Kai: an Bord oder anders ausrüsten',
    async run(p) {
      await busyPort(p);
      await p.pw!.click('.eu-quay button:nth-child(2)');
    },
  },
  { name: 'europa-klein', about: 'der Heimathafen gefaltet in 1200 × 800', width: 1200, height: 800, run: busyPort },
  { name: 'bericht', about: 'der Rundenbericht mit vier Fragen, aufgeklappten Kampfwerten und „Ansehen“', run: fullReport },
  {
    name: 'angriff',
    about: 'das Angriffsfenster: Dragoner gegen französische Soldaten im Wald, mit Kriegswarnung',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const h = C.G.human;
        const ship = Object.values(C.G.units).find((u) => u.n === h)!;
        const x = C.G.map.coast[ship.y]!;
        const att = C.addUnit(h, 'dragoon', x, ship.y, { mv: 12, prof: 'soldier' });
        C.addUnit(1, 'soldier', x - 1, ship.y, { mv: 3, ord: 'fort' });
        U.fight(att, x - 1, ship.y, true);
      });
    },
  },
  {
    name: 'kongress',
    about: 'der Kontinentalkongress vor dem Krieg: gewählte Väter, ein gewählter nächster, Unabhängigkeit',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.fathers = ['tessaro', 'lindquell', 'brennemore', 'kelvaste'];
        n.pending = 'quelmont';
        n.bells = 134;
        U.top();
        U.congress();
      });
    },
  },
  {
    name: 'kongress-klein',
    about: 'der Kontinentalkongress gefaltet in 1200 × 800',
    width: 1200,
    height: 800,
    async run(p) {
      await newGame(p);
      await p.evaluate(() => window.SV.U.congress());
    },
  },
  {
    name: 'kongress-krieg',
    about: 'der Kongress im Unabhängigkeitskrieg: Väter gesperrt, Söldner statt Erklärung',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.fathers = ['tessaro', 'pirezda'];
        n.rev = { will: 84, start: C.G.turn, ally: [1], rec: 0, wave: 1, block: 0 };
        n.gold = 2000;
        U.top();
        U.congress();
      });
    },
  },
  {
    name: 'diplomatie',
    about: 'Diplomatie: eine Nation im Krieg, eine im Frieden, eine unbekannt; Stämme in jedem Zustand',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.gold = 900;
        n.met = [0, 1, 1, 0];
        C.declareWar(C.G.human, 1, true);
        const t = n.tribe;
        Object.assign(t[0]!, { met: 1, anger: 10, treaty: 1, ally: 1 });
        Object.assign(t[2]!, { met: 1, anger: 30, treaty: 1 });
        Object.assign(t[3]!, { met: 1, anger: 60, war: 1 });
        Object.assign(t[5]!, { met: 1, anger: 80 });
        Object.assign(t[6]!, { met: 1, anger: 5 });
        U.top();
        U.diplomacy();
      });
    },
  },
  overviewTab('cols', 'die Übersicht eines späten Spiels: Kolonien'),
  overviewTab('goods', 'die Übersicht eines späten Spiels: Waren'),
  overviewTab('units', 'die Übersicht eines späten Spiels: Einheiten'),
  overviewTab('rank', 'die Übersicht eines späten Spiels: Rangliste'),
];
