// The burst of smoke over a tile where the player's attack was decided: seven puffs
// flying apart and fading in 520 ms, golden for a victory, grey for a defeat.
import { view } from './state';

type Ctx = CanvasRenderingContext2D;

export const BURST_MS = 520;

/** The one-off animation for the attacked tile (x, y); the controller puts it in
 *  `view.anim`, and it takes itself out again when done. */
export function combatBurst(x: number, y: number, victory: boolean, start = performance.now()): NonNullable<typeof view.anim> {
  const colour = victory ? '255,226,140' : '210,200,190';
  const anim = {
    draw(g: Ctx, time: number): void {
      const a = (time - start) / BURST_MS;
      if (a > 1) {
        if (view.anim === anim) view.anim = null;
        return;
      }
      const k = Math.max(0, a);
      g.save();
      g.fillStyle = `rgba(${colour},${1 - k})`;
      for (let i = 0; i < 7; i++) {
        g.beginPath();
        g.arc(x + 0.5 + 0.55 * k * Math.cos(0.9 * i), y + 0.5 + 0.55 * k * 0.7 * Math.sin(0.9 * i), 0.16 * (1 - k) + 0.05, 0, Math.PI * 2);
        g.fill();
      }
      g.restore();
    },
  };
  return anim;
}
