// Escaping for every text that enters an interface HTML string: names from the game
// record or typed by the player, news and fight texts, slot descriptions. The engine
// writes plain sentences; markup the interface adds goes around escaped parts.
const ENTITIES: Readonly<Record<string, string>> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

/** The text as HTML that shows exactly these characters. */
export function esc(text: unknown): string {
  return String(text ?? '').replace(/[&<>"']/g, (c) => ENTITIES[c]!);
}

/**
 * A `data-tip` attribute (with its leading space). The tooltip's HTML must itself be
 * built from escaped parts; here it is escaped once more as an attribute value, so the
 * browser hands back exactly that HTML when the tooltip shows it.
 */
export function tipAttr(html: string): string {
  return html ? ` data-tip="${esc(html)}"` : '';
}
