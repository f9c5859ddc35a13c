// Seeded damage to a saved game's text, for the soak that feeds damaged saves to the
// loader: one value somewhere in the record replaced, removed, grown or cut, or the text
// itself cut short. The same seed always does the same damage.
import { makeRng, type Rng } from '../page/world/index';

type Json = unknown;
// JSON has no infinity, but its reader turns 1e999 into one: written in after stringifying.
const INF = '§unendlich§';

const ODD_VALUES: readonly Json[] = [null, -1, 0, 1, 0.5, 1e9, -1e9, INF, 20, 4320, '', 'x', true, [], {}, [1, 2], { x: 1 }];

/** The text of the save after the damage that `seed` picks, and a line saying what it was. */
export function mutate(text: string, seed: number): { text: string; what: string } {
  const r = makeRng({ s: seed });
  if (r() < 0.05) {
    const cut = r.int(0, text.length - 1);
    return { text: text.slice(0, cut), what: `abgeschnitten bei ${cut}` };
  }
  const g = JSON.parse(text) as Json;
  const path: (string | number)[] = [];
  let parent: Json = g;
  let key: string | number = pickKey(r, g)!;
  path.push(key);
  // Walk down a random way, stopping at a leaf or by chance, so damage lands at every depth.
  for (;;) {
    const child = at(parent, key);
    const k = typeof child === 'object' && child !== null ? pickKey(r, child) : undefined;
    if (k === undefined || r() < 0.25) break;
    parent = child;
    key = k;
    path.push(key);
  }
  const what = damage(r, parent, key);
  return { text: JSON.stringify(g).replace(`"${INF}"`, '1e999'), what: `${path.join('.')}: ${what}` };
}

function pickKey(r: Rng, v: Json): string | number | undefined {
  if (Array.isArray(v)) return v.length ? r.int(0, v.length - 1) : undefined;
  if (typeof v === 'object' && v !== null) return r.pick(Object.keys(v));
  return undefined;
}

function at(v: Json, k: string | number): Json {
  return (v as Record<string | number, Json>)[k];
}

function set(v: Json, k: string | number, x: Json): void {
  (v as Record<string | number, Json>)[k] = x;
}

function damage(r: Rng, parent: Json, key: string | number): string {
  const old = at(parent, key);
  const kind = r.int(0, 5);
  if (kind === 0 && !Array.isArray(parent)) {
    delete (parent as Record<string, Json>)[key];
    return 'entfernt';
  }
  if (kind === 1 && Array.isArray(old) && old.length) {
    old.length = r.int(0, old.length - 1);
    return `gekürzt auf ${old.length}`;
  }
  if (kind === 2 && Array.isArray(old)) {
    old.push(old.length ? old[r.int(0, old.length - 1)] : 1);
    return 'verlängert';
  }
  if (kind === 3 && typeof old === 'number') {
    const x = r() < 0.5 ? old + r.int(-3, 3) : -old;
    set(parent, key, x);
    return `Zahl ${old} → ${x}`;
  }
  const x = ODD_VALUES[r.int(0, ODD_VALUES.length - 1)]!;
  set(parent, key, structuredClone(x));
  return `→ ${JSON.stringify(x)}`;
}
