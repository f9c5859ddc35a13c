import { defineConfig } from 'vitest/config';
import { workerSource } from './tools/worker-stub';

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
