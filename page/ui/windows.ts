// The windows the top bar and the keyboard open, by key. Each window's module puts its
// opener in when it is loaded; a key without one does nothing.
export type WindowKey = 'over' | 'europe' | 'cong' | 'dip' | 'menu' | 'help' | 'sound';

export const windows: Partial<Record<WindowKey, () => void>> = {};
