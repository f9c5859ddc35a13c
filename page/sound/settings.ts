// The player's sound settings: four channel volumes, mute, channels switched off and the
// chosen piece, stored as JSON under "solvanei-ton". Whatever is stored is checked before
// it is used, so that no stored text ever reaches an audio parameter.
import type { Volumes } from './engine';
import { PIECES } from './pieces';

export type Channel = keyof Volumes;

export interface SoundSettings extends Volumes {
  /** 1 = everything muted. */
  stumm: number;
  /** Channels switched off: channel name → 1. */
  aus: Partial<Record<Channel, number>>;
  /** The chosen background piece, or "auto" for the choice that fits the game. */
  stueck: string;
}

export const STORE_KEY = 'solvanei-ton';
export const CHANNELS: readonly Channel[] = ['musik', 'ereignis', 'effekte', 'umgebung'];

export const DEFAULT_SETTINGS: Readonly<SoundSettings> = Object.freeze({
  musik: 0.7, ereignis: 0.8, effekte: 0.8, umgebung: 0.6, stumm: 0, aus: Object.freeze({}), stueck: 'auto',
});

/** The channels as the settings dialog names and explains them. */
export const CHANNEL_NAMES: Readonly<Record<Channel, { n: string; d: string }>> = Object.freeze({
  musik: { n: 'Hintergrundmusik', d: 'Läuft durch und wechselt mit deiner Lage' },
  ereignis: { n: 'Ereignismusik', d: 'Angriff, Sieg, Niederlage, Gründung, Steuern' },
  effekte: { n: 'Geräusche', d: 'Einheiten, Kämpfe, Handel, Bauen' },
  umgebung: { n: 'Umgebung', d: 'Meer, Möwen, Wald, Wind' },
});
export const MUTE_NAME = 'Alles stumm';
export const PIECE_HEADING = 'Stück';
export const AUTO_PIECE = { id: 'auto', n: 'Passend zur Lage' } as const;

/** The pieces as the settings dialog offers them, by group. */
export const PIECE_GROUPS: readonly { n: string; pieces: readonly { id: string; n: string }[] }[] = Object.freeze([
  { n: 'Im Frieden', pieces: [
    { id: 'titel', n: 'Solvanei' }, { id: 'see', n: 'Auf hoher See' }, { id: 'aufbau', n: 'Erste Balken' },
    { id: 'tanz', n: 'Erntetanz' }, { id: 'bluete', n: 'Volle Speicher' }, { id: 'hof', n: 'Am Hof' },
    { id: 'kongress', n: 'Im Kongress' }, { id: 'not', n: 'Magerer Winter' },
  ] },
  { n: 'Im Krieg', pieces: [{ id: 'gefahr', n: 'Rauch am Horizont' }, { id: 'krieg', n: 'Trommeln im Tal' }] },
  { n: 'Bei den Stämmen', pieces: [
    { id: 'stamm', n: 'Am Ratsfeuer' }, { id: 'reich', n: 'Goldene Stufen' }, { id: 'stammkrieg', n: 'Kriegspfad' },
  ] },
  { n: 'Unabhängigkeit', pieces: [
    { id: 'aufstand', n: 'Die Krone landet' }, { id: 'hoffnung', n: 'Der letzte Hügel' },
    { id: 'triumph', n: 'Freies Land' }, { id: 'klage', n: 'Stille Glocken' },
  ] },
]);

const level = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v) && v >= 0 && v <= 1;
const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/** The stored text laid over the defaults; anything unreadable keeps its default. */
export function readSettings(text: string | null | undefined): SoundSettings {
  const out: SoundSettings = { ...DEFAULT_SETTINGS, aus: {} };
  let stored: unknown = null;
  try {
    stored = text ? JSON.parse(text) : null;
  } catch {
    stored = null;
  }
  if (!isRecord(stored)) return out;
  for (const k of [...CHANNELS, 'stumm'] as const) if (level(stored[k])) out[k] = stored[k];
  if (isRecord(stored.aus)) for (const c of CHANNELS) if (stored.aus[c]) out.aus[c] = 1;
  if (typeof stored.stueck === 'string' && (stored.stueck === 'auto' || Object.hasOwn(PIECES, stored.stueck))) out.stueck = stored.stueck;
  return out;
}

/** What a channel plays at: 0 when everything is muted or the channel is off. */
export function effective(v: SoundSettings, c: Channel): number {
  return v.stumm || v.aus[c] ? 0 : v[c];
}

export function effectiveVolumes(v: SoundSettings): Volumes {
  return { musik: effective(v, 'musik'), ereignis: effective(v, 'ereignis'), effekte: effective(v, 'effekte'), umgebung: effective(v, 'umgebung') };
}

/** The page's storage, or none where there is none or it may not be touched. */
export function storage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export function loadSettings(store: Storage | null = storage()): SoundSettings {
  try {
    return readSettings(store?.getItem(STORE_KEY));
  } catch {
    return readSettings(null);
  }
}

/** Stores the settings; storage that refuses keeps the change until the page closes. */
export function saveSettings(v: SoundSettings, store: Storage | null = storage()): void {
  try {
    store?.setItem(STORE_KEY, JSON.stringify(v));
  } catch {
    // full or forbidden storage: the settings still hold for this page
  }
}
