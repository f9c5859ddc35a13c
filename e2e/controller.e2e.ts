// The controller in Chromium: selecting the next unit, ending the turn by button and by
// itself, arrows that combine into diagonals, holding to aim, the wheel, keys in text
// fields, and a seeded monkey of clicks and keys that must never raise an error.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type OpenPage } from './launch';
import { openGame, sleep } from './newgame';
import { colonyScene } from '../tools/screens-colony';

afterAll(closeBrowsers);

function game(seed = 5, initScript?: string): Promise<OpenPage> {
  return openGame({ setup: { seed }, ...(initScript ? { initScript } : {}) });
}

function selected(page: OpenPage): Promise<{ id: number; x: number; y: number; mv: number } | null> {
  return page.evaluate(() => {
    const u = window.SV.R.view.sel;
    return u ? { id: u.id, x: u.x, y: u.y, mv: u.mv } : null;
  });
}

describe('turn flow', () => {
  test('next picks the nearest movable unit by Chebyshev distance, ties by id, never the current one', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { C, R, U } = window.SV;
        const g = C.G;
        const ship = R.view.sel!;
        // Three soldiers on open water would not be legal; place them on the ship's column as map units.
        const mk = (dx: number, dy: number): number => C.addUnit(g.human, 'soldier', ship.x + dx, ship.y + dy).id;
        const far = mk(-3, 0);
        const nearB = mk(0, 2);
        const nearA = mk(2, 1);
        U.hooks.select?.(ship);
        U.hooks.next?.();
        const first = R.view.sel!.id;
        U.hooks.next?.();
        const second = R.view.sel!.id;
        return { first, second, nearA, nearB, far };
      });
      expect(r.first).toBe(Math.min(r.nearA, r.nearB));
      expect(r.second).not.toBe(r.first);
    } finally {
      await page.close();
    }
  });

  test('a game begun on the start screen and a unit chosen from a window leave no window music behind', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const r = await page.evaluate(() => {
        const { R, S, U } = window.SV;
        U.screens.startScreen?.();
        const onStart = S.dir.scene;
        U.hooks.newGame?.({ seed: 5, slot: 1 });
        const inGame = S.dir.scene;
        U.windows.europe?.();
        const inPort = S.dir.scene;
        U.hooks.select?.(R.view.sel!);
        return { onStart, inGame, inPort, selected: S.dir.scene, open: U.ui.open };
      });
      expect(r).toEqual({ onStart: 'start', inGame: null, inPort: 'europe', selected: null, open: null });
    } finally {
      await page.close();
    }
  });

  test('a colonist joining a governed colony is set to work with the player\'s goal of now', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const id = await colonyScene(page, { people: 3, unit: 'colonist' });
      expect(id).toBeGreaterThanOrEqual(0);
      const r = await page.evaluate((cid) => {
        const { C, R, U } = window.SV;
        const c = C.colonyById(cid)!;
        const u = R.view.sel!;
        c.auto = 1;
        c.goal = {};
        U.hooks.join?.(u, c);
        return { goal: c.goal, want: U.humanGoal(c), jobless: c.p.filter((p) => p.job === null).length, people: c.p.length };
      }, id);
      expect(r.people).toBe(4);
      expect(r.goal).toEqual(r.want);
      expect(r.jobless).toBe(0);
    } finally {
      await page.close();
    }
  });

  test('selecting a fortified unit wakes it; an automatic one keeps its order', async () => {
    const page = await game();
    try {
      const r = await page.evaluate(() => {
        const { R, U } = window.SV;
        const u = R.view.sel!;
        u.ord = 'fort';
        U.hooks.select?.(u);
        const fort = u.ord;
        u.ord = 'auto';
        U.hooks.select?.(u);
        return { fort, auto: u.ord };
      });
      expect(r).toEqual({ fort: null, auto: 'auto' });
    } finally {
      await page.close();
    }
  });

  test('the end of turn disables the button while it runs, advances the turn, leaves no trace and marks the news', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const w = window as unknown as { during: boolean[] };
        w.during = [];
        const b = document.getElementById('end') as HTMLButtonElement;
        new MutationObserver(() => w.during.push(b.disabled)).observe(b, { attributes: true });
      });
      const turn = await page.evaluate(() => window.SV.C.G.turn);
      await page.pw!.click('#end');
      await page.pw!.waitForFunction((t) => window.SV.C.G.turn === t + 1 && !(document.getElementById('end') as HTMLButtonElement).disabled, turn);
      const r = await page.evaluate(() => ({
        during: (window as unknown as { during: boolean[] }).during,
        trace: 'trace' in window.SV.C.G,
        unmarked: window.SV.C.G.news.filter((e) => !e.rep).length,
      }));
      expect(r.during).toEqual([true, false]);
      expect(r.trace).toBe(false);
      expect(r.unmarked).toBe(0);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('after the last move the turn ends by itself about 0.7 s after the last input', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const { C, R } = window.SV;
        for (const u of Object.values(C.G.units)) if (u.n === C.G.human && u !== R.view.sel) u.ord = 'sentry';
        R.view.sel!.mv = 3;
      });
      const turn0 = await page.evaluate(() => window.SV.C.G.turn);
      await page.pw!.keyboard.press('ArrowLeft');
      const t0 = Date.now();
      await page.pw!.waitForFunction((t) => window.SV.C.G.turn > t, turn0, { timeout: 6000 });
      const took = Date.now() - t0;
      // Timers on a loaded machine run late, never early: the lower bound is the rule.
      expect(took).toBeGreaterThanOrEqual(550);
      expect(took).toBeLessThanOrEqual(2500);
    } finally {
      await page.close();
    }
  });

  test('a turn ended while a glide still owes a window leaves the automatic end working', async () => {
    const page = await open('chromium', { noWebGL2: true });
    try {
      const id = await colonyScene(page, { people: 1, unit: 'caravel' });
      expect(id).toBeGreaterThanOrEqual(0);
      const key = await page.evaluate((cid) => {
        const { C, R } = window.SV;
        const c = C.colonyById(cid)!;
        const u = R.view.sel!;
        const names: Record<string, string> = { '-1,-1': 'Numpad7', '0,-1': 'Numpad8', '1,-1': 'Numpad9', '-1,0': 'Numpad4', '1,0': 'Numpad6', '-1,1': 'Numpad1', '0,1': 'Numpad2', '1,1': 'Numpad3' };
        return names[`${c.x - u.x},${c.y - u.y}`]!;
      }, id);
      // Into port, whose colony screen waits for the glide; the turn is ended before it does.
      await page.pw!.keyboard.press(key);
      await page.pw!.keyboard.press('Enter');
      await sleep(1500);
      const turn = await page.evaluate(() => {
        const { C, U } = window.SV;
        const g = C.G;
        for (const u of Object.values(g.units)) if (u.n === g.human) u.ord = 'sentry';
        g.nations[g.human]!.pending = 'tessaro';
        if (U.ui.open) U.close();
        return g.turn;
      });
      expect(turn).toBe(1);
      await page.pw!.waitForFunction((t) => window.SV.C.G.turn > t, turn, { timeout: 6000 });
    } finally {
      await page.close();
    }
  });

  test.each([
    ['about 0.9 s into a turn with nothing movable', '1', true],
    ['never when switched off', '0', false],
  ] as const)('the automatic end of turn: %s', async (_name, setting, ends) => {
    const page = await game(5, `localStorage.setItem('solvanei-rundenende', '${setting}')`);
    try {
      await page.evaluate(() => {
        const { C } = window.SV;
        for (const u of Object.values(C.G.units)) if (u.n === C.G.human) u.ord = 'sentry';
      });
      // The first turn ends by itself (or not at all). Its report is closed, and the next
      // turn, whose automatic end starts counting once no window stands, is timed from there.
      const turn0 = await page.evaluate(() => window.SV.C.G.turn);
      const first = await page.pw!.waitForFunction((t) => window.SV.C.G.turn > t, turn0, { timeout: 6000 }).then(() => true).catch(() => false);
      await sleep(300);
      await page.evaluate(() => {
        const { C, U } = window.SV;
        for (const u of Object.values(C.G.units)) if (u.n === C.G.human) u.ord = 'sentry';
        C.G.nations[C.G.human]!.pending = 'tessaro';
        if (U.ui.open) U.close();
      });
      const t1 = Date.now();
      const ended = !first
        ? null
        : await page.pw!
          .waitForFunction((t) => window.SV.C.G.turn > t + 1, turn0, { timeout: 4000 })
          .then(() => Date.now() - t1)
          .catch(() => null);
      if (!ends) expect(ended).toBeNull();
      else {
        expect(ended).not.toBeNull();
        expect(ended!).toBeGreaterThanOrEqual(650);
        expect(ended!).toBeLessThanOrEqual(2800);
      }
    } finally {
      await page.close();
    }
  });
});

describe('input', () => {
  test('Left and Up within 75 ms step north-west once', async () => {
    const page = await game();
    try {
      const before = (await selected(page))!;
      const kb = page.pw!.keyboard;
      await kb.down('ArrowLeft');
      await kb.down('ArrowUp');
      await kb.up('ArrowLeft');
      await kb.up('ArrowUp');
      await sleep(500);
      const after = await page.evaluate((id) => {
        const u = window.SV.C.G.units[String(id)]!;
        return { x: u.x, y: u.y };
      }, before.id);
      expect(after).toEqual({ x: before.x - 1, y: before.y - 1 });
    } finally {
      await page.close();
    }
  });

  test('a short press is a click; holding on another tile aims and walks there on release', async () => {
    const page = await game();
    try {
      const u = (await selected(page))!;
      const to = { x: u.x - 3, y: u.y };
      const at = await page.evaluate(({ x, y }) => window.SV.R.toScreen(x + 0.5, y + 0.5), to);
      const m = page.pw!.mouse;
      await m.move(at.x, at.y);
      await m.down();
      await sleep(120);
      await m.up();
      const click = await page.evaluate((id) => ({ aim: document.body.classList.contains('aim'), x: window.SV.C.G.units[String(id)]!.x }), u.id);
      expect(click).toEqual({ aim: false, x: u.x });
      await page.evaluate((id) => window.SV.U.hooks.select?.(window.SV.C.G.units[String(id)]!), u.id);
      const at2 = await page.evaluate(({ x, y }) => window.SV.R.toScreen(x + 0.5, y + 0.5), to);
      await m.move(at2.x, at2.y);
      await m.down();
      await sleep(500);
      const aiming = await page.evaluate(() => ({ aim: document.body.classList.contains('aim'), path: window.SV.R.view.path?.length ?? 0 }));
      await m.up();
      await sleep(200);
      const walked = await page.evaluate((id) => window.SV.C.G.units[String(id)]!.x, u.id);
      expect(aiming.aim).toBe(true);
      expect(aiming.path).toBeGreaterThan(1);
      expect(walked).toBe(to.x);
    } finally {
      await page.close();
    }
  });

  test('the wheel zooms by e^(−0.13) for a delta of 100 and keeps the point under the pointer', async () => {
    const page = await game();
    try {
      const before = await page.evaluate(() => {
        const { R } = window.SV;
        R.cam.z = 80;
        R.center(30, 36, true);
        return { z: R.cam.z, p: R.toTile(400, 500) };
      });
      await page.pw!.mouse.move(400, 500);
      await page.pw!.mouse.wheel(0, 100);
      await sleep(100);
      const after = await page.evaluate(() => ({ z: window.SV.R.cam.z, p: window.SV.R.toTile(400, 500) }));
      expect(after.z / before.z).toBeCloseTo(Math.exp(-0.13), 4);
      expect(after.p).toEqual(before.p);
    } finally {
      await page.close();
    }
  });

  test('on a touch screen the look button looks at the tile tapped next', async () => {
    const page = await openGame({ touchScreen: { width: 1280, height: 900 } });
    try {
      expect(await page.evaluate(() => document.body.classList.contains('touch'))).toBe(true);
      await page.pw!.tap('#look');
      const toastText = await page.evaluate(() => [...document.querySelectorAll('.toast')].map((t) => t.textContent));
      expect(toastText).toContain('Tippe auf ein Feld, um das Gelände anzusehen.');
      const spot = await page.evaluate(() => {
        const { R } = window.SV;
        const t = R.toTile(300, 450);
        return { t, s: R.toScreen(t.x + 0.5, t.y + 0.5) };
      });
      await page.pw!.touchscreen.tap(spot.s.x, spot.s.y);
      await sleep(100);
      expect(await page.evaluate(() => window.SV.R.view.cur)).toEqual(spot.t);
    } finally {
      await page.close();
    }
  });

  test('a touch drag of more than 14 pixels pans the map and orders nothing', async () => {
    const page = await openGame({ touchScreen: { width: 1280, height: 900 } });
    try {
      await sleep(600);
      const before = await page.evaluate(() => {
        const { R } = window.SV;
        const u = R.view.sel!;
        return { id: u.id, x: u.x, y: u.y, cx: R.cam.x, at: { x: 400, y: 450 } };
      });
      const cdp = await page.pw!.context().newCDPSession(page.pw!);
      const touch = (type: 'touchStart' | 'touchMove' | 'touchEnd', x: number): Promise<unknown> =>
        cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: before.at.y }] });
      await touch('touchStart', before.at.x);
      for (let k = 1; k <= 6; k++) await touch('touchMove', before.at.x + 10 * k);
      await touch('touchEnd', before.at.x + 60);
      await sleep(500);
      const after = await page.evaluate((id) => {
        const u = window.SV.C.G.units[String(id)]!;
        return { x: u.x, y: u.y, ord: u.ord ?? null, cx: window.SV.R.cam.x, aim: document.body.classList.contains('aim') };
      }, before.id);
      expect({ x: after.x, y: after.y, ord: after.ord, aim: after.aim }).toEqual({ x: before.x, y: before.y, ord: null, aim: false });
      expect(after.cx).toBeLessThan(before.cx - 0.3);
    } finally {
      await page.close();
    }
  });

  test('two fingers spread from 200 to 300 pixels apart zoom the map by 1.5', async () => {
    const page = await openGame({ touchScreen: { width: 1280, height: 900 } });
    try {
      await sleep(300);
      const z0 = await page.evaluate(() => {
        window.SV.R.cam.z = 80;
        return window.SV.R.cam.z;
      });
      const cdp = await page.pw!.context().newCDPSession(page.pw!);
      const fingers = (type: 'touchStart' | 'touchMove' | 'touchEnd', half: number): Promise<unknown> =>
        cdp.send('Input.dispatchTouchEvent', {
          type,
          touchPoints: type === 'touchEnd' ? [] : [{ x: 500 - half, y: 450, id: 1 }, { x: 500 + half, y: 450, id: 2 }],
        });
      await fingers('touchStart', 100);
      for (let k = 1; k <= 5; k++) await fingers('touchMove', 100 + 10 * k);
      // On a loaded machine the last move may be handled a moment after it was sent.
      await page.pw!.waitForFunction((z) => Math.abs(window.SV.R.cam.z / z - 1.5) < 0.005, z0, { timeout: 3000 }).catch(() => undefined);
      const z1 = await page.evaluate(() => window.SV.R.cam.z);
      await fingers('touchEnd', 150);
      expect(z1 / z0).toBeCloseTo(1.5, 2);
    } finally {
      await page.close();
    }
  });

  test('the stored movement tempo is used from the start', async () => {
    const page = await game(5, "localStorage.setItem('solvanei-tempo', '180');");
    try {
      expect(await page.evaluate(() => window.SV.R.view.per)).toBe(180);
    } finally {
      await page.close();
    }
  });

  test('"m" typed in a text field does not mute', async () => {
    const page = await game();
    try {
      await page.evaluate(() => {
        const i = document.createElement('input');
        i.id = 'feld';
        i.style.cssText = 'position:fixed;left:20px;top:400px;z-index:60';
        document.body.appendChild(i);
      });
      await page.pw!.click('#feld');
      await page.pw!.keyboard.type('mm');
      expect(await page.evaluate(() => window.SV.S.vol.stumm)).toBe(0);
      await page.pw!.click('#map', { position: { x: 200, y: 600 } });
      await page.pw!.keyboard.press('m');
      expect(await page.evaluate(() => window.SV.S.vol.stumm)).toBe(1);
    } finally {
      await page.close();
    }
  });

  test('a seeded monkey of 2,000 clicks and keys raises no error', async () => {
    const page = await game(7);
    try {
      let s = 12345;
      const rnd = (n: number): number => {
        s = (Math.imul(s, 1103515245) + 12345) >>> 0;
        return s % n;
      };
      const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter', 'Escape', 'Tab', 'f', 'b', 'p', 'r', 'e', 'k', 'd', 'c', ' ', '+', '-', 'Numpad7', 'Numpad3', 'x', 's'];
      for (let i = 0; i < 2000; i++) {
        const k = rnd(10);
        if (k < 5) await page.pw!.mouse.click(rnd(1440), rnd(900), { button: rnd(8) === 0 ? 'right' : 'left' });
        else await page.pw!.keyboard.press(keys[rnd(keys.length)]!);
        if (i % 200 === 0) await sleep(50);
      }
      await sleep(500);
      expect(page.errors).toEqual([]);
    } finally {
      await page.close();
    }
  }, 300000);
});
