// Test builds only: the page is read from the file that SOLVANEI_TEST_PAGE names,
// so one program can play any test page.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app.h"

std::string_view app::gamePage() {
  static const std::string page = [] {
    const char* file = std::getenv("SOLVANEI_TEST_PAGE");
    std::ifstream in(file ? file : "", std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "SOLVANEI_TEST_PAGE names no readable page\n");
      std::exit(2);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return page;
}
