// SOUNDS: every sound effect of the game by id — duration, number of variants, playback
// gain and the recipe that writes it. g_ ids are the movement of a unit type, a_ ids the
// attack of the attacker's type. Pure table.
import { EffectBuffer, r, u } from './effectbuffer';
import { arrow, crowd, drumroll, fire, hoofs, sabres, splash, steps, volley, wheels } from './ensembles';
import { sailRecipe, seaBattleRecipe } from './recipes';
import { creak, hiss, metal, shot, thud, wood } from './toolkit';

export type Recipe = (b: EffectBuffer) => void;

export interface Sound {
  /** Seconds. */
  readonly dur: number;
  readonly variants: number;
  readonly gain: number;
  readonly recipe: Recipe;
}

const fx = (dur: number, variants: number, gain: number, recipe: Recipe): Sound => Object.freeze({ dur, variants, gain, recipe });
const times = (n: number, f: (k: number) => void): void => {
  for (let k = 0; k < n; k++) f(k);
};

const brave = fx(0.6, 3, 0.36, (b) => {
  steps(b, 0, 0.6, 3, 0.17, 2, 96);
  hiss(b, 0.1, 0.35, 0.16, 4200, 3000, 0.8);
});
const mountedBrave = fx(0.8, 3, 0.48, (b) => hoofs(b, 0, 0.66, 0.95, 2, undefined, true));
const smallShipFight = fx(2, 2, 0.85, (b) => seaBattleRecipe(b, 3, 1.15, 0.5));
const colonistFight = fx(1.8, 2, 0.8, (b) => volley(b, 0, 4, 0.9, 0.8, 0.9));

export const SOUNDS: Readonly<Record<string, Sound>> = Object.freeze({
  g_colonist: fx(0.62, 3, 0.4, (b) => steps(b, 0, 0.8, 2, 0.27)),
  g_pioneer: fx(0.75, 3, 0.45, (b) => {
    steps(b, 0, 0.8, 2, 0.29);
    metal(b, 0.12, 0.16, 1500, 18, 0.3);
    metal(b, 0.4, 0.12, 1900, 20, 0.3);
    wood(b, 0.38, 0.25, 350);
  }),
  g_missionary: fx(0.95, 2, 0.42, (b) => {
    steps(b, 0, 0.65, 2, 0.3);
    metal(b, 0.1, 0.3, 1320, 5, 0.2);
  }),
  g_soldier: fx(0.8, 3, 0.5, (b) => {
    steps(b, 0, 1, 2, 0.3, 6);
    drumroll(b, 0, 1, 0.1, 0.35);
    drumroll(b, 0.3, 2, 0.075, 0.3);
    metal(b, 0.31, 0.07, 2400, 22);
  }),
  g_continental: fx(0.85, 3, 0.52, (b) => {
    steps(b, 0, 1, 2, 0.3, 9);
    drumroll(b, 0, 3, 0.075, 0.4);
    drumroll(b, 0.3, 4, 0.07, 0.42);
  }),
  g_regular: fx(0.9, 3, 0.55, (b) => {
    steps(b, 0, 1.1, 3, 0.27, 12, 74);
    drumroll(b, 0, 1, 0.1, 0.5);
    drumroll(b, 0.27, 1, 0.1, 0.5);
    drumroll(b, 0.54, 3, 0.06, 0.5);
  }),
  g_scout: fx(0.75, 3, 0.48, (b) => hoofs(b, 0, 0.62, 0.9, 1)),
  g_dragoon: fx(0.9, 3, 0.55, (b) => {
    hoofs(b, 0, 0.75, 1, 3);
    metal(b, 0.15, 0.08, 3100, 16, 0.3);
    metal(b, 0.5, 0.07, 2800, 16, -0.2);
  }),
  g_contcav: fx(0.95, 3, 0.57, (b) => {
    hoofs(b, 0, 0.8, 1, 5);
    metal(b, 0.2, 0.09, 3000, 14, 0.3);
  }),
  g_cavalry: fx(1, 3, 0.6, (b) => {
    hoofs(b, 0, 0.85, 1.1, 6);
    metal(b, 0.2, 0.1, 2300, 12, 0.3);
    metal(b, 0.6, 0.1, 2700, 12, -0.3);
  }),
  g_artillery: fx(1.15, 3, 0.42, (b) => {
    wheels(b, 0, 1, 1, 48, true);
    hoofs(b, 0.05, 0.8, 0.5, 1);
    creak(b, 0.2, 0.4, 0.22, 38);
  }),
  g_wagon: fx(1.05, 3, 0.38, (b) => {
    wheels(b, 0, 0.9, 0.75, 74);
    creak(b, 0.08, 0.34, 0.5, 62, -0.2);
    creak(b, 0.52, 0.32, 0.42, 55, 0.25);
    steps(b, 0, 0.5, 3, 0.28, 2, 70);
  }),
  g_treasure: fx(1.15, 3, 0.4, (b) => {
    wheels(b, 0, 1, 0.85, 62);
    creak(b, 0.1, 0.4, 0.4, 48);
    times(9, () => metal(b, u(0.05, 0.85), u(0.08, 0.2), u(2600, 4600), 12, u(-0.5, 0.5)));
  }),
  g_brave: brave,
  g_armedbrave: brave,
  g_mountedbrave: mountedBrave,
  g_mountedwarrior: mountedBrave,
  g_caravel: fx(1.7, 3, 0.42, (b) => sailRecipe(b, 0)),
  g_merchantman: fx(1.7, 3, 0.45, (b) => sailRecipe(b, 0.4)),
  g_galleon: fx(1.7, 3, 0.5, (b) => sailRecipe(b, 0.8, 2)),
  g_privateer: fx(1.7, 3, 0.45, (b) => sailRecipe(b, 0.2, 2)),
  g_frigate: fx(1.7, 3, 0.5, (b) => sailRecipe(b, 0.7, 2)),
  g_manowar: fx(1.7, 2, 0.55, (b) => sailRecipe(b, 1.1, 2)),
  laub: fx(0.6, 3, 0.22, (b) => {
    hiss(b, 0, 0.5, 0.5, 4800, 3600, 0.7);
    hiss(b, 0.16, 0.3, 0.4, 3500, 5200, 0.8, 0.4);
  }),
  a_scout: fx(1.7, 2, 0.8, (b) => {
    hoofs(b, 0, 0.8, 0.9, 1, (x) => 0.35 + 0.65 * x);
    shot(b, 0.75, 0.8, 0.7, 0.2);
    sabres(b, 0.95, 3, 0.5);
  }),
  a_soldier: fx(2, 3, 0.9, (b) => {
    drumroll(b, 0, 5, 0.06, 0.4);
    volley(b, 0.36, 9, 0.42, 1);
    volley(b, 1.02, 3, 0.3, 0.55);
  }),
  a_continental: fx(2.3, 3, 0.95, (b) => {
    drumroll(b, 0, 7, 0.055, 0.5);
    volley(b, 0.42, 14, 0.16, 1.15);
    volley(b, 1.15, 10, 0.2, 0.95);
  }),
  a_regular: fx(2.5, 3, 1, (b) => {
    drumroll(b, 0, 8, 0.05, 0.6);
    volley(b, 0.44, 16, 0.08, 1.25, 1.1);
    volley(b, 1.05, 16, 0.09, 1.15, 1.1);
    sabres(b, 1.6, 4, 0.35);
  }),
  a_dragoon: fx(2.2, 3, 0.95, (b) => {
    hoofs(b, 0, 1.15, 1, 5, (x) => 0.25 + 0.75 * x);
    volley(b, 0.85, 5, 0.35, 0.8, 0.75);
    sabres(b, 1.2, 5, 0.6);
  }),
  a_contcav: fx(2.3, 2, 0.97, (b) => {
    hoofs(b, 0, 1.2, 1, 7, (x) => 0.25 + 0.75 * x);
    volley(b, 0.85, 7, 0.35, 0.85, 0.75);
    sabres(b, 1.2, 6, 0.65);
  }),
  a_cavalry: fx(2.4, 2, 1, (b) => {
    hoofs(b, 0, 1.3, 1.1, 8, (x) => 0.25 + 0.75 * x);
    volley(b, 0.95, 7, 0.25, 0.9, 0.8);
    sabres(b, 1.3, 7, 0.7);
  }),
  a_artillery: fx(3, 3, 1, (b) => {
    hiss(b, 0, 0.4, 0.18, 5200, 6500, 2);
    shot(b, 0.38, 1.5, 2.6, -0.15);
    hiss(b, 0.5, 0.65, 0.22, 1500, 520, 3, 0.4);
    shot(b, 1.12, 0.9, 1.8, 0.55);
    times(7, () => wood(b, 1.15 + 0.5 * r(), u(0.2, 0.5), u(160, 420), u(0, 0.9)));
  }),
  a_privateer: fx(2.4, 2, 0.95, (b) => seaBattleRecipe(b, 5, 1.35, 0.5)),
  a_frigate: fx(2.9, 2, 1, (b) => seaBattleRecipe(b, 10, 1.7, 0.85)),
  a_manowar: fx(3.4, 2, 1, (b) => seaBattleRecipe(b, 16, 2.1, 1.15)),
  a_caravel: smallShipFight,
  a_merchantman: smallShipFight,
  a_galleon: smallShipFight,
  a_colonist: colonistFight,
  a_pioneer: colonistFight,
  a_missionary: colonistFight,
  a_brave: fx(1.7, 3, 0.85, (b) => {
    times(6, (k) => arrow(b, 0.05 + 0.1 * k + 0.06 * r(), u(0.6, 1), u(-0.8, 0.8)));
    steps(b, 0.5, 0.8, 5, 0.12, 4, 92);
    times(4, (k) => wood(b, 0.95 + 0.14 * k, 0.8, u(260, 480), u(-0.5, 0.5)));
  }),
  a_armedbrave: fx(1.9, 3, 0.88, (b) => {
    times(4, (k) => arrow(b, 0.12 * k, u(0.6, 0.9), u(-0.8, 0.8)));
    volley(b, 0.5, 5, 0.7, 0.8, 0.95);
  }),
  a_mountedbrave: fx(2, 2, 0.88, (b) => {
    hoofs(b, 0, 1.2, 0.95, 4, (x) => 0.3 + 0.7 * x, true);
    times(6, (k) => arrow(b, 0.6 + 0.11 * k, u(0.6, 1), u(-0.8, 0.8)));
  }),
  a_mountedwarrior: fx(2.1, 2, 0.92, (b) => {
    hoofs(b, 0, 1.2, 0.95, 5, (x) => 0.3 + 0.7 * x, true);
    volley(b, 0.75, 5, 0.6, 0.85, 0.9);
    times(3, (k) => arrow(b, 0.7 + 0.15 * k, 0.7, u(-0.8, 0.8)));
  }),
  treffer: fx(0.8, 3, 0.7, (b) => {
    thud(b, 0, 1, 62, 13, 0, 1);
    times(6, () => wood(b, 0.25 * r(), u(0.3, 0.7), u(180, 520), u(-0.7, 0.7)));
  }),
  sinken: fx(3.4, 2, 0.68, (b) => {
    times(8, () => wood(b, 0.5 * r(), u(0.4, 0.8), u(120, 360), u(-0.7, 0.7)));
    creak(b, 0.15, 1.5, 0.8, 24, -0.2);
    creak(b, 0.9, 1.3, 0.6, 18, 0.2);
    splash(b, 0.75, 2.5, 1);
    hiss(b, 1, 2.2, 0.7, 300, 130, 0.5);
  }),
  schiffschaden: fx(1.6, 2, 0.7, (b) => {
    times(9, () => wood(b, 0.4 * r(), u(0.4, 0.8), u(150, 460), u(-0.7, 0.7)));
    creak(b, 0.25, 0.9, 0.7, 30);
    splash(b, 0.2, 1, 0.35);
  }),
  brand: fx(2.8, 2, 0.75, (b) => {
    fire(b, 0, 2.7, 1);
    thud(b, 0.7, 0.7, 55, 12);
    wood(b, 0.72, 0.8, 190, 0.3);
    wood(b, 0.85, 0.6, 260, -0.3);
  }),
  raub: fx(1.3, 2, 0.6, (b) => {
    wood(b, 0, 0.9, 210);
    wood(b, 0.13, 0.7, 300, 0.3);
    thud(b, 0.2, 0.6, 85, 22);
    steps(b, 0.35, 0.7, 5, 0.13, 2);
    times(4, () => metal(b, 0.3 + 0.5 * r(), 0.2, u(1400, 2600), 13, u(-0.4, 0.4)));
  }),
  flucht: fx(1.5, 2, 0.5, (b) => hoofs(b, 0, 1.4, 1, 3, (x) => 1 - 0.85 * x)),
  abgewehrt: fx(1.2, 2, 0.5, (b) => {
    steps(b, 0, 0.8, 7, 0.13, 4);
    drumroll(b, 0, 6, 0.11, 0.35);
  }),
  fahnenruf: fx(2, 2, 0.7, (b) => crowd(b, 0, 1.9, 1, 20)),
  axt: fx(1.25, 2, 0.6, (b) => {
    for (const at of [0, 0.42]) {
      wood(b, at, 1.2, 250);
      thud(b, at, 0.5, 120, 45);
      hiss(b, at, 0.06, 0.4, 3000, 1500, 0.8);
    }
    creak(b, 0.7, 0.35, 0.4, 60);
    hiss(b, 0.85, 0.38, 0.35, 3600, 2400, 0.6);
  }),
  schaufel: fx(1.05, 2, 0.5, (b) => {
    for (const at of [0, 0.5]) {
      hiss(b, at, 0.2, 0.7, 1900, 3400, 0.8);
      metal(b, at, 0.12, 1700, 20);
      hiss(b, at + 0.24, 0.18, 0.5, 900, 500, 0.6);
      thud(b, at + 0.26, 0.3, 100, 40);
    }
  }),
  hammer: fx(1.15, 3, 0.6, (b) =>
    times(4, (k) => {
      const at = 0.23 * k + u(0, 0.03);
      const pan = k % 2 ? 0.25 : -0.2;
      wood(b, at, 1, k % 2 ? 340 : 400, pan);
      metal(b, at, 0.2, 2300, 22, pan);
    }),
  ),
  bauen: fx(1.3, 2, 0.55, (b) => {
    for (const at of [0, 0.3, 0.6]) {
      thud(b, at, 0.9, 80, 26);
      wood(b, at, 0.7, 230);
    }
    hiss(b, 0.9, 0.25, 0.35, 1800, 3000, 0.8);
  }),
  laden: fx(0.7, 3, 0.5, (b) => {
    wood(b, 0, 0.9, 190);
    thud(b, 0.01, 0.7, 85, 26);
    creak(b, 0.1, 0.3, 0.25, 70);
    wood(b, 0.34, 0.4, 260, 0.3);
  }),
  gold: fx(0.9, 3, 0.5, (b) =>
    times(11, () => metal(b, 0.45 * r() ** 1.5, u(0.25, 0.6), u(2900, 5200), u(8, 15), u(-0.4, 0.4))),
  ),
  feder: fx(0.6, 2, 0.35, (b) => {
    for (const at of [0, 0.14, 0.24, 0.4]) hiss(b, at, u(0.07, 0.13), 0.6, u(3500, 5200), u(2500, 4500), 2, u(-0.2, 0.2));
  }),
  fenster: fx(0.3, 2, 0.22, (b) => hiss(b, 0, 0.26, 0.6, 1500, 4600, 0.8)),
  zu: fx(0.26, 2, 0.18, (b) => hiss(b, 0, 0.22, 0.6, 4200, 1300, 0.8)),
  klick: fx(0.16, 3, 0.24, (b) => wood(b, 0, 1, 620)),
  fehler: fx(0.4, 1, 0.4, (b) => {
    wood(b, 0, 1, 190);
    wood(b, 0.12, 0.9, 150);
  }),
  glocke: fx(2.6, 1, 0.42, (b) => {
    metal(b, 0, 1, 620, 1.7);
    metal(b, 0.01, 0.5, 1240, 2.6);
  }),
  jubel: fx(2.3, 2, 0.6, (b) => {
    crowd(b, 0, 2.2, 1, 24);
    crowd(b, 0.75, 1.5, 0.8, 12, 1.5);
  }),
});

/** The ids in table order. */
export const SOUND_IDS: readonly string[] = Object.freeze(Object.keys(SOUNDS));
