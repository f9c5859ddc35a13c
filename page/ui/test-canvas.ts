// For tests of window HTML under Node: the pictures of units, portraits and icons are drawn
// into canvases, so a document that hands out blank canvases stands in for the browser's.
// Imported by tests only; never part of the page.
const blank = { width: 0, height: 0, getContext: (): null => null, toDataURL: (): string => 'data:,' };

if (typeof document === 'undefined') {
  Object.assign(globalThis, { document: { createElement: () => ({ ...blank }) } });
}
