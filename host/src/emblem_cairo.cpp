// Draws the emblem at any size from a unit layout: ring, sea, ticks, rose.
#include "emblem_cairo.h"

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};
constexpr Rgb PARCHMENT{0.94, 0.87, 0.69};
constexpr Rgb PARCHMENT_DARK{0.80, 0.68, 0.46};
constexpr Rgb INK{0.30, 0.19, 0.09};
constexpr Rgb SEA_LIGHT{0.22, 0.50, 0.66};
constexpr Rgb SEA_DEEP{0.06, 0.20, 0.36};
constexpr Rgb RED{0.69, 0.13, 0.10};
constexpr Rgb GOLD{0.86, 0.66, 0.24};

void setRgb(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void disc(cairo_t* cr, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * PI);
}

// A disc lit from the upper left (the light's centre fx, fy, radius fr), shading from
// `light` to `dark` at `reach` from the middle, edged in ink.
void shadedDisc(cairo_t* cr, double r, double fx, double fy, double fr, double reach, Rgb light, Rgb dark,
                double edge) {
  cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, fr, 0, 0, reach);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  disc(cr, r);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setRgb(cr, INK);
  cairo_set_line_width(cr, edge);
  cairo_stroke(cr);
}

void ring(cairo_t* cr) { shadedDisc(cr, 0.96, -0.15, -0.2, 0.1, 1.0, PARCHMENT, PARCHMENT_DARK, 0.035); }

void sea(cairo_t* cr) {
  shadedDisc(cr, 0.76, -0.12, -0.16, 0.05, 0.76, SEA_LIGHT, SEA_DEEP, 0.025);

  // Soft swells across the water, clipped to the disc.
  cairo_save(cr);
  disc(cr, 0.74);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.022);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int row = -3; row <= 3; ++row) {
    const double y = row * 0.2 + 0.05;
    cairo_new_path(cr);
    for (double x = -0.8; x <= 0.8; x += 0.4) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 0.07, y - 0.06, x + 0.13, y - 0.06, x + 0.2, y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void ticks(cairo_t* cr) {
  setRgb(cr, INK);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int i = 0; i < 32; ++i) {
    const double a = i * PI / 16;
    const bool cardinal = i % 8 == 0, half = i % 4 == 0;
    const double inner = cardinal ? 0.78 : half ? 0.81 : 0.84;
    cairo_set_line_width(cr, cardinal ? 0.04 : 0.022);
    cairo_move_to(cr, inner * std::sin(a), -inner * std::cos(a));
    cairo_line_to(cr, 0.92 * std::sin(a), -0.92 * std::cos(a));
    cairo_stroke(cr);
  }
}

// One point of the rose: a light and a dark half, as drawn on old sea charts.
void point(cairo_t* cr, double angle, double length, double width, Rgb light, Rgb dark) {
  const double sx = std::sin(angle), sy = -std::cos(angle);
  const double px = -sy, py = sx;  // across the point
  const double tipX = sx * length, tipY = sy * length;
  const double baseX = px * width, baseY = py * width;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, baseX, baseY);
  cairo_close_path(cr);
  setRgb(cr, light);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, -baseX, -baseY);
  cairo_close_path(cr);
  setRgb(cr, dark);
  cairo_fill(cr);
  cairo_move_to(cr, baseX, baseY);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, -baseX, -baseY);
  setRgb(cr, INK);
  cairo_set_line_width(cr, 0.012);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void rose(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) point(cr, PI / 4 + i * PI / 2, 0.46, 0.09, PARCHMENT, PARCHMENT_DARK);
  for (int i = 1; i < 4; ++i) point(cr, i * PI / 2, 0.7, 0.13, PARCHMENT, INK);
  point(cr, 0, 0.74, 0.13, Rgb{0.93, 0.36, 0.28}, RED);  // north
  disc(cr, 0.07);
  setRgb(cr, GOLD);
  cairo_fill_preserve(cr);
  setRgb(cr, INK);
  cairo_set_line_width(cr, 0.015);
  cairo_stroke(cr);
}

}  // namespace

void paintEmblem(cairo_t* cr, double size) {
  cairo_save(cr);
  cairo_translate(cr, size / 2.0, size / 2.0);
  cairo_scale(cr, size / 2.0, size / 2.0);
  // A faint shadow under the disc lifts it off light and dark panels alike.
  for (int i = 3; i >= 1; --i) {
    disc(cr, 0.96 + 0.012 * i);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
    cairo_fill(cr);
  }
  ring(cr);
  ticks(cr);
  sea(cr);
  rose(cr);
  cairo_restore(cr);
}

cairo_surface_t* drawEmblem(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  paintEmblem(cr, size);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}
