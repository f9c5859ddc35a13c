// What a profession and a unit type are good for, in a sentence: the tooltips of the home
// port's recruits, trainees and purchases, and of the handbook's unit table.
import { GOODS, JOBS, PROF, UNITS, type GoodId, type ProfId, type UnitKey } from '../rules/index';
import { esc } from './html';

const PROF_HINTS: Readonly<Partial<Record<ProfId, string>>> = Object.freeze({
  free: 'Arbeitet überall ordentlich und kann jeden Beruf lernen',
  servant: 'Auf Feldern voll brauchbar, in Werkstätten schwächer',
  criminal: 'In Werkstätten kaum zu gebrauchen, kann durch Schule aufsteigen',
  convert: 'Stark auf Feldern, schwach in Werkstätten',
  pioneer: 'Rodet, pflügt und baut Straßen doppelt so schnell',
  soldier: '50 % stärker in Angriff und Abwehr',
  scout: 'Wird von Häuptlingen gut empfangen, Entdeckungen gehen besser aus',
  missionary: 'Missionen wirken doppelt so stark',
});

export const UNIT_HINTS: Readonly<Partial<Record<UnitKey, string>>> = Object.freeze({
  artillery: 'Stark beim Sturm auf Kolonien und Dörfer, im offenen Feld schwach',
  caravel: 'Billig und wendig, wenig Platz',
  merchantman: 'Das Arbeitspferd für den Handel',
  galleon: 'Größter Laderaum, trägt auch Schätze',
  privateer: 'Kapert fremde Schiffe, ohne einen Krieg auszulösen',
  frigate: 'Kriegsschiff. Schützt den Handel und blockiert den Seeweg.',
  soldier: 'Verteidigt Kolonien',
  dragoon: 'Schnell und stark',
  scout: 'Erkundet und spricht mit Häuptlingen',
  pioneer: 'Rodet, pflügt, baut Straßen',
  missionary: 'Gründet Missionen',
  wagon: 'Bringt Waren über Land',
  treasure: 'Bring ihn in eine Kolonie am Meer',
});

// Work that yields no good of the store, by the name the player reads.
const NON_GOOD_NAMES: Readonly<Record<string, string>> = Object.freeze({ hammers: 'Hämmer', bells: 'Freiheitsglocken', crosses: 'Kreuze' });

/** The sentence on what a profession does well (plain text); empty for none. */
export function profHintText(prof: ProfId): string {
  const own = PROF_HINTS[prof];
  if (own) return own;
  if (prof === 'farmer') return 'Erntet 2 Nahrung mehr je Feld';
  const job = JOBS.find((j) => j.id === prof);
  if (!job) return '';
  const good = GOODS.find((g) => g.id === (job.out as GoodId));
  return `Doppelter Ertrag: ${good ? good.n : NON_GOOD_NAMES[job.out] ?? ''}`;
}

/** A recruit's or trainee's tooltip (HTML): the profession's name over its hint. */
export function profHint(prof: ProfId): string {
  return `<b>${esc(PROF[prof] ?? prof)}</b><br>${esc(profHintText(prof))}`;
}

/** A unit type's tooltip (HTML): name, hint, moves, attack, defence and hold. */
export function unitTip(type: UnitKey): string {
  const T = UNITS[type];
  const hint = UNIT_HINTS[type];
  return (
    `<b>${esc(T.n)}</b><br>` +
    (hint ? `${esc(hint)}<br>` : '') +
    `Züge ${T.mv}` +
    (T.a ? `, Angriff ${T.a}` : '') +
    `, Abwehr ${T.d}` +
    (T.hold ? `, ${T.hold} Laderäume` : '')
  );
}
