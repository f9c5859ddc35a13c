import { defineConfig, type Plugin } from 'vitest/config';

// The page build bundles a `worker:` import as the worker's script text; in Node tests
// a module that merely passes through the sound's door gets an empty script instead.
const workerSource: Plugin = {
  name: 'worker-source',
  resolveId: (id) => (id.startsWith('worker:') ? '\0' + id : null),
  load: (id) => (id.startsWith('\0worker:') ? 'export default "";' : null),
};

export default defineConfig({
  plugins: [workerSource],
  // A fixed address: a bare system may have no name for "localhost".
  server: { host: '127.0.0.1' },
  test: {
    include: ['page/**/*.test.ts', 'tools/**/*.test.ts'],
    environment: 'node',
    testTimeout: 30000,
  },
});
