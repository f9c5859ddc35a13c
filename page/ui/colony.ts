// The colony screen: the whole window built from the colony record after every change,
// and what clicks and drags on it do — picking and placing colonists, the store's goods,
// ships and wagons in port, the queue and the header's buttons.
import { G, nCols, onMap, produce, rush, type Colonist, type Colony } from '../engine/index';
import { sfx } from '../sound/index';
import { queueDrop, queueUp } from './colonybuild';
import { loadFromStore, unloadLot } from './colonygoods';
import { abandonAsk, buildList, gateMenu, goodsMenu, personMenu, renameField } from './colonymenus';
import { buildColumn, buildings, header, land, store } from './colonyparts';
import { ringPicture } from './colonyart';
import { placeAt, placeNew, redistribute, setGovernor, type Place } from './colonywork';
import { screens } from './screens';
import { modal, toastText } from './shell';
import { hooks, ui } from './state';
import { top } from './topbar';

function alive(c: Colony): boolean {
  return G.colonies.includes(c);
}

// The pick and the chosen ship belong to the colony shown, and only while they are there.
function tidy(c: Colony): void {
  if (ui.colony !== c) ui.ship = null;
  ui.colony = c;
  if (ui.pickP && !c.p.includes(ui.pickP)) ui.pickP = null;
  const s = ui.ship;
  if (s && (s.dead || G.units[s.id] !== s || !onMap(s) || s.x !== c.x || s.y !== c.y)) ui.ship = null;
}

/** Opens the colony screen, or redraws it in place. */
export function colony(c: Colony): void {
  if (!c || !alive(c)) return;
  tidy(c);
  const prod = produce(c);
  const html =
    header(c) +
    `<div class="cols">${land(c, prod)}${buildings(c, prod)}${buildColumn(c, prod)}</div>` +
    store(c, prod);
  const win = modal(html, { id: 'colony', cls: 'full colony', scene: 'colony' });
  win.querySelector('.ring')?.prepend(ringPicture(c));
  wire(win, c);
}

/** A placement by hand: on success the pick is dropped and the screen redrawn; a refusal is told. */
function place(c: Colony, p: Colonist, at: Place): void {
  const r = placeAt(c, p, at);
  if (r === true) {
    ui.pickP = null;
    sfx('laden');
    colony(c);
  } else if (typeof r === 'string') toastText(r);
}

function placeOf(q: Colonist): Place | null {
  if (q.tile !== null) return { tile: q.tile };
  return q.job !== null ? { job: q.job } : null;
}

function tokenClick(c: Colony, p: Colonist): void {
  const picked = ui.pickP;
  if (!picked) {
    ui.pickP = p;
    colony(c);
  } else if (picked === p) {
    ui.pickP = null;
    personMenu(c, p);
  } else {
    const at = placeOf(p);
    if (at) place(c, picked, at);
  }
}

function targetOf(el: HTMLElement): Place | null {
  if (el.dataset.tile !== undefined) return { tile: Number(el.dataset.tile) };
  if (el.dataset.job !== undefined) return { job: Number(el.dataset.job) };
  return null;
}

function wirePeople(win: HTMLElement, c: Colony): void {
  win.querySelectorAll<HTMLElement>('.tok').forEach((t) => {
    const p = c.p[Number(t.dataset.p)];
    if (!p) return;
    t.addEventListener('click', (e) => {
      e.stopPropagation();
      tokenClick(c, p);
    });
    t.addEventListener('dragstart', (e) => {
      ui.drag = p;
      e.dataTransfer?.setData('text/plain', String(t.dataset.p));
      if (e.dataTransfer) e.dataTransfer.effectAllowed = 'move';
    });
    t.addEventListener('dragend', () => {
      ui.drag = null;
      win.querySelectorAll('.over').forEach((o) => o.classList.remove('over'));
    });
  });
  win.querySelectorAll<HTMLElement>('.tile:not(.no), .bcard.drop').forEach((el) => {
    const at = targetOf(el);
    if (!at) return;
    el.addEventListener('click', () => {
      if (ui.pickP) place(c, ui.pickP, at);
    });
    el.addEventListener('dragover', (e) => {
      if (!ui.drag) return;
      e.preventDefault();
      el.classList.add('over');
    });
    el.addEventListener('dragleave', () => el.classList.remove('over'));
    el.addEventListener('drop', (e) => {
      e.preventDefault();
      const p = ui.drag;
      ui.drag = null;
      el.classList.remove('over');
      if (p) place(c, p, at);
    });
  });
}

function wireGoods(win: HTMLElement, c: Colony): void {
  win.querySelectorAll<HTMLElement>('[data-good]').forEach((b) => {
    const g = Number(b.dataset.good);
    b.addEventListener('click', () => {
      const ship = ui.ship;
      if (!ship) {
        goodsMenu(c, g);
        return;
      }
      const got = loadFromStore(c, ship, g);
      if (got === null) toastText('Der Laderaum ist voll.');
      else if (got > 0) {
        sfx('laden');
        colony(c);
      }
    });
    b.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      goodsMenu(c, g);
    });
  });
  win.querySelectorAll<HTMLElement>('[data-carrier]').forEach((row) => {
    row.addEventListener('click', () => {
      const u = G.units[Number(row.dataset.carrier)];
      ui.ship = u && ui.ship !== u ? u : null;
      colony(c);
    });
  });
  win.querySelectorAll<HTMLElement>('[data-lot]').forEach((b) => {
    b.addEventListener('click', (e) => {
      e.stopPropagation();
      const [id, k] = String(b.dataset.lot).split(':').map(Number);
      const u = G.units[id!];
      if (u && unloadLot(c, u, k!) > 0) sfx('laden');
      colony(c);
    });
  });
  win.querySelectorAll<HTMLElement>('[data-cpax]').forEach((b) => {
    b.addEventListener('click', (e) => {
      e.stopPropagation();
      const [id, pid] = String(b.dataset.cpax).split(':').map(Number);
      const u = G.units[id!];
      const p = G.units[pid!];
      if (u && p) hooks.unloadOne?.(u, p);
      colony(c);
    });
  });
  win.querySelectorAll<HTMLElement>('[data-gate]').forEach((b) => {
    b.addEventListener('click', () => {
      const u = G.units[Number(b.dataset.gate)];
      if (u) gateMenu(c, u);
    });
  });
}

function neighbour(c: Colony, step: number): void {
  const mine = nCols(G.human);
  const k = mine.indexOf(c);
  if (mine.length === 0) return;
  const to = mine[(k + step + mine.length) % mine.length]!;
  colony(to);
}

function wireBuild(win: HTMLElement, c: Colony): void {
  win.querySelectorAll<HTMLElement>('[data-up]').forEach((b) => b.addEventListener('click', () => {
    queueUp(c, Number(b.dataset.up));
    colony(c);
  }));
  win.querySelectorAll<HTMLElement>('[data-drop]').forEach((b) => b.addEventListener('click', () => {
    queueDrop(c, Number(b.dataset.drop));
    colony(c);
  }));
  win.querySelector('#rush')?.addEventListener('click', () => {
    if (!rush(c)) return;
    sfx('hammer');
    colony(c);
    top();
  });
  win.querySelector('#add')?.addEventListener('click', () => buildList(c));
}

function wireHeader(win: HTMLElement, c: Colony): void {
  win.querySelector('#rename')?.addEventListener('click', () => renameField(win, c));
  win.querySelector('#abandon')?.addEventListener('click', () => abandonAsk(c));
  win.querySelector<HTMLInputElement>('#gov')?.addEventListener('change', (e) => {
    setGovernor(c, (e.target as HTMLInputElement).checked);
    colony(c);
  });
  win.querySelector('#redo')?.addEventListener('click', () => {
    redistribute(c);
    sfx('laden');
    colony(c);
  });
  win.querySelector('.prev')?.addEventListener('click', () => neighbour(c, -1));
  win.querySelector('.next')?.addEventListener('click', () => neighbour(c, 1));
}

function wire(win: HTMLElement, c: Colony): void {
  wirePeople(win, c);
  wireGoods(win, c);
  wireBuild(win, c);
  wireHeader(win, c);
}

screens.colony = colony;
screens.placeNew = placeNew;
