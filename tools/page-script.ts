// Bundles a tool's browser-side module (the gallery sheet, the screenshot scene) into one
// script that defines a global beside window.SV, and runs it in an open page.
import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { OpenPage } from '../e2e/launch';
import { ROOT } from './page-build';

export async function pageScript(file: string, globalName: string): Promise<string> {
  const result = await build({
    entryPoints: [resolve(ROOT, 'tools', file)],
    bundle: true,
    write: false,
    format: 'iife',
    globalName,
    target: ['es2020'],
    platform: 'browser',
    logLevel: 'silent',
  });
  return result.outputFiles[0]!.text;
}

/** Runs the bundle in the page's global scope, then the expression (which may use it). */
export function runInPage<T>(page: OpenPage, script: string, expression: string): Promise<T> {
  // Indirect eval runs the bundle in the page's global scope, beside window.SV.
  return page.evaluate((src: string) => (0, eval)(src) as T | Promise<T>, `${script};${expression}`);
}
