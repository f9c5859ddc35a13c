// The page inside the program is the built page file, byte for byte.
#include <gtest/gtest.h>

#include "app.h"
#include "scratch.h"

TEST(EmbeddedPage, IsTheBuiltPageByteForByte) {
  const std::string built = readFile(PAGE_PATH);
  ASSERT_GT(built.size(), 1000u);
  const std::string_view inside = app::gamePage();
  ASSERT_EQ(inside.size(), built.size());
  EXPECT_TRUE(inside == built);
  EXPECT_EQ(inside.substr(0, 15), "<!doctype html>");
}
