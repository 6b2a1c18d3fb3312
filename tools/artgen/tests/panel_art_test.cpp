// The shipped panel window's background: as large as the window, with an
// opening under each gauge's place, and named by the window's file= line.
#include "tools/artgen/panel_art.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

TEST_CASE("panel background: the window's size, an opening at each gauge") {
  const PanelWindow window = read_panel_window(ARTGEN_PANEL_CFG, "Window00");
  CHECK(window.width == 830);
  CHECK(window.height == 515);
  REQUIRE(window.gauges.size() == 11);
  GaugeArt art;
  art.background(0x100, panel_background(window));
  const ReadBmp b = read_bmp(art.bitmaps().front().file);
  CHECK(b.width == window.width);
  CHECK(b.height == window.height);
  for (const Box& g : window.gauges) {
    INFO("gauge at x ", g.x0, " y ", g.y0);
    // Dark in the opening, painted panel just outside its clearance.
    CHECK(brightness(pixel(b, (g.x0 + g.x1) / 2, (g.y0 + g.y1) / 2)) < 30);
    int paint = 0;  // beside the opening, past a seam if one runs there
    for (int x = std::max(0, g.x0 - 7); x <= g.x0 - 3; ++x)
      paint = std::max(paint, brightness(pixel(b, x, g.y0 + 10)));
    if (g.x0 >= 7) CHECK(paint > 40);
  }
  // The window's file= line names the committed bitmap.
  std::ifstream cfg(ARTGEN_PANEL_CFG);
  const std::string text{std::istreambuf_iterator<char>(cfg), {}};
  CHECK(text.find("\nfile=systems_panel.bmp\n") != std::string::npos);
}

TEST_CASE("panel background: a bad panel file is named with its line") {
  const std::string path = "artgen_bad_panel.cfg";
  std::ofstream(path) << "[Window00]\nsize_mm=100,50\n"
                         "gauge00=nowhere!no_such_gauge, 1, 2\n";
  CHECK_THROWS_WITH(read_panel_window(path, "Window00"),
                    doctest::Contains("line 3: no art for the gauge"));
  std::ofstream(path) << "[Window00]\ngauge00=torv_gear!torv_gear, 1, 2\n";
  CHECK_THROWS_WITH(read_panel_window(path, "Window00"),
                    doctest::Contains("has no size_mm"));
  std::ofstream(path) << "[Window00]\nsize_mm=10x,50\n";
  CHECK_THROWS_WITH(
      read_panel_window(path, "Window00"),
      doctest::Contains("line 2: size_mm: '10x' is not a whole number"));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace artgen
