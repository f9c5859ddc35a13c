// Ending the player's turn: standing orders, the computer nations, the calendar and the
// player's new turn, then redrawn tiles, the save, finished work, news and the replay of
// moves the player could see. Started from a timer so the screen can repaint first.
import { H, W, G, currentGame, endOfTurn, idx, onMap, reassign, type Unit } from '../engine/index';
import { computerTurns, governColony } from '../ai/index';
import { news as soundNews, sfx } from '../sound/index';
import { esc, humanGoal, screens, toast, ui } from '../ui/index';
import { dirty, glideUnit, onScreen, view } from '../view/index';
import { flow } from './flow';
import { autosave } from './saves';
import { deselect, next, refresh } from './selection';

const REPLAY_MAX_TILES = 20;
const REPLAY_SPAN_MS = 1400;

type Trace = Map<Unit, [number, number][]>;

function endButton(disabled: boolean): void {
  const b = document.getElementById('end');
  if (b instanceof HTMLButtonElement) b.disabled = disabled;
}

/** Ends the turn, or opens the ending once the game is over. */
export function endTurn(): void {
  const g = currentGame();
  if (flow.endTurnRunning || ui.open !== null || !g) return;
  if (g.over) {
    screens.ending?.();
    return;
  }
  view.path = null;
  view.cur = null;
  ui.tile = '';
  flow.endTurnRunning = true;
  // A window promised after a unit's glide is forgotten with the turn; it must not hold
  // back the automatic end of the turns to come.
  flow.pending = 0;
  endButton(true);
  deselect();
  setTimeout(runEndOfTurn, 10);
}

function runEndOfTurn(): void {
  const g = G;
  let trace: Trace = new Map();
  let shownOver = false;
  try {
    trace = playTurns();
    dirtyChanges();
    autosave();
  } finally {
    flow.endTurnRunning = false;
    endButton(false);
    delete g.trace;
  }
  finishedWork();
  soundNews(g.news);
  replay(trace);
  for (const e of g.news) e.rep = 1;
  refresh();
  if (g.over && !g.shown) {
    g.shown = 1;
    shownOver = true;
  }
  if (shownOver) {
    ui.after = () => screens.ending?.();
    if (!screens.report?.(g.news)) {
      ui.after = null;
      screens.ending?.();
    }
  } else if (!screens.report?.(g.news)) next();
}

let before: { f: number[]; road: number[]; plow: number[]; cols: number; vils: number } | null = null;

/** The rules of the turn, with every step of a unit not aboard traced, and the player's governed colonies run. */
function playTurns(): Trace {
  const g = G;
  const trace: Trace = new Map();
  g.news = [];
  g.trace = (u, ox, oy) => {
    if (u.in) return;
    let t = trace.get(u);
    if (!t) trace.set(u, (t = [[ox, oy]]));
    t.push([u.x, u.y]);
  };
  endOfTurn({
    computers: computerTurns,
    at: (step) => {
      if (step === 'orders') {
        before = { f: g.map.f.slice(), road: g.map.road.slice(), plow: g.map.plow.slice(), cols: g.colonies.length, vils: g.villages.length };
      } else if (step === 'advance') {
        for (const c of g.colonies) if (c.n === g.human && c.auto) governColony(c, humanGoal(c));
      } else if (step === 'start') {
        for (const c of g.colonies) if (c.n === g.human && c.auto && (g.turn + c.id) % 6 === 0) reassign(c);
      }
    },
  });
  return trace;
}

/** Redraws tiles whose forest, road or field changed, and young colonies when settlements came or went. */
function dirtyChanges(): void {
  const g = G;
  const b = before;
  if (!b) return;
  for (let i = 0; i < W * H; i++) {
    if (g.map.f[i] !== b.f[i] || g.map.road[i] !== b.road[i] || g.map.plow[i] !== b.plow[i]) dirty(i % W, Math.floor(i / W));
  }
  if (g.colonies.length !== b.cols || g.villages.length !== b.vils) {
    for (const c of g.colonies) if (c.born >= g.turn - 2) dirty(c.x, c.y);
  }
  before = null;
}

function finishedWork(): void {
  const g = G;
  const done = g.done ?? [];
  if (done.length === 0) return;
  for (const w of done) {
    let text: string;
    if (w.k === 'road') text = 'Die Straße ist fertig.';
    else if (w.k === 'clear') {
      const lumber = w.lum && w.col ? ` ${w.lum} Holz gehen ins Lager von ${w.col}.` : '';
      text = `Der Wald ist gerodet.${lumber} Mit P kannst du hier jetzt pflügen.`;
    } else text = 'Der Acker ist fertig.';
    toast(esc(text), 'good');
    dirty(w.x, w.y);
  }
  sfx(done[0]!.k === 'clear' ? 'axt' : 'schaufel');
  g.done = [];
}

function adjacent(a: [number, number], b: [number, number]): boolean {
  return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1])) <= 1;
}

/** Glides the moves the player could see: the explored, unbroken tail of each trace. */
function replay(trace: Trace): void {
  const g = G;
  const seen = g.nations[g.human]?.seen;
  if (!seen) return;
  for (const [u, tiles] of trace) {
    const last = tiles[tiles.length - 1]!;
    if (u.dead || !onMap(u) || u.x !== last[0] || u.y !== last[1] || tiles.length > REPLAY_MAX_TILES) continue;
    let k = tiles.length - 1;
    while (k > 0 && seen[idx(...tiles[k - 1]!)] && adjacent(tiles[k - 1]!, tiles[k]!)) k--;
    const tail = tiles.slice(k);
    if (tail.length < 2 || !seen[idx(u.x, u.y)]) continue;
    if (!onScreen(tail[0]![0], tail[0]![1]) && !onScreen(u.x, u.y)) continue;
    glideUnit(u, tail, Math.min(view.per, REPLAY_SPAN_MS / (tail.length - 1)));
  }
}

