// End-to-end tests drive the built page in Debian's Chromium and Firefox.
import { defineConfig } from 'vitest/config';
import { workerSource } from './tools/worker-stub';

export default defineConfig({
  // The tests meet the sound through its door, which carries the effect worker's script.
  plugins: [workerSource],
  // A fixed address: a bare system may have no name for "localhost".
  server: { host: '127.0.0.1' },
  test: {
    include: ['e2e/**/*.e2e.ts'],
    environment: 'node',
    testTimeout: 120000,
    hookTimeout: 120000,
    fileParallelism: false,
  },
});
