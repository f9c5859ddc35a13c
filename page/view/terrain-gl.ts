// The shaded ground on the GPU: the map's textures (masks, coast distance, rivers,
// colours, noise) and the two passes that render one chunk: heights into a half-float
// target with a margin, then light and colour into the context's own canvas.
import { H, W } from '../world/index';
import { ctx2d, makeCanvas } from './canvas';
import { NOISE_SIZE, SD_H, SD_W, gradientNoise, signedDistance, terrainMasks } from './gpu-data';
import type { Terrain } from './terrain';
import { GPU_TRIAL_MAX_MS, gpu, gpuTrial, tooSlow } from './warm';

interface MapTextures {
  mA: WebGLTexture;
  mB: WebGLTexture;
  sd: WebGLTexture;
  riv: WebGLTexture;
  col: WebGLTexture;
}

// Texture units of the named textures.
const UNIT = { nz: 0, mA: 1, mB: 2, sd: 3, riv: 4, col: 5, ht: 6 } as const;
const N = { N1: 52, N2: 18, N3: 8, N4: 9 } as const;

let maps: MapTextures | null = null;
let noise: WebGLTexture | null = null;
let height: { tex: WebGLTexture; w: number; h: number } | null = null;
let generation = -1;

function texture(
  gl: WebGL2RenderingContext, unit: number, w: number, h: number,
  internal: number, format: number, type: number, data: ArrayBufferView | null, repeat = false,
): WebGLTexture {
  const t = gl.createTexture()!;
  gl.activeTexture(gl.TEXTURE0 + unit);
  gl.bindTexture(gl.TEXTURE_2D, t);
  const wrap = repeat ? gl.REPEAT : gl.CLAMP_TO_EDGE;
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, wrap);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, wrap);
  gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
  gl.texImage2D(gl.TEXTURE_2D, 0, internal, w, h, 0, format, type, data);
  return t;
}

function rgba(gl: WebGL2RenderingContext, unit: number, w: number, h: number, data: ArrayBufferView): WebGLTexture {
  return texture(gl, unit, w, h, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, data);
}

// Six stacked strokes of falling width and rising strength: faint at the banks,
// strong along the middle of the river.
function riverImage(t: Terrain): HTMLCanvasElement {
  const c = makeCanvas(W * 24, H * 24);
  const g = ctx2d(c, false);
  g.fillStyle = '#000';
  g.fillRect(0, 0, c.width, c.height);
  g.scale(24, 24);
  g.lineCap = 'round';
  g.lineJoin = 'round';
  for (const [f, a] of [[0.62, 0.06], [0.46, 0.09], [0.32, 0.14], [0.2, 0.22], [0.125, 0.42], [0.07, 0.6]] as const) {
    g.strokeStyle = `rgba(255,255,255,${a})`;
    t.rivers.forEach((r, i) => {
      g.lineWidth = f * r.width;
      g.stroke(t.riverPaths[i]!);
    });
  }
  return c;
}

function landBytes(t: Terrain): Uint8Array {
  const d = t.landImage.data;
  return new Uint8Array(d.buffer, d.byteOffset, d.byteLength);
}

/** Builds the map's textures (and the noise, once per context). */
export function uploadMap(t: Terrain): void {
  const gl = gpu.gl;
  if (!gl) return;
  if (generation !== gpu.generation) {
    noise = null;
    height = null;
    maps = null;
    generation = gpu.generation;
  }
  if (maps) for (const tex of Object.values(maps)) gl.deleteTexture(tex);
  noise ??= texture(gl, UNIT.nz, NOISE_SIZE, NOISE_SIZE, gl.R16F, gl.RED, gl.FLOAT, gradientNoise(), true);
  const m = terrainMasks(t.map);
  const riv = gl.createTexture()!;
  gl.activeTexture(gl.TEXTURE0 + UNIT.riv);
  gl.bindTexture(gl.TEXTURE_2D, riv);
  for (const [p, v] of [[gl.TEXTURE_MIN_FILTER, gl.LINEAR], [gl.TEXTURE_MAG_FILTER, gl.LINEAR],
    [gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE], [gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE]] as const) gl.texParameteri(gl.TEXTURE_2D, p, v);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, riverImage(t));
  maps = {
    mA: rgba(gl, UNIT.mA, W, H, m.a),
    mB: rgba(gl, UNIT.mB, W, H, m.b),
    sd: texture(gl, UNIT.sd, SD_W, SD_H, gl.R16F, gl.RED, gl.FLOAT, signedDistance(t.field)),
    riv,
    col: rgba(gl, UNIT.col, W * 8, H * 8, landBytes(t)),
  };
  t.gpuStale = false;
}

/** Sends changed masks and land colours to the GPU. */
export function refreshMap(t: Terrain): void {
  const gl = gpu.gl;
  if (!gl || !maps || generation !== gpu.generation) return;
  const m = terrainMasks(t.map);
  gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
  const put = (unit: number, tex: WebGLTexture, w: number, h: number, data: ArrayBufferView): void => {
    gl.activeTexture(gl.TEXTURE0 + unit);
    gl.bindTexture(gl.TEXTURE_2D, tex);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, data);
  };
  put(UNIT.mA, maps.mA, W, H, m.a);
  put(UNIT.mB, maps.mB, W, H, m.b);
  put(UNIT.col, maps.col, W * 8, H * 8, landBytes(t));
  t.gpuStale = false;
}

function bindAll(gl: WebGL2RenderingContext, p: WebGLProgram, names: readonly (keyof typeof UNIT)[]): void {
  const tex: Record<string, WebGLTexture | null> = { nz: noise, ht: height?.tex ?? null, ...maps };
  for (const n of names) {
    gl.activeTexture(gl.TEXTURE0 + UNIT[n]);
    gl.bindTexture(gl.TEXTURE_2D, tex[n] ?? null);
    gl.uniform1i(gl.getUniformLocation(p, n), UNIT[n]);
  }
  for (const [k, v] of Object.entries(N)) gl.uniform1i(gl.getUniformLocation(p, k), v);
  gl.uniform2f(gl.getUniformLocation(p, 'S'), W, H);
}

function drawTriangle(gl: WebGL2RenderingContext): void {
  gl.bindBuffer(gl.ARRAY_BUFFER, gpu.buffer);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  gl.drawArrays(gl.TRIANGLES, 0, 3);
}

/** Renders the ground of a tile rectangle at T pixels per tile; the picture is left in
 *  the context's canvas (w·T × h·T), or null when the GPU cannot draw it. */
export function renderTerrainGL(x: number, y: number, w: number, h: number, T: number): HTMLCanvasElement | null {
  const gl = gpu.gl;
  const progs = gpu.progs;
  const canvas = gpu.canvas;
  if (!gl || !progs || !canvas || !maps || !noise || !gpu.on || generation !== gpu.generation) return null;
  passes(gl, progs, canvas, x, y, w, h, T);
  return gl.isContextLost() ? null : canvas;
}

/** Whether the GPU shades chunks fast enough to keep the map moving: tried once per page,
 *  before the map's textures are built (the passes cost the same with them unbound), by
 *  the second of two small chunks (the first may still finish compiling). */
export function fastEnough(): boolean {
  const { gl, progs, canvas } = gpu;
  if (!gl || !progs || !canvas || !gpu.on) return false;
  if (gpuTrial.off || gpuTrial.ms) return true;
  const px = new Uint8Array(4);
  let ms = 0;
  for (let i = 0; i < 2; i++) {
    const t = performance.now();
    passes(gl, progs, canvas, 0, 0, 6, 6, 20);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
    ms = performance.now() - t;
  }
  gpuTrial.ms = Math.max(ms, 0.001);
  if (ms <= GPU_TRIAL_MAX_MS) return true;
  tooSlow(ms);
  return false;
}

// The two passes: heights with a margin into the half-float target, then the colour.
function passes(
  gl: WebGL2RenderingContext, progs: NonNullable<typeof gpu.progs>, canvas: HTMLCanvasElement,
  x: number, y: number, w: number, h: number, T: number,
): void {
  const R = Math.min(T, 96);
  const hx = x - 1.2;
  const hy = y - 1.2;
  const hw = w + 2.4;
  const hh = h + 2.4;
  const tw = Math.ceil(hw * R);
  const th = Math.ceil(hh * R);
  if (!height || height.w !== tw || height.h !== th) {
    if (height) gl.deleteTexture(height.tex);
    height = { tex: texture(gl, UNIT.ht, tw, th, gl.RGBA16F, gl.RGBA, gl.HALF_FLOAT, null), w: tw, h: th };
    gl.bindFramebuffer(gl.FRAMEBUFFER, gpu.fbo);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, height.tex, 0);
  }
  // Heights: the chunk and a margin, so relief, shadows and occlusion see past the edge.
  gl.bindFramebuffer(gl.FRAMEBUFFER, gpu.fbo);
  gl.viewport(0, 0, tw, th);
  gl.useProgram(progs.height);
  bindAll(gl, progs.height, ['nz', 'mA', 'mB', 'sd', 'riv']);
  gl.uniform2f(gl.getUniformLocation(progs.height, 'O'), hx, hy);
  gl.uniform2f(gl.getUniformLocation(progs.height, 'Z'), hw, hh);
  drawTriangle(gl);
  // Colour: into the canvas, which keeps its drawing buffer for the caller to copy.
  gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  const cw = Math.round(w * T);
  const ch = Math.round(h * T);
  if (canvas.width !== cw) canvas.width = cw;
  if (canvas.height !== ch) canvas.height = ch;
  gl.viewport(0, 0, cw, ch);
  gl.useProgram(progs.shade);
  bindAll(gl, progs.shade, ['nz', 'mA', 'mB', 'col', 'ht']);
  const u = (n: string): WebGLUniformLocation | null => gl.getUniformLocation(progs.shade, n);
  gl.uniform2f(u('O'), x, y);
  gl.uniform2f(u('Z'), w, h);
  gl.uniform2f(u('HO'), hx, hy);
  gl.uniform2f(u('HZ'), hw, hh);
  gl.uniform1f(u('T'), T);
  drawTriangle(gl);
}
