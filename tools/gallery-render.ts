// Renders the gallery's contact sheets in an open page: bundles tools/gallery-sheet.ts
// (or the terrain sheet, tools/gallery-terrain.ts) for the browser, runs it against
// window.SV and returns the PNG bytes.
import type { OpenPage } from '../e2e/launch';
import { pageScript, runInPage } from './page-script';

const png = (url: string): Buffer => Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');

export async function renderGallery(page: OpenPage): Promise<Buffer> {
  return png(await runInPage<string>(page, await pageScript('gallery-sheet.ts', '__gallery'), '__gallery.sheet()'));
}

export async function renderTerrainGallery(page: OpenPage): Promise<Buffer> {
  return png(await runInPage<string>(page, await pageScript('gallery-terrain.ts', '__terrain'), '__terrain.sheet()'));
}
