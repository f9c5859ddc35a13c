// Deep freezing of the rule tables: every table is frozen once at load, so no rule
// can change a price, a name or a level by accident while a game runs.

// Freezes the record and everything reachable from it; returns it unchanged in type,
// so tables keep their precise record types.
export function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === 'object' && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const key of Object.keys(value)) deepFreeze((value as Record<string, unknown>)[key]);
  }
  return value;
}
