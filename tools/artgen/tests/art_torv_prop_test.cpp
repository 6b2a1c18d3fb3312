// Propeller pitch art: every bitmap 131 x 49, 8 bits; black lettered in its
// boxes; each switch drawn only in its column, lever up to HI or down to LO
// about the same nut.
#include <doctest/doctest.h>

#include "tools/artgen/gauges/torv_prop.h"
#include "tools/artgen/tests/art_checks.h"

namespace artgen {
namespace {

using namespace test;

constexpr Frame kFrame{131, 49};

TEST_CASE("prop pitch art: each switch in its column, up or down") {
  const uint16_t ids[] = {0x1700, 0x1600, 0x1900, 0x1800};  // left to right
  CHECK(drawn_bitmaps("torv_prop").size() == 9);
  for (int i = 0; i < 4; ++i) {
    INFO("switch ", bitmap_name(ids[i]));
    const ReadBmp up =
        read_checked("torv_prop", ids[i], Role::kOverlay, kFrame);
    const ReadBmp down =
        read_checked("torv_prop", uint16_t(ids[i] + 1), Role::kOverlay, kFrame);
    const LeverPlaces& place = boxes::torv_prop::kSwitches[i];
    check_drawn_within(up, place.up, inset(place.up, 1, 0));
    check_drawn_within(down, place.down, inset(place.down, 1, 0));
    // The nut does not move: beside the lever both images agree across its
    // middle row, but for their separately chosen palettes.
    const size_t middle = 25 * 131;
    for (int x : {place.up.x0 + 2, place.up.x1 - 2}) {
      CAPTURE(x);
      const Rgb8 a = up.pixels[middle + x], b = down.pixels[middle + x];
      CHECK(std::abs(brightness(a) - brightness(b)) <= 6);
      CHECK(brightness(a) > 40);
    }
  }
}

TEST_CASE("prop pitch art: a black background lettered in its boxes") {
  const ReadBmp b = read_checked("torv_prop", 0x100, Role::kBackground, kFrame);
  const std::vector<Box> lettering = {
      {22, 3, 104, 12}, {58, 14, 69, 23}, {57, 37, 73, 46}};
  CHECK(bright_outside(b, lettering, kOpaqueBlack) == 0);
  check_capitals(b, lettering);
}

}  // namespace
}  // namespace artgen
