// The colony screen's menus and small windows: what a colonist inside may do, what a
// unit at the gate may do, a good's market and transport switches, the build list, the
// question before giving the colony up, and the name field.
import { GOODS, JOBS, PROF, SKILL_LEVEL, UNITS, type BuildingId } from '../rules/index';
import {
  G, KEEP_DEFAULT, abandonColony, autoAssign, board, canUnlearn, carried, equip, holdFree, joinColony, slotsOf,
  unitName, unitsAt, type Colonist, type Colony, type Unit,
} from '../engine/index';
import { BUILDINGS } from '../rules/index';
import { sfx } from '../sound/index';
import { dirty, view } from '../view/index';
import { colony } from './colony';
import { buildEntries, enqueue } from './colonybuild';
import { GATE_TYPES, cleanName, kitFor, leaveAs, typeName } from './colonygoods';
import { familyJob, fieldYield, humanGoal, placeAt, placeNew } from './colonywork';
import { formatTenth, formatWhole, iconImg } from './format';
import { esc } from './html';
import { ask, close, modal, toast, toastText, type Choice } from './shell';
import { hooks, ui } from './state';

const FISH = JOBS.findIndex((j) => j.id === 'fish');
const TEACHER = JOBS.findIndex((j) => j.id === 'teacher');
const FOOD = 0;
const KEEP_LOT = 100;
const KEEP_SHIPS_OFF = 90;
const TREASURE_SLOTS = 6;

/** Opens an ask window of the colony screen that goes back to the colony when it closes. */
function colonyAsk(c: Colony, title: string, text: string, choices: Choice[], list = false): void {
  ui.after = () => colony(c);
  // Still the colony: its music plays on under the menu.
  ask(title, text, choices, { scene: 'colony', ...(list && { cls: 'list clist' }) });
}

function unlearnChoice(c: Colony, prof: Colonist['prof'], done: () => void): Choice {
  const name = esc(PROF[prof]);
  return {
    t: 'Beruf ablegen',
    s: `${name} wird wieder freier Siedler`,
    f: () =>
      colonyAsk(c, 'Beruf ablegen?', `${name} verliert sein Können für immer und wird freier Siedler.`, [
        { t: 'Ja, ablegen', f: () => { done(); colony(c); } },
        { t: 'Nein' },
      ]),
  };
}

function jobChoices(c: Colony, p: Colonist): Choice[] {
  const k = p.tile;
  if (k === null) return [];
  const docks = (c.b.docks ?? 0) > 0;
  const out: Choice[] = [];
  for (let j = 0; j <= FISH; j++) {
    if (j === FISH && !docks) continue;
    const y = fieldYield(c, p.prof, k, j);
    if (y <= 0) continue;
    const J = JOBS[j]!;
    out.push({
      t: `${iconImg(J.out, 20)} ${esc(J.n)}: ${formatTenth(y)} ${esc(GOODS[goodOf(j)]!.n)}`,
      f: () => {
        p.job = j;
        c.auto = 0;
        colony(c);
      },
    });
  }
  if (!docks && fieldYield(c, p.prof, k, FISH) > 0) out.push({ t: 'Zum Fischen brauchst du einen Hafen.', off: true });
  return out;
}

function goodOf(job: number): number {
  return GOODS.findIndex((g) => g.id === JOBS[job]!.out);
}

/** What a colonist inside the colony may do: another field job, give up its trade, leave. */
export function personMenu(c: Colony, p: Colonist): void {
  const choices = jobChoices(c, p);
  if (canUnlearn(p.prof)) choices.push(unlearnChoice(c, p.prof, () => { p.prof = 'free'; }));
  if (c.p.length === 1) {
    const fort = (c.b.fort ?? 0) > 0;
    choices.push({
      t: 'Kolonie aufgeben',
      s: fort ? 'geht nicht, die Kolonie hat eine Palisade' : 'der letzte Siedler zieht ab, das Lager bleibt zurück',
      off: fort,
      f: () => abandonAsk(c),
    });
  } else {
    for (const type of GATE_TYPES) {
      const kit = kitFor(c, type);
      choices.push({
        t: `Verlässt die Kolonie als ${esc(typeName(type))}`,
        s: esc(kit.line),
        off: !kit.ok,
        f: () => {
          const r = leaveAs(c, c.p.indexOf(p), type);
          if (typeof r === 'string') toastText(r);
          colony(c);
        },
      });
    }
  }
  colonyAsk(c, esc(PROF[p.prof]), 'Was soll diese Person tun?', choices, true);
}

function workChoices(c: Colony, u: Unit): Choice[] {
  const out: Choice[] = [];
  const expert = SKILL_LEVEL[u.prof] !== undefined;
  out.push({
    t: 'In der Kolonie arbeiten',
    ...(expert && { s: 'Meister kommen an ihren eigenen Arbeitsplatz' }),
    f: () => {
      const p = joinUnit(c, u);
      if (!p) return;
      if (c.auto) autoAssign(c, humanGoal(c));
      else placeNew(c, p);
      colony(c);
    },
  });
  for (const b of BUILDINGS) {
    const job = familyJob(b.id);
    const slots = slotsOf(c, b.id as BuildingId);
    if (job === null || job === TEACHER || slots === 0) continue;
    const full = c.p.filter((q) => q.tile === null && q.job === job).length >= slots;
    const level = b.lv[(c.b[b.id] ?? 1) - 1]!;
    out.push({
      t: `Arbeiten als ${esc(JOBS[job]!.n)}`,
      s: esc(level.n) + (full ? ', kein Platz frei' : ''),
      off: full,
      f: () => {
        const p = joinUnit(c, u);
        if (p) placeAt(c, p, { job });
        colony(c);
      },
    });
  }
  for (const type of GATE_TYPES) {
    if (type === u.t) continue;
    const kit = kitFor(c, type, carried(u));
    out.push({
      t: `Ausrüsten als ${esc(typeName(type))}`,
      s: esc(kit.line),
      off: !kit.ok,
      f: () => {
        equip(u, type, c);
        colony(c);
      },
    });
  }
  return out;
}

function joinUnit(c: Colony, u: Unit): Colonist | null {
  if (view.sel === u) view.sel = null;
  return joinColony(u, c);
}

/** What a unit waiting at the gate may do: work inside, change its equipment, board, or be chosen on the map. */
export function gateMenu(c: Colony, u: Unit): void {
  const T = UNITS[u.t];
  const choices = T.person ? workChoices(c, u) : [];
  if (T.person && canUnlearn(u.prof)) choices.push(unlearnChoice(c, u.prof, () => { u.prof = 'free'; }));
  if (T.mil) choices.push({ t: 'Verschanzen', f: () => { u.ord = 'fort'; colony(c); } });
  const ship = ui.ship;
  // A treasure train fills six slots; anyone else one.
  if (ship && holdFree(ship) >= (u.t === 'treasure' ? TREASURE_SLOTS : 1)) {
    choices.push({ t: `An Bord: ${esc(UNITS[ship.t].n)}`, f: () => { board(u, ship); colony(c); } });
  }
  choices.push({ t: 'Auf der Karte auswählen', f: () => hooks.select?.(u) });
  colonyAsk(c, esc(unitName(u)), '', choices, true);
}

/** A good's menu: its stock and price, the market's and the automatic ships' switches. */
export function goodsMenu(c: Colony, g: number): void {
  const good = GOODS[g]!;
  const market = (c.b.market ?? 0) > 0;
  const price = G.nations[c.n]?.price[g] ?? 0;
  let text = `Lager ${formatWhole(Math.floor(c.s[g] ?? 0))}. Preis in Europa ${formatWhole(price)}.`;
  if (market) text += '<br>Der Markt verkauft Überschüsse, sobald das Lager halb voll ist.';
  const choices: Choice[] = [{ t: 'Zurück' }];
  if (market && g !== FOOD) {
    const selling = !!c.sellOn[g];
    choices.push({
      t: selling ? 'Nicht verkaufen, behalten' : 'Überschüsse verkaufen',
      f: () => { c.sellOn[g] = selling ? 0 : 1; colony(c); },
    });
  }
  const keeps = (c.keep?.[g] ?? KEEP_DEFAULT[g] ?? 0) > KEEP_SHIPS_OFF;
  choices.push({
    t: keeps ? 'Automatische Schiffe dürfen alles mitnehmen' : 'Automatische Schiffe lassen 100 hier',
    f: () => { (c.keep ??= {})[g] = keeps ? 0 : KEEP_LOT; colony(c); },
  });
  colonyAsk(c, esc(good.n), text, choices);
}

/** The build list: what the colony may build, the possible first; a click queues it. */
export function buildList(c: Colony): void {
  const entries = buildEntries(c);
  const buttons = entries.map((e) => {
    const tools = e.cost.t > 0 ? ` ${iconImg('tools', 16)} ${formatWhole(e.cost.t)}` : '';
    return (
      `<button data-item="${esc(e.item)}"${e.off ? ' disabled' : ''}><b>${esc(e.cost.n)}</b> ` +
      `<span class="cost">${iconImg('hammers', 16)} ${formatWhole(e.cost.h)}${tools}</span><small>${esc(e.line)}</small></button>`
    );
  });
  ui.after = () => colony(c);
  const win = modal(`<h2>Was soll ${esc(c.name)} bauen?</h2><div class="buildgrid">${buttons.join('')}</div>`, { id: 'build', cls: 'mid', scene: 'colony' });
  win.querySelectorAll<HTMLButtonElement>('[data-item]').forEach((b) => {
    b.addEventListener('click', () => {
      if (!enqueue(c, String(b.dataset.item))) return;
      sfx('hammer');
      ui.after = null;
      colony(c);
    });
  });
}

/** What giving up a colony of this many people means, said for one person or for all. */
export function abandonText(people: number): string {
  const who = people === 1
    ? 'Der einzige Bewohner verlässt die Kolonie und steht als Siedler auf dem Feld.'
    : `Alle ${people} Bewohner verlassen die Kolonie und stehen als Siedler auf dem Feld.`;
  return `${who} Gebäude und Lager gehen verloren.`;
}

/** Asks before the colony is given up; on yes its people stand outside and the first of them is chosen. */
export function abandonAsk(c: Colony): void {
  const name = esc(c.name);
  colonyAsk(c, `${name} aufgeben?`, abandonText(c.p.length), [
    { t: 'Nein, behalten' },
    {
      t: 'Ja, aufgeben',
      f: () => {
        const why = abandonColony(c);
        if (why !== null) {
          toastText(why);
          return;
        }
        dirty(c.x, c.y);
        ui.colony = null;
        close();
        toast(`${name} ist aufgegeben.`);
        const first = unitsAt(c.x, c.y).find((u) => u.n === c.n && UNITS[u.t].person);
        if (first) hooks.select?.(first);
      },
    },
  ]);
}

/** Turns the heading into a name field; Enter or leaving it sets the name. */
export function renameField(win: HTMLElement, c: Colony): void {
  const head = win.querySelector('#cname');
  if (!head) return;
  const input = document.createElement('input');
  input.id = 'cname-field';
  input.maxLength = 22;
  input.value = c.name.replace(/"/g, '');
  head.replaceWith(input);
  input.focus();
  input.select();
  let done = false;
  const finish = (keep: boolean): void => {
    if (done) return;
    done = true;
    if (!keep) c.name = cleanName(input.value, c.name);
    colony(c);
  };
  input.addEventListener('keydown', (e) => {
    // Typing a name is not a shortcut.
    e.stopPropagation();
    if (e.key === 'Enter') finish(false);
    else if (e.key === 'Escape') finish(true);
  });
  input.addEventListener('keyup', (e) => e.stopPropagation());
  input.addEventListener('blur', () => finish(false));
}
