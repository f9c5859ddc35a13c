// Looking at tiles: the look cursor, the tile note in the side panel, the look mode of
// touch screens, the route preview and the map tip.
import { G, W, currentGame, findPath, inb, onMap, type Unit } from '../engine/index';
import { sfx } from '../sound/index';
import { screens, side, toast, ui } from '../ui/index';
import { center, onScreen, view } from '../view/index';
import { flow, setMode } from './flow';

const PREVIEW_LIMIT = 2500;

/** Looks at a tile: the cursor marks it and the side panel describes it. */
export function lookAt(x: number, y: number): void {
  if (!inb(x, y)) return;
  view.cur = { x, y };
  ui.tile = screens.tileInfo?.(x, y) ?? '';
  sfx('klick');
  side();
}

/** Ends looking and brings the selected unit back into view. */
export function leaveView(): void {
  view.cur = null;
  ui.tile = '';
  if (flow.mode === 'look') setMode(null);
  const s = view.sel;
  if (s && onMap(s) && !onScreen(s.x, s.y)) center(s.x, s.y);
  side();
}

/** The look button of touch screens switches look mode; a coarse pointer marks the page as a touch page. */
export function installLook(): void {
  document.body.classList.toggle('touch', !!window.matchMedia?.('(pointer: coarse)').matches);
  document.getElementById('look')?.addEventListener('click', () => {
    if (!currentGame()) return;
    if (flow.mode === 'look') {
      leaveView();
      return;
    }
    setMode('look');
    toast('Tippe auf ein Feld, um das Gelände anzusehen.');
  });
}

let previewTarget: { x: number; y: number } | null = null;
let previewTimer = 0;

/** Previews the selected unit's route to (x, y) after the delay. */
export function previewRoute(x: number, y: number, delay = 0): void {
  if (previewTarget && previewTarget.x === x && previewTarget.y === y && view.path) return;
  clearPreview();
  previewTarget = { x, y };
  const u = view.sel;
  previewTimer = window.setTimeout(() => {
    if (!u || view.sel !== u || u.dead || !onMap(u) || !currentGame() || G.units[u.id] !== u) return;
    const route = findPath(u, x, y, { limit: PREVIEW_LIMIT });
    view.path = route ? [[u.x, u.y], ...route.map((i) => tileOf(i))] : null;
  }, delay);
}

function tileOf(i: number): [number, number] {
  const x = i % W;
  return [x, (i - x) / W];
}

export function clearPreview(): void {
  clearTimeout(previewTimer);
  previewTarget = null;
  view.path = null;
}

/** The selected unit, if it stands on the map. */
export function selectedOnMap(): Unit | null {
  const s = view.sel;
  return s && !s.dead && onMap(s) ? s : null;
}
