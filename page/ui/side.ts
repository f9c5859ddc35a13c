// The side panel on the right: the minimap, the selected unit or the tile looked at,
// its actions, and the end-of-turn button.

/** Redraws the side panel from the selection. */
export function side(): void {
  // The unit card and its actions come with the unit-action panel.
}
