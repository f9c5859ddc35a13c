// A module imported as `worker:./file.ts` arrives as the bundled source text of that file.
declare module 'worker:*' {
  const source: string;
  export default source;
}
