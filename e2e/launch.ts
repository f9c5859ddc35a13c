// One launcher for every end-to-end test: opens the built page in Debian's Chromium
// (playwright-core) or Firefox (puppeteer-core over WebDriver BiDi), collects console
// errors, page errors and network requests, and can take WebGL2 away to force the
// map view's 2D path.
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium, type Browser as PwBrowser, type Page as PwPage } from 'playwright-core';
import puppeteer, { type Browser as PpBrowser, type Page as PpPage } from 'puppeteer-core';

export const ROOT = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..');
export const PAGE_FILE = resolve(ROOT, 'build', 'spiel.html');
export const PAGE_URL = pathToFileURL(PAGE_FILE).href;

export type Engine = 'chromium' | 'firefox';

export interface OpenOptions {
  /** Make getContext('webgl2') return null, so the view takes its 2D path. */
  noWebGL2?: boolean;
  width?: number;
  height?: number;
  /** Script text run before any page script. */
  initScript?: string;
  /** Page to open instead of the built game page. */
  url?: string;
  /** Chromium only: a small touch screen of this size (coarse pointer). */
  touchScreen?: { width: number; height: number };
}

export interface OpenPage {
  engine: Engine;
  /** Console errors and uncaught page errors, in order. */
  errors: string[];
  /** Every request the page made other than its own file and data: URLs. */
  requests: string[];
  evaluate<T, A = undefined>(fn: (arg: A) => T | Promise<T>, arg?: A): Promise<T>;
  screenshot(path: string): Promise<void>;
  /** The playwright page (Chromium only), for input and waiting. */
  pw?: PwPage;
  /** The puppeteer page (Firefox only). */
  pp?: PpPage;
  close(): Promise<void>;
}

const NO_WEBGL2 = `(() => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
  };
})();`;

function which(names: string[], envVar: string): string {
  const fromEnv = process.env[envVar];
  if (fromEnv) return fromEnv;
  for (const n of names) {
    try {
      const p = execFileSync('sh', ['-c', `command -v ${n}`], { encoding: 'utf8' }).trim();
      if (p) return p;
    } catch {
      // not on PATH, try the next name
    }
  }
  throw new Error(`${names[0]} nicht gefunden (PATH oder ${envVar})`);
}

function requirePage(url: string): void {
  if (url === PAGE_URL && !existsSync(PAGE_FILE)) throw new Error('build/spiel.html fehlt: zuerst `npx tsx tools/build.ts`');
}

function ownRequest(url: string, pageUrl: string): boolean {
  return url === pageUrl || url.startsWith('data:') || url.startsWith('blob:') || url === 'about:blank';
}

// The events both drivers report alike: console messages, uncaught errors, requests.
interface Watchable {
  on(event: string, listener: (arg: { type(): string; text(): string; url(): string }) => void): unknown;
}

function watch(page: Watchable, url: string): { errors: string[]; requests: string[] } {
  const errors: string[] = [];
  const requests: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => {
    if (!ownRequest(r.url(), url)) requests.push(r.url());
  });
  return { errors, requests };
}

let chromiumBrowser: Promise<PwBrowser> | undefined;

function launchChromium(): Promise<PwBrowser> {
  chromiumBrowser ??= chromium.launch({
    executablePath: which(['chromium', 'chromium-browser', 'google-chrome'], 'CHROMIUM'),
    headless: true,
    args: [
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
  return chromiumBrowser;
}

export async function openChromium(opts: OpenOptions = {}): Promise<OpenPage> {
  const url = opts.url ?? PAGE_URL;
  requirePage(url);
  const browser = await launchChromium();
  const touch = opts.touchScreen;
  const context = await browser.newContext(
    touch
      ? { viewport: touch, screen: touch, isMobile: true, hasTouch: true }
      : { viewport: { width: opts.width ?? 1440, height: opts.height ?? 900 } },
  );
  const page = await context.newPage();
  const { errors, requests } = watch(page as unknown as Watchable, url);
  if (opts.noWebGL2) await page.addInitScript(NO_WEBGL2);
  if (opts.initScript) await page.addInitScript(opts.initScript);
  await page.goto(url);
  return {
    engine: 'chromium',
    errors,
    requests,
    evaluate: (fn, arg) => page.evaluate(fn as never, arg as never),
    screenshot: async (path) => {
      await page.screenshot({ path });
    },
    pw: page,
    close: () => context.close(),
  };
}

let firefoxBrowser: Promise<PpBrowser> | undefined;

export async function openFirefox(opts: OpenOptions = {}): Promise<OpenPage> {
  const url = opts.url ?? PAGE_URL;
  requirePage(url);
  firefoxBrowser ??= puppeteer.launch({
    browser: 'firefox',
    executablePath: which(['firefox-esr', 'firefox'], 'FIREFOX'),
    headless: true,
  });
  const browser = await firefoxBrowser;
  const page = await browser.newPage();
  await page.setViewport({ width: opts.width ?? 1440, height: opts.height ?? 900 });
  const { errors, requests } = watch(page as unknown as Watchable, url);
  if (opts.noWebGL2) await page.evaluateOnNewDocument(NO_WEBGL2);
  if (opts.initScript) await page.evaluateOnNewDocument(opts.initScript);
  await page.goto(url);
  return {
    engine: 'firefox',
    errors,
    requests,
    evaluate: (fn, arg) => page.evaluate(fn as never, arg as never) as never,
    screenshot: async (path) => {
      await page.screenshot({ path: path as `${string}.png` });
    },
    pp: page,
    close: () => page.close(),
  };
}

export function open(engine: Engine, opts: OpenOptions = {}): Promise<OpenPage> {
  return engine === 'chromium' ? openChromium(opts) : openFirefox(opts);
}

/** Closes the shared browsers; call from afterAll. */
export async function closeBrowsers(): Promise<void> {
  const c = chromiumBrowser;
  const f = firefoxBrowser;
  chromiumBrowser = undefined;
  firefoxBrowser = undefined;
  await Promise.all([c?.then((b) => b.close()), f?.then((b) => b.close())]);
}
