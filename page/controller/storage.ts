// Everything the game remembers between starts, in local storage: six save slots with
// their descriptions, the movement tempo, the automatic end of turn and the start-place
// rotation. Storage that is full, missing or holds nonsense never stops the game.

const PREFIX = 'solvanei-';

export function readKey(key: string): string | null {
  try {
    return localStorage.getItem(PREFIX + key);
  } catch {
    return null;
  }
}

/** Writes a value; false when the storage refused it. */
export function writeKey(key: string, value: string): boolean {
  try {
    localStorage.setItem(PREFIX + key, value);
    return true;
  } catch {
    return false;
  }
}
