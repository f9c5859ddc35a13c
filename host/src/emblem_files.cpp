// Build tool: writes the emblem as the desktop's icon files, one PNG for each size of
// the hicolor theme and one SVG for any other size.
//   solvanei-icons <folder> <name>   writes <folder>/<n>x<n>/apps/<name>.png and
//                                    <folder>/scalable/apps/<name>.svg
#include <cairo-svg.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "emblem_cairo.h"

namespace fs = std::filesystem;

namespace {

constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

fs::path place(const fs::path& folder, const std::string& size, const std::string& file) {
  // Follows the theme's layout: size "48x48" gives <folder>/48x48/apps. Existing folders are fine;
  // one that can't be created throws, so a returned path has its folder.
  const fs::path dir = folder / size / "apps";
  fs::create_directories(dir);
  return dir / file;
}

bool writePng(const fs::path& file, int size) {
  cairo_surface_t* s = drawEmblem(size);
  // A surface that could not be created reports its error here too, so drawEmblem's result needs
  // no check of its own.
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool writeSvg(const fs::path& file) {
  constexpr double SIZE = 256;
  cairo_surface_t* s = cairo_svg_surface_create(file.c_str(), SIZE, SIZE);
  cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(s);
  paintEmblem(cr, SIZE);
  cairo_destroy(cr);
  // Finishing completes the SVG output, so write errors may appear only now. The status must be
  // read after this and before the surface is destroyed.
  cairo_surface_finish(s);
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: solvanei-icons <Ordner> <Name>\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const std::string name = argv[2];
  // The emblem is drawn afresh at each size instead of being scaled from one bitmap. The first
  // failed write ends the run with 1 and leaves the earlier files in place; wrong usage gives 2.
  for (int size : SIZES) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    if (!writePng(place(folder, dim, name + ".png"), size)) {
      std::fprintf(stderr, "solvanei-icons: %s lässt sich nicht schreiben\n", dim.c_str());
      return 1;
    }
  }
  if (!writeSvg(place(folder, "scalable", name + ".svg"))) {
    std::fprintf(stderr, "solvanei-icons: das SVG lässt sich nicht schreiben\n");
    return 1;
  }
  return 0;
}
