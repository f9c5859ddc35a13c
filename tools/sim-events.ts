// What happened between two turns of a headless game, as the sim prints it: wars and
// peace among the nations, declarations of independence, recognitions, the king's
// landings, and how each war of independence ended.
import { NATIONS } from '../page/rules/index';
import type { Game } from '../page/engine/index';

interface Snapshot {
  rel: number[][];
  rev: boolean[];
  allies: number[];
  waves: number[];
  free: number[];
  over: boolean;
}

function snap(g: Game): Snapshot {
  return {
    rel: g.nations.map((n) => [...n.rel]),
    rev: g.nations.map((n) => !!n.rev),
    allies: g.nations.map((n) => n.rev?.ally.length ?? 0),
    waves: g.nations.map((n) => n.rev?.wave ?? 0),
    free: g.nations.map((n) => n.free),
    over: !!g.over,
  };
}

const name = (n: number): string => NATIONS[n]?.n ?? `Nation ${n}`;

/** Watches one game; each call of events() names what changed since the last. */
export function watch(g: Game): { events(): string[] } {
  let last = snap(g);
  return {
    events(): string[] {
      const now = snap(g);
      const out: string[] = [];
      for (let a = 0; a < now.rel.length; a++) {
        for (let b = a + 1; b < now.rel.length; b++) {
          const was = (last.rel[a]![b] ?? 0) < 0;
          const is = (now.rel[a]![b] ?? 0) < 0;
          if (!was && is) out.push(`Krieg: ${name(a)} gegen ${name(b)}`);
          if (was && !is) out.push(`Frieden: ${name(a)} und ${name(b)}`);
        }
      }
      for (let n = 0; n < now.rev.length; n++) {
        if (!last.rev[n] && now.rev[n]) out.push(`${name(n)} erklärt die Unabhängigkeit`);
        if (now.allies[n]! > last.allies[n]! && now.rev[n]) {
          const ally = g.nations[n]!.rev!.ally[now.allies[n]! - 1];
          out.push(`${name(n)} wird anerkannt von ${ally === undefined ? '?' : name(ally)}`);
        }
        if (now.waves[n]! > last.waves[n]!) out.push(`Der König landet bei ${name(n)} (Welle ${now.waves[n]})`);
        if (!last.free[n] && now.free[n]) out.push(`${name(n)} ist unabhängig`);
        else if (last.rev[n] && !now.rev[n] && !now.free[n]) out.push(`${name(n)}: Aufstand niedergeschlagen`);
      }
      if (!last.over && now.over) out.push(`Spielende: ${g.over!.how}`);
      last = now;
      return out;
    },
  };
}
