// The effect worker's render queue as plain functions: requests in, one render per
// zero-delay tick, results out. No worker globals here, so Node can test it as it is.
import { renderSound, soundKey, type Rendered } from './render';

/** A render request from the page. */
export interface RenderRequest {
  id: string;
  variant: number;
  rate: number;
  priority?: boolean;
}

export interface RenderQueue {
  /** Queues a request: at the front with priority, else at the end. */
  add(req: RenderRequest): void;
  /** Requests still waiting. */
  readonly waiting: number;
}

/**
 * A queue that renders one request per tick of `schedule` (a zero-delay timer in the
 * worker), skips keys it rendered before and hands each result to `post`.
 */
export function makeRenderQueue(post: (res: Rendered) => void, schedule: (tick: () => void) => void): RenderQueue {
  const queue: RenderRequest[] = [];
  const done = new Set<string>();
  let busy = false;

  const tick = (): void => {
    let req = queue.shift();
    while (req && done.has(soundKey(req.id, req.variant))) req = queue.shift();
    if (req) {
      const res = renderSound(req.id, req.variant, req.rate);
      done.add(soundKey(req.id, req.variant));
      if (res) post(res);
    }
    if (queue.length) schedule(tick);
    else busy = false;
  };

  return {
    add(req) {
      if (req.priority) queue.unshift(req);
      else queue.push(req);
      if (!busy) {
        busy = true;
        schedule(tick);
      }
    },
    get waiting() {
      return queue.length;
    },
  };
}
