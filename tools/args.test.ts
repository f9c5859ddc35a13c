import { describe, expect, test } from 'vitest';
import { flag, helpText, int, oneOf, parse, real, someOf, text, type Tool } from './args';

const TOOL = {
  cmd: 'npm run probe',
  usage: '[Optionen]',
  about: 'Ein Werkzeug zum Prüfen.',
  options: {
    seed: int('N', 'Startwert', { lo: -100, hi: 100 }),
    zoom: real('Z', 'Maßstab', { lo: 14, hi: 210, clamp: true }, ['z']),
    type: oneOf('T', 'Landform', ['continent', 'two'] as const),
    id: someOf('ID', 'Klänge', ['a', 'b', 'c'] as const),
    name: text('T', 'Titel'),
    bare: flag('nur Gelände'),
  },
};

const WORDS: Tool<typeof TOOL.options> = {
  ...TOOL,
  words: {
    arg: 'ABSCHNITT',
    help: 'nur diese Abschnitte',
    read: (t) => (['karte', 'wege'].includes(t) ? { ok: true, value: t } : { ok: false, why: `unbekannter Abschnitt "${t}"` }),
  },
};

describe('parse', () => {
  test.each([
    [[], {}],
    [['--seed', '5'], { seed: 5 }],
    [['--seed=-5'], { seed: -5 }],
    [['--seed', '-5'], { seed: -5 }],
    [['--seed', '−5'], { seed: -5 }],
    [['--zoom', '20,5'], { zoom: 20.5 }],
    [['--z', '30'], { zoom: 30 }],
    [['--type', 'two', '--bare'], { type: 'two', bare: true }],
    [['--id', 'a,c,a'], { id: ['a', 'c'] }],
    [['--name', 'Graf von Tal'], { name: 'Graf von Tal' }],
    [['--name=a=b'], { name: 'a=b' }],
  ])('%j reads as %j', (argv, values) => {
    expect(parse(TOOL, argv)).toEqual({ kind: 'run', values, words: [], notes: [] });
  });

  test.each([
    [['--bogus'], 'unbekannte Option "--bogus"'],
    [['-x'], 'unbekannte Option "-x"'],
    [['--se', '1'], 'unbekannte Option "--se"'],
    [['stray'], 'unerwartetes Argument "stray"'],
    [['--seed'], '--seed: Wert N fehlt'],
    [['--seed', '--bare'], '--seed: Wert N fehlt'],
    [['--name', '--2d'], '--name: Wert T fehlt'],
    [['--seed', 'abc'], '--seed: "abc" ist keine ganze Zahl'],
    [['--seed', '1.5'], '--seed: "1.5" ist keine ganze Zahl'],
    [['--seed', ''], '--seed: "" ist keine ganze Zahl'],
    [['--seed', '0x10'], '--seed: "0x10" ist keine ganze Zahl'],
    [['--seed', '101'], '--seed: 101 liegt nicht im Bereich -100 bis 100'],
    [['--seed', '1', '--seed', '2'], '--seed: doppelt angegeben'],
    [['--zoom', '1', '--z', '2'], '--z: doppelt angegeben'],
    [['--zoom', 'NaN'], '--zoom: "NaN" ist keine Zahl'],
    [['--zoom', 'Infinity'], '--zoom: "Infinity" ist keine Zahl'],
    [['--type', 'nonsense'], '--type: unbekannter Wert "nonsense" (möglich: continent, two)'],
    [['--id', 'a,x'], '--id: unbekannter Wert "x" (möglich: a, b, c)'],
    [['--name', ' '], '--name: leerer Wert'],
    [['--bare=yes'], '--bare nimmt keinen Wert'],
  ])('%j is refused: %s', (argv, message) => {
    expect(parse(TOOL, argv)).toEqual({ kind: 'fail', message });
  });

  test.each([
    [['--zoom', '5000'], 210, '--zoom: 5000 liegt nicht im Bereich 14 bis 210, verwendet wird 210'],
    [['--zoom', '2'], 14, '--zoom: 2 liegt nicht im Bereich 14 bis 210, verwendet wird 14'],
  ])('%j is clamped to %d and says so', (argv, zoom, note) => {
    expect(parse(TOOL, argv)).toEqual({ kind: 'run', values: { zoom }, words: [], notes: [note] });
  });

  test.each([
    [['--help']],
    [['-h']],
    [['--bogus', '--help']],
    [['--seed', 'abc', '--help']],
  ])('%j asks for the help', (argv) => {
    expect(parse(TOOL, argv)).toEqual({ kind: 'help' });
  });

  test('words are read by the tool, options still by the table', () => {
    expect(parse(WORDS, ['karte', '--seed', '3', 'wege'])).toEqual({
      kind: 'run', values: { seed: 3 }, words: ['karte', 'wege'], notes: [],
    });
    expect(parse(WORDS, ['nonsense'])).toEqual({ kind: 'fail', message: 'unbekannter Abschnitt "nonsense"' });
    expect(parse(WORDS, ['--', '--help'])).toEqual({ kind: 'fail', message: 'unbekannter Abschnitt "--help"' });
  });
});

describe('helpText', () => {
  test('names the command, every option with its value and the help itself', () => {
    const help = helpText(WORDS);
    expect(help.startsWith('npm run probe -- [Optionen]\n\nEin Werkzeug zum Prüfen.')).toBe(true);
    for (const row of ['ABSCHNITT', '--seed N', '--zoom, --z Z', '--type T', '--bare', '--help']) {
      expect(help).toContain(`  ${row}`);
    }
  });

  test('a help of several lines stays in its column', () => {
    const help = helpText({ ...TOOL, options: { seed: int('N', 'erste Zeile\nzweite Zeile', { lo: 0, hi: 1 }) } });
    const lines = help.split('\n');
    const first = lines.find((l) => l.includes('erste Zeile'))!;
    const second = lines.find((l) => l.includes('zweite Zeile'))!;
    expect(second.indexOf('zweite')).toBe(first.indexOf('erste'));
  });
});
