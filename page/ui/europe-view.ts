// The home port as HTML: ships in port with their holds, ships at sea, the quay, the
// recruits, the masters to be trained, ships and artillery for sale, and the market.
// Every actionable element names its action in `data-a` ("kind:argument").
import { GOODS, NATIONS, PROF, TRAIN, UNITS, type ProfId, type UnitKey } from '../rules/index';
import {
  G, EUROPE_SELLS, askPrice, boycottFine, boycotted, cargoUnits, docked, holdFree, inPort, nUnits, recruitCost,
  sellFactor, shipCost, trainCost, unitName, type NationState, type Unit,
} from '../engine/index';
import { profURL, unitURL } from '../art/index';
import { shortURL } from './colonyart';
import { profHint, unitTip } from './europe-hints';
import { canSellAll, chosenShip, lotEstimate, saleTax } from './europe-trade';
import { formatWhole, iconImg } from './format';
import { esc, tipAttr } from './html';

// Pictures are drawn at twice the size shown, sharp on fine screens, and enter the HTML by
// short addresses: the screen is rebuilt whole after every click.
function pic(look: { t: string; n: number; prof?: string; dmg?: number }, shown: number): string {
  return `<img class="upic" src="${shortURL(unitURL(look, 2 * shown))}" width="${shown}" height="${shown}" alt="">`;
}

function portrait(prof: ProfId, shown: number): string {
  return `<img class="ppic" src="${shortURL(profURL(prof, 2 * shown))}" width="${shown}" height="${shown}" alt="">`;
}

const turns = (n: number): string => `${formatWhole(n)} ${n === 1 ? 'Runde' : 'Runden'}`;

function holdSlots(ship: Unit): string {
  let out = '';
  for (const p of cargoUnits(ship)) {
    out += `<button class="slot pax" data-a="pax:${p.id}"${tipAttr(`${esc(unitName(p))}<br>Klick: zurück an Land`)}>${pic(p, 40)}</button>`;
  }
  (ship.hold ?? []).forEach((lot, k) => {
    const good = GOODS[lot.g]!;
    const banned = boycotted(G.human, lot.g);
    const tip = `${formatWhole(lot.q)} ${esc(good.n)}<br>` +
      (banned ? 'Vom König verboten' : `Klick: verkaufen für etwa ${formatWhole(lotEstimate(lot))} Gold`);
    out += `<button class="slot lot${banned ? ' banned' : ''}" data-a="lot:${ship.id}:${k}"${tipAttr(tip)}>` +
      `${iconImg(good.id, 28)}<small>${formatWhole(lot.q)}</small></button>`;
  });
  for (let k = holdFree(ship); k > 0; k--) out += '<span class="slot empty"></span>';
  return `<div class="hold">${out}</div>`;
}

function portRow(ship: Unit, chosen: Unit | null): string {
  const head = `${pic(ship, 56)}<b>${esc(UNITS[ship.t].n)}</b>`;
  const rep = ship.rep ?? 0;
  if (rep > 0) return `<div class="eu-ship repair" data-a="ship:${ship.id}">${head}<span class="dim">wird noch ${turns(rep)} repariert</span></div>`;
  return (
    `<div class="eu-ship${ship === chosen ? ' chosen' : ''}" data-a="ship:${ship.id}">${head}${holdSlots(ship)}` +
    `<div class="eu-btns"><button data-a="sellall:${ship.id}"${canSellAll(ship) ? '' : ' disabled'}>Alles verkaufen</button>` +
    `<button class="pri" data-a="sail:${ship.id}">In die Solvanei</button></div></div>`
  );
}

function atSea(): string {
  const ships = nUnits(G.human).filter((u) => u.eu === 'to' || u.eu === 'from');
  if (ships.length === 0) return '';
  const rows = ships.map((s) => {
    const where = s.eu === 'to' ? 'kommt an in' : 'in der Solvanei in';
    return `<div class="eu-sea">${pic(s, 40)}<span>${esc(UNITS[s.t].n)}, ${where} ${turns(s.eta ?? 0)}</span></div>`;
  });
  return `<h3>Auf See</h3>${rows.join('')}`;
}

function quay(chosen: Unit | null): string {
  const people = docked(G.human);
  const buttons = people.map((u) => {
    const person = !!UNITS[u.t].person;
    const label = u.t === 'colonist' ? PROF[u.prof] ?? UNITS[u.t].n : UNITS[u.t].n;
    const tip = `${esc(unitName(u))}<br>${person ? 'Klick: ausrüsten oder an Bord' : 'Klick: an Bord'}`;
    return `<button class="eu-person" data-a="dock:${u.id}"${tipAttr(tip)}>${pic(u, 48)}<small>${esc(label)}</small></button>`;
  });
  const all = chosen && people.length ? '<button class="lite" data-a="boardall">Alle an Bord, solange Platz ist</button>' : '';
  return `<h3>Wartende am Kai</h3><div class="eu-quay">${buttons.join('') || '<span class="dim">Niemand</span>'}</div>${all}`;
}

function firstColumn(): string {
  const chosen = chosenShip();
  const ships = inPort(G.human);
  const port = ships.length ? ships.map((s) => portRow(s, chosen)).join('') : '<p class="dim">Kein Schiff im Hafen.</p>';
  return `<div class="eu-col"><h3>Im Hafen</h3>${port}${atSea()}${quay(chosen)}</div>`;
}

function offer(a: string, picture: string, name: string, price: string, tip: string, off: boolean): string {
  return `<button class="eu-offer" data-a="${a}"${tipAttr(tip)}${off ? ' disabled' : ''}>${picture}<span><b>${name}</b><small>${price}</small></span></button>`;
}

function secondColumn(n: NationState): string {
  const cost = recruitCost(G.human);
  const pool = n.pool
    .map((prof, slot) => offer(`recruit:${slot}`, portrait(prof, 56), esc(PROF[prof]), `${formatWhole(cost)} Gold`, profHint(prof), n.gold < cost))
    .join('');
  const masters = (Object.keys(TRAIN) as ProfId[])
    .map((prof) => ({ prof, cost: trainCost(prof) }))
    .sort((a, b) => a.cost - b.cost)
    .map(({ prof, cost: c }) => offer(`train:${prof}`, portrait(prof, 44), esc(PROF[prof]), formatWhole(c), profHint(prof), n.gold < c))
    .join('');
  return `<div class="eu-col"><h3>Leute anwerben</h3><div class="eu-pool">${pool}</div>` +
    `<h3>Meister ausbilden lassen</h3><div class="eu-train">${masters}</div></div>`;
}

function thirdColumn(n: NationState): string {
  const buttons = EUROPE_SELLS.map((type: UnitKey) => {
    const cost = shipCost(G.human, type);
    const hold = UNITS[type].hold;
    const price = `${formatWhole(cost)} Gold` + (hold ? `, ${hold} Laderäume` : '');
    return offer(`buy:${type}`, pic({ t: type, n: G.human }, 56), esc(UNITS[type].n), price, unitTip(type), n.gold < cost);
  });
  return `<div class="eu-col"><h3>Schiffe und Artillerie</h3><div class="eu-shop">${buttons.join('')}</div></div>`;
}

function market(n: NationState): string {
  const factor = sellFactor(G.human);
  const surcharge = factor > 1 ? `, Aufschlag auf deine Verkäufe ${formatWhole((factor - 1) * 100)} %` : '';
  const goods = GOODS.map((good, g) => {
    const sale = formatWhole(n.price[g] ?? 0);
    const ask = formatWhole(askPrice(G.human, g));
    const banned = boycotted(G.human, g);
    const tip = `<b>${esc(good.n)}</b><br>Verkauf ${sale}, Kauf ${ask}` +
      (banned ? `<br>Verboten. Klick: Strafe von ${formatWhole(boycottFine(g))} Gold zahlen` : '');
    return `<button class="good${banned ? ' banned' : ''}" data-a="good:${g}"${tipAttr(tip)}>${iconImg(good.id, 30)}<small>${sale} / ${ask}</small></button>`;
  });
  return `<div class="eu-market"><h3>Markt <span class="dim">Steuer ${formatWhole(saleTax(n))} %${surcharge}. ` +
    `Klick kauft 100 in das gewählte Schiff.</span></h3><div class="goods">${goods.join('')}</div></div>`;
}

/** The whole home port of the player as the window's HTML. */
export function europeHTML(): string {
  const n = G.nations[G.human]!;
  return `<h2>${esc(NATIONS[G.human]!.home)}</h2><div class="eu-cols">${firstColumn()}${secondColumn(n)}${thirdColumn(n)}</div>${market(n)}`;
}
