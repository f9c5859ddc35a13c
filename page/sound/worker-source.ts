// The effect worker's script text, bundled on its own by the page build.
import source from 'worker:./effect-worker.ts';

export const EFFECT_WORKER_SOURCE: string = source;

/** Starts the effect worker from its embedded text; throws where workers are missing. */
export function startEffectWorker(): Worker {
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  // The URL stays valid for the page's life: some engines fetch the script late.
  return new Worker(url);
}
