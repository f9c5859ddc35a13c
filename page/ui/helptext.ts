// The handbook's written tabs: the first steps, the commands, the keys and the mouse,
// and the symbols of the map, the top bar and the colony.
import { GOODS, GI, JOBS, RES, FISHING } from '../rules/index';
import { currentGame, foodNeed } from '../engine/index';
import { iconImg } from './format';
import { esc } from './html';
import { hooks } from './state';

const key = (k: string): string => `<kbd class="key">${k}</kbd>`;

function table(head: readonly string[], rows: readonly (readonly string[])[], cls = ''): string {
  const th = head.length ? `<thead><tr>${head.map((h) => `<th>${h}</th>`).join('')}</tr></thead>` : '';
  return `<table class="hb-table${cls ? ' ' + cls : ''}">${th}<tbody>${rows.map((r) => `<tr>${r.map((c) => `<td>${c}</td>`).join('')}</tr>`).join('')}</tbody></table>`;
}
export { table as helpTable };

const STEPS: readonly string[] = [
  'Du startest am rechten Kartenrand. Fahre nach Westen an die Küste. Halte dazu die linke Maustaste auf dem Ziel gedrückt, bis der Zeiger wechselt.',
  'Fährst du gegen das Land, steigen deine Leute aus.',
  `Drücke ${key('B')}, um eine Kolonie zu gründen. Gut sind Plätze am Meer mit Wald und Weizen.`,
  `Stelle das Schiff mit ${key('A')} auf automatischen Handel. Es bringt Waren nach Europa und Siedler zurück.`,
  'Siedler ausrüsten: In Europa oder in der Kolonie auf die Person klicken und Pioniere, Kundschafter, Soldaten oder Dragoner wählen.',
  'Ratsherren im Rathaus läuten Freiheitsglocken. Sie bringen Gründerväter und die Unabhängigkeit.',
];

const NOTES: readonly [string, string][] = [
  ['Ziel', 'Erkläre ab 50 % Freiheitsbewegung die Unabhängigkeit und brich den Kriegswillen des Königs. Das geht mit Siegen an Land, einer Seeblockade, Verbündeten oder zähem Durchhalten. Die lange Partie hat ein offenes Ende: Nach dem Sieg spielst du einfach weiter.'],
  ['Kolonie', 'Neue Leute vor den Toren kannst du per Klick in ein Gebäude schicken oder in die Kolonie holen; Meister gehen dann von selbst an ihren Platz. Im Menü einer Person kannst du ihren Beruf ablegen. Ohne Palisade lässt sich eine Kolonie aufgeben. Ein Hafen geht auch an einem See, dann fischen die Fischer im See. Trockendock und Werft brauchen das Meer.'],
  ['Neue Partie', 'Temperatur und Feuchtigkeit verändern die Landschaft: kühl bringt mehr Nadelwald, warm mehr Grasland und Savanne, trocken mehr Prärie, feucht mehr Wald, Flüsse und Marsch.'],
  ['Mehr erfahren', 'Halte die Maus auf ein Feld, eine Einheit, eine Ware oder einen Knopf, dann erscheint eine Erklärung.'],
];

export function helpFirstSteps(): string {
  return (
    '<div class="hb-cols two">' +
    `<div><h3>So beginnt es</h3><ol class="hb-steps">${STEPS.map((s) => `<li>${s}</li>`).join('')}</ol></div>` +
    `<div>${NOTES.map(([h, t]) => `<h3>${h}</h3><p>${t}</p>`).join('')}</div>` +
    '</div>'
  );
}

const COMMANDS: readonly [string, string, string][] = [
  ['B', 'Kolonie gründen', 'Siedler und andere Leute. Zur nächsten Kolonie muss ein Feld frei bleiben.'],
  ['B', 'In die Kolonie ziehen', 'Die Einheit steht in der Kolonie und wird dort Einwohner.'],
  ['P', 'Wald roden oder pflügen', 'Nur Pioniere, kostet 20 Werkzeuge. Roden bringt Holz, Pflügen mehr Ernte.'],
  ['R', 'Straße bauen', 'Nur Pioniere, kostet 20 Werkzeuge. Auf Straßen geht es dreimal so weit.'],
  ['F', 'Verschanzen', 'Truppen verteidigen sich 50 % besser, bis sie wieder ziehen.'],
  ['S', 'Warten, bis ich rufe', 'Die Einheit wird übersprungen, bis du sie anklickst.'],
  ['A', 'Automatisch', 'Schiffe handeln selbst mit Europa, Planwagen bringen Waren zum Hafen.'],
  ['H', 'Nach Europa fahren', 'Das Schiff nimmt Kurs auf den Seeweg und segelt heim.'],
  ['G', 'Gehe zu …', 'Danach das Ziel anklicken. Schneller: linke Maustaste auf dem Ziel gedrückt halten, bis der Zeiger wechselt.'],
  ['V', 'Schatz verkaufen', 'Der Schatzzug steht in einer Kolonie.'],
  ['␣', 'Runde aussetzen', 'Leertaste.'],
];

export function helpCommands(): string {
  return table(['Taste', 'Befehl', 'Erklärung'], COMMANDS.map(([k, c, t]) => [key(k), `<b>${c}</b>`, t]));
}

const KEYS: readonly [string, string][] = [
  ['Pfeile', 'Bewegen. Zwei Pfeile zusammen gehen schräg.'],
  ['Ziffernblock', 'Alle acht Richtungen: 8 2 4 6 gerade, 7 9 1 3 schräg'],
  ['Klick auf ein Feld', 'Das Feld rückt in die Mitte'],
  ['Klick auf Einheit', 'Einheit wählen, bei mehreren erscheint eine Liste'],
  ['Klick auf Kolonie', 'Kolonie öffnen'],
  ['Gedrückt halten', 'Die gewählte Einheit zieht dorthin. Der Zeiger wird zum Fadenkreuz, beim Loslassen gilt der Befehl.'],
  ['Rechtsklick', 'Gelände ansehen. Pfeiltasten bewegen dann das Feldquadrat, Esc führt zurück.'],
  ['Klick auf kleine Karte', 'Dorthin springen'],
  ['Mausrad, + und −', 'Zoomen'],
  ['Tab', 'Nächste Einheit'],
  ['C', 'Zur gewählten Einheit springen'],
  ['Eingabe', 'Runde beenden, Fenster bestätigen. Ohne verbleibende Züge endet die Runde von selbst, abschaltbar im Menü.'],
  ['Ü', 'Übersicht'],
  ['E', 'Europa'],
  ['K', 'Kongress'],
  ['D', 'Diplomatie'],
  ['F1 oder ?', 'Dieses Handbuch'],
  ['M', 'Ton aus und an'],
  ['N', 'Hintergrundmusik aus und an'],
];

export function helpKeys(): string {
  const rows = KEYS.map(([k, t]) => [`<b>${k}</b>`, t]);
  // Full screen is the host's: the page on its own has none.
  if (hooks.host?.().full) rows.push(['<b>F11</b>', 'Vollbild']);
  rows.push(['<b>Esc</b>', 'Fenster schließen, Auswahl aufheben']);
  return table(['Taste', 'Bedeutung'], rows);
}

const MARKS: readonly [string, string][] = [
  ['3', 'So viele Einheiten stehen auf dem Feld'],
  ['V', 'Verschanzt'],
  ['W', 'Wartet, bis du rufst'],
  ['›', 'Unterwegs zu einem Ziel'],
  ['A', 'Fährt automatisch'],
  ['P', 'Rodet oder pflügt'],
  ['S', 'Baut eine Straße'],
];

function barIcons(): [string, string][] {
  const food = currentGame() ? foodNeed() : 200;
  return [
    ['gold', 'Gold'],
    ['crosses', 'Kreuze: füllen sie den Balken, kommt ein Einwanderer'],
    ['bells', 'Freiheitsglocken: bringen Gründerväter und Freiheitsbewegung'],
    ['hammers', 'Hämmer: Baufortschritt'],
    ['food', `Nahrung: je ${food} im Lager wächst ein Siedler heran`],
    ['tools', 'Werkzeuge: für Gebäude, Pioniere und Musketen'],
    ['pop', 'Siedler und Einwanderer'],
  ];
}

/** The good a resource's bonus goes to: the field job's good at its yield position, fish for fishing. */
function resourceGood(g: number): string {
  if (g === FISHING) return 'Fisch';
  const out = JOBS.find((j) => j.raw === g)?.out;
  return out && out in GI ? GOODS[GI[out as keyof typeof GI]]!.n : '';
}

export function helpSymbols(): string {
  const marks = MARKS.map(([m, t]) => `<li><span class="hb-shield">${m}</span>${t}</li>`).join('');
  const icons = barIcons().map(([i, t]) => `<li>${iconImg(i, 24)} ${t}</li>`).join('');
  const res = Object.entries(RES)
    .map(([k, r]) => `<li><span class="hb-disc">${iconImg(k, 22)}</span>${esc(r.n)}: +${r.v} ${esc(resourceGood(r.g))}</li>`)
    .join('');
  return (
    '<div class="hb-cols three">' +
    `<div><h3>Wappen neben einer Einheit</h3><p class="dim">Die Farbe zeigt das Volk.</p><ul class="hb-list">${marks}</ul></div>` +
    `<div><h3>Leiste und Kolonie</h3><ul class="hb-list">${icons}</ul></div>` +
    `<div><h3>Schätze der Natur auf der Karte</h3><ul class="hb-list">${res}</ul></div>` +
    '</div>'
  );
}
