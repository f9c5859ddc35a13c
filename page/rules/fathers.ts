// The 25 founding fathers, five per political path in path order, with the effect
// text shown when a father joins the congress.
import { deepFreeze } from './freeze';

export type FatherId =
  | 'lindquell' | 'eschvey' | 'vrelling' | 'hamvik' | 'kettelbor'
  | 'tessaro' | 'quelmont' | 'argallez' | 'oskridge' | 'bovanne'
  | 'pirezda' | 'kelvaste' | 'quorridge' | 'marsquey' | 'vintomb'
  | 'brennemore' | 'mirqua' | 'wirrendal' | 'munquez' | 'dorrabee'
  | 'tolvenhurst' | 'lamberdeen' | 'cavodier' | 'almavinde' | 'vantollo';

export interface Father {
  readonly id: FatherId;
  readonly n: string;
  // Index into PATHS.
  readonly p: number;
  readonly t: string;
}

export const FATHERS: readonly Father[] = deepFreeze([
  { id: 'lindquell', n: 'Bervo Lindquell', p: 0, t: 'Fabriken, die dritte Ausbaustufe der Werkstätten, werden möglich.' },
  { id: 'eschvey', n: 'Morlan Eschvey', p: 0, t: 'Alle Handelsverbote werden aufgehoben. Neue treten nach 10 Runden außer Kraft.' },
  { id: 'vrelling', n: 'Taddo Vrelling', p: 0, t: 'Neue Kolonien neben Dörfern verärgern die Stämme kaum noch.' },
  { id: 'hamvik', n: 'Gerlo Hamvik', p: 0, t: 'Märkte verkaufen Überschüsse ohne Schiff nach Europa.' },
  { id: 'kettelbor', n: 'Ruvan Kettelbor', p: 0, t: 'Preise in Europa erholen sich doppelt so schnell.' },
  { id: 'tessaro', n: 'Olvien Tessaro', p: 1, t: 'Schiffe fahren ein Feld weiter und brauchen eine Runde weniger nach Europa.' },
  { id: 'quelmont', n: 'Ivaro Quelmont', p: 1, t: 'Alle Kolonien und ihr Umland werden sichtbar. Straßen und Felder entstehen doppelt so schnell.' },
  { id: 'argallez', n: 'Nuvio Argallez', p: 1, t: 'Entdeckungen gehen immer gut aus. Alle Einheiten sehen ein Feld weiter.' },
  { id: 'oskridge', n: 'Velmar Oskridge', p: 1, t: 'Fallensteller liefern doppelt so viele Pelze.' },
  { id: 'bovanne', n: 'Edrun Bovanne', p: 1, t: 'Jede Kolonie ab 3 Einwohnern erhält kostenlos eine Palisade.' },
  { id: 'pirezda', n: 'Ulvano Pirezda', p: 2, t: 'Eroberte Dörfer bringen 50 % mehr Beute, und der König holt Schätze kostenlos ab.' },
  { id: 'kelvaste', n: 'Dorwin Kelvaste', p: 2, t: 'Jeder siegreiche Soldat wird sofort Veteran.' },
  { id: 'quorridge', n: 'Tamsel Quorridge', p: 2, t: 'Siedler greifen bei einem Angriff selbst zu gelagerten Musketen.' },
  { id: 'marsquey', n: 'Colwin Marsquey', p: 2, t: 'Kaperschiffe kämpfen mit 50 % Bonus.' },
  { id: 'vintomb', n: 'Hadrel Vintomb', p: 2, t: 'Eine Fregatte stößt kostenlos zu deiner Flotte.' },
  { id: 'brennemore', n: 'Alvic Brennemore', p: 3, t: 'Ratsherren läuten 10 % mehr Freiheitsglocken.' },
  { id: 'mirqua', n: 'Yelani Mirqua', p: 3, t: 'Alle Stämme beruhigen sich und werden halb so schnell unruhig.' },
  { id: 'wirrendal', n: 'Gaddo Wirrendal', p: 3, t: 'Freiheitsglocken steigen um die Hälfte des Steuersatzes in Prozent.' },
  { id: 'munquez', n: 'Esteral Munquez', p: 3, t: 'Die Freiheitsbewegung wächst überall um 5 Prozentpunkte.' },
  { id: 'dorrabee', n: 'Kevro Dorrabee', p: 3, t: 'Andere Nationen bieten immer Frieden an und treten im Krieg früher auf deine Seite.' },
  { id: 'tolvenhurst', n: 'Ambric Tolvenhurst', p: 4, t: 'Keine Sträflinge und Schuldknechte mehr. Du wählst, wer auswandert.' },
  { id: 'lamberdeen', n: 'Ossric Lamberdeen', p: 4, t: 'Kirchen bringen 50 % mehr Kreuze.' },
  { id: 'cavodier', n: 'Fenrel Cavodier', p: 4, t: 'Alle Missionare wirken wie Jesuiten.' },
  { id: 'almavinde', n: 'Ravio Almavinde', p: 4, t: 'Missionen gewinnen doppelt so oft neue Bekehrte.' },
  { id: 'vantollo', n: 'Merio Vantollo', p: 4, t: 'Alle Bekehrten werden freie Siedler.' },
] satisfies Father[]);

export const FI: Readonly<Record<FatherId, number>> = deepFreeze(
  Object.fromEntries(FATHERS.map((f, i) => [f.id, i])) as Record<FatherId, number>,
);
