// The hand-drawn things a chunk lays over its ground: trees, 2D hills and mountains,
// ruins, fields, ground and wave marks, roads, 2D rivers and resource badges. The chunk
// already places and orders them; their pictures are not painted yet, so each of these
// draws nothing until the sprite artwork is added here.

type Ctx = CanvasRenderingContext2D;

/** Tree picture of the kind and variant at T pixels per tile, null while there is none. */
export function treeSprite(_kind: number, _variant: number, _T: number): CanvasImageSource | null {
  return null;
}

export function drawMountain(_g: Ctx, _x: number, _y: number, _size: number, _variation: number): void {}
export function drawHill(_g: Ctx, _x: number, _y: number, _size: number, _terrain: number): void {}
export function drawRuin(_g: Ctx, _x: number, _y: number): void {}
export function drawPloughedField(_g: Ctx, _x: number, _y: number): void {}
export function drawGroundMarks(_g: Ctx, _x: number, _y: number): void {}
export function drawWaves(_g: Ctx, _x: number, _y: number): void {}
export function drawRoads(_g: Ctx, _x0: number, _y0: number, _x1: number, _y1: number, _forestOnly: boolean): void {}
export function drawRivers2D(_g: Ctx, _x0: number, _y0: number, _x1: number, _y1: number): void {}
export function drawResourceBadge(_g: Ctx, _x: number, _y: number, _key: string): void {}

/** Whether the point lies within r of the tile's road; no road is drawn yet, so never. */
export function nearRoad(_x: number, _y: number, _px: number, _py: number, _r: number): boolean {
  return false;
}
