// Every tool as a new user meets it: help on --help with exit 0, a German refusal
// naming the option or value with exit 2, before any page is built or browser opened.
import { execFile } from 'node:child_process';
import { describe, expect, test } from 'vitest';
import { ROOT } from './page-build';

interface Ran {
  code: number | null;
  out: string;
  err: string;
}

function run(cmd: string, args: string[]): Promise<Ran> {
  return new Promise((done) => {
    execFile(cmd, args, { cwd: ROOT, encoding: 'utf8', timeout: 60000 }, (e, out, err) => {
      done({ code: e ? (typeof e.code === 'number' ? e.code : null) : 0, out, err });
    });
  });
}
const tsx = (tool: string, ...args: string[]) => run('node_modules/.bin/tsx', [`tools/${tool}.ts`, ...args]);

describe('tools', () => {
  test.concurrent.each([
    ['game', ['--bogus'], 'unbekannte Option "--bogus"'],
    ['game', ['--json', '--colony-demo', '2'], '--json und --colony-demo schließen einander aus'],
    ['map', ['--temp', '-1'], '--temp: -1 liegt nicht im Bereich 0 bis 2'],
    ['shot', ['--seed', 'abc'], '--seed: "abc" ist keine ganze Zahl'],
    ['bench', ['nonsense'], 'unbekannter Abschnitt "nonsense"'],
    ['sounds', ['--id', 'nope'], '--id: unbekannter Wert "nope"'],
    ['gallery', ['--out'], '--out: Wert DATEI fehlt'],
    ['build', ['--fast'], 'unbekannte Option "--fast"'],
    ['sim', ['--bogus'], 'unbekannte Option "--bogus"'],
  ])('%s %j is refused', async (tool, args, message) => {
    const r = await tsx(tool, ...args);
    expect(r.code).toBe(2);
    expect(r.err).toContain(message);
    expect(r.err).toContain(`-- --help`);
    expect(r.out).toBe('');
  });

  test.concurrent.each(['game', 'shot', 'bench'])('%s --help', async (tool) => {
    const r = await tsx(tool, '--help');
    expect(r.code).toBe(0);
    expect(r.out).toMatch(/^npm run \S+ -- /);
    expect(r.out).toContain('--help  ');
  });

  test.concurrent('the map and the game read temperature and wetness on the same scale', async () => {
    const [map, game] = await Promise.all([
      tsx('map', '--seed', '9', '--temp', '2', '--wet', '0'),
      tsx('game', '--seed', '9', '--temp', '2', '--wet', '0'),
    ]);
    expect(map.code).toBe(0);
    expect(map.out).toContain('Temperatur 2 (Warm), Feuchte 0 (Trocken)');
    expect(game.out).toContain('Warm, Trocken');
    // The same map: the rows of both printouts agree wherever the game marks no village.
    const rows = (text: string) => text.split('\n').filter((l) => /^[ \d]\d /.test(l)).slice(0, 72);
    const a = rows(map.out);
    const b = rows(game.out);
    expect(a).toHaveLength(72);
    const differ = a.flatMap((row, y) => [...row].filter((ch, x) => ch !== b[y]![x] && !/[ABCDFHIJ]/.test(b[y]![x]!)));
    expect(differ).toEqual([]);
  });
});

describe('./dev', () => {
  test.each([
    [['--help'], 0],
    [['help'], 0],
    [['nonsense'], 2],
    [['build', 'extra'], 2],
  ])('%j exits %i', async (args, code) => {
    const r = await run('./dev', args);
    expect(r.code).toBe(code);
    expect(code === 0 ? r.out : r.err).toContain('./dev');
    if (code === 0) expect(r.out).toContain('diese Hilfe');
  });
});
