// Pitot heat art: every bitmap 150 x 150, 8 bits; PITOT over HEAT over the
// white bar on the face, and the lamp only in its box, dark or glowing.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_pitot_ind.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{150, 150};
constexpr Lamp kLamps[] = {{0x1100, boxes::torv_pitot_ind::kLamp}};
constexpr Box kBar{13, 69, 136, 76};

TEST_CASE("pitot heat art: the face lettered over a white bar") {
  const ReadBmp b =
      read_checked("torv_pitot_ind", 0x100, Role::kBackground, kFrame);
  CHECK(std::count(b.pixels.begin(), b.pixels.end(), Rgb8{}) == 0);
  const Box pitot{47, 25, 104, 39}, heat{51, 49, 103, 63};
  // White only in the lettering and the bar (screw heads and bezel stay
  // grey).
  CHECK(bright_outside(b, {pitot, heat, kBar}, 215) == 0);
  for (const Box& box : {pitot, heat}) {
    INFO("lettering box x ", box.x0, " y ", box.y0);
    const Box ink = extent(b, 150, box);
    CHECK(ink.height() >= box.height() - 2);
    CHECK(ink.width() >= box.width() - 4);
  }
  // The bar is solid white from end to end and no taller than its box.
  CHECK(inside(extent(b, 215, kBar), kBar));
  for (int y = kBar.y0; y <= kBar.y1; ++y)
    for (int x = kBar.x0 + 1; x < kBar.x1; ++x) {
      CAPTURE(x);
      CAPTURE(y);
      REQUIRE(brightness(pixel(b, x, y)) > 200);
    }
}

TEST_CASE("pitot heat art: the lamp in its box, unlit dark, lit bright") {
  CHECK(drawn_bitmaps("torv_pitot_ind").size() == 3);
  check_round_lamps("torv_pitot_ind", kLamps, kFrame);
}

}  // namespace
}  // namespace artgen
