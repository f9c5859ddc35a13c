// The gallery sheet as a smoke test: every picture the art draws is drawn once, in
// Chromium, without a page error, into a non-empty PNG.
import { afterAll, expect, test } from 'vitest';
import { renderGallery } from '../tools/gallery-render';
import { closeBrowsers, openChromium } from './launch';

afterAll(closeBrowsers);

test('the whole gallery draws without an error', async () => {
  const page = await openChromium({ noWebGL2: true });
  try {
    const png = await renderGallery(page);
    expect(png.subarray(1, 4).toString('latin1')).toBe('PNG');
    const width = png.readUInt32BE(16);
    const height = png.readUInt32BE(20);
    expect(width).toBeGreaterThan(1000);
    expect(height).toBeGreaterThan(1000);
    expect(png.length).toBeGreaterThan(200_000);
    expect(page.errors).toEqual([]);
  } finally {
    await page.close();
  }
});
