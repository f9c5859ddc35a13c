// The map and the minimap under mouse and touch: a click selects or opens, holding the
// left button aims a unit at a tile, the middle button and a finger pan, two fingers
// pinch, the wheel zooms about the pointer, a right click looks at a tile.
import { G, H, W, colAt, currentGame, idx, inb, onMap, unitName, type Unit } from '../engine/index';
import { ask, esc, formatTenth, hideTip, screens, side, toast, ui } from '../ui/index';
import { cam, center, clampCam, stopGlide, toTile, view, viewH, viewW } from '../view/index';
import { flow, setMode } from './flow';
import { goTo } from './stepping';
import { clearPreview, leaveView, lookAt, previewRoute, selectedOnMap } from './looking';
import { next, select } from './selection';

const AIM_AFTER_MS = 350;
const PAN_SLOP_PX = 14;
const TIP_AFTER_MS = 420;
const GOTO_PREVIEW_MS = 10;
const WHEEL_ZOOM = 0.0013;

interface Hold {
  sx: number;
  sy: number;
  /** The pointer's last position. */
  lx: number;
  ly: number;
  cx: number;
  cy: number;
  touch: boolean;
  panning: boolean;
  looking: boolean;
  timer: number;
}

let hold: Hold | null = null;
let middle: { sx: number; sy: number; cx: number; cy: number } | null = null;
let aiming = false;
const touches = new Map<number, { x: number; y: number }>();
let pinch: { d: number; mx: number; my: number } | null = null;
let tipTimer = 0;
let tipTile = -1;

function canvasPoint(e: { clientX: number; clientY: number }, el: HTMLElement): { x: number; y: number } {
  const r = el.getBoundingClientRect();
  return { x: e.clientX - r.left, y: e.clientY - r.top };
}

function active(): boolean {
  return !!currentGame() && ui.open === null;
}

function setAim(on: boolean): void {
  aiming = on;
  document.body.classList.toggle('aim', on);
}

/** Zooms by a factor keeping the world point under (sx, sy) where it is. */
export function zoomAt(sx: number, sy: number, factor: number): void {
  stopGlide();
  const wx = (sx - viewW / 2) / cam.z + cam.x;
  const wy = (sy - viewH / 2) / cam.z + cam.y;
  cam.z *= factor;
  clampCam();
  cam.x = wx - (sx - viewW / 2) / cam.z;
  cam.y = wy - (sy - viewH / 2) / cam.z;
  clampCam();
}

/** The selected unit is ordered to a tile: a goto now, or from the next turn when spent. */
function orderTo(u: Unit, x: number, y: number): void {
  leaveView();
  if (u.x === x && u.y === y) return;
  if (u.mv <= 0) {
    u.goal = { x, y };
    u.ord = 'goto';
    toast('Die Einheit zieht ab der nächsten Runde dorthin.');
    next();
    return;
  }
  goTo(u, x, y);
}

/** A click on a tile of the map. */
export function clickTile(x: number, y: number): void {
  if (!inb(x, y)) return;
  if (flow.mode === 'look') {
    setMode(null);
    lookAt(x, y);
    return;
  }
  if (flow.mode === 'goto') {
    setMode(null);
    clearPreview();
    const u = selectedOnMap();
    if (u) orderTo(u, x, y);
    return;
  }
  view.cur = null;
  ui.tile = '';
  const c = colAt(idx(x, y));
  if (c && c.n === G.human) {
    screens.colony?.(c);
    return;
  }
  center(x, y);
  const mine = Object.values(G.units).filter((u) => u.n === G.human && onMap(u) && u.x === x && u.y === y);
  if (mine.length === 1) select(mine[0]!);
  else if (mine.length > 1) {
    ask(
      'Welche Einheit?',
      '',
      mine.map((u) => ({
        t: esc(unitName(u)),
        s: u.mv > 0 ? `Züge ${formatTenth(u.mv / 3)}` : 'hat schon gezogen',
        f: () => select(u),
      })),
    );
  } else side();
}

function scheduleTip(e: PointerEvent, map: HTMLElement): void {
  const p = canvasPoint(e, map);
  const t = toTile(p.x, p.y);
  const i = inb(t.x, t.y) ? idx(t.x, t.y) : -1;
  if (i === tipTile) return;
  tipTile = i;
  hideTip();
  clearTimeout(tipTimer);
  if (i < 0) return;
  const cx = e.clientX;
  const cy = e.clientY;
  tipTimer = window.setTimeout(() => {
    if (!active() || hold || !screens.mapTip) return;
    const tip = document.getElementById('tip')!;
    tip.innerHTML = screens.mapTip(t.x, t.y);
    tip.style.opacity = '1';
    const left = Math.min(cx + 18, window.innerWidth - tip.offsetWidth - 10);
    const top = Math.min(cy + 20, window.innerHeight - tip.offsetHeight - 10);
    tip.style.left = `${Math.max(10, left)}px`;
    tip.style.top = `${Math.max(10, top)}px`;
  }, TIP_AFTER_MS);
}

function hidePointerTip(): void {
  clearTimeout(tipTimer);
  tipTile = -1;
  hideTip();
}

function tileUnder(e: { clientX: number; clientY: number }, map: HTMLElement): { x: number; y: number } {
  const p = canvasPoint(e, map);
  return toTile(p.x, p.y);
}

function pinchOf(): { d: number; mx: number; my: number } {
  const [a, b] = [...touches.values()];
  return { d: Math.hypot(a!.x - b!.x, a!.y - b!.y), mx: (a!.x + b!.x) / 2, my: (a!.y + b!.y) / 2 };
}

function press(e: PointerEvent, map: HTMLElement): void {
  hidePointerTip();
  if (!active()) return;
  const p = canvasPoint(e, map);
  if (e.pointerType === 'touch') touches.set(e.pointerId, p);
  if (touches.size >= 2) {
    setAim(false);
    if (hold) clearTimeout(hold.timer);
    hold = null;
    flow.held = false;
    clearPreview();
    pinch = pinchOf();
    return;
  }
  if (e.button === 1) {
    middle = { sx: p.x, sy: p.y, cx: cam.x, cy: cam.y };
    e.preventDefault();
    return;
  }
  if (e.button !== 0) return;
  const h: Hold = { sx: p.x, sy: p.y, lx: p.x, ly: p.y, cx: cam.x, cy: cam.y, touch: e.pointerType === 'touch', panning: false, looking: false, timer: 0 };
  h.timer = window.setTimeout(() => {
    if (hold !== h || h.panning) return;
    const t = toTile(h.lx, h.ly);
    const u = selectedOnMap();
    if (!u) {
      if (h.touch) {
        h.looking = true;
        lookAt(t.x, t.y);
      }
      return;
    }
    setAim(true);
    previewRoute(t.x, t.y);
  }, AIM_AFTER_MS);
  hold = h;
  flow.held = true;
}

function move(e: PointerEvent, map: HTMLElement): void {
  const p = canvasPoint(e, map);
  if (e.pointerType === 'touch' && touches.has(e.pointerId)) touches.set(e.pointerId, p);
  if (pinch && touches.size >= 2) {
    const now = pinchOf();
    zoomAt(now.mx, now.my, now.d / Math.max(1, pinch.d));
    cam.x -= (now.mx - pinch.mx) / cam.z;
    cam.y -= (now.my - pinch.my) / cam.z;
    clampCam();
    pinch = now;
    return;
  }
  if (hold) {
    hold.lx = p.x;
    hold.ly = p.y;
    if (hold.touch && !aiming && !hold.looking && (hold.panning || Math.hypot(p.x - hold.sx, p.y - hold.sy) > PAN_SLOP_PX)) {
      hold.panning = true;
      clearTimeout(hold.timer);
      stopGlide();
      cam.x = hold.cx - (p.x - hold.sx) / cam.z;
      cam.y = hold.cy - (p.y - hold.sy) / cam.z;
      clampCam();
    } else if (aiming) {
      const t = tileUnder(e, map);
      previewRoute(t.x, t.y);
    }
    return;
  }
  if (middle) {
    stopGlide();
    cam.x = middle.cx - (p.x - middle.sx) / cam.z;
    cam.y = middle.cy - (p.y - middle.sy) / cam.z;
    clampCam();
    return;
  }
  if (!active()) return;
  scheduleTip(e, map);
  if (flow.mode === 'goto' && selectedOnMap()) {
    const t = tileUnder(e, map);
    previewRoute(t.x, t.y, GOTO_PREVIEW_MS);
  }
}

function release(e: PointerEvent, map: HTMLElement): void {
  touches.delete(e.pointerId);
  if (touches.size < 2) pinch = null;
  if (e.button === 1 || (middle && e.button !== 0)) {
    middle = null;
    return;
  }
  const h = hold;
  const wasAiming = aiming;
  hold = null;
  flow.held = false;
  setAim(false);
  if (!h) return;
  clearTimeout(h.timer);
  if (h.panning || h.looking || !active()) return;
  const t = tileUnder(e, map);
  if (!wasAiming) {
    clickTile(t.x, t.y);
    return;
  }
  clearPreview();
  const u = selectedOnMap();
  if (u) orderTo(u, t.x, t.y);
}

function cancel(e: PointerEvent): void {
  touches.delete(e.pointerId);
  if (touches.size < 2) pinch = null;
  if (hold) clearTimeout(hold.timer);
  hold = null;
  middle = null;
  flow.held = false;
  setAim(false);
}

function minimapJump(e: PointerEvent, box: HTMLElement): void {
  const r = box.getBoundingClientRect();
  const x = ((e.clientX - r.left) / r.width) * W - 0.5;
  const y = ((e.clientY - r.top) / r.height) * H - 0.5;
  stopGlide();
  center(x, y, true);
  clampCam();
  side();
}

/** Installs the map's and the minimap's pointer handlers. */
export function installPointer(): void {
  const map = document.getElementById('map')!;
  map.addEventListener('pointerdown', (e) => {
    map.setPointerCapture?.(e.pointerId);
    press(e, map);
  });
  map.addEventListener('pointermove', (e) => move(e, map));
  map.addEventListener('pointerup', (e) => release(e, map));
  map.addEventListener('pointercancel', cancel);
  map.addEventListener('pointerleave', () => !hold && hidePointerTip());
  map.addEventListener('wheel', (e) => {
    e.preventDefault();
    if (!active()) return;
    const p = canvasPoint(e, map);
    zoomAt(p.x, p.y, Math.exp(-WHEEL_ZOOM * e.deltaY));
  }, { passive: false });
  map.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    if (!active()) return;
    const t = tileUnder(e, map);
    lookAt(t.x, t.y);
  });
  const mini = document.getElementById('minimap') ?? document.getElementById('mini');
  if (mini) {
    let down = false;
    mini.addEventListener('pointerdown', (e) => {
      if (!active()) return;
      down = true;
      mini.setPointerCapture?.(e.pointerId);
      minimapJump(e, mini);
    });
    mini.addEventListener('pointermove', (e) => down && minimapJump(e, mini));
    mini.addEventListener('pointerup', () => (down = false));
    mini.addEventListener('pointercancel', () => (down = false));
  }
}
