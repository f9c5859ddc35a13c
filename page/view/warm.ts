// The GPU context of the shaded ground: created early on a detached canvas so the
// shaders compile while the player is still on the start screen, checked once before
// first use, and forgotten when the context is lost (the 2D ground takes over).
import { VERTEX, heightShader, shadeShader } from './shaders';

export interface Programs {
  height: WebGLProgram;
  shade: WebGLProgram;
}

/** The live GPU state; gl is null while the 2D ground draws everything. */
export const gpu = {
  gl: null as WebGL2RenderingContext | null,
  canvas: null as HTMLCanvasElement | null,
  progs: null as Programs | null,
  parallel: null as { COMPLETION_STATUS_KHR: number } | null,
  linkChecked: false,
  on: false,
  buffer: null as WebGLBuffer | null,
  fbo: null as WebGLFramebuffer | null,
  /** Bumped whenever the context is replaced, so per-context textures are rebuilt. */
  generation: 0,
};

/** The start-up trial of the GPU's speed: the milliseconds one small chunk took (0 until
 *  tried). With `off` set the shaded ground is used however slow (screenshots, tests). */
export const gpuTrial = { off: false, ms: 0 };

/** Milliseconds a 6 × 6 chunk at 20 pixels per tile may take: a real GPU needs well under one,
 *  software GL twenty to fifty, and its larger chunks then take far more than a frame has. */
export const GPU_TRIAL_MAX_MS = 2;

function program(gl: WebGL2RenderingContext, fs: string): WebGLProgram {
  const compile = (type: number, src: string): WebGLShader => {
    const s = gl.createShader(type)!;
    gl.shaderSource(s, src);
    gl.compileShader(s);
    return s;
  };
  const p = gl.createProgram()!;
  gl.attachShader(p, compile(gl.VERTEX_SHADER, VERTEX));
  gl.attachShader(p, compile(gl.FRAGMENT_SHADER, fs));
  gl.bindAttribLocation(p, 0, 'a');
  gl.linkProgram(p);
  return p;
}

// Set once the platform has shown it lacks WebGL2 or float targets: no new context is
// tried for later games (a lost context, by contrast, is tried again).
let unavailable = false;

const warned = new Set<string>();
// The same trouble is reported once per page, not at every new game.
function warn(text: string, detail: unknown = ''): void {
  if (warned.has(text)) return;
  warned.add(text);
  console.warn(text, detail);
}

function forget(): void {
  gpu.gl = null;
  gpu.canvas = null;
  gpu.progs = null;
  gpu.parallel = null;
  gpu.linkChecked = false;
  gpu.on = false;
  gpu.buffer = null;
  gpu.fbo = null;
  gpu.generation++;
}

/** Creates the context and starts compiling without waiting for the result. */
export function warm(): void {
  if (gpu.gl || unavailable) return;
  try {
    const canvas = document.createElement('canvas');
    const gl = canvas.getContext('webgl2', {
      antialias: false,
      alpha: false,
      preserveDrawingBuffer: true,
      powerPreference: 'high-performance',
    });
    if (!gl) {
      unavailable = true;
      warn('Karte: kein WebGL2, das Gelände wird ohne Relief gezeichnet.');
      return;
    }
    if (!gl.getExtension('EXT_color_buffer_float') && !gl.getExtension('EXT_color_buffer_half_float')) {
      unavailable = true;
      gl.getExtension('WEBGL_lose_context')?.loseContext();
      warn('Karte: keine Gleitkomma-Zielflächen, das Gelände wird ohne Relief gezeichnet.');
      return;
    }
    gl.getExtension('OES_texture_float_linear');
    gpu.parallel = gl.getExtension('KHR_parallel_shader_compile') as { COMPLETION_STATUS_KHR: number } | null;
    gpu.progs = { height: program(gl, heightShader), shade: program(gl, shadeShader) };
    gpu.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, gpu.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
    gpu.fbo = gl.createFramebuffer();
    canvas.addEventListener('webglcontextlost', () => {
      warn('Karte: GPU-Kontext verloren, das Gelände wird ohne Relief gezeichnet.');
      forget();
    });
    gpu.gl = gl;
    gpu.canvas = canvas;
    gpu.linkChecked = false;
    gpu.on = true;
  } catch (e) {
    warn('Karte: GPU-Gelände nicht verfügbar:', e);
    forget();
  }
}

/** Whether the shaders have finished compiling (true when there is nothing to wait for). */
export function ready(): boolean {
  const { gl, progs, parallel } = gpu;
  if (!gl || !progs || !gpu.on || gpu.linkChecked || !parallel) return true;
  return (
    !!gl.getProgramParameter(progs.height, parallel.COMPLETION_STATUS_KHR) &&
    !!gl.getProgramParameter(progs.shade, parallel.COMPLETION_STATUS_KHR)
  );
}

/** Run before the GPU data of a map is built: makes the context if needed and, the first
 *  time only, reads the link status; a failed link turns the GPU path off. */
export function usable(): boolean {
  warm();
  const { gl, progs } = gpu;
  if (!gl || !progs || !gpu.on) return false;
  if (!gpu.linkChecked) {
    gpu.linkChecked = true;
    for (const p of [progs.height, progs.shade]) {
      if (!gl.getProgramParameter(p, gl.LINK_STATUS)) {
        warn('Karte: Shader nicht gebunden, das Gelände wird ohne Relief gezeichnet.', gl.getProgramInfoLog(p));
        gpu.on = false;
        return false;
      }
    }
  }
  return true;
}

/** Turns the shaded ground off for this page after the speed trial: GL without a GPU
 *  draws its chunks too slowly to keep the map moving, and the 2D ground takes over. */
export function tooSlow(ms: number): void {
  gpu.on = false;
  unavailable = true;
  warn(`Karte: GPU-Gelände zu langsam (Probe ${Math.round(ms)} ms), das Gelände wird ohne Relief gezeichnet.`);
}

/** Whether chunks are shaded on the GPU (false: the 2D ground). */
export function gpuPath(): boolean {
  return gpu.on;
}
