// The fields of the map record that the terrain pictures read (the per-tile lists of
// the world's map), so the drawing code states exactly what it depends on.

export interface TerrainMap {
  readonly seed: number;
  /** Climate type 0–7, 8 arctic. */
  readonly t: ArrayLike<number>;
  /** Relief: 0 flat, 1 hill, 2 mountain. */
  readonly k: ArrayLike<number>;
  /** 1 where forest stands (changes when pioneers clear it). */
  readonly f: ArrayLike<number>;
  /** Water kind: 0 land, 1 ocean, 2 sea lane, 3 lake. */
  readonly w: ArrayLike<number>;
  /** River flow direction: 0 none, 1 north, 2 east, 3 south, 4 west. */
  readonly riv: ArrayLike<number>;
  readonly res: ArrayLike<string | null | undefined>;
  readonly road: ArrayLike<number>;
  readonly plow: ArrayLike<number>;
  readonly ruin: Readonly<Record<string, number>>;
}
