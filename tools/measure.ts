// Small timing helpers for the benchmark sections and tools (they may use the clock).

/** Runs fn `n` times and returns each duration in milliseconds. */
export function timings(n: number, fn: (i: number) => unknown): number[] {
  const out: number[] = [];
  for (let i = 0; i < n; i++) {
    const t = performance.now();
    fn(i);
    out.push(performance.now() - t);
  }
  return out;
}

export function quantile(values: readonly number[], q: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))] ?? NaN;
}

export const median = (v: readonly number[]): number => quantile(v, 0.5);
export const worst = (v: readonly number[]): number => Math.max(...v);

/** Calls per second of fn, measured over about `ms` milliseconds. */
export function rate(fn: (i: number) => unknown, ms = 300): number {
  let n = 0;
  let batch = 1000;
  const start = performance.now();
  let now = start;
  while (now - start < ms) {
    for (let i = 0; i < batch; i++) fn(n + i);
    n += batch;
    batch = Math.min(batch * 2, 1_000_000);
    now = performance.now();
  }
  return (n / (now - start)) * 1000;
}

export function fmt(n: number, digits = 0): string {
  return n.toLocaleString('de-DE', { maximumFractionDigits: digits, minimumFractionDigits: digits });
}
