// Fuel cock art: every bitmap 121 x 106, 8 bits; black lettered in its
// boxes; each lever drawn only in its column, red all the way down when
// lying, grey below a red head when raised, and lettered with what its
// position means.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_fuel_cocks.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

// Share of the visibly drawn pixels in `part` that are red rather than grey.
double red_share(const ReadBmp& b, Box part) {
  int drawn = 0, red = 0;
  for (int y = part.y0; y <= part.y1; ++y)
    for (int x = part.x0; x <= part.x1; ++x) {
      const Rgb8 c = pixel(b, x, y);
      if (brightness(c) <= 24) continue;  // black, or shadow on black
      ++drawn;
      if (c.r > c.g + 50 && c.r > c.b + 50) ++red;
    }
  return drawn ? double(red) / drawn : 0;
}

constexpr Frame kFrame{121, 106};

TEST_CASE("fuel cock art: each lever in its column, lying red, raised grey") {
  namespace boxes = artgen::boxes::torv_fuel_cocks;
  const uint16_t ids[] = {0x2500, 0x2400, 0x2700, 0x2800};  // left to right
  CHECK(drawn_bitmaps("torv_fuel_cocks").size() == 9);
  for (int i = 0; i < 4; ++i) {
    for (bool raised : {false, true}) {
      const uint16_t id = uint16_t(ids[i] + (raised ? 1 : 0));
      INFO("bitmap ", bitmap_name(id));
      const ReadBmp b =
          read_checked("torv_fuel_cocks", id, Role::kOverlay, kFrame);
      const Box column = raised ? boxes::kLevers[i].up : boxes::kLevers[i].down;
      const int x0 = column.x0, x1 = column.x1, top = column.y0;
      check_drawn_within(b, column, inset(column, 1, 0));
      // The head is red either way; below it the lever or the mechanism.
      CHECK(red_share(b, {x0, top + 3, x1, top + 8}) > 0.9);
      const double below = red_share(b, {x0, 66, x1, 82});
      CAPTURE(below);
      CHECK(raised ? below < 0.1 : below > 0.9);
      // The position, lettered in white where only it shows: OPEN across
      // the bared gate, CUT over OFF on the lying lever.
      const Box legend =
          raised ? Box{x0, boxes::kOpenTop, x1, boxes::kOpenBottom}
                 : Box{x0, boxes::kCutoffTop, x1, boxes::kCutoffBottom};
      const Box ink = extent(b, 150, legend);
      CHECK(ink.width() >= (raised ? 13 : 9));
      CHECK(ink.height() >= (raised ? 4 : 9));
    }
  }
}

TEST_CASE("fuel cock art: a black background lettered in its boxes") {
  const ReadBmp b =
      read_checked("torv_fuel_cocks", 0x2200, Role::kBackground, kFrame);
  const std::vector<Box> lettering = {
      {20, 3, 100, 8}, {48, 12, 70, 17}, {46, 37, 73, 42}, {33, 46, 86, 51}};
  CHECK(bright_outside(b, lettering, kOpaqueBlack) == 0);
  // FUEL CUTOFF keeps its last row clear of a raised lever's head.
  check_capitals(b, lettering);
  // FUEL CUTOFF leaves row 51 clear: a raised head, from row 50, covers no
  // more than the foot of its letters.
  CHECK(extent(b, kOpaqueBlack, {33, 51, 86, 51}).x1 < 0);
}

}  // namespace
}  // namespace artgen
