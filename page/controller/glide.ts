// Gliding a unit along the tiles it walked, with a step sound per tile, and waiting
// for the glide to end before the next window or selection.
import { G, currentGame, type Unit } from '../engine/index';
import { stepSfx } from '../sound/index';
import { ui } from '../ui/index';
import { glideUnit, remaining, view } from '../view/index';
import { flow } from './flow';

/** Glides u along tiles (its start first) and schedules a step sound for each step. */
export function animateMove(u: Unit, tiles: readonly (readonly [number, number])[]): void {
  if (tiles.length < 2) return;
  const before = remaining(u);
  glideUnit(u, tiles.map(([x, y]) => [x, y] as [number, number]));
  for (let i = 1; i < tiles.length; i++) setTimeout(() => stepSfx(u), before + (i - 1) * view.per);
}

/** Calls f once u's glide has ended and no window is open; forgotten in another game or turn. */
export function afterGlide(u: Unit, f: () => void): void {
  const era = flow.era;
  const turn = currentGame()?.turn;
  const check = (): void => {
    if (flow.era !== era || !currentGame() || G.turn !== turn) return;
    const left = remaining(u);
    if (left > 0 || ui.open !== null) {
      setTimeout(check, left + 30);
      return;
    }
    f();
  };
  setTimeout(check, remaining(u) + 30);
}
