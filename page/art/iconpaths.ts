// Builders of path data in the 24 × 24 icon box: circles, rotated ellipses, capsules,
// rotated rectangles and polygons, so that the icon table reads as shapes, not numbers.

function f(v: number): string {
  return String(Math.round(v * 100) / 100);
}

export function poly(...pts: [number, number][]): string {
  return pts.map(([x, y], i) => `${i ? 'L' : 'M'}${f(x)} ${f(y)}`).join('') + 'Z';
}

export function circle(cx: number, cy: number, r: number, hole = false): string {
  const sweep = hole ? 0 : 1;
  return `M${f(cx - r)} ${f(cy)}A${f(r)} ${f(r)} 0 1 ${sweep} ${f(cx + r)} ${f(cy)}A${f(r)} ${f(r)} 0 1 ${sweep} ${f(cx - r)} ${f(cy)}Z`;
}

// An ellipse turned by deg degrees (rx along the turned x axis).
export function ell(cx: number, cy: number, rx: number, ry: number, deg = 0): string {
  const a = (deg * Math.PI) / 180;
  const dx = Math.cos(a) * rx;
  const dy = Math.sin(a) * rx;
  const arc = `A${f(rx)} ${f(ry)} ${f(deg)} 1 1`;
  return `M${f(cx - dx)} ${f(cy - dy)}${arc} ${f(cx + dx)} ${f(cy + dy)}${arc} ${f(cx - dx)} ${f(cy - dy)}Z`;
}

function normal(x0: number, y0: number, x1: number, y1: number): [number, number] {
  const len = Math.hypot(x1 - x0, y1 - y0) || 1;
  return [-(y1 - y0) / len, (x1 - x0) / len];
}

// A rod with round ends from (x0, y0) to (x1, y1).
export function capsule(x0: number, y0: number, x1: number, y1: number, r: number): string {
  const [nx, ny] = normal(x0, y0, x1, y1);
  return (
    `M${f(x0 + nx * r)} ${f(y0 + ny * r)}L${f(x1 + nx * r)} ${f(y1 + ny * r)}` +
    `A${f(r)} ${f(r)} 0 0 0 ${f(x1 - nx * r)} ${f(y1 - ny * r)}L${f(x0 - nx * r)} ${f(y0 - ny * r)}` +
    `A${f(r)} ${f(r)} 0 0 0 ${f(x0 + nx * r)} ${f(y0 + ny * r)}Z`
  );
}

// A band across the rod (x0, y0)-(x1, y1) between the fractions t0 and t1 of its length.
export function band(x0: number, y0: number, x1: number, y1: number, r: number, t0: number, t1: number): string {
  const [nx, ny] = normal(x0, y0, x1, y1);
  const at = (t: number, s: number): [number, number] => [x0 + (x1 - x0) * t + nx * r * s, y0 + (y1 - y0) * t + ny * r * s];
  return poly(at(t0, 1), at(t1, 1), at(t1, -1), at(t0, -1));
}

// A w × h rectangle centred at (cx, cy), turned by deg degrees.
export function rect(cx: number, cy: number, w: number, h: number, deg = 0): string {
  const a = (deg * Math.PI) / 180;
  const c = Math.cos(a);
  const s = Math.sin(a);
  const pt = (u: number, v: number): [number, number] => [cx + u * c - v * s, cy + u * s + v * c];
  return poly(pt(-w / 2, -h / 2), pt(w / 2, -h / 2), pt(w / 2, h / 2), pt(-w / 2, h / 2));
}

// A log seen end-on from the front left: its body recedes to the upper right.
export function logBody(cx: number, cy: number, r: number, dx = 3.6, dy = -2.3): string {
  const [nx, ny] = normal(0, 0, dx, dy);
  return (
    `M${f(cx + nx * r)} ${f(cy + ny * r)}L${f(cx + dx + nx * r)} ${f(cy + dy + ny * r)}` +
    `A${f(r)} ${f(r)} 0 0 0 ${f(cx + dx - nx * r)} ${f(cy + dy - ny * r)}L${f(cx - nx * r)} ${f(cy - ny * r)}Z`
  );
}
