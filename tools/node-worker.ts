// Lets the tools load the sound subsystem through its door in Node: the page build turns
// a `worker:` import into the worker's bundled script text, which Node cannot read and
// the tools never start, so here such an import gives an empty script. Import this
// module before the sound's door is loaded (the door then comes by a later import()).
// The test runs stub the same imports through their bundler: tools/worker-stub.ts.
import { register } from 'node:module';

const HOOKS = `
export async function resolve(specifier, context, next) {
  if (specifier.startsWith('worker:')) return { url: 'data:text/javascript,export default ""', shortCircuit: true };
  return next(specifier, context);
}`;

register('data:text/javascript,' + encodeURIComponent(HOOKS));
