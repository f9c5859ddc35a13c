// Probes of the lint configuration: tiny sources that must be refused for the reason
// given, and a few that must pass, so the layer rules cannot loosen unnoticed.
import { ESLint } from 'eslint';
import { describe, expect, test } from 'vitest';
import { ROOT } from './page-build';

const eslint = new ESLint({ cwd: ROOT });

async function rulesHit(file: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: `${ROOT}/${file}` });
  return (result?.messages ?? []).map((m) => m.ruleId ?? `Fehler: ${m.message}`);
}

const LAYERS = 'solvanei/layers';
const GLOBALS = 'no-restricted-globals';
const PROPS = 'no-restricted-properties';
const SYNTAX = 'no-restricted-syntax';

describe('refused', () => {
  test.each([
    // Past a subsystem's door, however the path is spelled.
    ['page/view/probe.ts', "import { G } from '../engine/state';\nexport const g = G;", LAYERS],
    ['page/view/probe.ts', "import { G } from './../engine/state';\nexport const g = G;", LAYERS],
    ['page/view/probe.ts', "import { G } from '../engine/./state';\nexport const g = G;", LAYERS],
    ['page/view/probe.ts', "import { G } from '../view/../engine/state.ts';\nexport const g = G;", LAYERS],
    ['page/view/probe.ts', "export * from '../engine/state';", LAYERS],
    ['page/view/probe.ts', "export type S = typeof import('../engine/state');", LAYERS],
    ['page/engine/probe.ts', "export const m = await import('../world/noise');", LAYERS],
    ['page/view/probe.test.ts', "import { bind } from '../engine/state';\nexport const b = bind;", LAYERS],
    // Upwards, or out of the page.
    ['page/engine/probe.ts', "import { cam } from '../view/index';\nexport const c = cam;", LAYERS],
    ['page/rules/probe.ts', "import { W } from '../world/index';\nexport const w = W;", LAYERS],
    ['page/engine/probe.ts', "import { timings } from '../../tools/measure';\nexport const t = timings;", LAYERS],
    // Tools and end-to-end tests come in through the door too.
    ['tools/probe.ts', "import { renderSound } from '../page/sound/render';\nexport const r = renderSound;", LAYERS],
    ['tools/bench/probe.ts', "import { G } from '../../page/engine/state';\nexport const g = G;", LAYERS],
    ['e2e/probe.e2e.ts', "import { G } from '../page/engine/state';\nexport const g = G;", LAYERS],
    // The clock, the browser and chance outside the game's generator.
    ['page/engine/probe.ts', 'export const r = globalThis.Math.random();', GLOBALS],
    ['page/world/probe.ts', 'export const t = globalThis.document.title;', GLOBALS],
    ['page/rules/probe.ts', 'export const t = globalThis.performance.now();', GLOBALS],
    ['page/ai/probe.ts', 'export const r = self.Math.random();', GLOBALS],
    ['page/ai/probe.ts', 'export const r = window.Math.random();', GLOBALS],
    ['page/engine/probe.ts', 'export const t = performance.now();', GLOBALS],
    ['page/engine/probe.ts', 'export const b = document.body;', GLOBALS],
    ['page/engine/probe.ts', 'export const v = crypto.getRandomValues(new Uint32Array(1));', GLOBALS],
    ['page/engine/probe.ts', 'export const r = Math.random();', PROPS],
    ['page/engine/probe.ts', "export const r = Math['random']();", PROPS],
    ['page/engine/probe.ts', 'const { now } = Date;\nexport const t = now();', PROPS],
    ['page/engine/probe.ts', 'const M = Math;\nexport const r = M.random();', SYNTAX],
    ['page/engine/probe.ts', "const k = 'rand' + 'om';\nexport const r = Math[k]!();", SYNTAX],
    ['page/engine/probe.ts', 'export const d = new Date();', SYNTAX],
    ['page/engine/probe.ts', 'export const d = Date();', SYNTAX],
    ['page/engine/probe.ts', "export const r = Function('return this')();", 'no-new-func'],
    ['page/engine/probe.ts', "export const r = eval('Math.random()');", 'no-eval'],
  ])('%s: %s', async (file, code, rule) => {
    expect(await rulesHit(file, code)).toContain(rule);
  });
});

describe('allowed', () => {
  test.each([
    ['page/view/probe.ts', "import { G } from '../engine/index';\nexport const g = G;"],
    ['page/view/probe.ts', "import { G } from './../engine/index.ts';\nexport const g = G;"],
    ['page/engine/probe.ts', "import { G } from './state';\nexport const g = G;"],
    ['page/view/probe.test.ts', "import { testWorld } from '../engine/fixture';\nexport const t = testWorld;"],
    ['tools/probe.ts', "import { newGame } from '../page/engine/index';\nexport const n = newGame;"],
    ['page/engine/probe.ts', 'export const f = (x: number): number => Math.floor(x) + Math.max(1, x);'],
    ['page/view/probe.ts', 'export const t = performance.now() + Math.random();'],
    ['page/engine/probe.test.ts', 'export const t = Date.now();'],
  ])('%s: %s', async (file, code) => {
    expect(await rulesHit(file, code)).toEqual([]);
  });
});
