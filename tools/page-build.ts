// Builds the one self-contained page: the shell with its first script, the style
// sheet with the five fonts as WOFF2 data, and the bundled script. Nothing is fetched
// at run time. A module imported as `worker:./file.ts` is bundled on its own and
// arrives as its source text, so a worker can be started from a Blob.
import { build, type Plugin } from 'esbuild';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = resolve(ROOT, 'page');
const require = createRequire(import.meta.url);

const FONTS = [
  { family: 'Fell', weight: 400, file: '@fontsource/im-fell-english/files/im-fell-english-latin-400-normal.woff2' },
  { family: 'Alegreya Sans', weight: 400, file: '@fontsource/alegreya-sans/files/alegreya-sans-latin-400-normal.woff2' },
  { family: 'Alegreya Sans', weight: 500, file: '@fontsource/alegreya-sans/files/alegreya-sans-latin-500-normal.woff2' },
  { family: 'Alegreya Sans', weight: 700, file: '@fontsource/alegreya-sans/files/alegreya-sans-latin-700-normal.woff2' },
  { family: 'Alegreya Sans', weight: 800, file: '@fontsource/alegreya-sans/files/alegreya-sans-latin-800-normal.woff2' },
] as const;

function fontFaces(): string {
  return FONTS.map((f) => {
    const data = readFileSync(require.resolve(f.file)).toString('base64');
    return `@font-face{font-family:'${f.family}';font-style:normal;font-weight:${f.weight};font-display:block;src:url(data:font/woff2;base64,${data}) format('woff2')}`;
  }).join('\n');
}

// Text inside an inline <script> must not close it early.
function inlineScript(js: string): string {
  return js.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}

async function bundle(entry: string, minify: boolean): Promise<string> {
  const result = await build({
    entryPoints: [entry],
    bundle: true,
    write: false,
    format: 'iife',
    target: ['es2020'],
    platform: 'browser',
    minify,
    legalComments: 'none',
    charset: 'utf8',
    plugins: [workerPlugin(minify)],
    logLevel: 'silent',
  });
  return result.outputFiles[0]!.text;
}

function workerPlugin(minify: boolean): Plugin {
  return {
    name: 'worker-source',
    setup(b) {
      b.onResolve({ filter: /^worker:/ }, (args) => ({
        path: resolve(args.resolveDir, args.path.slice('worker:'.length)),
        namespace: 'worker-source',
      }));
      b.onLoad({ filter: /.*/, namespace: 'worker-source' }, async (args) => ({
        contents: `export default ${JSON.stringify(await bundle(args.path, minify))};`,
        loader: 'js',
      }));
    },
  };
}

export async function buildPage(opts: { minify?: boolean } = {}): Promise<string> {
  const minify = opts.minify ?? true;
  const shell = readFileSync(resolve(PAGE, 'shell.html'), 'utf8');
  const boot = readFileSync(resolve(PAGE, 'boot.js'), 'utf8').trim();
  const style = fontFaces() + '\n' + readFileSync(resolve(PAGE, 'style.css'), 'utf8');
  const script = await bundle(resolve(PAGE, 'main.ts'), minify);
  // Function replacers: the texts hold "$" sequences that a string replacer would expand.
  return shell
    .replace('/*BOOT*/', () => inlineScript(boot))
    .replace('/*STYLE*/', () => style.replace(/<\/(style)/gi, '<\\/$1'))
    .replace('/*SCRIPT*/', () => inlineScript(script));
}
