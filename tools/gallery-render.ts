// Renders the gallery's contact sheet in an open page: bundles tools/gallery-sheet.ts
// for the browser, runs it against window.SV.art and returns the PNG bytes.
import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { OpenPage } from '../e2e/launch';
import { ROOT } from './page-build';

async function sheetScript(): Promise<string> {
  const result = await build({
    entryPoints: [resolve(ROOT, 'tools', 'gallery-sheet.ts')],
    bundle: true,
    write: false,
    format: 'iife',
    globalName: '__gallery',
    target: ['es2020'],
    platform: 'browser',
    logLevel: 'silent',
  });
  return result.outputFiles[0]!.text;
}

export async function renderGallery(page: OpenPage): Promise<Buffer> {
  const script = await sheetScript();
  // Indirect eval runs the bundle in the page's global scope, beside window.SV.
  const url = await page.evaluate((src: string) => (0, eval)(src + ';__gallery.sheet()') as Promise<string>, script);
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}
