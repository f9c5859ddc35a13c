import { afterEach, describe, expect, test } from 'vitest';
import { hostCanFull, hostCanQuit, hostFull, hostQuit } from './host';

const g = globalThis as { appQuit?: () => void; appFull?: () => void };

afterEach(() => {
  delete g.appQuit;
  delete g.appFull;
});

describe('what the host offers', () => {
  test.each([
    ['no host (a plain browser)', false, false],
    ['a host object that only quits', true, false],
    ['the native window', true, true],
    ['full screen without quitting', false, true],
  ])('%s: quit %s, full screen %s, each called only when offered', (_name, quit, full) => {
    const calls: string[] = [];
    if (quit) g.appQuit = () => calls.push('quit');
    if (full) g.appFull = () => calls.push('full');
    expect([hostCanQuit(), hostCanFull()]).toEqual([quit, full]);
    hostQuit();
    hostFull();
    expect(calls).toEqual([...(quit ? ['quit'] : []), ...(full ? ['full'] : [])]);
  });
});
