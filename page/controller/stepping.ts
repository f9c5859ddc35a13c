// A unit's single step and its walk to a target: dialogs and fights at foreign tiles,
// the rules' step, the glide, and what the player hears and reads about it.
import { UNITS } from '../rules/index';
import {
  G, W, colAt, findPath, hostile, idx, inb, isKing, isSea, liberate, meetNeighbours, nationAt, onMap, tryStep, unitsAt,
  vilAt, type NewsEntry, type Unit, type Village,
} from '../engine/index';
import { sfx, sting } from '../sound/index';
import { ask, esc, screens, toast, ui } from '../ui/index';
import { center, dirty, onScreen, view } from '../view/index';
import { flow } from './flow';
import { afterGlide, animateMove } from './glide';
import { landUnits } from './landing';
import { deselect, next, refresh } from './selection';

const GOTO_STEPS = 40;
const NEXT_AFTER_GLIDE_MS = 120;

function hasAttack(u: Unit): boolean {
  return (UNITS[u.t]?.a ?? 0) > 0;
}

/** "Das bedeutet Krieg." unless the sides are at war already or the attacker is a privateer. */
function warns(u: Unit, other: number): boolean {
  return !hostile(u.n, other) && u.t !== 'privateer';
}

/**
 * What a step at a foreign tile opens before any rule is asked; false when the step
 * goes to the rules.
 */
function foreignStep(u: Unit, x: number, y: number): boolean {
  const i = idx(x, y);
  const col = colAt(i);
  const vil = vilAt(i);
  const owner = nationAt(x, y);
  const foreign = owner >= 0 && owner !== u.n;
  if (UNITS[u.t]?.sea) {
    if (isSea(i) && foreign) {
      if (hasAttack(u)) screens.fight?.(u, x, y, warns(u, owner));
      else toast('Dort liegt ein fremdes Schiff.');
      return true;
    }
    if (col && col.n !== u.n && !isKing(col.n) && (UNITS[u.t]?.hold ?? 0) > 0) {
      screens.foreign?.(u, col);
      return true;
    }
    if (vil && (u.hold?.length ?? 0) > 0) {
      openVillage(u, vil);
      return true;
    }
    return false;
  }
  if (vil) {
    openVillage(u, vil);
    return true;
  }
  if (!foreign) return false;
  // Only the rebels' own colony is theirs to take back; one the crown took from
  // another nation is that nation's war.
  if (col && col.held === u.n && isKing(col.n) && UNITS[u.t]?.mil && unitsAt(x, y).length === 0) {
    liberate(u, col);
    sfx('jubel');
    sting('grossersieg');
    dirty(x, y);
    refresh();
    return true;
  }
  if (col && !isKing(col.n)) {
    screens.foreign?.(u, col);
    return true;
  }
  if (hasAttack(u)) screens.fight?.(u, x, y, warns(u, owner));
  else toast('Dort steht eine fremde Einheit.');
  return true;
}

/** The village dialog. A unit set down at the village's door (landed, bought, trained) made
 *  no step there yet: calling on the village, it meets the tribe first. */
function openVillage(u: Unit, vil: Village): void {
  const seen = G.news.length;
  meetNeighbours(u, u.x, u.y);
  toastMeetings(takeNews(seen, ['meet']), 'begegnung');
  screens.village?.(u, vil);
}

/** Takes the news entries of these kinds added since the list had `from` entries out of
 *  the news: the step shows them as one toast, so the refresh after it must not again. */
function takeNews(from: number, kinds: readonly string[]): NewsEntry[] {
  const taken = G.news.slice(from).filter((e) => kinds.includes(e.kind));
  G.news = G.news.filter((e) => !taken.includes(e));
  return taken;
}

function toastMeetings(entries: readonly NewsEntry[], sound: string): void {
  if (entries.length === 0) return;
  sting(sound);
  toast(entries.map((e) => esc(e.text)).join('<br>'));
}

function discoverySound(text: string): string {
  if (text.includes('verschollen')) return 'niederlage';
  if (/Schatz|Schmuck|Gold/.test(text)) return 'schatz';
  return 'entdeckung';
}

function showDiscovery(u: Unit, text: string): void {
  sting(discoverySound(text));
  flow.pending++;
  afterGlide(u, () => {
    flow.pending--;
    ask('Eine Entdeckung', esc(text), [{ t: 'Weiter', f: next }]);
  });
}

function openColonyAfter(u: Unit): void {
  const c = colAt(idx(u.x, u.y));
  if (!c) return;
  flow.pending++;
  afterGlide(u, () => {
    flow.pending--;
    screens.colony?.(c);
  });
}

function nextWhenSpent(u: Unit): void {
  if (u.mv > 0) return;
  afterGlide(u, () =>
    setTimeout(() => {
      if (ui.open === null && u === view.sel) next();
    }, NEXT_AFTER_GLIDE_MS),
  );
}

/** One step of u to a neighbouring tile, as the player ordered it. */
export function stepUnit(u: Unit, x: number, y: number): void {
  if (flow.endTurnRunning || u.mv <= 0 || !onMap(u)) return;
  if (inb(x, y) && foreignStep(u, x, y)) return;
  const ox = u.x;
  const oy = u.y;
  const seen = G.news.length;
  const r = tryStep(u, x, y);
  if (r.ok) {
    if (r.kind === 'board') {
      toast('An Bord');
      deselect();
      next();
      return;
    }
    animateMove(u, [[ox, oy], [u.x, u.y]]);
    if (!onScreen(u.x, u.y)) center(u.x, u.y);
    if (r.kind === 'ruin') {
      const found = G.news.pop();
      showDiscovery(u, found?.text ?? String(r.e ?? ''));
    }
    toastMeetings(takeNews(seen, ['meet']), 'begegnung');
    if (r.kind === 'port') openColonyAfter(u);
    refresh();
    nextWhenSpent(u);
    return;
  }
  switch (r.kind) {
    case 'landfall':
      landUnits(u, { x: Number(r.x), y: Number(r.y) });
      break;
    case 'water':
      toast('Dafür braucht die Einheit ein Schiff.');
      break;
    case 'slow':
      toast('Das Gelände hat den Rest des Zugs gekostet.');
      next();
      break;
    case 'land':
      toast('Schiffe können hier nicht an Land.');
      break;
    default:
      refresh();
  }
}

/** Orders u to walk to (x, y): a neighbour is one step, a farther tile a goto. */
export function goTo(u: Unit, x: number, y: number): void {
  if (u.x === x && u.y === y) return;
  if (Math.max(Math.abs(u.x - x), Math.abs(u.y - y)) === 1) {
    stepUnit(u, x, y);
    return;
  }
  if (!findPath(u, x, y)) {
    toast('Dorthin führt kein bekannter Weg.');
    return;
  }
  u.goal = { x, y };
  u.ord = 'goto';
  runGoto(u);
}

function stopGoal(u: Unit): void {
  delete u.goal;
  u.ord = null;
}

/** A last tile where the walk must hand over to a single step: a village, another nation, or land for a ship. */
function handsOver(u: Unit, i: number): boolean {
  if (vilAt(i)) return true;
  const x = i % W;
  const y = (i - x) / W;
  const owner = nationAt(x, y);
  if (owner >= 0 && owner !== u.n) return true;
  return !!UNITS[u.t]?.sea && !isSea(i);
}

/** Walks u along fresh routes toward its goal, up to 40 steps, then shows the walk. */
export function runGoto(u: Unit): void {
  const walked: [number, number][] = [[u.x, u.y]];
  const seen = G.news.length;
  let ruin = false;
  let port = false;
  let handOver: { x: number; y: number } | null = null;
  for (let k = 0; k < GOTO_STEPS && !u.dead && u.mv > 0 && u.goal; k++) {
    const goal: { x: number; y: number } = u.goal;
    const route = findPath(u, goal.x, goal.y);
    if (!route || route.length === 0) {
      stopGoal(u);
      break;
    }
    const step = route[0]!;
    const sx = step % W;
    const sy = (step - sx) / W;
    if (route.length === 1 && handsOver(u, step)) {
      stopGoal(u);
      handOver = { x: sx, y: sy };
      break;
    }
    const r = tryStep(u, sx, sy);
    if (!r.ok) {
      if (r.kind !== 'slow') stopGoal(u);
      break;
    }
    if (onMap(u)) walked.push([u.x, u.y]);
    if (r.kind === 'ruin') ruin = true;
    if (r.kind === 'port') port = true;
    if (u.x === goal.x && u.y === goal.y) stopGoal(u);
    if (ruin || port || !onMap(u)) break;
  }
  if (onMap(u)) animateMove(u, walked);
  const notes = takeNews(seen, ['meet', 'event']);
  toastMeetings(notes, ruin ? 'entdeckung' : 'begegnung');
  refresh();
  if (handOver) {
    const to = handOver;
    flow.pending++;
    afterGlide(u, () => {
      flow.pending--;
      stepUnit(u, to.x, to.y);
    });
    return;
  }
  if (port) openColonyAfter(u);
  if (u.dead || u.mv <= 0 || !onMap(u)) afterGlide(u, () => ui.open === null && next());
  else if (!onScreen(u.x, u.y)) center(u.x, u.y);
}
