// artgen OUTDIR [GAUGE...]: draws the bitmaps of the named gauges (all
// registered gauges if none is named) into OUTDIR/<gauge>/<id>.bmp.
// artgen --panel PANEL.CFG WINDOW OUT.bmp: draws the background bitmap of a
// panel window for the gauges its panel file places.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/gauge_art.h"
#include "tools/artgen/panel_art.h"

namespace {

namespace fs = std::filesystem;
using artgen::RegisteredGauge;

// Prints the problem, both command forms and the name of every registered gauge to stderr, and
// returns 2, which main passes on as the exit status for a bad command line (failures while
// drawing or writing give 1).
int usage(const std::string& problem) {
  std::fprintf(stderr,
               "artgen: %s\nusage: artgen OUTDIR [GAUGE...]\n"
               "       artgen --panel PANEL.CFG WINDOW OUT.bmp\ngauges:",
               problem.c_str());
  for (const RegisteredGauge& g : artgen::registered_gauges())
    std::fprintf(stderr, " %s", g.name);
  std::fprintf(stderr, "\n");
  return 2;
}

void write_file(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()),
          static_cast<std::streamsize>(bytes.size()));
  // A failed open or a failed write both leave the stream failed, so this one check catches either
  // and throws; main reports it and exits with 1.
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

void write_panel(const std::string& cfg, const std::string& window,
                 const fs::path& out) {
  artgen::GaugeArt art;
  // The panel is drawn as a lone background in a fresh GaugeArt, so the first bitmap is the one
  // just added.
  art.background(
      0x100, artgen::panel_background(artgen::read_panel_window(cfg, window)));
  write_file(out, art.bitmaps().front().file);
}

void write_gauge(const fs::path& out, const RegisteredGauge& gauge) {
  artgen::GaugeArt art;
  gauge.draw(art);
  // Each gauge gets its own directory under OUTDIR, created with any missing parents; each file is
  // named from its bitmap id.
  const fs::path dir = out / gauge.name;
  fs::create_directories(dir);
  for (const artgen::Bitmap& b : art.bitmaps())
    write_file(dir / (artgen::bitmap_name(b.id) + ".bmp"), b.file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("no output directory given");
  // The panel form is checked first and needs exactly three more arguments.
  if (argv[1] == std::string("--panel")) {
    if (argc != 5) return usage("--panel takes PANEL.CFG WINDOW OUT.bmp");
    try {
      write_panel(argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  const std::string out = argv[1];
  // An empty directory name, or one starting with '-' such as a mistyped option, is refused.
  if (out.empty() || out[0] == '-')
    return usage("bad output directory '" + out + "'");

  std::vector<const RegisteredGauge*> chosen;
  for (int i = 2; i < argc; ++i) {
    const RegisteredGauge* found = nullptr;
    // No break, so a name matching more than one entry keeps the last; a gauge named twice is
    // drawn twice.
    for (const RegisteredGauge& g : artgen::registered_gauges())
      if (argv[i] == std::string(g.name)) found = &g;
    // Names are all checked before anything is drawn.
    if (!found) return usage(std::string("unknown gauge '") + argv[i] + "'");
    chosen.push_back(found);
  }
  if (chosen.empty())
    for (const RegisteredGauge& g : artgen::registered_gauges())
      chosen.push_back(&g);

  // The first error stops the remaining gauges; files already written stay.
  try {
    for (const RegisteredGauge* g : chosen) write_gauge(out, *g);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
