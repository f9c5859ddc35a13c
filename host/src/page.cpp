// The page compiled in by page.S.
#include "app.h"

extern "C" const char solvanei_page_bytes[];
extern "C" const unsigned long long solvanei_page_size;

std::string_view app::gamePage() {
  return std::string_view(solvanei_page_bytes, static_cast<size_t>(solvanei_page_size));
}
