// The two fragment shaders of the shaded ground and the vertex shader they share:
// a height field (mountain ridges, hill domes, dunes, river valleys), then relief seen
// obliquely from the south with light, shadow, occlusion, rock, snow, sand, rivers and
// a sea with depth, waves, foam and a shore line.

export const VERTEX = `#version 300 es
in vec2 a;
out vec2 uv;
void main() {
  uv = a * 0.5 + 0.5;
  gl_Position = vec4(a, 0.0, 1.0);
}`;

// Shared by both passes. smoothstep is written out because the built-in is undefined
// for a falling edge (a > b), which the formulas use.
const LIBRARY = `#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform sampler2D nz;
uniform int N1;
uniform int N2;
uniform int N3;
uniform int N4;
in vec2 uv;
out vec4 outColour;
const mat2 M = mat2(0.8, 0.6, -0.6, 0.8);
float ss(float a, float b, float x) {
  float t = clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
float h1(vec2 p) {
  vec3 q = fract(vec3(p.x, p.y, p.x) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
vec2 h2(vec2 p) {
  vec3 q = fract(vec3(p.x, p.y, p.x) * vec3(0.1031, 0.1030, 0.0973));
  q += dot(q, q.yzx + 33.33);
  return fract((q.xx + q.yz) * q.zy) * 2.0 - 1.0;
}
float gn(vec2 p) { return textureLod(nz, p / 64.0, 0.0).r; }
vec2 oct(vec2 p) { return M * p * 2.03 + 7.1; }
float fbm2(vec2 p) { return 0.5 * gn(p) + 0.25 * gn(oct(p)); }
float fbm3(vec2 p) { vec2 q = oct(p); vec2 r = oct(q); return 0.5 * gn(p) + 0.25 * gn(q) + 0.125 * gn(r); }
float fbm4(vec2 p) {
  vec2 q = oct(p); vec2 r = oct(q); vec2 s = oct(r);
  return 0.5 * gn(p) + 0.25 * gn(q) + 0.125 * gn(r) + 0.0625 * gn(s);
}
float domes(vec2 p) {
  vec2 i = floor(p);
  float s = 0.0;
  for (int k = 0; k < N4; k++) {
    vec2 c = i + vec2(float(k % 3 - 1), float(k / 3 - 1));
    vec2 o = c + 0.5 + 0.36 * h2(c);
    float r = 0.66 + 0.26 * h1(c + 9.0);
    float d = length((p - o) * vec2(1.0, 1.2)) / r;
    float v = max(0.0, 1.0 - d * d);
    v = v * sqrt(v) * (0.6 + 0.4 * h1(c + 3.0));
    s += v * v * v;
  }
  return pow(s, 0.3333);
}
float ridge(vec2 p, int n) {
  float s = 0.0;
  float a = 0.55;
  float w = 1.0;
  for (int i = 0; i < n; i++) {
    float r = clamp(1.0 - abs(gn(p)) * 1.9, 0.0, 1.0);
    r *= r;
    s += a * r * w;
    w = clamp(1.6 * r, 0.0, 1.0);
    p = M * p * 2.07 + 3.7;
    a *= 0.5;
  }
  return s;
}
vec2 warp(vec2 p) { return vec2(fbm3(0.9 * p), fbm3(0.9 * p + 31.0)) * 0.42; }
`;

export const heightShader = `${LIBRARY}
uniform vec2 O;
uniform vec2 Z;
uniform vec2 S;
uniform sampler2D mA;
uniform sampler2D mB;
uniform sampler2D sd;
uniform sampler2D riv;
// A mask blended between tile centres with a smooth step instead of straight lines:
// straight blends crease along every tile centre, and the light of the relief shows
// each crease as a hard edge down the side of a hill.
vec4 mask(sampler2D m, vec2 p) {
  vec2 t = p - 0.5;
  vec2 i = floor(t);
  vec2 f = t - i;
  return texture(m, (i + f * f * (3.0 - 2.0 * f) + 0.5) / S);
}
void main() {
  vec2 p = O + uv * Z;
  vec2 w = warp(p);
  vec4 A = mask(mA, p + w);
  vec4 B = mask(mB, p + w);
  float d = texture(sd, p / S).r + 0.16 * fbm4(2.3 * p);
  float r = texture(riv, (p + 0.16 * w) / S).r;
  float mt = ss(0.22, 0.8, A.a);
  float hl = ss(0.2, 0.75, B.r);
  float ds = A.r;
  float fl = 1.0 - max(mt, hl);
  float rg = ridge(0.78 * p + 0.5 * w + 11.0, N3 - 2);
  float H = mt * (0.12 + 1.28 * pow(rg, 1.25));
  float dm = 0.82 * domes(1.08 * p + 0.9 * w) + 0.26 * domes(2.1 * p + 13.0 + 0.6 * w);
  H = max(H, hl * (0.02 + 0.36 * dm + 0.035 * fbm4(5.0 * p)));
  H += fl * (0.028 * fbm4(2.2 * p) + ds * 0.05 * ridge(p * vec2(1.5, 2.6) + 2.0 * w, 2));
  H *= ss(0.02, 0.42, d);
  H *= 1.0 - ss(0.0, 0.42, r) * (1.0 - 0.35 * mt);
  outColour = vec4(H, d, r, mt);
}`;

export const shadeShader = `${LIBRARY}
uniform vec2 O;
uniform vec2 Z;
uniform vec2 S;
uniform vec2 HO;
uniform vec2 HZ;
uniform float T;
uniform sampler2D ht;
uniform sampler2D mA;
uniform sampler2D mB;
uniform sampler2D col;
vec4 hh(vec2 p) { return texture(ht, (p - HO) / HZ); }
void main() {
  vec2 p = O + vec2(uv.x, 1.0 - uv.y) * Z;
  // Seen from the south: raised ground further south leans up over this point.
  const float K = 0.66;
  float tp = 1.02;
  float ep = -1.0;
  vec2 q = p;
  for (int i = 0; i < N1; i++) {
    float t = 1.02 - 0.02 * float(i);
    float e = K * hh(p + vec2(0.0, t)).x - t;
    if (e >= 0.0) {
      q = p + vec2(0.0, mix(t, tp, clamp(e / (e - ep + 0.00001), 0.0, 1.0)));
      break;
    }
    tp = t;
    ep = e;
  }
  vec4 here = hh(q);
  float h = here.x;
  float sd = here.y;
  float rv = here.z;
  float mt = here.w;

  float px = max(1.0 / T, 0.011);
  float hx = hh(q + vec2(px, 0.0)).x - hh(q - vec2(px, 0.0)).x;
  float hy = hh(q + vec2(0.0, px)).x - hh(q - vec2(0.0, px)).x;
  float ns = mix(0.72, 0.46, mt);
  vec3 n = normalize(vec3(-hx / (2.0 * px) * ns, -hy / (2.0 * px) * ns, 1.0));
  vec3 L = normalize(vec3(-0.62, -0.5, 0.62));

  float sh = 1.0;
  vec2 toLight = normalize(L.xy);
  for (int i = 1; i < N2; i++) {
    float t = 0.05 * float(i);
    float e = hh(q + toLight * t).x - (h + 0.72 * t);
    sh = min(sh, 1.0 - ss(0.0, 0.12, e));
  }
  float ao = 0.0;
  for (int i = 0; i < N3; i++) {
    float a = 0.785 * float(i);
    vec2 v = vec2(cos(a), sin(a));
    ao += max(0.0, hh(q + 0.12 * v).x - h) + 0.6 * max(0.0, hh(q + 0.3 * v).x - h);
  }
  ao = exp(-0.62 * ao);

  vec2 w = warp(q);
  vec4 A = texture(mA, (q + w) / S);
  vec4 B = texture(mB, (q + w) / S);
  vec3 b = texture(col, q / S).rgb;
  float lum = dot(b, vec3(0.3, 0.59, 0.11));
  b = mix(vec3(lum), b, 0.98) * 0.90;

  float f1 = fbm4(5.0 * q);
  float f2 = fbm3(19.0 * q);
  float big = fbm3(0.55 * q + 3.0);
  b *= 1.0 + 0.34 * f1 + 0.26 * f2 + 0.26 * big;
  b = mix(b, b * vec3(1.05, 1.0, 0.88), clamp(1.6 * big, 0.0, 0.6));

  float hl = ss(0.2, 0.75, B.r);
  float sl = 1.0 - n.z;
  float wet = A.g * (1.0 - mt);
  b = mix(b, b * vec3(0.94, 0.99, 0.88), 0.5 * hl);
  b = mix(b, vec3(0.60, 0.52, 0.40) * (1.0 + 0.5 * f2), hl * ss(0.22, 0.5, sl) * 0.55);

  vec3 rock = mix(vec3(0.64, 0.55, 0.45), vec3(0.86, 0.77, 0.63), 0.5 + 1.5 * fbm4(q * vec2(3.0, 9.0) + 6.0 * h)) * (1.0 + 0.4 * f2);
  b = mix(b, rock, mt * ss(0.10, 0.34, h + 0.12 * f1 + 0.22 * sl));
  b = mix(b, vec3(0.97, 0.98, 1.0), 0.96 * mt * ss(0.54, 0.70, h + 0.2 * f1 - 0.16 * sl));
  b = mix(b, vec3(0.93, 0.955, 0.98) * (1.0 + 0.12 * f1), B.g);
  b = mix(b, vec3(0.74, 0.75, 0.68) * (1.0 + 0.3 * f1), B.b * 0.35 * ss(-0.1, 0.25, f1));

  float df = max(0.0, dot(n, L));
  vec3 lit = vec3(1.16, 1.08, 0.94) * df * mix(0.3, 1.0, sh) * 1.02 + vec3(0.54, 0.57, 0.62) * (0.60 + 0.26 * n.z);
  b *= lit * mix(0.62, 1.0, ao);

  float pool = wet * ss(0.06, 0.15, fbm3(2.8 * q + 9.0));
  b = mix(b, vec3(0.27, 0.42, 0.42) * (1.0 + 0.3 * f2), 0.8 * pool);

  float sand = (1.0 - ss(0.05, 0.26, sd + 0.06 * f1)) * (1.0 - 0.7 * mt) * (1.0 - B.g);
  b = mix(b, vec3(0.93, 0.83, 0.62) * (1.0 + 0.22 * f2) * (0.82 + 0.25 * df), 0.85 * sand);

  float rw = ss(0.40, 0.50, rv + 0.04 * f2);
  float bank = ss(0.17, 0.42, rv);
  b = mix(b, b * vec3(0.62, 0.66, 0.52), 0.6 * bank * (1.0 - rw));
  vec3 rc = mix(vec3(0.30, 0.53, 0.60), vec3(0.17, 0.38, 0.50), ss(0.5, 0.95, rv)) + 0.10 * ss(0.05, 0.3, fbm3(q * vec2(9.0, 14.0)));
  b = mix(b, rc, rw);

  float wd = -sd;
  float dp = wd + 1.1 * fbm4(0.6 * q + 50.0) * ss(0.3, 2.0, wd);
  vec3 s = mix(vec3(0.56, 0.80, 0.74), vec3(0.25, 0.60, 0.66), ss(0.03, 0.55, dp));
  s = mix(s, vec3(0.12, 0.40, 0.54), ss(0.5, 1.9, dp));
  s = mix(s, vec3(0.055, 0.235, 0.39), ss(1.7, 5.2, dp));

  float wv = fbm4(q * vec2(3.2, 6.4) + 1.5 * fbm2(1.5 * q));
  float wv2 = fbm3(q * vec2(11.0, 22.0));
  s *= 1.0 + 0.30 * wv + 0.17 * wv2;
  s += vec3(0.75, 0.85, 0.85) * 0.16 * ss(0.22, 0.42, wv2 + 0.5 * wv) * (1.0 - 0.5 * ss(1.0, 4.0, wd));
  s += 0.05 * ss(0.1, 0.0, abs(fbm3(4.5 * q))) * (1.0 - ss(0.1, 0.9, wd));

  float fo = fbm3(8.0 * q);
  float foam = 0.95 * ss(0.05, 0.0, abs(wd - 0.055 + 0.05 * fo))
    + 0.5 * ss(0.035, 0.0, abs(wd - 0.20 + 0.10 * fo))
    + 0.26 * ss(0.03, 0.0, abs(wd - 0.37 + 0.14 * fo));
  s = mix(s, vec3(0.95, 0.98, 0.95), clamp(foam, 0.0, 1.0) * ss(-0.35, 0.1, fo + 0.18));

  float e = 1.2 / T;
  b = mix(b, s, 1.0 - ss(-e, e, sd));
  b *= 1.0 - 0.38 * ss(0.022, 0.004, abs(sd));

  b = clamp(b, 0.0, 1.0);
  b = mix(b, b * b * (3.0 - 2.0 * b), 0.25);
  outColour = vec4(b, 1.0);
}`;
