// The calendar: a year a turn from 1492, spring and autumn from 1600 on, and the year in
// which the colonial age ends for the shorter games. A shorter game runs through the
// same dates faster, skipping years, as its pace compresses the turns.
export const FIRST_YEAR = 1492;
/** From this year on a year has two turns, spring (season 0) and autumn (season 1). */
export const SEASONS_YEAR = 1600;
/** The year that ends a game whose pace is below 1. */
export const END_YEAR = 1850;

/** The date after `turn` turns at the pace: the year and, from 1600 on, the season. */
export function calendarAt(turn: number, pace: number): { year: number; season: number } {
  // Turns counted at the long game's pace; halves round up.
  const a = Math.round(turn / (pace > 0 ? pace : 1));
  const single = SEASONS_YEAR - FIRST_YEAR;
  if (a < single) return { year: FIRST_YEAR + a, season: 0 };
  return { year: SEASONS_YEAR + Math.floor((a - single) / 2), season: (a - single) % 2 };
}

/** The first turn whose date reaches the end year at the pace. */
export function endTurnAt(pace: number): number {
  // Each turn moves the date at most one step at the long pace, so the date is reached
  // near (steps to it) × pace; step up from just below to the first turn that reaches it.
  const steps = SEASONS_YEAR - FIRST_YEAR + 2 * (END_YEAR - SEASONS_YEAR);
  let t = Math.max(0, Math.floor(steps * pace) - 2);
  while (calendarAt(t, pace).year < END_YEAR) t++;
  return t;
}

/** The length of a game at the pace as the setup screen tells it: its end turn to tens. */
export function lengthText(pace: number): string {
  return pace < 1 ? `etwa ${Math.round(endTurnAt(pace) / 10) * 10} Runden` : 'offenes Ende';
}
