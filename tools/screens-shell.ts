// Screenshot states of the shell and the controller: the first turn, a question, toasts,
// tooltips at the window's edges, aiming with a route, goto and look modes, the top bar
// in the war with the king and with a royal order, and a smaller window.
import { newGame, sleep, tilePoint, type ScreenState } from './screens-kit';
import type { OpenPage } from '../e2e/launch';

/** A tile a few steps from the selected unit toward the land, as a target to aim at. */
async function target(page: OpenPage): Promise<{ x: number; y: number }> {
  return page.evaluate(() => {
    const { C, R } = window.SV;
    const u = R.view.sel ?? Object.values(C.G.units).find((v) => v.n === C.G.human)!;
    return { x: Math.max(0, u.x - 5), y: u.y + 1 };
  });
}

export const SHELL_STATES: readonly ScreenState[] = [
  {
    name: 'erster-zug',
    about: 'der erste Zug: Schiff gewählt, Leiste oben, Seitenleiste, Hinweis unten',
    run: (p) => newGame(p),
  },
  {
    name: 'frage',
    about: 'ein Fragefenster mit vier Antworten, die erste hervorgehoben, eine gesperrt',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        window.SV.U.ask('Steuererhöhung', 'Die Krone verlangt <b>3 %</b> mehr Steuern. Wie antwortest du?', [
          { t: 'Zahlen (13 %)', s: 'Die Steuer steigt.' },
          { t: 'Weigern: Rum ins Meer', s: 'Rum wird boykottiert, die Freiheit wächst.' },
          { t: 'Noch einmal überlegen', off: true },
          { t: 'Später' },
        ]);
      });
    },
  },
  {
    name: 'meldungen',
    about: 'drei Meldungen unten: gut, schlecht, neutral',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { toast } = window.SV.U;
        toast('Ein Schatz im Wert von 2.600 Gold wurde <b>verkauft</b>.', 'good');
        toast('Speichern ist gerade nicht möglich. Sichere den Spielstand über das Menü als Datei.', 'bad');
        toast('Der Laderaum ist voll.');
      });
      await sleep(400);
    },
  },
  {
    name: 'tooltip-rand',
    about: 'ein Tooltip am rechten Rand (Ton-Knopf) bleibt im Fenster',
    async run(p) {
      await newGame(p);
      await p.pw!.hover('#top .speaker');
      await sleep(300);
    },
  },
  {
    name: 'tooltip-unten',
    about: 'ein Tooltip am unteren Rand öffnet sich über dem Element',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const b = document.createElement('span');
        b.textContent = 'Ausgedient';
        b.dataset.tip = 'Kreuze 3 von 8. Dann kommt ein Auswanderer. Ein langer Text, der mehrere Zeilen braucht und doch nie über den Rand läuft.';
        b.style.cssText = 'position:fixed;left:40px;bottom:6px;color:#fff;z-index:40';
        b.id = 'tip-probe';
        document.body.appendChild(b);
      });
      await p.pw!.hover('#tip-probe');
      await sleep(300);
    },
  },
  {
    name: 'zielen',
    about: 'Zielen mit gehaltener Maustaste: Fadenkreuz und Wegvorschau',
    async run(p) {
      await newGame(p);
      const t = await target(p);
      const at = await tilePoint(p, t.x, t.y);
      await p.pw!.mouse.move(at.x, at.y);
      await p.pw!.mouse.down();
      await sleep(700);
    },
  },
  {
    name: 'ziel-modus',
    about: 'Ziel-Modus nach „Gehe zu“: Vorschau folgt dem Zeiger',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { R, U } = window.SV;
        if (R.view.sel) U.hooks.gotoMode?.(R.view.sel);
      });
      const t = await target(p);
      const at = await tilePoint(p, t.x, t.y);
      await p.pw!.mouse.move(at.x - 3, at.y);
      await p.pw!.mouse.move(at.x, at.y);
      await sleep(400);
    },
  },
  {
    name: 'gelaende',
    about: 'ein Feld angesehen (Rechtsklick): Rahmen auf der Karte, Beschreibung in der Seitenleiste',
    async run(p) {
      await newGame(p);
      const t = await target(p);
      const at = await tilePoint(p, t.x, t.y);
      await p.pw!.mouse.click(at.x, at.y, { button: 'right' });
      await sleep(300);
    },
  },
  {
    name: 'koenigskrieg',
    about: 'die Leiste im Krieg mit dem König (Kriegswille) und mit einem Auftrag des Königs',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.rev = { will: 72, start: C.G.turn, ally: [], rec: 0, wave: 0, block: 0 } as never;
        n.quest = { k: 'ship', n: 300, t: 'Verkaufe 300 Zucker in Europa.', gold: 1500, g: 1, good: 'sugar', done: 120, until: C.G.turn + 23 } as never;
        U.top();
      });
    },
  },
  {
    name: 'auftrag',
    about: 'die Leiste im Frieden mit einem Auftrag des Königs und gewähltem Gründervater',
    async run(p) {
      await newGame(p);
      await p.evaluate(() => {
        const { C, U } = window.SV;
        const n = C.G.nations[C.G.human]!;
        n.gold = 12345;
        n.bells = 40;
        n.crosses = 5;
        n.pending = 'tessaro';
        n.quest = { k: 'colony', n: 2, t: 'Gründe zwei neue Kolonien.', gold: 800, done: 1, until: C.G.turn + 31 } as never;
        U.top();
      });
    },
  },
  {
    name: 'klein',
    about: 'der erste Zug in einem Fenster von 1200 × 800',
    width: 1200,
    height: 800,
    run: (p) => newGame(p),
  },
];
