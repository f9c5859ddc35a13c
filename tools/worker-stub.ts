// Tests run in Node, where the page build's `worker:` imports (a worker bundled as its
// script text) cannot be read; a module that merely passes through the sound's door
// gets an empty script instead. Shared by the unit and the end-to-end test runs.
import type { Plugin } from 'vitest/config';

export const workerSource: Plugin = {
  name: 'worker-source',
  resolveId: (id) => (id.startsWith('worker:') ? '\0' + id : null),
  load: (id) => (id.startsWith('\0worker:') ? 'export default "";' : null),
};
