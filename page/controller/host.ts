// What the native host offers the page. Each function is checked on its own: a host
// object `SVApp` gives only quitting, the native window gives quitting and full screen.

interface HostWindow {
  appQuit?: () => unknown;
  appFull?: () => unknown;
}

function hostWindow(): HostWindow {
  return globalThis as unknown as HostWindow;
}

/** "Spiel beenden" and "Beenden" are offered only when the host can close the window. */
export function hostCanQuit(): boolean {
  return typeof hostWindow().appQuit === 'function';
}

/** "Vollbild" and F11 are offered only when the host can switch to full screen. */
export function hostCanFull(): boolean {
  return typeof hostWindow().appFull === 'function';
}

export function hostQuit(): void {
  if (hostCanQuit()) void hostWindow().appQuit?.();
}

export function hostFull(): void {
  if (hostCanFull()) void hostWindow().appFull?.();
}
