// The window's emblem: a round picture, transparent outside its disc, sea-blue in
// the water and parchment on the ring. Also written as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdint>

#include "emblem_cairo.h"

namespace {

struct Pixel {
  int r, g, b, a;
};

Pixel at(cairo_surface_t* s, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  const int a = static_cast<int>(v >> 24);
  auto un = [a](uint32_t c) { return a ? static_cast<int>(c * 255 / static_cast<uint32_t>(a)) : 0; };
  return {un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255), a};
}

TEST(Emblem, IsARoundPictureOfSeaAndParchment) {
  cairo_surface_t* s = drawEmblem(256);
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 256);
  EXPECT_EQ(cairo_image_surface_get_height(s), 256);
  EXPECT_EQ(cairo_surface_write_to_png(s, OUT_DIR "/emblem.png"), CAIRO_STATUS_SUCCESS);

  for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(at(s, x, y).a, 0);

  const Pixel water = at(s, 128 + 70, 128 + 40);  // between two points of the rose
  EXPECT_EQ(water.a, 255);
  EXPECT_GT(water.b, water.r + 40);

  const Pixel ring = at(s, 128 + 110, 128 + 12);  // on the parchment, beside a tick
  EXPECT_EQ(ring.a, 255);
  EXPECT_GT(ring.r, 170);
  EXPECT_GT(ring.r, ring.b + 30);

  const Pixel north = at(s, 128 + 3, 128 - 60);  // the north point is red
  EXPECT_GT(north.r, north.g + 60);
  cairo_surface_destroy(s);
}

}  // namespace
