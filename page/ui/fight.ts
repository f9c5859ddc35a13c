// The attack window before a fight, with the two sides' pictures and their combat values,
// and the table of those values that the report shows again for a fight of the turn.
import { TRIBES, UNITS } from '../rules/index';
import { bestDefender, combat, idx, isRealUnit, shipDefender, unitName, vilAt, type CombatResult, type Fighter, type Modifier, type Unit } from '../engine/index';
import { unitURL } from '../art/index';
import { sting } from '../sound/index';
import { formatTenth, progressBar } from './format';
import { esc } from './html';
import { screens } from './screens';
import { close, modal } from './shell';
import { hooks, ui } from './state';

const hundredths = new Intl.NumberFormat('de-DE', { minimumFractionDigits: 2, maximumFractionDigits: 2 });
const PIC_SHOWN = 180;

/** A modifier's percent as the table writes it: "+50 %", "-33 %", "0 %". */
export function percentText(p: number): string {
  return `${p > 0 ? '+' : ''}${formatTenth(p)} %`;
}

function side(label: string, base: number, mods: readonly Modifier[], final: number): string {
  const rows = mods
    .map(([name, p]) => `<tr><td>${esc(name)}</td><td class="${p > 0 ? 'up' : p < 0 ? 'down' : ''}">${percentText(p)}</td></tr>`)
    .join('');
  return (
    `<table class="ft-side"><thead><tr><th colspan="2">${esc(label)}</th></tr></thead><tbody>` +
    `<tr><td>Grundwert</td><td>${formatTenth(base)}</td></tr>${rows}` +
    `<tr class="sum"><td>Kampfwert</td><td>${hundredths.format(final)}</td></tr></tbody></table>`
  );
}

/** The two columns of combat values and the attacker's chance, as HTML. */
export function fightTable(r: CombatResult, attacker: string, defender: string): string {
  return (
    `<div class="ftable"><div class="ft-cols">${side(attacker, r.a, r.A, r.fa)}${side(defender, r.d, r.Z, r.fd)}</div>` +
    `<div class="ft-chance">Siegchance ${progressBar(r.p, '#b7d07a', 160)} <b>${formatTenth(r.p * 100)} %</b></div></div>`
  );
}

/** What the attack window calls the defender: a village's warriors, a colony's townspeople, or the unit. */
export function defenderLabel(d: Fighter): string {
  if (isRealUnit(d)) return unitName(d);
  if (d.village) return `${TRIBES[d.village.tribe]!.n}, noch ${Math.floor(d.village.pop)} Verteidiger`;
  return d.armed ? 'Bewaffnete Siedler' : 'Siedler der Kolonie';
}

function picture(f: Fighter, cls: string): string {
  const look = { t: f.t, n: f.n, prof: f.prof, ...(isRealUnit(f) && f.dmg ? { dmg: 1 } : {}) };
  return `<img class="${cls}" src="${unitURL(look, PIC_SHOWN)}" width="${PIC_SHOWN}" height="${PIC_SHOWN}" alt="">`;
}

/** The warning before an attack that starts a war: with a whole tribe at a village. */
export function warWarning(x: number, y: number): string {
  return vilAt(idx(x, y)) ? 'Das bedeutet Krieg mit dem ganzen Stamm.' : 'Das bedeutet Krieg.';
}

/** Who will stand up to u's attack on (x, y): at sea the sturdiest ship, as the attack itself chooses. */
export function fightDefender(u: Unit, x: number, y: number): Fighter | null {
  return UNITS[u.t].sea ? shipDefender(u, x, y) : bestDefender(x, y, u);
}

/** The attack window of unit u against whoever defends (x, y); warn adds the warning of a new war. */
export function fight(u: Unit, x: number, y: number, warn: boolean): void {
  const def = fightDefender(u, x, y);
  if (!def || def.n === u.n) return;
  const r = combat(u, def);
  sting('angriff');
  const go = (): void => {
    // Enter may outlive a window closed by Escape: it attacks only from this one.
    if (ui.open !== 'fight') return;
    ui.enter = null;
    close();
    hooks.attack?.(u, x, y);
  };
  const html =
    '<h2>Angriff</h2>' +
    `<div class="fight-pics">${picture(u, 'fp')}<span class="gegen">gegen</span>${picture(def, 'fp mirror')}</div>` +
    fightTable(r, unitName(u), defenderLabel(def)) +
    (warn ? `<p class="warn">${warWarning(x, y)}</p>` : '') +
    '<div class="opts row"><button id="go" class="pri">Angreifen</button><button class="no">Abbrechen</button></div>';
  const win = modal(html, { id: 'fight', cls: 'small fight' });
  ui.enter = go;
  win.querySelector('#go')?.addEventListener('click', go);
  win.querySelector('.no')?.addEventListener('click', () => {
    ui.enter = null;
    close();
  });
}

screens.fight = fight;

// The report's fights name their sides by type, as they were when the fight happened.
export function fightTypes(f: { at: string; dt: string }): [string, string] {
  const name = (t: string): string => (Object.hasOwn(UNITS, t) ? UNITS[t as keyof typeof UNITS].n : t);
  return [name(f.at), name(f.dt)];
}
