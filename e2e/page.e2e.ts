// The built page as a browser sees it: its head in order, the embedded fonts, window.SV,
// no console error and no network request, in Chromium and in Firefox.
import { afterAll, describe, expect, test } from 'vitest';
import { closeBrowsers, open, type Engine } from './launch';

afterAll(closeBrowsers);

describe.each<Engine>(['chromium', 'firefox'])('the page in %s', (engine) => {
  test('head in order, fonts usable, SV present, silent and offline', async () => {
    const page = await open(engine);
    try {
      const head = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        order: [...document.head.children].map((e) =>
          e.tagName === 'META' ? (e.getAttribute('charset') ? 'meta-charset' : `meta-${e.getAttribute('name')}`) : e.tagName.toLowerCase(),
        ),
        viewport: document.querySelector('meta[name="viewport"]')?.getAttribute('content'),
        title: document.title,
        body: [...document.body.children].map((e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '')),
      }));
      expect(head.lang).toBe('de');
      expect(head.order).toEqual(['meta-charset', 'meta-viewport', 'script', 'title', 'style']);
      expect(head.viewport).toBe('width=device-width,initial-scale=1');
      expect(head.title).toBe('Solvanei');
      expect(head.body.slice(0, 2)).toEqual(['div#app', 'script']);

      const fonts = await page.evaluate(async () => {
        const faces = [
          ['Fell', 400],
          ['Alegreya Sans', 400],
          ['Alegreya Sans', 500],
          ['Alegreya Sans', 700],
          ['Alegreya Sans', 800],
        ] as const;
        const loaded: string[] = [];
        for (const [family, weight] of faces) {
          const got = await document.fonts.load(`${weight} 20px '${family}'`, 'Äpfel übergrößt „Grüße“');
          if (got.length > 0 && document.fonts.check(`${weight} 20px '${family}'`, 'ÄÖÜäöüß')) loaded.push(`${family} ${weight}`);
        }
        const sources = [...document.styleSheets].flatMap((s) =>
          [...s.cssRules].filter((r) => r instanceof CSSFontFaceRule).map((r) => (r as CSSFontFaceRule).style.getPropertyValue('src')),
        );
        return { loaded, sources: sources.map((s) => s.slice(0, 40)) };
      });
      expect(fonts.loaded).toEqual(['Fell 400', 'Alegreya Sans 400', 'Alegreya Sans 500', 'Alegreya Sans 700', 'Alegreya Sans 800']);
      expect(fonts.sources).toHaveLength(5);
      for (const s of fonts.sources) expect(s).toMatch(/url\("?data:font\/woff2;base64,/);

      const sv = await page.evaluate(() => {
        const w = window as unknown as { SV?: Record<string, unknown> };
        return w.SV ? Object.keys(w.SV) : null;
      });
      expect(sv).toEqual(expect.arrayContaining(['C', 'D']));
      expect(page.errors).toEqual([]);
      expect(page.requests).toEqual([]);
    } finally {
      await page.close();
    }
  });

  test('the launcher hears console errors, page errors and requests', async () => {
    const page = await open(engine, {
      initScript: `console.error('Probe'); setTimeout(() => { throw new Error('Wurf'); }, 0);
        window.addEventListener('load', () => { const i = new Image(); i.src = 'http://127.0.0.1:9/weg.png'; });`,
    });
    try {
      await page.evaluate(() => new Promise((r) => setTimeout(r, 300)));
      expect(page.errors.join(' ')).toContain('Probe');
      expect(page.errors.join(' ')).toContain('Wurf');
      // Firefox under its driver refuses remote loads from a file page before they
      // become requests, so only Chromium can show that the listener hears them.
      if (engine === 'chromium') expect(page.requests).toContain('http://127.0.0.1:9/weg.png');
    } finally {
      await page.close();
    }
  });

  test('a host object SVApp gets "quit" from appQuit, and no full screen is offered', async () => {
    const page = await open(engine, {
      initScript: `window.__posted = []; window.SVApp = { postMessage: (m) => window.__posted.push(m) };`,
    });
    try {
      const r = await page.evaluate(() => {
        const w = window as unknown as { appQuit?: () => void; appFull?: unknown; __posted: string[] };
        const had = typeof w.appQuit;
        w.appQuit?.();
        return { had, full: typeof w.appFull, posted: w.__posted };
      });
      expect(r).toEqual({ had: 'function', full: 'undefined', posted: ['quit'] });
    } finally {
      await page.close();
    }
  });
});

describe('the viewport on a small touch screen', () => {
  test.each([
    [{ width: 760, height: 1024 }, 'width=1360,user-scalable=no'],
    [{ width: 900, height: 1200 }, 'width=device-width,initial-scale=1'],
  ])('a coarse pointer on %o gives "%s"', async (touchScreen, content) => {
    const page = await open('chromium', { touchScreen });
    try {
      const got = await page.evaluate(() => document.querySelector('meta[name="viewport"]')?.getAttribute('content'));
      expect(got).toBe(content);
    } finally {
      await page.close();
    }
  });
});
