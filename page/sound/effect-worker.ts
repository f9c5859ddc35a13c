// The effect worker: a background thread that renders effect variants from the page's
// requests and sends the samples back, the two arrays transferred, not copied.
import { makeRenderQueue, type RenderRequest } from './queue';

interface WorkerScope {
  onmessage: ((e: MessageEvent<RenderRequest>) => void) | null;
  postMessage(message: unknown, transfer: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;
const queue = makeRenderQueue(
  (res) => scope.postMessage(res, [res.L.buffer, res.R.buffer]),
  (tick) => setTimeout(tick, 0),
);
scope.onmessage = (e) => queue.add(e.data);
