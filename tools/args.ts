// The command-line arguments of every tool: a table of options read the same way
// everywhere, German messages, help on --help (exit 0) and a refusal naming the option
// for anything unknown or out of range (exit 2).

/** How one option's text becomes its value: the value, or why it is refused. */
export type Reading<T> = { ok: true; value: T; note?: string } | { ok: false; why: string };

export interface Option<T> {
  /** The value's name in the help ("N", "T"); absent for a switch without a value. */
  readonly arg?: string;
  readonly help: string;
  /** Other names of the same option, such as a short one. */
  readonly alias?: readonly string[];
  read(text: string): Reading<T>;
}

export type Options = Record<string, Option<unknown>>;
/** What the options given came to; an option not given is absent. */
export type Values<O extends Options> = { [K in keyof O]?: O[K] extends Option<infer T> ? T : never };

export interface Tool<O extends Options> {
  /** The command, e.g. "npm run map". */
  readonly cmd: string;
  /** What follows the command, e.g. "[--seed N] [--bare]". */
  readonly usage: string;
  /** What the tool does, a few German lines. */
  readonly about: string;
  readonly options: O;
  /** Words that are not options (bench sections); without this, any such word is refused. */
  readonly words?: { readonly arg: string; readonly help: string; read(text: string): Reading<string> };
}

export type Parse<O extends Options> =
  | { kind: 'run'; values: Values<O>; words: string[]; notes: string[] }
  | { kind: 'help' }
  | { kind: 'fail'; message: string };

/** A switch: present or not, it takes no value. */
export function flag(help: string): Option<boolean> {
  return { help, read: () => ({ ok: true, value: true }) };
}

export interface Range {
  readonly lo: number;
  readonly hi: number;
  /** Values outside are brought inside, with a note naming the value used, instead of refused. */
  readonly clamp?: boolean;
}

const range = (r: Range): string => `${de(r.lo)} bis ${de(r.hi)}`;
const de = (n: number): string => String(n).replace('.', ',');

// German decimal commas and typographic minus signs are read as the help writes them.
function number(text: string): number {
  const t = text.trim().replace(/^[−–]/, '-').replace(',', '.');
  return t === '' || !/^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i.test(t) ? NaN : Number(t);
}

function inRange(value: number, r: Range): Reading<number> {
  if (value >= r.lo && value <= r.hi) return { ok: true, value };
  if (!r.clamp) return { ok: false, why: `${de(value)} liegt nicht im Bereich ${range(r)}` };
  const used = Math.min(r.hi, Math.max(r.lo, value));
  return { ok: true, value: used, note: `${de(value)} liegt nicht im Bereich ${range(r)}, verwendet wird ${de(used)}` };
}

/** A whole number in the range. */
export function int(arg: string, help: string, r: Range, alias?: readonly string[]): Option<number> {
  return {
    arg, help, alias,
    read(text) {
      const n = number(text);
      return Number.isInteger(n) ? inRange(n, r) : { ok: false, why: `"${text}" ist keine ganze Zahl` };
    },
  };
}

/** A number in the range, fractions allowed. */
export function real(arg: string, help: string, r: Range, alias?: readonly string[]): Option<number> {
  return {
    arg, help, alias,
    read(text) {
      const n = number(text);
      return Number.isFinite(n) ? inRange(n, r) : { ok: false, why: `"${text}" ist keine Zahl` };
    },
  };
}

/** Free text that must not be empty. */
export function text(arg: string, help: string): Option<string> {
  return { arg, help, read: (t) => (t.trim() === '' ? { ok: false, why: 'leerer Wert' } : { ok: true, value: t }) };
}

/** One of the listed words. */
export function oneOf<T extends string>(arg: string, help: string, ids: readonly T[]): Option<T> {
  return {
    arg, help,
    read: (t) => (ids.includes(t as T)
      ? { ok: true, value: t as T }
      : { ok: false, why: `unbekannter Wert "${t}" (möglich: ${ids.join(', ')})` }),
  };
}

/** Comma-separated words, each one of the listed ones. */
export function someOf<T extends string>(arg: string, help: string, ids: readonly T[]): Option<T[]> {
  return {
    arg, help,
    read(t) {
      const parts = t.split(',').map((p) => p.trim());
      const bad = parts.find((p) => !ids.includes(p as T));
      if (bad !== undefined) return { ok: false, why: `unbekannter Wert "${bad}" (möglich: ${ids.join(', ')})` };
      return { ok: true, value: [...new Set(parts)] as T[] };
    },
  };
}

/** Reads argv against the tool's table, without printing or leaving. */
export function parse<O extends Options>(tool: Tool<O>, argv: readonly string[]): Parse<O> {
  const names = new Map<string, string>();
  for (const [name, o] of Object.entries(tool.options)) {
    names.set(name, name);
    for (const a of o.alias ?? []) names.set(a, name);
  }
  const values: Record<string, unknown> = {};
  const words: string[] = [];
  const notes: string[] = [];
  const fail = (message: string): Parse<O> => ({ kind: 'fail', message });
  const end = argv.indexOf('--');
  const asked = end < 0 ? argv : argv.slice(0, end);
  if (asked.includes('--help') || asked.includes('-h')) return { kind: 'help' };
  let onlyWords = false;
  for (let a = 0; a < argv.length; a++) {
    const arg = argv[a]!;
    if (!onlyWords && arg === '--') {
      onlyWords = true;
      continue;
    }
    if (onlyWords || !arg.startsWith('-') || arg === '-') {
      if (!tool.words) return fail(`unerwartetes Argument "${arg}"`);
      const r = tool.words.read(arg);
      if (!r.ok) return fail(r.why);
      words.push(r.value);
      continue;
    }
    const m = /^--([^=]+)(?:=([\s\S]*))?$/.exec(arg);
    const name = m ? names.get(m[1]!) : undefined;
    if (!m || name === undefined) return fail(`unbekannte Option "${m ? `--${m[1]}` : arg}"`);
    const option = tool.options[name]!;
    const shown = `--${m[1]}`;
    if (name in values) return fail(`${shown}: doppelt angegeben`);
    let given = m[2];
    if (option.arg === undefined) {
      if (given !== undefined) return fail(`${shown} nimmt keinen Wert`);
      given = '';
    } else if (given === undefined) {
      // The next word is the value even when it starts with a minus: --seed -5.
      given = argv[a + 1];
      if (given === undefined || /^--./.test(given)) return fail(`${shown}: Wert ${option.arg} fehlt`);
      a++;
    }
    const r = option.read(given);
    if (!r.ok) return fail(`${shown}: ${r.why}`);
    if (r.note) notes.push(`${shown}: ${r.note}`);
    values[name] = r.value;
  }
  return { kind: 'run', values: values as Values<O>, words, notes };
}

/** The tool's help: how to call it, what it does, each option. */
export function helpText<O extends Options>(tool: Tool<O>): string {
  const rows: [string, string][] = Object.entries(tool.options).map(([name, o]) => [
    [name, ...(o.alias ?? [])].map((n) => `--${n}`).join(', ') + (o.arg ? ` ${o.arg}` : ''),
    o.help,
  ]);
  if (tool.words) rows.unshift([tool.words.arg, tool.words.help]);
  rows.push(['--help', 'diese Hilfe']);
  const width = Math.min(22, Math.max(...rows.map(([l]) => l.length)) + 2);
  const lines = rows.map(([left, help]) => {
    const [first, ...more] = help.split('\n');
    const pad = ' '.repeat(width + 2);
    const head = left.length + 2 > width ? `  ${left}\n${pad}${first}` : `  ${left.padEnd(width)}${first}`;
    return [head, ...more.map((l) => pad + l)].join('\n');
  });
  return `${tool.cmd} -- ${tool.usage}\n\n${tool.about}\n\n${lines.join('\n')}`;
}

/** Refuses the call with a German message naming what is wrong; exit code 2. */
export function refuse(tool: { readonly cmd: string }, message: string): never {
  console.error(`${message}\nHilfe: ${tool.cmd} -- --help`);
  process.exit(2);
}

/**
 * Reads the process's arguments: prints the help and leaves (0) on --help, refuses (2)
 * anything the table does not allow, and tells on stderr which clamped values are used.
 */
export function readArgs<O extends Options>(tool: Tool<O>, argv = process.argv.slice(2)): { values: Values<O>; words: string[] } {
  const p = parse(tool, argv);
  if (p.kind === 'help') {
    console.log(helpText(tool));
    process.exit(0);
  }
  if (p.kind === 'fail') refuse(tool, p.message);
  for (const n of p.notes) console.error(n);
  return { values: p.values, words: p.words };
}
