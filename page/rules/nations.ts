// The four European nations with their colours, crowns, bonuses and colony names.
// Nation numbers 0 to 3 are the index into NATIONS.
import { deepFreeze } from './freeze';

export type NationId = 'en' | 'fr' | 'es' | 'nl';

export interface Nation {
  readonly id: NationId;
  readonly n: string;
  readonly adj: string;
  readonly g: string;
  readonly c: string;
  readonly c2: string;
  readonly home: string;
  readonly king: string;
  readonly bonus: string;
  // Colony names in the order new colonies take them.
  readonly col: readonly string[];
}

export const NATIONS: readonly Nation[] = deepFreeze([
  {
    id: 'en', n: 'England', adj: 'Engländer', g: 'englische', c: '#b23a32', c2: '#f2e6cf',
    home: 'London', king: 'Krone von England',
    bonus: 'Ein Drittel mehr Einwanderer. Seemacht: Schiffe fahren ein Feld weiter und kämpfen 15 % stärker gegen andere Nationen.',
    col: [
      'Jamestown', 'Plymouth', 'Roanoke', 'Boston', 'Providence', 'Charleston', 'Philadelphia', 'Baltimore',
      'Savannah', 'Hartford', 'New Haven', 'Annapolis', 'Trenton', 'Dover', 'Salem', 'Richmond',
    ],
  },
  {
    id: 'fr', n: 'Frankreich', adj: 'Franzosen', g: 'französische', c: '#2f5aa8', c2: '#f2e6cf',
    home: 'La Rochelle', king: 'Krone von Frankreich',
    bonus: 'Indianer werden nur halb so schnell unruhig. Dörfer zahlen 30 % mehr für deine Waren, Fallensteller liefern 50 % mehr Pelze.',
    col: [
      'Québec', 'Montréal', 'Port-Royal', 'Trois-Rivières', 'Louisbourg', 'Nouvelle-Orléans', 'Mobile', 'Biloxi',
      'Détroit', 'Saint-Louis', 'Tadoussac', 'Natchez', 'Cahokia', 'Gaspé', 'Vincennes', 'Niagara',
    ],
  },
  {
    id: 'es', n: 'Spanien', adj: 'Spanier', g: 'spanische', c: '#d19a1f', c2: '#7c1f1b',
    home: 'Sevilla', king: 'Krone von Spanien',
    bonus: '50 % Angriff gegen Indianerdörfer, 15 % Kampfbonus gegen andere Nationen.',
    col: [
      'Isabella', 'Santo Domingo', 'Havanna', 'Veracruz', 'Panama', 'Cartagena', 'San Juan', 'Santiago',
      'Caracas', 'Lima', 'Bogotá', 'San Agustín', 'Asunción', 'Buenos Aires', 'Santa Fe', 'Quito',
    ],
  },
  {
    id: 'nl', n: 'Niederlande', adj: 'Niederländer', g: 'niederländische', c: '#d8692b', c2: '#f2e6cf',
    home: 'Amsterdam', king: 'Haus Oranien',
    bonus: '15 % Aufschlag auf alle Verkaufspreise in Europa.',
    col: [
      'Nieuw Amsterdam', 'Fort Oranje', 'Willemstad', 'Paramaribo', 'Breukelen', 'Haarlem', 'Vlissingen',
      'Wiltwijck', 'Beverwijck', 'Zwaanendael', 'Nassau', 'Mauritsstad', 'Oranjestad', 'Stabroek',
      'Nieuw Utrecht', 'Schenectady',
    ],
  },
]);

// The nations' bonuses in percent; the rules apply them by fixed nation number.
// England: naval combat against a European nation or a crown force.
export const ENGLAND_SEA = 15;
// France: villages pay more for its goods, and its trappers bring more furs.
export const FRANCE_TRADE = 30;
export const FRANCE_FURS = 50;
// Spain: attacking a unit in a native village, and any fight against Europeans or a crown.
export const SPAIN_VILLAGE = 50;
export const SPAIN_NATIONS = 15;
// The Netherlands: every sale in Europe.
export const DUTCH_SELL = 15;
